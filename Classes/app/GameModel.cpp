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
    if (now - settings::getDouble(kLastUpdatePromptKey) <= kUpdatePromptPause) return false;
    settings::setDouble(kLastUpdatePromptKey, now);
    return true;
}

template <class Value>
Value valueOrDefault(const std::map<int, Value>& map, int key) {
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

void GameModel::switchUser(int newUid) {
    if (newUid == uid) return;
    uid = newUid;
    messageMap.clear();
    messageTipMap.clear();
    isFriendMap.clear();
    friendsList = Json::Value();
    goodsList = Json::Value();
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
    if (!packet || packet->status != HTTP_PACKET_DONE) return;

    const Json::Value& offer = json::get(json::get(packet->json, "resultMap"), "version");
    if (packet->resultIsOK() && vcode < json::getInt(offer, "versionCode")) {
        versionInfo = offer;
        if (json::getInt(offer, "updateInstall") == 0 || takeDailyUpdatePrompt()) {
            PlatformHelper::showUpdateDialog(versionInfo);
        }
    }
    agent->deletHttpPacket(kUpdateTag);
}

void GameModel::insertMessage(int friendUid, const T_ChatRecord& record) {
    auto& history = messageMap[friendUid];
    history.emplace(static_cast<int>(history.size()), record);
}

std::map<int, T_ChatRecord> GameModel::getMessageByUid(int friendUid) const {
    return valueOrDefault(messageMap, friendUid);
}

int GameModel::getMessageTipMap(int friendUid) const {
    return valueOrDefault(messageTipMap, friendUid);
}

bool GameModel::isFriend(int playerUid) const {
    return valueOrDefault(isFriendMap, playerUid) != 0;
}
