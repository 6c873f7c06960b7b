/*
 * Creates the single GameModel, fills it from the stored settings and the device, and puts the
 * player's part of it back when someone else signs in. It also holds the chat and friend lookups
 * by uid, and handles the answer to the update check, which it finds in the HTTP agent by its tag.
 */
#include "app/GameModel.h"

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "engine/core/Clock.h"
#include "engine/services/Settings.h"
#include "net/CCHttpAgent.h"
#include "platform/PlatformHelper.h"

namespace settings = engine::settings;

namespace {

constexpr char kUpdateTag[] = "check_update";
constexpr char kLastUpdatePromptKey[] = "update_tips";
constexpr double kUpdatePromptPause = 24 * 60 * 60;

// An optional update is offered once a day.
bool takeDailyUpdatePrompt() {
    const auto now = static_cast<double>(Utils::getCurrentSecend());
    // Counts from the last offer, not by calendar day: after exactly 86400 seconds the answer is
    // still no. A yes uses up the offer, so ask only when the dialog will follow.
    if (now - settings::getDouble(kLastUpdatePromptKey) <= kUpdatePromptPause) return false;
    settings::setDouble(kLastUpdatePromptKey, now);
    return true;
}

template <class... Members>
void restore(GameModel& model, const GameModel& fresh, Members... members) {
    ((model.*members = fresh.*members), ...);
}

template <class Value>
Value valueOrDefault(const std::map<int, Value>& map, int key) {
    // Uses find because operator[] would add an entry for an unknown key and cannot be called on a
    // const map. A missing key gives 0 or an empty map.
    const auto found = map.find(key);
    return found == map.end() ? Value() : found->second;
}

}  // namespace

bool isDebugLogOn() {
    return gameModel().logDisabled == 0;
}

GameModel* GameModel::getInstance() {
    // Set before init() runs, which may log and so asks for the model again.
    static GameModel* instance = nullptr;
    if (!instance) {
        instance = new GameModel;
        instance->init();
    }
    return instance;
}

void GameModel::init() {
    soundOn = settings::getInt("soundon", 1);
    musicOn = settings::getInt("musicon", 1);
    vibrate = settings::getInt("vibrate", 1);
    handStrengthMeterOn = settings::getInt("handStrengthMeterOn", 1);
    notificationOn = settings::getInt("notificationOn", 1);
    curLanguage = getCurLanguage();
    initPhoneData();
    // Starts at the present instead of 0, so that a time measured from it before the app was ever
    // hidden stays short.
    backgroundTime = engine::clock::wallTime();
    observePurchases();
}

void GameModel::initPhoneData() {
    channelId = PlatformHelper::sdkDoForStr_C("channel_id");
    phoneImei = PlatformHelper::sdkDoForStr_C("phoneimei");
    phoneName = PlatformHelper::sdkDoForStr_C("phonename");
    phoneOs = PlatformHelper::sdkDoForStr_C("phoneos");
    osType = "android";
}

// The sign-in that follows takes only what its answer carries, so nothing of the last player may be
// left for it to keep.
void GameModel::switchUser(int newUid) {
    // Set before the early return, so that the same player signing in again counts as signed in
    // and keeps all values.
    signedIn_ = true;
    if (newUid == uid) return;
    // Never runs init(), so it reads no settings and observes no purchases; it holds just the
    // initial values from the class. These are not all zero: isGet goes back to 1 and chestRemain
    // to -1.
    const GameModel fresh;
    // Only the members named in these three calls are put back; settings, device data and server
    // configuration stay. A new member that belongs to a player must be added to a list, or its
    // value passes to the next player.
    restore(*this, fresh, &GameModel::userKey, &GameModel::skey, &GameModel::user, &GameModel::name,
            &GameModel::avatar, &GameModel::avatarUrl, &GameModel::userType, &GameModel::password,
            &GameModel::ipv6);
    restore(*this, fresh, &GameModel::money, &GameModel::rmb, &GameModel::exp, &GameModel::totalBoard,
            &GameModel::totalWin, &GameModel::loginDays, &GameModel::isGet, &GameModel::msgNt,
            &GameModel::backNt, &GameModel::vipCard, &GameModel::goldMemberTs, &GameModel::silverMemberTs,
            &GameModel::goldMemberGet, &GameModel::silverMemberGet, &GameModel::expReward,
            &GameModel::dailyAdmodCount, &GameModel::dailyShareCount, &GameModel::piggyMoney,
            &GameModel::dailyPiggyCount, &GameModel::chestRemain, &GameModel::singleSummary);
    restore(*this, fresh, &GameModel::friendsList, &GameModel::goodsList, &GameModel::messageMap,
            &GameModel::messageTipMap, &GameModel::isFriendMap, &GameModel::advertId, &GameModel::orderId,
            &GameModel::transactionId, &GameModel::receipt);
    uid = newUid;
}

void GameModel::setUserType(int type) {
    settings::setInt("user_type", type);
    userType = type;
}

int GameModel::getCurLanguage() const {
    return settings::getInt(kLanguageSetting, LANG_ENGLISH);
}

std::string GameModel::getBuildVersion() const {
    return "Build " + ver + "." + build;
}

bool GameModel::isCanPay() const {
    const Json::Value& filter = json::get(json::get(listConfig, "list"), "payTypeFilter");
    return json::getBool(filter, "union") || json::getBool(filter, "wechat");
}

void GameModel::HttpError() {
    PlatformHelper::showToast("Network is unreachable");
}

void GameModel::dealAppUpdate() {
    CCHttpAgent* agent = CCHttpAgent::getInstance();
    const CCHttpPacket* packet = agent->findPacket(kUpdateTag);
    // An unfinished packet is left in place, so a later call can still handle it.
    if (!packet || packet->status != HTTP_PACKET_DONE) return;

    const Json::Value& offer = json::get(json::get(packet->json, "resultMap"), "version");
    if (packet->resultIsOK() && vcode < json::getInt(offer, "versionCode")) {
        // Copied because `offer` may refer into the packet, which is deleted below.
        versionInfo = offer;
        // With updateInstall at 0 the dialog comes up on every check. The daily limit is then not
        // even asked, so its stamp stays unchanged.
        if (json::getInt(offer, "updateInstall") == 0 || takeDailyUpdatePrompt()) {
            PlatformHelper::showUpdateDialog(versionInfo);
        }
    }
    // Also reached after a failed answer or one without a newer version, so that no finished
    // answer is handled twice.
    agent->deletHttpPacket(kUpdateTag);
}

void GameModel::insertMessage(int friendUid, const T_ChatRecord& record) {
    auto& history = messageMap[friendUid];
    // The key is the current count, so keys run 0, 1, 2 in order of arrival. Records must not be
    // removed singly: without record 0 of three, the next key would be 2, which is taken, and
    // emplace would drop the new record.
    history.emplace(static_cast<int>(history.size()), record);
}

std::map<int, T_ChatRecord> GameModel::getMessageByUid(int friendUid) const {
    // The caller gets a copy, so changing it does not alter the stored history.
    return valueOrDefault(messageMap, friendUid);
}

int GameModel::getMessageTipMap(int friendUid) const {
    return valueOrDefault(messageTipMap, friendUid);
}

bool GameModel::isFriend(int playerUid) const {
    // A player for whom no flag was ever set is not a friend.
    return valueOrDefault(isFriendMap, playerUid) != 0;
}
