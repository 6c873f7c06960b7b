/*
 * Keeps the connection to the broadcast server and turns its pushes into stored lines, balance
 * changes and notifications. start connects and sets a 0.2 s timer, whose getData answers a made
 * connection with the login, a failed or lost one with a new start, and hands a message to
 * handler_cmd. Public lines go into messages, which the ticker and the loudspeaker panel read at
 * their own pace by comparing messageCount with their own counts. Requests leave through
 * send_data.
 */
#include "broadcast/LabaModel.h"

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/core/Clock.h"
#include "engine/services/Settings.h"
#include "net/CCTcpClient.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr char kPollTimer[] = "getData";
constexpr float kPollInterval = 0.2f;
constexpr int kSystemAvatar = 10;

// A plain pointer, not a static inside getInstance, so that stopIfCreated can see whether there is
// an instance without creating one.
LabaModel* instance = nullptr;

CCTcpClient& client() {
    return *CCTcpClient::getInstance(BROADCAST_CLIENT_KEY);
}

MsgData systemLine(std::string title, std::string text, int uid) {
    return {.title = std::move(title),
            .text = std::move(text),
            .uid = uid,
            .avatar = kSystemAvatar,
            .ts = static_cast<int>(engine::clock::wallTime())};
}

// A system line gets the fixed avatar and the time at which it is handled, whereas loudspeakerLine
// keeps the avatar and time of the sender.
MsgData systemLine(const Json::Value& push) {
    const T_ChatRecord sender = T_ChatRecord::fromSender(push);
    return systemLine(sender.name + ": ", json::getString(push, "str"), sender.uid);
}

MsgData loudspeakerLine(const Json::Value& push) {
    const T_ChatRecord sender = T_ChatRecord::fromSender(push);
    return {.title = sender.name + ": ",
            .sex = sender.sex,
            .vipCard = sender.vipCard,
            .text = json::getString(push, "str"),
            .uid = sender.uid,
            .avatar = sender.avatar,
            .chatid = sender.chatid,
            .faceid = sender.faceid,
            .ts = sender.ts};
}

// A line goes under the other player; one that names him with no number goes nowhere.
void storePrivateLine(const Json::Value& push) {
    GameModel& model = gameModel();
    const auto sender = json::findInt(push, "uid");
    // A push with the player's own uid is a line he wrote, so it is filed under its receiver. For
    // player 7, a line from 7 to 9 and one from 9 to 7 both go under 9.
    const auto partner = sender == model.uid ? json::findInt(push, "buddy_uid") : sender;
    if (!partner) return;

    T_ChatRecord line = T_ChatRecord::fromSender(push);
    line.buddyUid = json::getInt(push, "buddy_uid");
    line.text = json::getString(push, "str");
    model.insertMessage(*partner, line);
    model.setMessageTipMap(*partner, 1);
    engine::notify(events::kRefreshMessage);
    engine::notify(events::kRefreshMessageRedPoint);
    events::postRedPoint(RED_POINT_FRIEND);
}

void updateBalance(const Json::Value& push) {
    // A push without a uid is dropped here too, since an empty optional equals no number.
    if (json::findInt(push, "uid") != gameModel().uid) return;
    if (json::update(gameModel().money, push, "money")) engine::notify(events::kRefreshMyInfo);
}

void creditPurchase(const Json::Value& push) {
    // Both sums are stored before the notification, so an observer that reads them from GameModel
    // gets the new ones.
    json::update(gameModel().money, push, "money");
    json::update(gameModel().rmb, push, "rmb");
    engine::notify(events::kPurchaseCredited, json::getInt(push, "goods_id"));
    PlatformHelper::showToast("Purchase Successful.");
}

// An invitation whose sender has no number is from nobody.
bool isWantedInvitation(const Json::Value& push) {
    const int me = gameModel().uid;
    const auto sender = json::findInt(push, "uid");
    return json::findInt(push, "invite_uid") == me && sender && *sender != me &&
           !LabaModel::areInvitesMuted();
}

}  // namespace

LabaModel* LabaModel::getInstance() {
    if (!instance) instance = new LabaModel;
    return instance;
}

LabaModel::LabaModel() {
    addSystemMsg();
}

void LabaModel::addSystemMsg() {
    // Built once, by the constructor, from the language and bigHornContent of that moment; a later
    // change of either does not reach it.
    systemMsg = systemLine(tr("system") + ":", gameModel().bigHornContent, 0);
    // The ticker has colours of its own for 1 and 2, so -1 gives the welcome line the remaining
    // pair, red and grey.
    systemMsg.sex = -1;
}

