/*
 * Shortens, splits and formats text for display, and parses and sorts JSON. The text functions
 * return new strings and leave the caller's text alone, while the sorting functions rearrange the
 * caller's array in place.
 */
#include <fmt/core.h>

#include <algorithm>

#include "Utils/Format.h"
#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "engine/core/Random.h"

namespace Utils {
namespace {

constexpr size_t kLongestNumberText = 99;

// In units of a narrow character.
double displayWidth(unsigned char firstByte) {
    // A byte from 0x80 up belongs to a multi-byte character, which counts as two narrow ones.
    if (firstByte >= 0x80) return 2;
    return firstByte >= 'A' && firstByte <= 'Z' ? 1.5 : 1;
}

// The length of the UTF-8 character that the text starts with.
size_t characterLength(std::string_view text) {
    // The text must not be empty, as its first byte is read unchecked. Continuation bytes have 10
    // as their top two bits; the limit by text.size() keeps a character cut off at the end from
    // being read past it.
    constexpr size_t kLongest = 4;
    if ((text[0] & 0x80) == 0) return 1;
    size_t length = 1;
    while (length < std::min(text.size(), kLongest) && (text[length] & 0xC0) == 0x80) ++length;
    return length;
}

}  // namespace

std::string parseName(int width, std::string_view name) {
    const double budget = 2.0 * width;
    double used = 0;
    size_t kept = 0;
    while (kept < name.size()) {
        // The width is added before the test, so a character that does not fit still counts in
        // `used`, and the last line adds the dots. With width 8 the budget is 16: eleven capitals
        // need 16.5, so ten are kept, followed by "..".
        used += displayWidth(name[kept]);
        if (used > budget) break;
        kept += characterLength(name.substr(kept));
    }
    return std::string(name.substr(0, kept)) + (used >= budget ? ".." : "");
}

std::string replace_all_distinct(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again and the loop ends. With ".." to "__", "..." becomes "__.".
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::vector<std::string> splitString(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives "a", "" and "b". An empty delimiter would match
    // everywhere, so it skips the loop and the whole text becomes the single piece.
    while (!delimiter.empty()) {
        const size_t end = text.find(delimiter);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string parseCutNums1(int group, float value, std::string_view separator) {
    std::string text = fmt::format("{:.0f}", value > 0 ? value : 0.0f);
    // Working from the right keeps the remaining positions valid: for 1234567 in groups of 3,
    // separators go in at 4 and then at 1, giving 1,234,567. The position is signed, so it can
    // drop below zero and end the loop.
    for (auto at = std::ssize(text) - group; group > 0 && at > 0; at -= group) text.insert(at, separator);
    return cutToBytes(text, kLongestNumberText);
}

int Random(int lo, int hi) {
    return engine::random::between(lo, hi);
}

Json::Value ParseJsonStr(std::string_view text) {
    // Text that cannot be parsed gives a null value instead of an error.
    return json::parse(text).value_or(Json::Value());
}

void sortJson(Json::Value& array) {
    sortJsonByKey(array, "sort");
}

// Not std::sort: the order in which this leaves equal keys is the order that players see.
void sortJsonByKey(Json::Value& array, std::string_view key) {
    std::vector<int> keys;
    for (const Json::Value& element : json::elements(array)) keys.push_back(json::getInt(element, key));
    // Each key moves with its element, so the two stay aligned. Equal keys can change places: for
    // a, b, c with keys 2, 2, 1, c is swapped with a and the result is c, b, a, where a stable
    // sort would give c, a, b.
    for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
        for (Json::ArrayIndex j = i + 1; j < keys.size(); ++j) {
            if (keys[j] >= keys[i]) continue;
            std::swap(keys[i], keys[j]);
            array[i].swap(array[j]);
        }
    }
}

}  // namespace Utils
