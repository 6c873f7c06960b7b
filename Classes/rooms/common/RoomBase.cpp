/*
 * Runs the connection and the seats on which a table room is built. The constructor binds widgets
 * and seats; init then routes the messages, clears the round and only afterwards starts the poll
 * timer. From there updateGame takes events from the client, passes a received message through
 * handlers_ by its command, and answers a lost connection by reconnecting and logging in again.
 * The functions at the end let a delayed step find a player again by seat and uid, because players
 * may leave and views may turn while it waits.
 */
#include "rooms/common/RoomBase.h"

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/Events.h"
#include "app/GameModel.h"
#include "app/Sound.h"
#include "broadcast/Marquee.h"
#include "lobby/LoadTable.h"
#include "net/CCTcpClient.h"
#include "platform/PlatformHelper.h"
#include "shop/PiggyLayer.h"
#include "social/FriendLayer.h"

using namespace engine;

namespace {

constexpr std::string_view kPollTimer = "updateGame";
constexpr float kPollInterval = 0.1f;
constexpr int kMaxReconnects = 15;
constexpr float kExitDelay = 3;
constexpr int kRulesOffers = 3;

}  // namespace

RoomBase::RoomBase(const RoomLook& look)
    : Screen(look.layout),
      look_(look),
      roomId_(gameModel().gameId),
      panelBtn_(widget("Panel_btn")),
      panelTip_(widget("Panel_tip")),
      tipButton_(panelTip_->child<Widget>("Button_tip")) {
    gameModel().inRoom = true;
    Sound::StopBgSound();
    initSeats();
    initButtons();
    Marquee::mountOn(widget<Widget>("Image_marqueebg"));
}

void RoomBase::init() {
    // The empty handlers go in before initRoom, so that a room which routes one of these commands
    // replaces the empty one. In the other order the room's own handler would be lost.
    acknowledge({SERVER_LOGIN_SUCC_UC, SERVER_LOGIN_ERR_UC, SERVER_LOGOUT_ERR_UC, SERVER_READY_SUCC_BC,
                 SERVER_READY_ERR_UC});
    initRoom();
    resetDataAndView();

    chat_ = RoomChatlayer::getInstance(this, look_.chat);
    chat_->setCallBack(
        [this](int type, const std::string& text) { onChatlayerSendTextCallback(type, text); });
    // Polling starts only once the handlers and the chat panel exist: recordChat uses chat_
    // without a check, so a message handled earlier could meet a null pointer.
    schedule(kPollTimer, kPollInterval, [this](float) { updateGame(); });
    observe(events::kRefreshRedPoint,
            [this](const Notification& notification) { RefreshRedPointRoom(notification); });
}

void RoomBase::initSeats() {
    Node* panelUser = widget("Panel_user");
    for (int view = 0; view < look_.seatCount; ++view) {
        // Seats are added in view order, which makes the index in seats_ the view number. A deque
        // keeps references to its elements valid while it grows at the end, and the tap callbacks
        // hold the view rather than the seat.
        Seat& added = seats_.emplace_back(panelUser->child(fmt::format("FileNode_{}", view)),
                                          look_.bubbleName, view == 0 ? look_.ownRing : look_.otherRing);
        added.frame()->onClick([this, view] { onPlayerNodeChick(view); });
        added.node()->child<Widget>("Image_null")->onClick([this, view] { onPlayerNullChick(view); });
        for (const char* gift : {"Button_gift", "Image_gift"}) {
            added.part<Widget>(gift)->onClick([this, view] { onGiftBtnChick(view); });
        }
    }
}

void RoomBase::initButtons() {
    const auto& model = gameModel();
    onTap("Panel_btn/Button_back",
          [this] { openMenu()->setCallBakcFunction([this](int code) { onBacklayerCallback(code); }); });
    onTap("Panel_btn/Button_info", [this] { openInfo(); });
    panelBtn_->child<Widget>("Button_chat")->onClick([this] { openChat(); });
    tipButton_->onClick([this] { onTipClick(); });

    onTap("Panel_btn/Button_friend", [] { FriendLayer::startFriend(); });
    panelBtn_->child("Button_friend")->setVisible(model.friendOpen != 0);
    // Sets the red mark once by hand, since the notification observed in init reports only later
    // changes.
    onFriendDataRoom();

    auto* piggy = panelBtn_->child<Widget>("Button_piggy");
    piggy->setVisible(model.piggyOpen != 0);
    // Like the betting buttons, it plays no click.
    piggy->onClick([piggy] { PiggyMiniLayer::startPiggyMini(piggy->position()); });
}