void LabaModel::start() {
    debugLog("laba ip:|{}| port:|{}|", host, port);
    // Handed over at each start, so a changed host or port takes effect with the next reConnect.
    client().set_host_port(host, port);
    client().connect();
    schedule(kPollTimer, kPollInterval, [this](float) { getData(); });
}

// The queued lines, their count and the welcome line survive a stop, so readers' own counts still
// fit after the next start.
void LabaModel::stopLaba() {
    client().disconnect();
    unschedule(kPollTimer);
}

void LabaModel::stopIfCreated() {
    if (instance) instance->stopLaba();
}

void LabaModel::reConnect() {
    stopLaba();
    start();
}

bool LabaModel::isTcpConnect() const {
    return client().isConnect();
}

void LabaModel::getData() {
    // At most one event is taken per tick, so a burst of ten needs about two seconds.
    const auto event = client().get();
    if (!event) return;
    // A frame's body is left out: its scrambling hides nothing.
    debugLog("Marquee cmd {} data {}", static_cast<int>(event->kind),
             event->kind == RECV_DATA_RES ? "" : event->data);

    if (event->kind == CONNECT_OK_RES) {
        // The login hangs on the event and not on start, because nothing can be sent before the
        // connection is up. It is repeated after every reconnection.
        send_data(LABA_CLIENT_LOGIN_REQ,
                  json::object({{"name", gameModel().name}, {"skey", gameModel().skey}}));
    } else if (event->kind == CONNECT_ERROR_RES || event->kind == DISCONNECT_RES) {
        // Each reported failure leads to one new attempt, and this goes on until a connection
        // holds or stopLaba ends the timer that would see the next event.
        reConnect();
    } else if (const auto push = event->message()) {
        handler_cmd(*push);
    }
}

void LabaModel::handler_cmd(const Json::Value& push) {
    switch (json::getInt(push, "cmd")) {
        case LABA_SERVER_CHAT: queueLine(loudspeakerLine(push)); break;
        case LABA_SERVER_SYSTEM_MESSAGE: queueLine(systemLine(push)); break;
        case LABA_SERVER_USER_CHAT: storePrivateLine(push); break;
        case LABA_SERVER_MONEY_UPDATE: updateBalance(push); break;
        case LABA_SERVER_RECHARGE_SUCC: creditPurchase(push); break;
        case LABA_SERVER_NOT_ENOUGH_CHIPS: PlatformHelper::showToast("You don't have enough chips"); break;
        case LABA_SERVER_INVITE:
            if (isWantedInvitation(push)) showInvitation(push);
            break;
        default: break;
    }
}

void LabaModel::queueLine(MsgData line) {
    messages.push_back(std::move(line));
    // The count keeps rising when the queue is full: the 76th line makes it 76, and the oldest
    // line is dropped to leave 75. Lines must be added here alone, or the count no longer tells
    // when the queue is full and readers miss lines.
    if (++messageCount > MAX_BROADCAST_MESSAGES) messages.pop_front();
    engine::notify(events::kRefreshMessage);
}

void LabaModel::sendEcho() {
    send_data(LABA_CLIENT_ECHO_REQ, json::object());
}

void LabaModel::sendLaba(const std::string& text) {
    send_data(LABA_CLIENT_LABA_REQ, json::object({{"str", text}, {"chatid", 0}, {"faceid", 0}}));
}

void LabaModel::sendUserChatData(int buddyUid, const std::string& text) {
    send_data(
        LABA_CLIENT_USER_CHAT_REQ,
        json::object({{"buddy_uid", buddyUid}, {"str", text}, {"chatid", 0}, {"faceid", 0}, {"tag", 0}}));
}

void LabaModel::sendUpdateinfo() {
    send_data(LABA_CLIENT_UPDATEINFO_REQ, json::object());
}

void LabaModel::sendInvite(int friendUid, const Json::Value& table) {
    Json::Value invitation = json::object({{"invite_uid", friendUid}});
    for (const char* key : {"invite_game_mode", "invite_game_boot", "invite_game_tid", "invite_game_vid",
                            "invite_game_number"}) {
        // All five keys are sent, even one that the table lacks, with the number getInt gives for
        // it.
        invitation[key] = json::getInt(table, key);
    }
    send_data(LABA_CLIENT_INVITE_REQ, std::move(invitation));
}

// Takes the message by value to add the two fields that every request carries. They are set last,
// so they replace any "cmd" or "uid" the caller put in.
void LabaModel::send_data(LabaCommand command, Json::Value message) {
    message["cmd"] = command;
    message["uid"] = gameModel().uid;
    client().send(message);
}
