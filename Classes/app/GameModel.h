#pragma once

#include <json/value.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "app/ChatRecord.h"
#include "app/Events.h"
#include "app/GameTypes.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Everything the client knows about the player, the server's configuration, the device and where the
// player is. Screens read and write the members directly, on the main thread only.
class GameModel : public engine::Object {
public:
    static GameModel* getInstance();

    void initPhoneData();
    // Takes the uid of a sign-in. For another player it first puts identity, balances, counters,
    // chats, friends, goods and orders back to a new model's values. The player is signed in from now on.
    void switchUser(int newUid);
    // Nobody is signed in from now on, until the next sign-in: what the last player asked for then
    // reaches no one. The uid stays, so that the same player's next sign-in keeps his values.
    void endSignIn() { signedIn_ = false; }
    // Not `loggedIn`, which only some sign-ins set and only the login scene reads.
    bool isSignedIn() const { return signedIn_; }
    // Also stores the type.
    void setUserType(int type);
    // Sets the member only: the caller stores the choice and reloads the texts.
    void setCurLanguage(int id) { curLanguage = id; }
    // The stored choice, not the member.
    int getCurLanguage() const;
    std::string getBuildVersion() const;
    bool isOpenIPV6() const { return openIpv6; }
    bool isCanPay() const;
    static void HttpError();
    void dealAppUpdate();

    // The text for an amount: in full up to 99,999 and abbreviated above. The rupee sign goes in
    // front unless `noSymbol` is set.
    static std::string moneyAutoShowAll(std::int64_t amount, int noSymbol = 0);
    static std::string moneyShowDeal(std::int64_t amount, int noSymbol = 0);
    static std::string moneyShowAll(std::int64_t amount, int noSymbol = 0);
    static std::string goldCovertStr2(int count);

    static int getLevel(int experience);
    // The experience at which the level after this one begins.
    static int getLvExp(int level);
    float getMyExpPercent() const;
    std::int64_t getNextLvReward(int level) const;

    void startHeartBeat();
    void stopHeartbeat();
    void doHeartbeat(float elapsed = 0);
    void startRoomHeart() {}
    void roomHearHttpRequest(float /*elapsed*/) {}

    // Shows a player's head, built in or downloaded. It removes the view's children.
    static void loadHeadImage(engine::Sprite* view, int avatar, int uid, int forceReload = 0);
    static void loadingImageResource(engine::Sprite* view, int uid, int forceReload = 0);
    // The picture file cut to the shape of a head; null when it cannot be loaded.
    static engine::Sprite* maskedSprite(const std::string& path);

    void requestPay(int totalFee, int pos, int payType, const std::string& goodsId);
    // The model calls these two itself when the store's events arrive.
    void googlePurchaseBilling(const std::string& data);
    void googlePurchaseConsume(const std::string& data);
    // Set admodType first.
    void advertOrder(int pos);

    void iosPurchaseResult(int result, const std::string& transaction, const std::string& purchaseReceipt);
    void requestThirdPay(const std::string& id, int num);
    void doPay(const Json::Value& /*order*/, int /*kind*/) {}
    // 1, after a toast, when the player has less than the amount.
    int checkNoMoney(int amount) const;
    int checkNoRmb(int amount) const;
    void listnerPaySucceed(float elapsed);
    void requestCZ(int, int, float fee, int, bool);
    void gotoWxPay();
    void gotoWxPayApp();
    void gotoAilPayPay();
    void gotoAilPayPayApp();

    // Counts a TaskStatKind towards the current game's missions; true when one reaches its target.
    bool onTaskStatis(int type, std::int64_t amount);
    int onIncrTotalboard();
    int onIncrTotalwin();
    // `type` is a RewardKind.
    static void showMoneyAdd(std::int64_t amount, engine::Node* parent, int type = REWARD_CHIPS);
    static void showSomeAdd(std::int64_t amount, engine::Node* parent, int type = REWARD_CHIPS);
    // Also claims the level's reward.
    void showLevelup(int level, engine::Node* parent);
    void getLevelReward();

    void insertMessage(int friendUid, const T_ChatRecord& record);
    std::map<int, T_ChatRecord> getMessageByUid(int friendUid) const;
    void setMessageTipMap(int friendUid, int mark) { messageTipMap[friendUid] = mark; }
    int getMessageTipMap(int friendUid) const;
    void setIsFriend(int playerUid, int flag) { isFriendMap[playerUid] = flag; }
    bool isFriend(int playerUid) const;

    void roomToHall();
    void resumeLogin();
    void resumeGame();
    void gotoInviteTable(int tid, int inviterUid, int mode);
    std::int64_t secondsInBackground() const;

    // Identity
    int uid = 0;
    std::string userKey;
    std::string skey;
    std::string user;
    std::string name;
    int avatar = 0;
    std::string avatarUrl;
    int userType = 0;
    std::string password;
    bool loggedIn = true;
    int ipv6 = 0;

