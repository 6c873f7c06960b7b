/*
 * Carries the game's wishes to the platform, mostly as a command name with a text or a JSON
 * object. Commands without an answer go through request(); questions use the string and integer
 * calls of the bridge. Key chain calls go to the credential store and timed vibration to the
 * engine, so neither passes the bridge here. The command names and JSON keys are a contract with
 * the platform's side and must change on both.
 */
#include "platform/PlatformHelper.h"

#include "Utils/Json.h"
#include "Utils/Loggable.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "engine/core/Log.h"
#include "engine/services/Vibration.h"
#include "net/CCHttpAgent.h"
#include "platform/Bridge.h"
#include "platform/CredentialStore.h"

namespace {

// Sends without logging; sdkDoForVoid_C is the variant that also writes to the debug log.
void request(const char* cmd, const std::string& data = "") {
    sdkDoForVoid(cmd, data.c_str());
}

void requestWithJson(const char* cmd, const Json::Value& data) {
    request(cmd, data.toStyledString());
}

// Asks for something that the platform saves as a temporary file.
void requestFile(const char* cmd, const char* fileName = "temp_image.png") {
    const std::string path = Utils::getTmpFoldPath() + fileName;
    // Comes before the request, because the platform is handed nothing but the path to write to.
    CCHttpAgent::_makeMultiDir(path);
    request(cmd, path);
}

// Shared by the chat and the circle commands, which differ in the command name alone.
Json::Value sharedLink(const std::string& title, const std::string& text, const std::string& url,
                       const std::string& imageUrl) {
    return json::object({{"title", title}, {"text", text}, {"imageUrl", imageUrl}, {"url", url}});
}

Json::Value sharedImage(const std::string& title, const std::string& imagePath) {
    return json::object({{"title", title}, {"imagePath", imagePath}});
}

// The player's id is added here, so callers pass just what belongs to the order.
void requestPayment(const std::string& backUrl, double fee, const std::string& orderId,
                    const std::string& tradeName, int payType) {
    requestWithJson("requestPay", json::object({{"backUrl", backUrl},
                                                {"userId", GameModel::getInstance()->uid},
                                                {"reqFee", fee},
                                                {"orderId", orderId},
                                                {"tradeName", tradeName},
                                                {"payType", payType}}));
}

}  // namespace

void PlatformHelper::sdkDoForVoid_C(Text cmd, Text data) {
    // Parsed for the log alone, so that loggable() can treat an object; `data` itself goes on
    // unchanged.
    const auto object = json::parseObject(data);
    debugLog("sdkDoForVoid_C cmd[{}] data[{}]", cmd, object ? loggable(*object) : data);
    // showToast comes back into this method with another command, so the nesting stops after one
    // level. The toast is requested before the copying.
    if (cmd == "copyToPasteboard") showToast("复制成功");
    request(cmd.c_str(), data);
}

std::string PlatformHelper::sdkDoForStr_C(Text cmd, Text data) {
    return sdkDoForStr(cmd.c_str(), data.c_str());
}

int PlatformHelper::sdkDoForInt_C(Text cmd, Text data) {
    return sdkDoForInt(cmd.c_str(), data.c_str());
}

void PlatformHelper::showToast(Text text, int isLong) {
    sdkDoForVoid_C(isLong ? "showToast_Long" : "showToast_Short", text);
}

// The 1 does not tell whether a page opened, as the request brings no answer.
int PlatformHelper::openUrl(Text url) {
    request("openUrl", url);
    return 1;
}

int PlatformHelper::openUpgradeUrl() {
    return openUrl(GameModel::getInstance()->gplayUpgradeUrl);
}

void PlatformHelper::askExitGame() {
    request("askExitGame");
}

void PlatformHelper::exitWithoutParam() {
    request("exitGameWithoutParam");
}

void PlatformHelper::showUpdateDialog(const Json::Value& info) {
    requestWithJson("showUpdateDialog", info);
}

// Follows the player's setting, while device_vibrate below does not look at it.
void PlatformHelper::vibrate() {
    if (GameModel::getInstance()->vibrate) request("setVibrate");
}

void PlatformHelper::device_vibrate(float seconds) {
    engine::vibrate(seconds);
}

void PlatformHelper::setKeyChain(Text name, Text value) {
    credentials::store(name, value);
}

std::string PlatformHelper::getKeyChain(Text name) {
    return credentials::load(name);
}

void PlatformHelper::deleteKeyChain(Text name) {
    credentials::erase(name);
}

// The camera and both album commands name the same temp_image.png, so a caller must be done with
// one picture before it asks for the next.
void PlatformHelper::openCamera() {
    requestFile("openCamera");
}

void PlatformHelper::openPhotoLibrary() {
    requestFile("openPhotoLibrary");
}

void PlatformHelper::openSavedPhotosAlbum() {
    requestFile("openSavedPhotosAlbum");
}

