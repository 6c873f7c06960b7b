/*
 * Keeps the drawn seats of a table in step with the server's broadcasts and the player's balance.
 * The constructor routes messages to handlers, which turn a server seat number into a view, the
 * drawing position counted from anchorSeatId_, and then update and redraw that seat. Each seat's
 * record is what redraws read, so it has to be set before showPlayer or keepKnown runs. A new
 * balance goes through updatePlayerMoney into the record and, for the own view, on to
 * refreshMyNode for the shared model and the label.
 */
#include "rooms/common/FiveSeatRoom.h"

#include "Utils/Format.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/Events.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"

using namespace engine;

namespace {

constexpr int kNameWidth = 7;
constexpr float kReloadFade = 0.3f;

}  // namespace

FiveSeatRoom::FiveSeatRoom(const RoomLook& look)
    : RoomBase(look),
      panelUser_(widget("Panel_user")),
      bottomBar_(panelBtn_->child("Image_botton")),
      myMoneyText_(panelTip_->child<Label>("Image_my_money_bg/Text_money")),
      totalBetText_(panelTip_->child<Label>("Image_other_money_bg/Text_money")),
      tip_(panelTip_->child("Image_tip_bg")) {
    route<FiveSeatRoom>({
        {SERVER_LOGIN_SUCC_BC, &FiveSeatRoom::handler_server_login_succ_bc},
        {SERVER_LOGOUT_SUCC_BC, &FiveSeatRoom::handler_server_logout_succ_bc},
        {SERVER_CHAT_BC, &FiveSeatRoom::handler_server_chat_bc},
        {SERVER_FACE_BC, &FiveSeatRoom::handler_server_face_bc},
        {SERVER_INFO_BC, &FiveSeatRoom::handler_server_info_bc},
        {SERVER_GIFTS_BC, &FiveSeatRoom::handler_server_gifts_bc},
        {SERVER_TIP_BC, &FiveSeatRoom::handler_server_tip_bc},
        {SERVER_OTHER_SHOW_BC, &FiveSeatRoom::handler_server_other_show_bc},
    });
    observe(events::kRefreshInfoRoom,
            [this](const Notification& notification) { RefreshInfoRoom(notification); });
    // The stored balance is on show before the first table message arrives.
    refreshMyNode(gameModel().money);
}

// Turns the table so that the anchor seat is view 0. With five seats and anchor 3, seat 1 gives (1
// - 3 + 5) % 5 = 3; adding kSeatCount keeps the left side of % from going negative. An anchor
// outside the table counts as 0, which makes view and seat number equal.
std::optional<int> FiveSeatRoom::viewOfSeat(int seatId) const {
    if (seatId < 0 || seatId >= kSeatCount) return std::nullopt;
    const int anchor = anchorSeatId_ >= 0 && anchorSeatId_ < kSeatCount ? anchorSeatId_ : 0;
    return (seatId - anchor + kSeatCount) % kSeatCount;
}

// This goes to viewOfSeat and not to SwitchViewChairID, so a seat below 0 has no view here, even
// in a room that gives such seats a meaning.
std::optional<int> FiveSeatRoom::viewOf(Message message, std::string_view key) const {
    return viewOfSeat(seatOf(message, key));
}

// Keeps the order in which seats are first named and drops repeats and seats without a sitter: 2,
// 4, 2 gives the sitters of 2 and 4.
RoomBase::Roster FiveSeatRoom::sittersOf(Message message, std::string_view key) const {
    Roster roster;
    for (const int seatId : json::getSeats(message, key)) {
        const auto sitter = sitterAt(seatId);
        if (sitter && std::ranges::find(roster, seatId, &Sitter::seatId) == roster.end())
            roster.push_back(*sitter);
    }
    return roster;
}

std::vector<int> FiveSeatRoom::viewsOf(Message message, std::string_view key) const {
    std::vector<int> views;
    for (const int seatId : json::getSeats(message, key)) {
        const auto view = viewOfSeat(seatId);
        if (view && std::ranges::find(views, *view) == views.end()) views.push_back(*view);
    }
    return views;
}

// The money comes from the seat's record, not from a message, so the record must be current.
void FiveSeatRoom::showPlayer(int view) {
    seat(view).showPlayer(view == kOwnView ? "ClassicGame/Game/game_frame_vip"
                                           : "ClassicGame/Game/game_frame2_vip");
    seat(view).showMoney(json::getMoney(seat(view).record(), "money"));
}

void FiveSeatRoom::hideOther(int view) {
    seat(view).hideMarks();
    seat(view).node()->child("Image_null")->setVisible(seat(view).isEmpty());
}

void FiveSeatRoom::hidePalyer(int view) {
    // Vacating comes first because hideOther asks isEmpty to decide whether Image_null shows.
    seat(view).vacate();
    hideOther(view);
}

