/*
 * Builds the Red/Black table screen and redraws it whenever the server sends the whole table. The
 * constructor looks up the fixed widgets; initRoom then routes server messages to handlers, wires
 * seats, chip buttons and stake areas, and leaves a blank table. handler_server_table_info_uc
 * fills that table in a fixed order: reset, phase and clock, the player's own record, seats,
 * stakes, cards. Later steps read what earlier ones stored, above all phase_ and the known totals.
 * The phase_ and bonusHandType_ set here also steer the showdown and the payout.
 */
#include "rooms/redblack/RedBlackRoom.h"

#include <fmt/core.h>

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "lobby/LoadTable.h"
#include "rooms/redblack/RBRoomPopups.h"
#include "shop/PiggyLayer.h"
#include "social/FriendLayer.h"
#include "social/UserInfo.h"

using namespace engine;

namespace {

constexpr float kRulesDelay = 0.6f;
constexpr int kOwnNameWidth = 7;
constexpr int kGiftTagBase = 1234;
constexpr int kHistoryZ = 100;

const RoomLook kLook{
    .layout = "RBGame/Game/GameLayer.csb",
    .seatCount = 6,
    .piggyGlow = "RBGame/Game/piggy_icon_effect",
    .systemLineShift = 0,
    .faceScale = 1.4f,
    .giftScale = 0.9f,
    .chatNameWidth = 7,
    .tip = {.picture = "RBGame/Game/tipchip_bg.png", .wait = 0.2f, .linger = 0.3f},
    .chat = kRedBlackChat,
};

}  // namespace

// Members are initialised in the order the header declares them, not in the order written here.
// bottomBar_ must therefore stay declared before myHead_, myMoneyText_ and clockImage_, and
// clockImage_ before clockText_, or a lookup would go through a pointer not yet set.
RedBlackRoom::RedBlackRoom()
    : RoomBase(kLook),
      panelUser_(widget("Panel_user")),
      panelBet_(widget("Panel_bet")),
      bottomBar_(widget("Image_botton")),
      tipBanner_(panelTip_->child("Image_tip_bg")),
      myHead_(bottomBar_->child<Sprite>("Panel_playerInfo/Image_head")),
      myMoneyText_(bottomBar_->child<Label>("Panel_playerInfo/Text_money")),
      clockImage_(bottomBar_->child("Image_table/Image_clock")),
      clockText_(clockImage_->child<Label>("Text_1")),
      redPanel_(panelTip_->child("Panel_red")),
      blackPanel_(panelTip_->child("Panel_black")),
      repeatButton_(panelBtn_->child<Button>("Button_bet_6")) {}