CCTcpClient* RoomBase::client() const {
    return CCTcpClient::getInstance(roomId_);
}

void RoomBase::send(int cmd, Json::Value keys) {
    keys["cmd"] = cmd;
    keys["uid"] = gameModel().uid;
    client()->send(keys);
}

// One event per tick, so that the table has time to show each.
void RoomBase::updateGame() {
    // With a tick of 0.1 seconds, 30 waiting events take about 3 seconds to work through.
    const auto event = client()->get();
    if (!event) return;
    switch (event->kind) {
        // Up to 15 attempts may pass without a successful connection; the next disconnect then
        // gives up and returns to the lobby.
        case DISCONNECT_RES: return reconnectCount_ < kMaxReconnects ? netError() : gotoHall();
        // A new connection knows nothing of the player, so the login is sent again. Clearing the
        // count makes the limit apply to attempts in a row, not to the whole stay.
        case CONNECT_OK_RES: reconnectCount_ = 0; return loginGame();
        case RECV_DATA_RES:
            // An event whose message cannot be read is dropped, and polling goes on with the next
            // tick.
            if (const auto message = event->message()) handler_cmd(*message);
            return;
        default: return;
    }
}

void RoomBase::stopPolling() {
    unschedule(kPollTimer);
}

void RoomBase::netError() {
    for (Message venue : json::elements(gameModel().venueConf)) {
        // The room id is the venue's vid plus ROOM_ID_BASE, so the base comes off before the
        // comparison.
        if (json::getInt(venue, "vid") != roomId_ - ROOM_ID_BASE) continue;
        // The old connection is closed before the address is set and the new one opened. The
        // outcome is not known here: it comes back as an event through updateGame.
        client()->disconnect(0);
        client()->set_host_port(json::getString(venue, "ipaddr"), json::getInt(venue, "port"));
        client()->connect();
        ++reconnectCount_;
        return;
    }
}

void RoomBase::loginGame() {
    send(CLIENT_LOGIN_REQ, json::object({{"skey", gameModel().skey}}));
}

void RoomBase::acknowledge(std::initializer_list<int> commands) {
    // An empty handler still counts as found in handler_cmd, which keeps an expected command from
    // being logged as an error.
    for (const int cmd : commands) handlers_[cmd] = [](Message) {};
}

void RoomBase::handler_cmd(Message message) {
    const int cmd = json::getInt(message, "cmd");
    const auto handler = handlers_.find(cmd);
    if (handler == handlers_.end()) return debugLog("handler cmd error:{}", cmd);
    debugLog("Room cmd {}", cmd);
    handler->second(message);
}

// The lobby follows after a while, whatever the server answers.
void RoomBase::onBacklayerCallback(int code) {
    if (code != BACK_EXIT_TO_LOBBY) return;
    if (client()->isConnect()) {
        onLogoutReq();
    } else {
        netError();
    }
    after(kExitDelay, gotoHall);
}

void RoomBase::leaveTable(Message logout, bool toastReason) {
    auto& model = gameModel();
    const int type = json::getInt(logout, "type");
    // Polling stops before anything else, so that no later message is handled by a table that is
    // being left.
    stopPolling();
    if (type == LOGOUT_TYPE_SWITCH) {
        // These two values carry the invited table over to the next scene. This path returns
        // early, so it shows no toast and takes no summary.
        model.gameId = model.inviteMode;
        model.roomEnterMode = ROOM_ENTER_INVITE;
        return director().replaceScene(LoadTable::createScene());
    }
    if (toastReason && type == LOGOUT_TYPE_IDLE) PlatformHelper::showToast("too long no operatione.", 0);
    if (toastReason && type == LOGOUT_TYPE_NO_CHIPS) PlatformHelper::showToast("chips is too littet.", 0);
    model.singleSummary = json::getMoney(logout, "single_summary");
    gotoHall();
}

