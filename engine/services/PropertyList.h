#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

using PropertyList = std::map<std::string, std::string, std::less<>>;

// The strings and numbers of an XML property list's top dictionary, as texts. A file that is absent or
// malformed is reported as missing and reads as empty.
PropertyList readPropertyList(std::string_view path);

}  // namespace engine