void RedBlackRoom::initRoom() {
    route<RedBlackRoom>({
        {SERVER_LOGOUT_SUCC_BC, &RedBlackRoom::handler_server_logout_succ_bc},
        {SERVER_TABLE_INFO_UC, &RedBlackRoom::handler_server_table_info_uc},
        {RB_SERVER_GAME_START_BC, &RedBlackRoom::handler_server_game_start_bc},
        {RB_SERVER_GAME_END_BC, &RedBlackRoom::handler_server_game_end_bc},
        {SERVER_BET_SUCC_UC, &RedBlackRoom::handler_server_bet_succ_uc},
        {SERVER_BET_ERR_UC, &RedBlackRoom::handler_server_bet_err_uc},
        {RB_SERVER_ACTIVE_UPDATE_BC, &RedBlackRoom::handler_server_active_update_bc},
        {SERVER_GAME_PREREADY_BC, &RedBlackRoom::handler_server_game_preready_bc},
        {SERVER_CHAT_BC, &RedBlackRoom::handler_server_chat_bc},
        {SERVER_FACE_BC, &RedBlackRoom::handler_server_face_bc},
        {RB_SERVER_START_BET_BC, &RedBlackRoom::handler_server_start_bet_bc},
        {RB_SERVER_STOP_BET_BC, &RedBlackRoom::handler_server_stop_bet_bc},
        {RB_SERVER_NOTIFY_UC, &RedBlackRoom::handler_server_notify_uc},
        {RB_SERVER_TIP_BC, &RedBlackRoom::handler_server_tip_bc},
        {RB_SERVER_SIT_SUCC_BC, &RedBlackRoom::handler_server_sit_succ_bc},
        {RB_SERVER_STAND_SUCC_BC, &RedBlackRoom::handler_server_stand_succ_bc},
        {RB_SERVER_GIFTS_BC, &RedBlackRoom::handler_server_gifts_bc},
    });
    acknowledge({SERVER_LOGIN_SUCC_BC});
    // Side -1 stands for a player without a seat until the server names one.
    myRecord_ = json::object({{"side_id", -1}});
    resetBetInfos();
    wireSeats();

    const auto& model = gameModel();
    Node* info = bottomBar_->child("Panel_playerInfo");
    GameModel::loadHeadImage(myHead_, model.avatar, model.uid);
    myHead_->onClick([] { UserInfo::startUser(true, true); });
    auto* vipFrame = info->child<Sprite>("Image_viphead");
    // Only card kinds 1 and 2 have a frame here, and the number picks the picture: kind 2 loads
    // game_frame_vip2.png. Any other value hides the frame and loads nothing.
    vipFrame->setVisible(model.vipCard == 1 || model.vipCard == 2);
    if (vipFrame->isVisible())
        vipFrame->setPicture(fmt::format("RBGame/Game/game_frame_vip{}.png", model.vipCard));
    info->child<Label>("Text_name")->setString(Utils::parseName(kOwnNameWidth, model.name));

    // This room's friends button opens the list without a click.
    panelBtn_->child<Widget>("Button_friend")->onClick([] { FriendLayer::startFriend(); });
    auto* piggy = panelBtn_->child<Widget>("Button_piggy");
    // The position is read at the click, so the popup follows the button if the layout has moved
    // it since.
    piggy->onClick([piggy] { PiggyMiniLayer::startPiggyMini(piggy->position()); });
    tipBanner_->setVisible(false);
    tipButton_->setVisible(true);
    panelTip_->child("Image_level_up_bg")->setVisible(false);

    // Index 0 to 4 maps to Button_bet_1 to Button_bet_5. Button_bet_6 sits in the same panel but
    // is the repeat button, so kChipButtons must not grow to take it in.
    for (int index = 0; index < kChipButtons; ++index) {
        chipButtons_[index] = panelBtn_->child<Button>(fmt::format("Button_bet_{}", index + 1));
        chipButtons_[index]->setTag(index);
        chipButtons_[index]->onClick([this, index] { onBtnBetChicked(index); });
    }
    repeatButton_->onClick([this] { onXuyaBtnOnclick(); });
    repeatButton_->setEnabled(false);
    repeatButton_->setTitle(tr("rb_same"));
    getBets(0);

    // historyLayer_ and the area panels start as null pointers. The panels are filled from here
    // on, the history strip a few lines below, and the handlers for the table's state and the
    // round's end use the strip without a check.
    wireAreas();
    stopClock();
    resetRedBlackCrad(true);
    refreshMyNode(model.money);

    historyLayer_ = bottomBar_->addChild(RBRoomHistoryLayer::create(), kHistoryZ);
    historyLayer_->setAnchor({0.5f, 0.5f});
    historyLayer_->setPosition({0, 100});
    offerRules(kRulesDelay, [] { RBRoomHelplayer::startRBRoomHelplayer(); });
}

// Gives each of the six seats its click handler and tags and puts it into the empty look:
// invitation shown, player frame hidden. It is independent of who sits there; drawSeat later draws
// the players.
void RedBlackRoom::wireSeats() {
    for (int side = 0; side < kSideCount; ++side) {
        Seat& place = seat(side);
        Node* node = place.node();
        auto* sit = node->child<Widget>("Image_sit");
        sit->setTag(side);
        sit->onClick([this, side] { onSitChick(side); });
        node->child("Image_null")->setTag(side);
        place.frame()->setTag(side);
        // These two texts are looked up with findChild and tested, so a seat layout without them
        // is accepted. The parts fetched with child or part are used untested.
        if (auto* text = node->findChild<Label>("Image_null/Text_invite")) text->setString(tr("invite"));
        if (auto* text = node->findChild<Label>("Image_sit/Text_sit_here")) text->setString(tr("sit_here"));
        node->child("Image_null")->setVisible(true);
        place.frame()->setVisible(false);

        auto* gift = place.part<Widget>("Button_gift");
        auto* received = place.part<Widget>("Image_gift");
        // Both gift widgets of a seat carry the same tag, the base plus the side: side 2 gets
        // 1236. Code that reads such a tag has to subtract kGiftTagBase to get the side back.
        gift->setTag(kGiftTagBase + side);
        received->setTag(kGiftTagBase + side);
        gift->setVisible(true);
        received->setVisible(false);
        for (const char* hidden : {"Image_win_effect", "Image_viphead", "Image_effect"}) {
            place.part(hidden)->setVisible(false);
        }
        auto* bubble = place.part<Sprite>("Image_chatBg");
        bubble->setVisible(false);
        // Sides 0 to 2 keep their bubble to the right of the seat, sides 3 to 5 to the left: with
        // the anchor at 1 the bubble ends at x = -10 instead of starting there. The second group
        // also moves its gift widgets.
        if (side < kSideCount / 2) {
            bubble->setAnchor({0, 0});
            bubble->setPosition({200, 80});
            bubble->setPicture("ClassicGame/ChatLayer/bubbles.png");
        } else {
            bubble->setAnchor({1, 1});
            bubble->setPosition({-10, 137});
            bubble->setPicture("ClassicGame/ChatLayer/right_bubbles.png");
            gift->setPosition({0, 140});
            received->setPosition({0, 140});
        }
    }
}

