#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Readers for JSON that comes from outside. None throws: a value of the wrong type or range reads
// like a missing one, and a number and its decimal text are the same.
namespace json {

// Nothing when the text is malformed or nested too deep.
std::optional<Json::Value> parse(std::string_view text);
// The same, and nothing unless the text is an object.
std::optional<Json::Value> parseObject(std::string_view text);

int toInt(const Json::Value& value, int fallback = 0);
// Truncated toward zero and clamped to 64 bits.
std::int64_t toMoney(const Json::Value& value);
double toDouble(const Json::Value& value);
bool toBool(const Json::Value& value);
std::string toString(const Json::Value& value);

// A member, or null.
const Json::Value& get(const Json::Value& object, std::string_view key);
// An element, or null.
const Json::Value& at(const Json::Value& array, int index);
bool has(const Json::Value& object, std::string_view key);

int getInt(const Json::Value& object, std::string_view key, int fallback = 0);
std::int64_t getMoney(const Json::Value& object, std::string_view key);
double getDouble(const Json::Value& object, std::string_view key);
bool getBool(const Json::Value& object, std::string_view key);
std::string getString(const Json::Value& object, std::string_view key);

// For values that replace what the client knows (chips, diamonds, counters, uid, a seat): the member
// only when it is a number or its decimal text. One that is missing or of another type gives nothing,
// so that the known value stays.
std::optional<int> findInt(const Json::Value& object, std::string_view key);
std::optional<std::int64_t> findMoney(const Json::Value& object, std::string_view key);
// An element of a list, read as the two above read a member.
std::optional<int> findIntAt(const Json::Value& array, int index);
std::optional<std::int64_t> findMoneyAt(const Json::Value& array, int index);
// A text member; nothing when it is missing or not a text.
std::optional<std::string> findString(const Json::Value& object, std::string_view key);

// Sets `target` to the member when the object carries one as above, and tells whether it did:
//
//     json::update(model.rmb, result, "rmb");
bool update(int& target, const Json::Value& object, std::string_view key);
bool update(std::int64_t& target, const Json::Value& object, std::string_view key);

// The value if it is an array, else an empty array: safe to loop over.
const Json::Value& elements(const Json::Value& value);
const Json::Value& getArray(const Json::Value& object, std::string_view key);
// Each element as `findInt` reads a member, `fallback` for one that is no number.
std::vector<int> getInts(const Json::Value& object, std::string_view key, int fallback = 0);

// Seat, side and area numbers. A number or its decimal text from 0 up names that place; a negative one
// names none and reads as kNoSeat. A number beyond int names no place at any table, yet it is a number:
// it reads as the largest int, which every range check refuses, so that it is ignored as an unknown seat
// is and never taken for a missing one. A value that is missing or no number (a boolean, null, another
// text, an array or an object) gives nothing, so that a seat the client knows stays.
inline constexpr int kNoSeat = -1;
std::optional<int> findSeat(const Json::Value& object, std::string_view key);
// The elements of a list that name a place, in their order. One that is negative or no number names
// nothing and is left out.
std::vector<int> toSeats(const Json::Value& list);
std::vector<int> getSeats(const Json::Value& object, std::string_view key);

// json::object({{"cmd", 1004}, {"uid", uid}})
Json::Value object(std::initializer_list<std::pair<const char*, Json::Value>> members = {});

template <class Range = std::initializer_list<Json::Value>>
Json::Value array(const Range& values = {}) {
    Json::Value result(Json::arrayValue);
    for (const auto& value : values) result.append(value);
    return result;
}

// For the few texts that are read as the C library's atoi reads them: blanks, a sign and the digits
// that the text begins with, so that "7x" is 7. A number is read as toInt reads it; a text that begins
// with no digits, or a value out of range, gives the fallback.
int toLeadingInt(const Json::Value& value, int fallback = 0);
int getLeadingInt(const Json::Value& object, std::string_view key, int fallback = 0);

}  // namespace json
