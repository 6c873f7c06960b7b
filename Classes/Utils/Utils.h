#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"

namespace engine {
class Sprite;
}

// The game's toolbox. Main thread only.
namespace Utils {

// Text and numbers.

// Cuts a text to `width` wide characters or twice as many narrow ones. One that fills the width, cut
// or not, ends in "..".
std::string parseName(int width, std::string_view name);
std::string replace_all_distinct(std::string text, std::string_view from, std::string_view to);
// Empty pieces are kept.
std::vector<std::string> splitString(std::string_view text, std::string_view delimiter);
// The rounded value with a separator between groups of digits: 1,234,567. A negative one counts as 0.
std::string parseCutNums1(int group, float value, std::string_view separator);
// Both ends are included.
int Random(int lo, int hi);

// Time. Stamps count from 1970 and are shown in local time.

// By the server's clock, as far as it is known.
std::int64_t getCurrentTime();
std::int64_t getCurrentSecend();
// Minutes since midnight.
int getCurHour();
// The stamp of today's midnight.
std::int64_t get12inthemorning();

std::string getMessageTimeFormat(std::int64_t seconds);       // 2024-03-07 09:05:03
std::string getTimeFormat(std::int64_t seconds);              // 2024-03-07 09:05
std::string getTimeFormat1(std::int64_t seconds);             // 2024/03/07 09:05:03
std::string getTimeFormat2(std::int64_t seconds);             // 2024/03/07
std::string getTimeFormat3(std::int64_t seconds);             // 09:05:03
std::string getMonthAndDayByTime(std::int64_t milliseconds);  // 03M07D
std::string getMonthAndDayByTime1(std::int64_t seconds);      // 3M7D
std::string getTimeOver(std::int64_t milliseconds);           // 5 minutes ago
std::string getFormatedTime(std::int64_t duration);           // 26:03:09
std::string getFormatedTime2(std::int64_t duration);          // 03:09

// JSON.

// Null when the text is empty or malformed.
Json::Value ParseJsonStr(std::string_view text);
// Ascending by each element's integer "sort", or by the given member.
void sortJson(Json::Value& array);
void sortJsonByKey(Json::Value& array, std::string_view key);

// The record of slow answers, kept only when the server asks for it.

void gameCommandErrorRecord(std::string_view text);
void uploadGameCommandRecord();
// Returns how many records it sent.
int uploadOnce(const Json::Value& records);

// What is kept on the device. Every writer flushes.

enum AccountSlot { kGuestSlot = 0, kAccountSlot = 1 };

void saveUseAndPwd(const std::string& user, const std::string& password, int slot);
std::string getUser(int slot);
std::string getUserPassWord(int slot);
void saveLoginType(int type);
// -1 when none is stored.
int getLoginType();
void setCommonCount(std::string_view key, int value);
int getCommonCount(std::string_view key, int defaultValue);

// Paths. Whatever a name holds, its path stays inside the folder. None of these creates a folder.
std::string getSavePath();
std::string getImageSavePath(std::string_view name);
std::string getSoundSavePath(std::string_view name);
std::string getTmpFoldPath();
bool hasImageFile(std::string_view name);

// One level only; true also when the folder exists.
bool createDirectory(const std::string& path);

// Sprites and animations. The nodes returned have no parent yet.

std::string getAvatarUri(int index);
// Shows the pictures named by the printf pattern and each id, `delay` seconds each, `loops` times
// (once for 0).
engine::Action getCCAnimate(std::string_view pattern, std::span<const int> frameIds, float delay,
                            int loops = 0);

// The picture cut to the mask and scaled to `size`; null when either does not load.
engine::Sprite* CirCleSprite(std::string_view picture, std::string_view mask, engine::Size size);
// The same into an existing sprite, which is only scaled when either does not load.
void makeCircleSprite(engine::Sprite* target, std::string_view picture, std::string_view mask,
                      engine::Size size);
// The source's picture cut to the mask, which is stretched over it; null when either is absent.
engine::Sprite* createMaskedSprite(const engine::Sprite* source, std::string_view mask);

// A picture of the image server, from the cache or else the default one until it has been downloaded.
engine::Sprite* createNormalImage(const std::string& fileName, std::string_view defaultPicture);
engine::Sprite* createCircleAvatar(const std::string& fileName, std::string_view defaultPicture,
                                   const std::string& mask, engine::Size size);
engine::Sprite* createCircleImage(const std::string& fileName, std::string_view defaultPicture,
                                  const std::string& mask, engine::Size size);

engine::Sprite* createDialogBG(int width, int height);
// The root itself or its first descendant of that name; or null.
engine::Node* findNode(engine::Node* root, std::string_view name);
// Stretches the node over the screen.
void scaleAll(engine::Node* node);

// Players who share an address or sit close together. `players` is a table's list as the server sends
// it, and a group holds ascending indexes into it. The searches return the number of players.

using Group = std::vector<int>;
using PairDistances = std::map<Group, int>;

// The nicknames at each address.
std::map<std::string, std::vector<std::string>> searchIpSameName(const Json::Value& players);
int searchGather(std::vector<Group>& groups, const Json::Value& players);
int searchInGather(int start, const Json::Value& players, Group group, std::vector<Group>& groups);
// Whether one of the groups holds every member of `group`.
bool isExitGather(const Group& group, const std::vector<Group>& groups);
int searchGatherWithPath(std::vector<PairDistances>& paths, const Json::Value& players);

// The sound of a quick-chat phrase; empty for any other text.
std::string getFastChatSound(std::string_view phrase);

}  // namespace Utils