void RedBlackRoom::wireAreas() {
    Node* table = panelTip_->child("Panel_table");
    Node* money = panelTip_->child("Panel_table_money");
    for (int area = 0; area < kAreaCount; ++area) {
        // Areas count from 0 in the code and from 1 in the layout, so area 0 is Panel_1 in both
        // the table and the money panel.
        const std::string name = fmt::format("Panel_{}", area + 1);
        areaPanels_[area] = table->child(name);
        areaMoneyPanels_[area] = money->child(name);
        areaMoneyPanels_[area]->child<Label>("Image_total_money_bg/Text_1")->setString(tr("rb_totals"));
        areaMoneyPanels_[area]->child<Label>("Image_my_money_bg/Text_1")->setString(tr("rb_iam"));
        // An area is covered by four tap panels, and each of them reports the same area index, so
        // it makes no difference which one is hit.
        for (int target = 1; target <= 4; ++target) {
            auto* tap = areaPanels_[area]->child<Widget>(fmt::format("Panel_btn_{}", target));
            tap->setTag(area);
            tap->onClick([this, area] { onBtnTableChicked(area); });
        }
        areaPanels_[area]->child("Image_effect")->setVisible(false);
    }
    // Comes after the loop because both panel arrays hold null pointers until it has run.
    resetTableView();
}

RoomMenu* RedBlackRoom::openMenu() {
    return RBRoomBacklayer::startRBRoomBacklayer();
}

void RedBlackRoom::openInfo() {
    RBRoomHelplayer::startRBRoomHelplayer();
}

// Standing up is sent only while the player's record names a side of the table; otherwise the
// choice does nothing. Leaving for the lobby goes on to the base class, and any other code is
// dropped.
void RedBlackRoom::onBacklayerCallback(int code) {
    debugLog("onBacklayerCallback:{}", code);
    if (code == RB_BACK_STAND_UP) {
        if (sideOf(seatOf(myRecord_, "side_id"))) sendStandReq();
        return;
    }
    if (code != BACK_EXIT_TO_LOBBY) return;
    RoomBase::onBacklayerCallback(code);
}

void RedBlackRoom::handler_server_logout_succ_bc(Message message) {
    debugLog("handler_server_logout_succ_bc");
    // The message is a broadcast, so the logout of another player must not close this table.
    if (isMine(message)) leaveTable(message, /*toastReason=*/false);
}

// The table as a whole, on entry and after a reconnect: everything is drawn anew from it. A value that
// it leaves out keeps the one the table showed.
void RedBlackRoom::handler_server_table_info_uc(Message info) {
    debugLog("handler_server_table_info_uc");
    // Copied before the reset, so that restoreBets can still fall back on the old total of an area
    // whose new one is missing.
    const Amounts knownTotals = areaTotals_;
    resetDataAndView();
    hasBetBefore_ = false;
    lastBets_ = {};

    json::update(bettingTime_, info, "betting_timer_stamp");
    json::update(readyTime_, info, "ready_timer_stamp");
    readTableIds(info);

    json::update(phase_, info, "state");
    // Only these three phases run a clock, and only if the message gives the remaining time;
    // without it the clock stays as the reset left it.
    if (phase_ == RB_PHASE_BETTING || phase_ == RB_PHASE_STOPPED || phase_ == RB_PHASE_SHOWDOWN) {
        if (const auto remaining = json::findInt(info, "remain_timer_stamp")) startClock(*remaining);
    }
    // A player without a seat need not appear among the sides, so his record is taken from here
    // first. If he is seated, restoreSeats takes it again from his seat's entry.
    if (const Json::Value& player = json::get(info, "player"); player.isObject()) takeMyRecord(player);

    restoreSeats(info);
    restoreBets(info, knownTotals);
    updateTableView();
    restoreCards(info);
    // A table without rounds yet, or a state that leaves them out, leaves the strip as it is.
    if (const Json::Value& history = json::getArray(info, "history"); !history.empty()) {
        historyLayer_->setData(history);
    }
}

