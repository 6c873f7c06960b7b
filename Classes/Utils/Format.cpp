#include "Utils/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// A pattern from a server may ask for any width; no field grows beyond this.
constexpr size_t kWidestField = 100;

// The length of the placeholder that `text` starts with; 0 when its "%" is just a percent sign.
size_t placeholderLength(std::string_view text) {
    const size_t conversion = text.find_first_not_of("0123456789.-l", 1);
    const bool known =
        conversion != text.npos && std::string_view("sdiuf").find(text[conversion]) != text.npos;
    return known ? conversion + 1 : 0;
}

bool isNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

// The value in the field that the placeholder's flags and width ask for, counted in bytes as printf
// counts them: "%03d" of 7 is "007", "%-3s" of "a" is "a  ". Only numbers are padded with zeros.
std::string laidOut(std::string value, std::string_view placeholder) {
    const std::string_view flags = placeholder.substr(1, placeholder.find_first_not_of("-0", 1) - 1);
    size_t width = 0;
    std::from_chars(placeholder.data() + 1 + flags.size(), placeholder.data() + placeholder.size(), width);
    width = std::min(width, kWidestField);
    if (value.size() >= width) return value;
    const size_t padding = width - value.size();
    if (flags.find('-') != flags.npos) return value + std::string(padding, ' ');
    if (flags.find('0') != flags.npos && placeholder.back() != 's' && isNumber(value)) {
        return value.insert(value.starts_with('-') ? 1 : 0, padding, '0');
    }
    return std::string(padding, ' ') + value;
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string result;
    const auto* value = values.begin();
    while (!pattern.empty()) {
        if (const size_t length = pattern.front() == '%' ? placeholderLength(pattern) : 0) {
            if (value != values.end()) result += laidOut(*value++, pattern.substr(0, length));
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
