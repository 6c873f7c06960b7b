#pragma once

#include <string>

// Secrets, kept apart for each data folder: in the Secret Service where there is one, otherwise in a
// file that only its owner can read. Game code goes through PlatformHelper's key chain.
namespace credentials {

void store(const std::string& name, const std::string& secret);
// Empty when there is none.
std::string load(const std::string& name);
void erase(const std::string& name);

}  // namespace credentials
