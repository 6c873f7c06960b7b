/*
 * Covers the general helpers: cutting and grouping text, sorting JSON, showing times, storing
 * accounts, building paths and grouping players. Most tests are tables of input and expected text,
 * chosen at the values where the result changes. The storage and error record tests work on real
 * files under the writable path, and the player tests take their distances from a recorder that
 * stands in for the platform. The time tests expect a clock that stands at a known moment.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "platform/PlatformHelper.h"
#include "support/BridgeRecorder.h"

using namespace testing;
using namespace Utils;

namespace {

TEST(UtilsText, ParseNameCutsByDisplayWidth) {
    // Width 4 has room for eight small letters, and a name that fills it exactly gets the dots
    // too. Capitals count for more: four of them fill width 3, which holds six small letters. An
    // incomplete UTF-8 sequence at the end passes through unchanged.
    const std::tuple<int, std::string, std::string> cases[] = {
        {4, "abcdefg", "abcdefg"},
        {4, "abcdefgh", "abcdefgh.."},
        {4, "abcdefghi", "abcdefgh.."},
        {4, "abcdefg h", "abcdefg .."},
        {3, "ABCDEF", "ABCD.."},
        {2, "नमस्ते", "नम.."},
        {2, "é😀ü", "é😀.."},
        {2, "abc😀", "abc.."},
        {4, "a\xe0\xa4", "a\xe0\xa4"},
        {4, "", ""},
    };
    for (const auto& [width, name, shown] : cases) EXPECT_EQ(parseName(width, name), shown);
}

TEST(UtilsText, ReplacesSplitsAndGroups) {
    // Replaced text is not searched again; otherwise "a" to "aa" would never finish.
    EXPECT_EQ(replace_all_distinct("aa", "a", "aa"), "aaaa");
    // A separator at the end, or two in a row, yields an empty part, so there is one part more
    // than there are separators.
    EXPECT_THAT(splitString("a;@;@b;@", ";@"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(splitString("", ","), ElementsAre(""));
    EXPECT_EQ(parseCutNums1(3, 1234567, ","), "1,234,567");
    EXPECT_EQ(parseCutNums1(3, 123456, ", "), "123, 456");
    EXPECT_EQ(parseCutNums1(3, -5, ","), "0");
}

TEST(UtilsJson, SortsByExchangeAndTakesAnyElement) {
    Json::Value array = ParseJsonStr(R"([{"sort":2,"id":"a"},"odd",{"sort":2,"id":"b"},{"sort":1}])");
    sortJson(array);
    // Elements without a "sort" count as 0. Equal ones may change places: "a" first swaps with
    // "odd", then with the element of sort 1, and so ends behind "b".
    EXPECT_EQ(array, ParseJsonStr(R"(["odd",{"sort":1},{"sort":2,"id":"b"},{"sort":2,"id":"a"}])"));

    Json::Value notAnArray = json::object({{"b", 1}, {"a", 2}});
    EXPECT_NO_THROW(sortJson(notAnArray));
}

// The server's switch is a text, of which only the number it begins with counts.
TEST(UtilsErrorRecord, RecordsWhileTheSwitchBeginsWithOne) {
    const std::string records = engine::files::writablePath() + "error_record.txt";
    // The whole leading number must equal 1: "01" and " +1 " do, while "11" does not although its
    // first character is 1.
    const std::pair<Json::Value, bool> cases[] = {
        {"1", true},   {"1x", true},  {" +1 ", true},         {"01", true},
        {1, true},     {"x1", false}, {"11", false},          {"", false},
        {"-1", false}, {0, false},    {Json::Value(), false},
    };
    for (const auto& [value, recording] : cases) {
        gameModel().listConfig["list"]["openLog"]["clientLogOpen"] = value;
        gameCommandErrorRecord("slow");
        EXPECT_EQ(engine::files::exists(records), recording) << value.toStyledString();
        // Each case must start without the file, since its existence is the only sign of
        // recording.
        engine::files::remove(records);
    }
}

TEST(UtilsTime, ShowsLocalTime) {
    // POSIX counts the offset westwards, so -5:30 means five and a half hours ahead of UTC. The C
    // library takes up the new zone at tzset().
    setenv("TZ", "IST-5:30", 1);
    tzset();
    const std::int64_t now = getCurrentTime();

    EXPECT_EQ(getMessageTimeFormat(now), "2024-03-07 14:35:03");
    // This one takes milliseconds, while its neighbours take seconds.
    EXPECT_EQ(getMonthAndDayByTime(now * 1000), "03M07D");
    EXPECT_EQ(getMonthAndDayByTime1(now), "3M7D");
    // The result is in minutes since midnight: 14 * 60 + 35 is 875.
    EXPECT_EQ(getCurHour(), 14 * 60 + 35);
    EXPECT_EQ(getTimeFormat1(get12inthemorning()), "2024/03/07 00:00:00");
    // A time too large to convert shows as the epoch's date.
    EXPECT_EQ(getTimeFormat2(INT64_MAX), "1970/01/01");
    // Hours run on past a day here, whereas getFormatedTime2 drops them and shows only minutes and
    // seconds.
    EXPECT_EQ(getFormatedTime(26 * 3600 + 189), "26:03:09");
    EXPECT_EQ(getFormatedTime2(3600), "00:00");
}

TEST(UtilsTime, TellsAnAge) {
    // Each limit still belongs to the smaller unit: 3600 seconds are "60 minutes ago" and 3601 are
    // "1 hour ago". Past 86400 the date is shown, and an age in the future counts as seconds.
    const std::pair<int, std::string> cases[] = {
        {-60, "seconds before"}, {60, "seconds before"}, {61, "1 minutes ago"}, {3600, "60 minutes ago"},
        {3601, "1 hour ago"},    {86400, "24 hour ago"}, {86401, "2024-03-06"}, {36 * 3600, "2024-03-06"},
    };
    for (const auto& [age, text] : cases)
        EXPECT_EQ(getTimeOver((getCurrentTime() - age) * 1000), text) << age;
}

TEST(UtilsStorage, KeepsTwoAccountsApartAndPasswordsOutOfTheSettings) {
    EXPECT_EQ(getUserPassWord(kGuestSlot), "");
    EXPECT_EQ(getLoginType(), -1);
    saveUseAndPwd("guest", "SECRET0", kGuestSlot);
    saveUseAndPwd("asha", "SECRET1", kAccountSlot);
    setCommonCount("room1", 3);
    engine::settings::reload();

    EXPECT_EQ(getUser(kGuestSlot) + getUserPassWord(kGuestSlot), "guestSECRET0");
    EXPECT_EQ(getUser(kAccountSlot) + getUserPassWord(kAccountSlot), "ashaSECRET1");
    EXPECT_EQ(getCommonCount("room1", 0), 3);
    // Both passwords contain SECRET, so one search covers them. Optional also demands that the
    // file could be read, or a missing file would pass.
    EXPECT_THAT(engine::files::read(engine::files::writablePath() + "settings.xml"),
                Optional(Not(HasSubstr("SECRET"))));
}

TEST(UtilsStorage, MovesAnOldPasswordToTheProtectedStore) {
    engine::settings::setString("password", "old");
    engine::settings::flush();
    // The read itself performs the move; the checks below find the old entry empty and the
    // password in the key chain.
    EXPECT_EQ(getUserPassWord(kAccountSlot), "old");

    engine::settings::reload();
    EXPECT_EQ(engine::settings::getString("password"), "");
    EXPECT_EQ(PlatformHelper::getKeyChain("password"), "old");
}

TEST(UtilsStorage, PathsStayInTheirFolder) {
    const std::string cache = engine::files::writablePath() + "Assets/images/";
    EXPECT_EQ(getImageSavePath("12.jpeg"), cache + "12.jpeg");
    for (const char* name : {"../../settings.xml", "a/../../b", "/etc/passwd", ".../..."}) {
        // The path must be normalised first: "Assets/images/../../settings.xml" also starts with
        // the cache folder as plain text.
        EXPECT_THAT(std::filesystem::path(getImageSavePath(name)).lexically_normal(), StartsWith(cache));
    }

    // The cache folder cannot be made at this point. The save path can, and making it again still
    // counts as success.
    EXPECT_FALSE(createDirectory(cache));
    EXPECT_TRUE(createDirectory(getSavePath()));
    EXPECT_TRUE(createDirectory(getSavePath()));
}

TEST(UtilsPlayers, GroupsThoseWhoSitClose) {
    // Every pair gets the same answer from the platform, so the distance alone decides who is
    // grouped.
    const auto groupsOf = [](const char* players, int distance) {
        BridgeRecorder::answer("getDistanceByCoordinate", distance);
        std::vector<Group> groups;
        searchGather(groups, ParseJsonStr(players));
        return groups;
    };
    EXPECT_THAT(groupsOf("[{},{},{}]", 500), ElementsAre(Group{0, 1, 2}));
    EXPECT_THAT(groupsOf(R"([{},{"latitude":1e300}])", 500), ElementsAre(Group{0, 1}));
    // The sign is ignored: -501 counts as 501, one more than the 500 that was still close. The
    // same answer stays in force below, where the pair is listed with 501.
    EXPECT_THAT(groupsOf("[{},{},{}]", -501), IsEmpty());

    std::vector<PairDistances> paths;
    EXPECT_EQ(searchGatherWithPath(paths, ParseJsonStr("[{},{}]")), 2);
    EXPECT_THAT(paths, ElementsAre(ElementsAre(Pair(Group{0, 1}, 501))));
}

TEST(UtilsPlayers, ListsTheNamesAtEachAddress) {
    const Json::Value players = ParseJsonStr(
        R"([{"ip":"a","nickName":"x"},{"ip":"","nickName":"y"},{"ip":"a","nickName":"1234567890123"}])");
    // The empty address forms no group, and the name of 13 characters is cut to 12 plus dots.
    EXPECT_THAT(searchIpSameName(players), ElementsAre(Pair("a", ElementsAre("x", "123456789012.."))));
}

}  // namespace
