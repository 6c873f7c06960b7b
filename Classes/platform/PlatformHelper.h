#pragma once

#include <json/forwards.h>

#include <map>
#include <string>

#include "engine/core/Geometry.h"

// What the game asks of the platform. Nearly every request is a command and one text for the Java
// bridge; an answer that comes later arrives as a notification (see MyNotification). Main thread only.
class PlatformHelper {
    using Text = const std::string&;

public:
    static void sdkDoForVoid_C(Text cmd, Text data = "");
    static std::string sdkDoForStr_C(Text cmd, Text data = "");
    static int sdkDoForInt_C(Text cmd, Text data = "");

    static void showToast(Text text, int isLong = 0);
    static int openUrl(Text url);
    static int openUpgradeUrl();
    static void askExitGame();
    static void exitWithoutParam();
    static void showUpdateDialog(const Json::Value& info);

    // Only while the player's vibration switch is on.
    static void vibrate();
    // Whatever the switch says.
    static void device_vibrate(float seconds);

    // The protected credential store. A name that was never stored reads as empty.
    static void setKeyChain(Text name, Text value);
    static std::string getKeyChain(Text name);
    static void deleteKeyChain(Text name);

    static void openCamera();
    static void openPhotoLibrary();
    static void openSavedPhotosAlbum();
    static void startRecord();
    static void stopRecord();
    static void playRecord(Text name);
    static bool isPlaying();

    static void WeChatShare(Text title, Text text, Text url, Text imageUrl);
    static void WeFriendsCircleShare(Text title, Text text, Text url, Text imageUrl);
    static void WeFriendsCircleShareURL(Text title, Text text, Text url, Text extra, Text imageUrl);
    static void WeChatShareImage(Text title, Text imagePath);
    static void WeChatFrendsCircleShareImage(Text title, Text imagePath);
    static void weiXinLoad(bool login);

    static void requestPay(const Json::Value& order, int payType);
    // Sends a fixed test order.
    static void AndroidPay(Text name, float price, int payType);
    static int applePay1(Text mode, Text orderId, Text orderName, int fee);
    static int applePay2(Text mode, Text partnerId, Text prepayId, Text nonce, Text package, Text sign,
                         int timestamp);

    // "latitude" and "longitude".
    static std::map<std::string, double> getLocation();
    static std::map<std::string, double> getUserCoordinate() { return getLocation(); }
    // x is the latitude, y the longitude.
    static float getDistanceByCoordinate(engine::Vec2 start, engine::Vec2 end);

    static std::string encryptWithString(Text text) { return sdkDoForStr_C("encryptWithString", text); }
    static std::string appVersion() { return sdkDoForStr_C("version"); }
    static std::string loadCode() { return sdkDoForStr_C("web_code"); }
    static std::string getNetWorkType() { return sdkDoForStr_C("netWorkType"); }
    static std::string getPhoneStateSig() { return sdkDoForStr_C("phone_state"); }
    static std::string getPowStateSig() { return sdkDoForStr_C("power_state"); }

    // These serve another platform; they are here so that callers need no platform tests.
    static void registWeiXinLoginId() {}
    static bool checkIsInstallWeiXin() { return true; }
    static std::string getUserAddress() { return {}; }
    static void IOSPay(Text /*goodsId*/, float /*amount*/, int /*payType*/) {}
    static void IOSPayClearId(Text /*transactionId*/) {}
    static void removeIosUpdateTip() {}
    static std::string iphoneVersion() { return {}; }
    static std::string iphoneTypeName() { return {}; }
    static std::string loadCodeNew() { return {}; }
    static std::string loadInviteCode() { return {}; }
    static std::string phoneNetInfo() { return {}; }
    static void saveStoreChainData(Text, Text, Text, Text, Text) {}
    static void clearStoreChainData() {}
    static std::string getStoreChainData() { return {}; }
    static int getIosSIWAVersion() { return 0; }
};