// Replaces the seats in two passes: the old records are saved and cleared first, then the listed
// players are entered. A side that the message no longer lists thus ends up empty, while one still
// listed can borrow from its saved record what the entry leaves out.
void RedBlackRoom::restoreSeats(Message info) {
    std::array<Json::Value, kSideCount> before;
    for (int side = 0; side < kSideCount; ++side) {
        before[side] = seat(side).record();
        seat(side).clearRecord();
    }
    for (Message entry : json::elements(json::get(info, "sides"))) {
        const auto side = sideOf(seatOf(entry, "side_id"));
        // Handled before the side is checked, so the player's own record and balance are taken
        // even when his entry names no valid side.
        if (isMine(entry)) {
            takeMyRecord(entry);
            refreshMyNode(json::findMoney(entry, "money"));
        }
        if (!side) continue;
        seat(*side).setRecord(withKnownMoney(entry, before[*side]));
        seat(*side).keepKnown(before[*side], false);
    }
    // Draws empty sides as well, since a player who has left must vanish from the screen.
    for (int side = 0; side < kSideCount; ++side) drawSeat(side);
    if (mySideId_ >= 0) showHeadBlink(mySideId_);
}

void RedBlackRoom::restoreBets(Message info, const Amounts& knownTotals) {
    for (Message bet : json::elements(json::get(info, "bets"))) {
        const auto area = areaOf(seatOf(bet));
        if (!area) continue;
        // An entry without an amount keeps the total known before the reset. With 500 known and no
        // bet_money sent, the area shows 500 again.
        areaTotals_[*area] = json::findMoney(bet, "bet_money").value_or(knownTotals[*area]);
        // The entry tells how much lies on the area but not who staked it, so the chips start from
        // the origin of the other seatless players with uid -1. A total below 1 draws no chips.
        if (areaTotals_[*area] >= 1) moveBetAction(kOtherSeatless, *area, -1, areaTotals_[*area]);
    }
    // The player's own part of them, which would otherwise show as nothing after a reconnect.
    const Json::Value& own = json::getArray(json::get(info, "player"), "bet_money");
    // The list is cut to the shorter of the two lengths: with two amounts sent, only areas 0 and 1
    // are written, and a longer list cannot run past the array.
    for (int area = 0; area < std::min<int>(kAreaCount, static_cast<int>(own.size())); ++area) {
        myAreaBets_[area] = json::toMoney(own[area]);
    }
}

void RedBlackRoom::restoreCards(Message info) {
    if (phase_ == RB_PHASE_SHOWDOWN) {
        const Json::Value& red = json::getArray(info, "red_cards");
        const Json::Value& black = json::getArray(info, "black_cards");
        // Without two full hands nothing is drawn and bonusHandType_ keeps its value.
        if (red.size() != 3 || black.size() != 3) return;
        // The smaller type number is kept, as at the start of a showdown. flywinBet needs it for
        // the bonus payout, even if the player joined after the cards were opened.
        bonusHandType_ = std::min(json::getInt(info, "red_card_type"), json::getInt(info, "black_card_type"));
        return showRedAndBlackCards(red, black);
    }
    // While stakes are open or just closed, the hands lie dealt but face down, so the backs are
    // set at once without the dealing animation.
    if (phase_ == RB_PHASE_BETTING || phase_ == RB_PHASE_STOPPED) {
        for (Node* side : {redPanel_, blackPanel_}) {
            for (int index = 0; index < 3; ++index) {
                cardOf(side, index)->setPicture("Common/card_back.png");
                cardOf(side, index)->setVisible(true);
            }
        }
        return;
    }
    if (phase_ == RB_PHASE_WAITING) showBigTip(0);
    if (phase_ == RB_PHASE_END) showBigTip(1);
}