void FiveSeatRoom::hideAllPlayers() {
    for (int view = 0; view < kSeatCount; ++view) hidePalyer(view);
}

// Records are kept by the seat that they name, since a redraw may turn the table.
FiveSeatRoom::KnownPlayers FiveSeatRoom::knownPlayers() const {
    // Take this copy before hideAllPlayers, which vacates the seats. The range check keeps at()
    // within the table, and a seat without a player leaves its entry untouched.
    KnownPlayers known;
    for (const Seat& each : seats()) {
        const auto seatId = json::findSeat(each.record(), "seatid");
        if (!each.isEmpty() && seatId && *seatId >= 0 && *seatId < kSeatCount)
            known.at(*seatId) = each.record();
    }
    return known;
}

// The seat number is read from the new record, so setRecord must have run for this view.
void FiveSeatRoom::keepKnown(int view, const KnownPlayers& known, bool handGoesOn) {
    const auto seatId = json::findSeat(seat(view).record(), "seatid");
    if (seatId && *seatId >= 0 && *seatId < kSeatCount) seat(view).keepKnown(known.at(*seatId), handGoesOn);
}

void FiveSeatRoom::forgetBets() {
    for (Seat& each : seats()) each.forgetBets();
}

void FiveSeatRoom::showMarkAt(std::string_view mark, std::optional<int> seatId) {
    // An empty optional equals no view, so without a known seat the mark is hidden everywhere.
    // Otherwise the loop also clears it from the seat that had it before.
    const auto marked = seatId ? SwitchViewChairID(*seatId) : std::nullopt;
    for (int view = 0; view < kSeatCount; ++view) seat(view).part(mark)->setVisible(view == marked);
}

void FiveSeatRoom::hideAllOpationTimer() {
    for (Seat& each : seats()) each.stopRing();
}

void FiveSeatRoom::applyBalance(int view, Message message) {
    updatePlayerMoney(view, json::findMoney(message, "money"));
}

void FiveSeatRoom::updatePlayerMoney(int view, std::optional<std::int64_t> money) {
    // A missing balance changes nothing, while 0 is a balance and is stored.
    if (!money) return;
    seat(view).set("money", *money);
    if (isOwnView(view)) return refreshMyNode(money);
    seat(view).showMoney(*money);
}

// Without a balance the player keeps his, and so does his record, which the frame and the next boot
// read.
void FiveSeatRoom::refreshMyNode(std::optional<std::int64_t> money) {
    auto& model = gameModel();
    if (!money) {
        for (Seat& each : seats()) {
            if (isMine(each.record()) && !json::findMoney(each.record(), "money"))
                each.set("money", model.money);
        }
        return;
    }
    model.money = *money;
    myMoneyText_->setString(GameModel::moneyShowAll(*money));
}

void FiveSeatRoom::onUpRiseAction(int view, Rise kind, int amount) {
    if (amount < 1) return;
    const std::string text = GameModel::moneyAutoShowAll(amount, 1);
    fx::raiseText(panelTip_, getMoveBetPt(view), (kind == Rise::Flop ? "Flop +" : "EXP +") + text);
}

// A value left out keeps the one the last table state gave; only a round is over unless it is named.
void FiveSeatRoom::readTableInfo(Message info) {
    readTableIds(info);
    tableState_ = json::getInt(info, "state");
    json::update(readyTimerStamp_, info, "ready_timer_stamp");
    json::update(betTimerStamp_, info, "bet_timer_stamp");
}

// Reads tableState_, so it has a meaning for a new state only after readTableInfo.
bool FiveSeatRoom::stillInTheHandLeft() const {
    return tableState_ == TABLE_PLAYING && !playsTheHand();
}

std::string FiveSeatRoom::nameOfNewcomer(Message player) const {
    return Utils::parseName(kNameWidth, json::getString(player, "name"));
}

// The name on the seat is preferred; the message's own name serves when the seat has no view. The
// logout handler must ask before hidePalyer vacates that seat.
std::string FiveSeatRoom::nameOfLeaver(Message logout) const {
    const auto view = viewOf(logout);
    return view ? seat(*view).name() : nameOfNewcomer(logout);
}

void FiveSeatRoom::handler_server_login_succ_bc(Message message) {
    // The greeting appears even when the newcomer's seat cannot be drawn.
    showSystemTip(formatText(tr("welcome_name"), nameOfNewcomer(message)));
    const auto view = viewOf(message);
    if (!view) return;
    seat(*view).setRecord(message);
    showPlayer(*view);
}

void FiveSeatRoom::handler_server_logout_succ_bc(Message message) {
    if (!isMine(message)) {
        showSystemTip(formatText(tr("leave_the_room"), nameOfLeaver(message)));
        if (const auto view = viewOf(message)) hidePalyer(*view);
        return;
    }
    resetDataAndView();
    hideAllPlayers();
    // Only a reload goes on to a new scene; a logout of any other type leaves the table.
    if (json::getInt(message, "type") != LOGOUT_TYPE_RELOAD) return leaveTable(message);
    // The connection stays, and the messages that follow are the new room's.
    stopPolling();
    director().replaceScene(reloadedScene(), kReloadFade);
}

