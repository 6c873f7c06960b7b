#include <algorithm>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "broadcast/LabaModel.h"
#include "engine/services/Base64.h"
#include "lobby/GameHall.h"
#include "lobby/LoginScene.h"
#include "net/Api.h"
#include "net/CCHttpAgent.h"
#include "net/Network.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr int kLongToast = 1;
constexpr int kLobbyTag = 100000;

struct IntegerField {
    const char* key;
    int GameModel::*member;
};

constexpr IntegerField kPlayerIntegers[] = {
    {"exp", &GameModel::exp},
    {"rmb", &GameModel::rmb},
    {"login_days", &GameModel::loginDays},
    {"is_get", &GameModel::isGet},
    {"total_board", &GameModel::totalBoard},
    {"total_win", &GameModel::totalWin},
    {"msg_nt", &GameModel::msgNt},
    {"ipv6", &GameModel::ipv6},
    {"exp_reward", &GameModel::expReward},
    {"vip_card", &GameModel::vipCard},
    {"gold_member_ts", &GameModel::goldMemberTs},
    {"silver_member_ts", &GameModel::silverMemberTs},
    {"gold_member_get", &GameModel::goldMemberGet},
    {"silver_member_get", &GameModel::silverMemberGet},
    {"daily_admod_count", &GameModel::dailyAdmodCount},
    {"daily_share_count", &GameModel::dailyShareCount},
    {"piggy_money", &GameModel::piggyMoney},
    {"daily_piggy_count", &GameModel::dailyPiggyCount},
};

constexpr IntegerField kConfigIntegers[] = {
    {"heartBeat", &GameModel::heartBeat},      {"ach_open", &GameModel::achOpen},
    {"friend_open", &GameModel::friendOpen},   {"update_open", &GameModel::updateOpen},
    {"chest_open", &GameModel::chestOpen},     {"shop_open", &GameModel::shopOpen},
    {"messge_open", &GameModel::messageOpen},  {"fb_open", &GameModel::fbOpen},
    {"privacy_open", &GameModel::privacyOpen},
};

void copyIntegers(const Json::Value& source, std::span<const IntegerField> fields) {
    for (const auto& [key, member] : fields) gameModel().*member = json::getInt(source, key);
}

void updateIntegers(const Json::Value& source, std::span<const IntegerField> fields) {
    for (const auto& [key, member] : fields) json::update(gameModel().*member, source, key);
}

// Switches the model to the player an answer signs in, if it names one, before anything of
// the answer is taken. One that names nobody is as unreadable as a cut answer, and leaves the player
// at the sign-in with nothing stored.
bool switchToSignedInPlayer(const Json::Value& result) {
    const auto uid = json::findInt(result, "uid");
    if (!uid || *uid <= 0) {
        api::showMessage(CCHttpPacket::unreadableAnswer());
        return false;
    }
    gameModel().switchUser(*uid);
    return true;
}

// The sign-in's avatar is the number that its text begins with, as the C library reads it.
int avatarOfSignIn(const Json::Value& result) {
    if (json::getString(result, "avatar").empty()) return kDefaultAvatar;
    return json::getLeadingInt(result, "avatar");
}

Json::Value deviceParameters() {
    return json::object({{"channel_id", gameModel().channelId}, {"devicemode", gameModel().deviceMode}});
}

// Half a pair would only wipe the stored one, which may be the player's one way back in.
void keepCredentials(const Json::Value& result, std::initializer_list<Utils::AccountSlot> slots) {
    GameModel& model = gameModel();
    model.user = json::getString(result, "user");
    const std::string password = json::getString(result, "password");
    if (model.user.empty() || password.empty()) return;
    for (const auto slot : slots) Utils::saveUseAndPwd(model.user, password, slot);
    model.loggedIn = true;
}

void copyBroadcastConfig(const Json::Value& horn) {
    // The channel builds its welcome line when it is first used, so the content comes before it.
    gameModel().bigHornContent = json::getString(horn, "content");
    gameModel().bigHornMoney = json::getInt(horn, "money");
    LabaModel* channel = LabaModel::getInstance();
    channel->host = json::getString(horn, "ip");
    channel->port = json::getInt(horn, "port");
}

Json::Value sortedBy(std::string_view key, Json::Value table) {
    Utils::sortJsonByKey(table, key);
    return table;
}

void copyTables(const Json::Value& config) {
    GameModel& model = gameModel();
    model.giftsConf = sortedBy("id", json::get(config, "gifts_conf"));
    model.venueConf = sortedBy("sort", json::get(config, "venue_conf"));
    model.achConf = sortedBy("sort", json::get(json::get(config, "achconf"), "config"));
    model.flopConf = sortedBy("id", json::get(config, "flop_conf"));
    model.vipcardConf = json::get(config, "vipcard_conf");
    model.admodConf = json::get(config, "admod_conf");
    model.shareConf = json::get(config, "share_conf");
}