// Uses a file name of its own, so a recording and a picture do not overwrite each other.
void PlatformHelper::startRecord() {
    requestFile("startRecord", "temp_sound.spx");
}

void PlatformHelper::stopRecord() {
    request("stopRecord");
}

// Takes a name and not a path: the folder for saved sounds is added here, which is not the fixed
// file that startRecord writes.
void PlatformHelper::playRecord(Text name) {
    request("playRecord", Utils::getSoundSavePath(name));
}

// A bridge that does not answer gives 0, which reads as not playing.
bool PlatformHelper::isPlaying() {
    return sdkDoForInt_C("isPlaying") == 1;
}

void PlatformHelper::WeChatShare(Text title, Text text, Text url, Text imageUrl) {
    requestWithJson("WeChatShare", sharedLink(title, text, url, imageUrl));
}

// The command differs from the method's name, so a search on the platform's side needs
// "WeFriendsCircleShareNormal".
void PlatformHelper::WeFriendsCircleShare(Text title, Text text, Text url, Text imageUrl) {
    requestWithJson("WeFriendsCircleShareNormal", sharedLink(title, text, url, imageUrl));
}

// The fourth argument is dropped, which makes this the same as WeFriendsCircleShare.
void PlatformHelper::WeFriendsCircleShareURL(Text title, Text text, Text url, Text /*extra*/, Text imageUrl) {
    WeFriendsCircleShare(title, text, url, imageUrl);
}

void PlatformHelper::WeChatShareImage(Text title, Text imagePath) {
    requestWithJson("WeChatShareImage", sharedImage(title, imagePath));
}

// Sends "WeFriendsCircleShareImage", which is spelt differently from the method.
void PlatformHelper::WeChatFrendsCircleShareImage(Text title, Text imagePath) {
    requestWithJson("WeFriendsCircleShareImage", sharedImage(title, imagePath));
}

void PlatformHelper::weiXinLoad(bool login) {
    request(login ? "wx_login" : "wx_bind");
}

// Expects the goods under "order" and the callback under "extData".
// {"order":{"orderId":"A1","name":"coins","price":6},"extData":{"callback":"u"}} is sent with
// orderId "A1", tradeName "coins", reqFee 6 and backUrl "u".
void PlatformHelper::requestPay(const Json::Value& order, int payType) {
    const Json::Value& goods = json::get(order, "order");
    requestPayment(json::getString(json::get(order, "extData"), "callback"), json::getDouble(goods, "price"),
                   json::getString(goods, "orderId"), json::getString(goods, "name"), payType);
}

void PlatformHelper::AndroidPay(Text /*name*/, float /*price*/, int payType) {
    requestPayment("", 1.0, "12344321", "test", payType);
}

// Mode "App" passes the id, name and fee to aliPay. Other modes send the order id alone with
// "zfb". The 1 is returned either way and does not report the outcome of the payment.
int PlatformHelper::applePay1(Text mode, Text orderId, Text orderName, int fee) {
    if (mode == "App") {
        engine::log("PlatformHelper go alipay go");
        aliPay(orderId.c_str(), orderName.c_str(), fee);
    } else {
        sdkDoForStr_C("zfb", orderId);
    }
    return 1;
}

int PlatformHelper::applePay2(Text mode, Text partnerId, Text prepayId, Text nonce, Text /*package*/,
                              Text sign, int timestamp) {
    // wxPay wants the timestamp before the signature, the reverse of this method's own order. In
    // other modes nothing is sent, yet the result is still 1.
    if (mode == "App") wxPay(partnerId.c_str(), prepayId.c_str(), nonce.c_str(), timestamp, sign.c_str());
    return 1;
}

std::map<std::string, double> PlatformHelper::getLocation() {
    // An answer of "" does not parse and becomes a null value. Both keys are in the map even then,
    // so a caller cannot spot a failure by a missing key.
    const Json::Value answer = json::parseObject(sdkDoForStr_C("getLocation")).value_or(Json::Value());
    return {{"latitude", json::getDouble(answer, "latitude")},
            {"longitude", json::getDouble(answer, "longitude")}};
}

float PlatformHelper::getDistanceByCoordinate(engine::Vec2 start, engine::Vec2 end) {
    // x is the latitude and y the longitude: a start of (39.5, 116.25) is sent as start_latitude
    // 39.5 and start_longitude 116.25. Swapping them would give a wrong distance without any
    // error.
    const Json::Value ends = json::object({{"start_latitude", start.x},
                                           {"start_longitude", start.y},
                                           {"end_latitude", end.x},
                                           {"end_longitude", end.y}});
    // The bridge answers with an integer, so the distance has no fraction despite the float.
    return static_cast<float>(sdkDoForInt_C("getDistanceByCoordinate", ends.toStyledString()));
}
