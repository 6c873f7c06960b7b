#pragma once

#include <string>

namespace desktop {

// "plk" under the XDG data folder; empty when the environment names neither that nor a home.
std::string defaultDataRoot();

// Each server's settings and passwords are kept apart, so that one never gets or overwrites another's.
// An empty URL stands for the built-in practice server.
std::string dataFolderFor(const std::string& root, const std::string& apiUrl);

// "https://host:8443" of "https://host:8443/api.php"; empty unless it is an http(s) URL with a host.
std::string originOf(const std::string& url);

}  // namespace desktop
