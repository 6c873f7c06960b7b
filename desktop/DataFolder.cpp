/*
 * Works out where settings are kept and which origin a URL has, from strings and two environment
 * variables, without touching the disk. The folder name holds a hash of the API's URL because the
 * URL itself contains slashes, so even a small change in its spelling leads to another folder.
 */
#include "desktop/DataFolder.h"

#include <cstdlib>

#include "net/MD5.h"

namespace desktop {
namespace {

// The XDG rules have a relative path count as unset.
std::string absolutePathIn(const char* variable) {
    const char* path = std::getenv(variable);
    return path && *path == '/' ? path : "";
}

}  // namespace

std::string defaultDataRoot() {
    if (const auto data = absolutePathIn("XDG_DATA_HOME"); !data.empty()) return data + "/plk";
    if (const auto home = absolutePathIn("HOME"); !home.empty()) return home + "/.local/share/plk";
    return {};
}

std::string dataFolderFor(const std::string& root, const std::string& apiUrl) {
    return root + (apiUrl.empty() ? "/practice" : "/server-" + MD5::MD5Str(apiUrl));
}

std::string originOf(const std::string& url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
    const size_t host = url.find("//") + 2;
    // For an https URL host is 8, and the search starts there to get past the scheme's own
    // slashes. If nothing follows them, the origin is just those 8 characters and the result is
    // empty.
    const std::string origin = url.substr(0, url.find_first_of("/?#", host));
    return origin.size() > host ? origin : "";
}

}  // namespace desktop
