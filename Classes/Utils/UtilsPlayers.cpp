/*
 * Finds players who share an address or are close together, and looks up the sounds of chat
 * phrases. Players are handled as indexes into the list, and a list that is no array counts as
 * empty. searchGather starts one search from each player, searchInGather extends it, and
 * isExitGather keeps out groups already covered.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "platform/PlatformHelper.h"

namespace Utils {
namespace {

constexpr int kNickNameWidth = 6;
constexpr float kCloseDistance = 500;
constexpr float kLongestPath = 10000;

constexpr std::pair<std::string_view, const char*> kFastChatSounds[] = {
    {"别墨迹了", "moji"},        {"底裤都输光了", "shuguang"},  {"风水轮流转", "fengshui"},
    {"今儿个真高兴", "gaoxing"}, {"看我通杀全场", "tongsha"},   {"快点下注吧", "xiazhu"},
    {"你太牛了", "tainiu"},      {"下手别这样重啊", "xiashou"}, {"咋比乌龟还慢呢", "wugui"},
    {"这些钱都是我的", "wode"},
};

int countOf(const Json::Value& players) {
    return static_cast<int>(json::elements(players).size());
}

float coordinate(const Json::Value& player, std::string_view key) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // A double beyond the range of float must not be cast, hence the clamp. A missing coordinate
    // reads as 0.
    return static_cast<float>(std::clamp(json::getDouble(player, key), -kLargest, kLargest));
}

float distanceBetween(const Json::Value& players, int first, int second) {
    const auto position = [&](int index) {
        const Json::Value& player = json::at(players, index);
        return engine::Vec2{coordinate(player, "latitude"), coordinate(player, "longitude")};
    };
    return std::abs(PlatformHelper::getDistanceByCoordinate(position(first), position(second)));
}

}  // namespace

std::map<std::string, std::vector<std::string>> searchIpSameName(const Json::Value& players) {
    std::map<std::string, std::vector<std::string>> names;
    for (const Json::Value& player : json::elements(players)) {
        const std::string address = json::getString(player, "ip");
        // Without this check all players lacking an address would be grouped under the empty one.
        if (!address.empty())
            names[address].push_back(parseName(kNickNameWidth, json::getString(player, "nickName")));
    }
    return names;
}

int searchGather(std::vector<Group>& groups, const Json::Value& players) {
    for (int i = 0; i < countOf(players); ++i) searchInGather(i + 1, players, {i}, groups);
    return countOf(players);
}

// A player joins only when close to everyone already in the group, including those added by this
// loop. If 0 and 1 are 300 apart, 1 and 2 also 300, but 0 and 2 are 600, the searches from 0 and 1
// give {0, 1} and {1, 2}.
int searchInGather(int start, const Json::Value& players, Group group, std::vector<Group>& groups) {
    for (int i = start; i < countOf(players); ++i) {
        const auto isClose = [&](int member) {
            return distanceBetween(players, member, i) <= kCloseDistance;
        };
        if (std::ranges::all_of(group, isClose)) group.push_back(i);
    }
    // When 0, 1 and 2 are all close, the search from 0 stores {0, 1, 2}, and the later {1, 2} is
    // dropped as part of it.
    if (group.size() >= 2 && !isExitGather(group, groups)) groups.push_back(std::move(group));
    return countOf(players);
}

// std::ranges::includes needs both sides ascending, which holds because searches only add rising
// indexes.
bool isExitGather(const Group& group, const std::vector<Group>& groups) {
    return std::ranges::any_of(groups,
                               [&](const Group& stored) { return std::ranges::includes(stored, group); });
}

// Adds one map for each player who has a later player in range. Players without one add nothing,
// so a position in `paths` is not a player's index.
int searchGatherWithPath(std::vector<PairDistances>& paths, const Json::Value& players) {
    for (int i = 0; i < countOf(players); ++i) {
        PairDistances pairs;
        for (int j = i + 1; j < countOf(players); ++j) {
            const float distance = std::trunc(distanceBetween(players, i, j));
            // The limit is tested on the truncated float, so 10000.7 still counts as 10000, and
            // before the cast, which is undefined for values beyond int.
            if (distance <= kLongestPath) pairs[{i, j}] = static_cast<int>(distance);
        }
        if (!pairs.empty()) paths.push_back(std::move(pairs));
    }
    return countOf(players);
}

std::string getFastChatSound(std::string_view phrase) {
    for (const auto& [text, sound] : kFastChatSounds) {
        if (text == phrase) return sound;
    }
    return {};
}

}  // namespace Utils