void RoomBase::readTableIds(Message info) {
    json::update(tid_, info, "tid");
    json::update(vid_, info, "vid");
    json::update(tableNumber_, info, "number");
    json::update(winExp_, info, "win_exp");
    json::update(loseExp_, info, "lose_exp");
}

void RoomBase::gotoHall() {
    gameModel().roomToHall();
}

void RoomBase::offerRules(float delay, std::function<void()> openRules) {
    scheduleOnce("delayDoThings", delay, [this, openRules = std::move(openRules)] {
        // The exchange sets the flag and tests its old value in one step, so a second call ends
        // here even if the first one opened nothing because the offers were used up.
        if (std::exchange(gameModel().roomHelpShown, true)) return;
        const std::string key = fmt::format("room{}", roomId_);
        // The count is kept per room id. Stored values 0, 1 and 2 open the rules and become 1, 2
        // and 3; from 3 on nothing opens.
        const int offered = Utils::getCommonCount(key.c_str(), 0);
        if (offered >= kRulesOffers) return;
        Utils::setCommonCount(key.c_str(), offered + 1);
        openRules();
    });
}

bool RoomBase::isMine(Message player) const {
    // A record without a uid gives an empty optional, which equals no number, so it is never taken
    // for the player's.
    return json::findInt(player, "uid") == gameModel().uid;
}

int RoomBase::seatOf(Message message, std::string_view key) {
    return json::findSeat(message, key).value_or(json::kNoSeat);
}

std::optional<RoomBase::Sitter> RoomBase::sitterAt(int seatId) const {
    const auto view = viewOfSeat(seatId);
    if (!view) return std::nullopt;
    const Seat& there = seat(*view);
    // An emptied seat keeps the record of its last player, so its uid must not be taken: the step
    // would then wait for somebody who has already gone.
    return Sitter{seatId, there.isEmpty() ? std::nullopt : there.uid(), there.name()};
}

RoomBase::Roster RoomBase::sittersNow() const {
    Roster roster;
    for (int seatId = 0; seatId < static_cast<int>(seats_.size()); ++seatId) {
        if (const auto sitter = sitterAt(seatId)) roster.push_back(*sitter);
    }
    return roster;
}

std::optional<int> RoomBase::whereIs(const Sitter& sitter) const {
    // The view is worked out afresh from the seat number, so a turned table gives the new place.
    // For a sitter kept as seat 3 with uid 42, the result is empty if seat 3 is free or now holds
    // uid 57. A sitter kept without a uid matches whoever sits there.
    const auto view = viewOfSeat(sitter.seatId);
    if (!view || seat(*view).isEmpty()) return std::nullopt;
    if (sitter.uid && seat(*view).uid() != sitter.uid) return std::nullopt;
    return view;
}

std::optional<RoomBase::Sitter> RoomBase::keptAt(const Roster& roster, int seatId) {
    const auto kept = std::ranges::find(roster, seatId, &Sitter::seatId);
    if (kept == roster.end()) return std::nullopt;
    // Returns a copy, so the result stays valid after the roster is gone.
    return *kept;
}

std::optional<RoomBase::Sitter> RoomBase::stillSeated(const Roster& roster, int seatId) const {
    const auto kept = keptAt(roster, seatId);
    // The test is whether whereIs gives a view at all, not its value: view 0 counts as seated.
    return kept && whereIs(*kept) ? kept : std::nullopt;
}

std::optional<int> RoomBase::whereIs(const Roster& roster, int seatId) const {
    const auto kept = keptAt(roster, seatId);
    return kept ? whereIs(*kept) : std::nullopt;
}

std::function<Vec2()> RoomBase::following(const Sitter& sitter, std::function<Vec2(int view)> place) const {
    const auto view = whereIs(sitter);
    // The start is taken before the capture below moves `place` away. If the player is not there
    // at this moment, the point is the origin until he is found.
    const Vec2 start = view ? place(*view) : Vec2{};
    // The lambda keeps its own copy of the sitter and remembers the last point between calls,
    // hence mutable. It also holds `this`, so it must not be called after the room is gone.
    return [this, sitter, place = std::move(place), last = start]() mutable {
        if (const auto now = whereIs(sitter)) last = place(*now);
        return last;
    };
}

std::function<Vec2()> RoomBase::following(const Sitter& sitter) const {
    return following(sitter, [this](int view) { return seat(view).position(); });
}