void FiveSeatRoom::handler_server_info_bc(Message message) {
    const auto view = viewOf(message);
    // A message without a positive balance is dropped whole, its level reward included. For the
    // own view the balance is applied, but the handler called last returns without a rising text.
    if (!view || json::getMoney(message, "money") < 1) return;
    applyBalance(*view, message);
    handler_server_other_show_bc(message);
}

void FiveSeatRoom::handler_server_other_show_bc(Message message) {
    const auto view = viewOf(message);
    if (!view || isOwnView(view) || json::getInt(message, "type") != kInfoLevelReward) return;
    onUpRiseAction(*view, Rise::Exp, json::getInt(message, "value"));
}

// A line whose seat is no number comes from no seat, not from the one that a room gives a seat below 0: it
// goes into the history alone. One from a seat that the room does not draw is dropped, unless the room
// hears seats below the table.
void FiveSeatRoom::handler_server_chat_bc(Message message) {
    const auto seatId = json::findSeat(message, "seatid");
    const auto view = seatId ? SwitchViewChairID(*seatId) : std::nullopt;
    // With five seats, a line from seat 9 has no view and ends here. One from seat -1 goes on if
    // it was given a view or if the room hears such seats; without a view it reaches the history
    // alone.
    if (seatId && !view && !(*seatId < 0 && hearsSeatsBelowTheTable())) return;
    recordChat(message, avatarOf(message));
    if (view) seat(*view).showChatView(json::getString(message, "text"));
}

void FiveSeatRoom::handler_server_face_bc(Message message) {
    const auto view = viewOf(message);
    const int face = json::getInt(message, "faceid");
    // A face number outside 1 to kFaceCount is neither recorded nor shown.
    if (!view || face < 1 || face > kFaceCount) return;
    recordChat(message, avatarOfFace(*view, message), face);
    seat(*view).showFaceView(face, look_.faceScale);
}

void FiveSeatRoom::sendGiftReq(int view, int giftId, bool toAll) {
    // The server knows seats, not views, so the target's number is taken from its record instead
    // of being turned back from the view.
    send(CLIENT_GIFT_REQ,
         json::object(
             {{"target_seatid", seat(view).get("seatid")}, {"gift_id", giftId}, {"all", toAll ? 1 : 0}}));
}

// A giver whose seat is no number sends from where a seat outside the table does, not from the one that
// a room gives a seat below 0.
Vec2 FiveSeatRoom::getBigFacePos(std::optional<int> seatId) const {
    const auto view = seatId ? SwitchViewChairID(*seatId) : std::nullopt;
    return view ? getMoveBetPt(*view) : Vec2{};
}

void FiveSeatRoom::handler_server_gifts_bc(Message message) {
    const Vec2 from = getBigFacePos(json::findSeat(message, "seatid"));
    // A seat named twice gets two gifts.
    for (const int target : json::getSeats(message, "target_seatid")) {
        // Targets without a sitter are skipped, and the others still get their gift.
        if (const auto sitter = sitterAt(target))
            showBigFaceNew(from, *sitter, json::getInt(message, "gift_id"));
    }
    // The giver's balance is applied once, however many targets there were, and even if none had a
    // sitter.
    if (const auto giver = viewOf(message)) applyBalance(*giver, message);
}

void FiveSeatRoom::handler_server_tip_bc(Message message) {
    // The thanks come before the view check, so a tip from a seat that is not drawn is thanked for
    // too, but moves no chip.
    thankForTip(message);
    const auto view = viewOf(message);
    if (!view) return;
    applyBalance(*view, message);
    tipFollowBetAction(getMoveBetPt(*view), json::getInt(message, "tip_money"));
}

void FiveSeatRoom::onBacklayerCallback(int code) {
    if (code == BACK_SWITCH_TABLE) return sendChangeTableReq();
    RoomBase::onBacklayerCallback(code);
}

// A level reward was collected; the table is told so that the others see it.
void FiveSeatRoom::RefreshInfoRoom(const Notification& notification) {
    if (!notification.text) return;
    const int type = json::toInt(*notification.text);
    if (type != kInfoLevelReward) return debugLog("RefreshInfoRoom error infoType:{}.", type);
    auto& model = gameModel();
    // The request goes out only for a reward above 0.
    if (const int reward = model.getNextLvReward(model.expReward); reward > 0) sendRoomInfoReq(type, reward);
}

void FiveSeatRoom::sendRoomInfoReq(int type, int value) {
    send(CLIENT_ROOM_INFO_REQ, json::object({{"type", type}, {"value", value}}));
}
