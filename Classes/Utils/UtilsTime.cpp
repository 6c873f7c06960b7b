/*
 * Reads the clock and turns stamps and durations into text. Dates pass through localTime and so
 * follow the device's time zone, while durations are split by plain arithmetic. Stamps are in
 * seconds, except where a parameter is named `milliseconds`.
 */
#include <fmt/core.h>

#include <array>
#include <ctime>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "engine/core/Clock.h"

namespace Utils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kAgeDateShift = 8 * kHour;

// A stamp beyond the calendar reads as 0.
std::tm localTime(std::time_t seconds) {
    std::tm fields{};
    // localtime_r returns null when the year does not fit its field; 0 always converts, so the
    // recursion ends after one step.
    if (!localtime_r(&seconds, &fields)) return localTime(0);
    return fields;
}

std::string formatDate(const char* pattern, std::int64_t seconds) {
    const std::tm fields = localTime(seconds);
    std::array<char, 64> text{};
    // strftime returns the length it wrote, or 0 when the text does not fit into the buffer, which
    // makes the result empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

}  // namespace

std::int64_t getCurrentTime() {
    // Only this function applies the server's offset; the rest of the code here uses the
    // uncorrected clock.
    return getCurrentSecend() + gameModel().serverTimeOffset;
}

std::int64_t getCurrentSecend() {
    return engine::clock::wallTime();
}

int getCurHour() {
    const std::tm now = localTime(getCurrentSecend());
    // The result is in minutes since midnight, not hours: 13:05 gives 13 * 60 + 5 = 785.
    return now.tm_hour * (kHour / kMinute) + now.tm_min;
}

// The stamp of 00:00 at the start of the current local day, in seconds.
std::int64_t get12inthemorning() {
    std::tm midnight = localTime(getCurrentSecend());
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    midnight.tm_isdst = -1;  // the clocks may have changed since
    return std::mktime(&midnight);
}

std::string getMessageTimeFormat(std::int64_t seconds) {
    return formatDate("%Y-%m-%d %H:%M:%S", seconds);
}

std::string getTimeFormat(std::int64_t seconds) {
    return formatDate("%Y-%m-%d %H:%M", seconds);
}

std::string getTimeFormat1(std::int64_t seconds) {
    return formatDate("%Y/%m/%d %H:%M:%S", seconds);
}

std::string getTimeFormat2(std::int64_t seconds) {
    return formatDate("%Y/%m/%d", seconds);
}

std::string getTimeFormat3(std::int64_t seconds) {
    return formatDate("%H:%M:%S", seconds);
}

std::string getMonthAndDayByTime(std::int64_t milliseconds) {
    // Month and day are padded here, so 5 March reads "03M05D"; getMonthAndDayByTime1 gives "3M5D"
    // for the same day.
    return formatDate("%mM%dD", milliseconds / kMillisecondsPerSecond);
}

std::string getMonthAndDayByTime1(std::int64_t seconds) {
    const std::tm fields = localTime(seconds);
    return fmt::format("{}M{}D", fields.tm_mon + 1, fields.tm_mday);
}

std::string getTimeOver(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / kMillisecondsPerSecond;
    const std::int64_t age = getCurrentSecend() - seconds;
    // Each limit belongs to the smaller unit: an age of 3600 reads "60 minutes ago" and 3601 reads
    // "1 hour ago". A stamp in the future has a negative age and ends here too.
    if (age <= kMinute) return "seconds before";
    if (age <= kHour) return fmt::format("{} minutes ago", age / kMinute);
    if (age <= kDay) return fmt::format("{} hour ago", age / kHour);
    return formatDate("%Y-%m-%d", seconds + kAgeDateShift);
}

std::string getFormatedTime(std::int64_t duration) {
    // A duration of 3725 seconds gives "01:02:05". Hours are not wrapped into days, so 360000
    // gives "100:00:00".
    return fmt::format("{:02}:{}", duration / kHour, getFormatedTime2(duration));
}

std::string getFormatedTime2(std::int64_t duration) {
    // Whole hours are dropped: 3725 gives "02:05", the same as 125.
    return fmt::format("{:02}:{:02}", duration % kHour / kMinute, duration % kMinute);
}

}  // namespace Utils