void copyRewardConfig(const Json::Value& config) {
    GameModel& model = gameModel();
    const Json::Value& piggy = json::get(config, "piggy_conf");
    model.piggyConf = json::get(piggy, "config");
    model.piggyOpen = json::getInt(piggy, "open");
    const Json::Value& level = json::get(config, "level_reward");
    model.levelRewardBase = json::getInt(level, "level_reward_base");
    model.levelRewardRatio = static_cast<float>(json::getDouble(level, "level_reward_ratio"));
    model.chestRemain = std::max(json::getInt(config, "chest_remain"), 0);
}

}  // namespace

api::Options LoginScene::requestOptions() {
    return {.owner = this, .spinner = true, .networkToast = true, .addsUid = false};
}

void LoginScene::signInAsGuest() {
    Json::Value parameters = deviceParameters();
    parameters["userId"] = Utils::getUser(Utils::kGuestSlot);
    parameters["password"] = Utils::getUserPassWord(Utils::kGuestSlot);
    api::Options options = requestOptions();
    options.onRefused = [this](const Json::Value&) {
        PlatformHelper::showToast("Account error");
        openAccountForm();
    };
    api::post("LoginVisit", parameters, options, std::bind_front(&LoginScene::onGuestLoginResponse, this));
}

void LoginScene::onGuestLoginResponse(const Json::Value& result) {
    if (!switchToSignedInPlayer(result)) return;
    keepCredentials(result, {Utils::kGuestSlot});
    LoginData(result);
}

void LoginScene::onAccountLoginCallback(const std::string& user, const std::string& password) {
    api::post("LoginAccount", json::object({{"userId", user}, {"password", password}}), requestOptions(),
              std::bind_front(&LoginScene::onAccountLoginResponse, this));
}

// The guest button signs in to the account from now on.
void LoginScene::onAccountLoginResponse(const Json::Value& result) {
    if (!switchToSignedInPlayer(result)) return;
    keepCredentials(result, {Utils::kAccountSlot, Utils::kGuestSlot});
    LoginData(result);
}

void LoginScene::notifiFacebookLogin(const std::string& credential) {
    PlatformHelper::showToast("Authorization Facebook Information, Please wait.", kLongToast);
    signInThroughProvider("FacebookLogin", credential, /*spinner=*/true);
}

void LoginScene::notifiSIWALogin(const std::string& credential) {
    PlatformHelper::showToast("Authorization information, Please wait.", kLongToast);
    signInThroughProvider("AppleLogin", credential, /*spinner=*/false);
}

void LoginScene::signInThroughProvider(const std::string& action, const std::string& credential,
                                       bool spinner) {
    Json::Value parameters = deviceParameters();
    parameters["callback"] = engine::base64Encode(credential);
    api::Options options = requestOptions();
    options.spinner = spinner;
    api::post(action, parameters, options, std::bind_front(&LoginScene::onProviderLoginResponse, this));
}

void LoginScene::onProviderLoginResponse(const Json::Value& result) {
    if (!switchToSignedInPlayer(result)) return;
    if (const auto type = json::findInt(result, "auto_register")) Utils::saveLoginType(*type);
    LoginData(result);
}

void LoginScene::LoginData(const Json::Value& result) {
    GameModel& model = gameModel();
    if (const auto key = json::findString(result, "skey")) model.skey = model.userKey = *key;
    if (const auto type = json::findInt(result, "auto_register")) model.setUserType(*type);
    model.name = json::getString(result, "name");
    model.avatar = avatarOfSignIn(result);
    json::update(model.money, result, "money");
    updateIntegers(result, kPlayerIntegers);

    playerGameConfig();
    if (model.ipv6 == 1) Network::setIpv6Enable(true);
}

void LoginScene::playerGameConfig() {
    const GameModel& model = gameModel();
    api::post("SysConfig", json::object({{"devicemode", model.deviceMode}, {"uid", model.uid}}),
              requestOptions(), onSysConfigResponse);
}

void LoginScene::onSysConfigResponse(const Json::Value& config) {
    GameModel& model = gameModel();
    model.sysConfig = config;
    copyBroadcastConfig(json::get(config, "bigHorn"));
    copyIntegers(config, kConfigIntegers);
    copyTables(config);
    copyRewardConfig(config);
    model.fbHomepageUrl = json::getString(config, "fb_homepage_url");
    model.gplayUpgradeUrl = json::getString(config, "gplay_upgarde_url");
    model.privacyUrl = json::getString(config, "privacy_url");

    model.startHeartBeat();
    LoadGameConfig();
}

void LoginScene::LoadGameConfig() {
    gameModel().hallVisited = 0;
    GameHall* lobby = GameHall::create();
    lobby->setTag(kLobbyTag);
    engine::director().replaceScene(engine::sceneWith(lobby));
}