    // Balances and progress
    std::int64_t money = 0;
    int rmb = 0;  // diamonds
    int exp = 0;
    int totalBoard = 0;
    int totalWin = 0;
    int loginDays = 0;
    int isGet = 1;   // 0 while today's login bonus waits
    int msgNt = 0;   // new mail
    int backNt = 0;  // an answer to feedback
    int vipCard = 0;
    int goldMemberTs = 0;  // when the month card ends
    int silverMemberTs = 0;
    int goldMemberGet = 0;  // the card's daily bonus: 1 waiting, 2 taken
    int silverMemberGet = 0;
    int expReward = 0;  // the highest level whose reward was collected
    int dailyAdmodCount = 0;
    int dailyShareCount = 0;
    int piggyMoney = 0;
    int dailyPiggyCount = 0;
    int chestRemain = -1;            // seconds until the chest opens
    std::int64_t singleSummary = 0;  // the net result at the table just left

    // Device, version and channel
    std::string vname = "1.0.9";
    int vcode = 10000;
    std::string ver = vname;
    std::string build = "101";
    std::string channelId = "1001";
    std::string phoneImei;
    std::string phoneName;
    std::string phoneOs;
    std::string osType;
    int deviceMode = DEVICE_ANDROID;
    int logDisabled = 1;
    std::string agentKey;
    std::int64_t serverTimeOffset = 0;
    Json::Value listConfig;

    // Settings, read from the store once; whoever changes one stores it too
    int soundOn = 1;
    int musicOn = 1;
    int vibrate = 1;
    int handStrengthMeterOn = 1;
    int notificationOn = 1;
    int curLanguage = LANG_ENGLISH;

    // The server's configuration
    Json::Value sysConfig;
    int heartBeat = kDefaultHeartBeat;
    int bigHornMoney = 0;        // the price of a loudspeaker line
    std::string bigHornContent;  // the ticker's welcome line
    int levelRewardBase = 1;
    float levelRewardRatio = 1;
    int achOpen = 0;
    int friendOpen = 0;
    int chestOpen = 0;
    int updateOpen = 0;  // 1 offers an update, 2 forces it
    int messageOpen = 0;
    int shopOpen = 0;
    int fbOpen = 0;
    int privacyOpen = 0;
    int piggyOpen = 0;
    Json::Value piggyConf;
    Json::Value achConf;  // the daily missions
    Json::Value giftsConf;
    Json::Value venueConf;
    Json::Value vipcardConf;
    Json::Value admodConf;
    Json::Value shareConf;
    Json::Value flopConf;
    std::string fbHomepageUrl;
    std::string gplayUpgradeUrl;
    std::string privacyUrl;

    // Navigation and room entry
    int gameId = GAME_NONE;
    int roomEnterMode = ROOM_ENTER_NORMAL;
    int inviteMode = 0;  // the GameId of the invited table
    int inviteUid = 0;
    int inviteTid = 0;
    int inviteNumber = 0;
    int inviteCreate = 0;  // the boot level of a private table to create, from 1
    int seatId = -1;
    bool inRoom = false;
    bool roomHelpShown = false;
    int lastBootAmount = 0;
    int hallVisited = 0;

    // Application state
    int inBackground = 0;
    int resumePending = 0;
    std::int64_t backgroundTime = 0;

    // Caches, stores, ads and payments
    Json::Value friendsList;
    Json::Value goodsList;
    std::map<int, std::map<int, T_ChatRecord>> messageMap;
    std::map<int, int> messageTipMap;
    std::map<int, int> isFriendMap;
    int admodType = AD_KIND_CHIPS;
    int advertId = 0;
    std::string orderId;
    std::string transactionId;
    std::string receipt;
    float walletPayFee = 0;
    int walletPayPos = 0;
    Json::Value versionInfo;
    bool openIpv6 = false;

    static constexpr int levelCount = 100;
    static constexpr int kDefaultHeartBeat = 15;

private:
    GameModel() = default;
    void init() override;

    void onHeartBeatResponse(const Json::Value& result);
    void takeHeartBeat(const Json::Value& result);
    void onKickedOutConfirmed();

    void onPayOrderResponse(const Json::Value& order);
    void observePurchases();
    void queuePurchaseReport(const char* action, const std::string& data);
    void sendPurchaseReport();
    void onGoogleBillingResponse(const Json::Value& totals);
    void takePurchaseTotals(const Json::Value& totals);
    Json::Value walletOrder(int payType) const;
    void onAppStorePurchaseResponse(const Json::Value& answer);

    void onLevelRewardResponse(const Json::Value& result);

    // The first is in flight; the agent would drop a second one under the same tag.
    std::deque<Json::Value> purchaseReports_;
    bool signedIn_ = false;
};

inline GameModel& gameModel() {
    return *GameModel::getInstance();
}
