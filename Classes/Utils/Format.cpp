#include "Utils/Format.h"

namespace {

// The length of the placeholder that `text` starts with; 0 when its "%" is just a percent sign.
size_t placeholderLength(std::string_view text) {
    const size_t conversion = text.find_first_not_of("0123456789.-l", 1);
    const bool known =
        conversion != text.npos && std::string_view("sdiuf").find(text[conversion]) != text.npos;
    return known ? conversion + 1 : 0;
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        if (const size_t length = pattern.front() == '%' ? placeholderLength(pattern) : 0) {
            if (value != values.end()) result += *value++;
            pattern.remove_prefix(length);
        } else {
            result += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}

std::string cutToBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    while (maxBytes > 0 && (text[maxBytes] & 0xC0) == 0x80) --maxBytes;
    return std::string(text.substr(0, maxBytes));
}
