/*
 * Plays one player's visit to a Red/Black room against a scripted server and checks what seats,
 * balances, chat, gifts and the ways out of the room look like after each message. A case enters
 * with a table state, pushes broadcasts or taps nodes by name, then reads the node tree, the
 * shared GameModel and the requests the server recorded. The server's record starts empty after
 * enter(), and a case that counts requests later clears it again first. Waits between steps
 * matter, because menus, pickers and notes take time to come and go.
 */
#include <limits>
#include <optional>

#include "RedBlackTest.h"
#include "lobby/GameHall.h"
#include "rooms/redblack/RBRoomPopups.h"
#include "social/FriendLayer.h"
#include "support/NoNumbers.h"

namespace {

// The builders for sitting and chatting start from seated(), so their messages also carry a name,
// an avatar and a balance of 200,000 unless a case bends them. That default balance differs from
// the player's 50,000, which shows where a displayed amount came from.
class RedBlackSeats : public RedBlackTest {
protected:
    static Json::Value sat(int side, int uid) {
        Json::Value message = seated(side, uid);
        message["cmd"] = RB_SERVER_SIT_SUCC_BC;
        return message;
    }
    // Carries just the side and the uid, so whatever the room does after a stand-up it has to do
    // without a name or a balance from the message.
    static Json::Value stood(int side, int uid) {
        return json::object({{"cmd", RB_SERVER_STAND_SUCC_BC}, {"side_id", side}, {"uid", uid}});
    }
    static Json::Value said(int side, int uid, const char* text) {
        Json::Value message = seated(side, uid);
        message["cmd"] = SERVER_CHAT_BC;
        message["text"] = text;
        return message;
    }
    // The second of waiting lets the menu open before a case taps one of its buttons.
    void openMenu() {
        stage.tap("Button_back");
        stage.wait(1);
    }
    // Reads the list without opening the chat panel, so the chat layer must exist in the room from
    // the start; the result of find is dereferenced unchecked.
    int historyRows() const {
        return stage.find<engine::ListView>("RBRoomChatlayer/ListView_left")->itemCount();
    }
};

// Follows one player from standing to seat 3 and back. Empty seats offer Image_sit while he stands
// and Image_null while he sits, so seat 1, which stays empty throughout, serves as the probe.
TEST_F(RedBlackSeats, SittingAndStandingSwitchTheEmptySeatsBetweenSitAndInvite) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(0, kOther)})));
    EXPECT_TRUE(seatShows(0, "Image_frame"));
    EXPECT_TRUE(seatShows(1, "Image_sit"));
    EXPECT_FALSE(seatShows(1, "Image_null"));
    openMenu();
    // A standing player has nothing to stand up from, so the button is disabled until the server
    // has confirmed a seat.
    EXPECT_FALSE(stage.find<engine::Button>("Button_standup")->isEnabled());
    stage.tap("Button_close_menu");
    stage.wait(1);

    stage.tap("FileNode_3/Image_sit");
    EXPECT_EQ(server.last(CLIENT_SIT_REQ),
              json::object({{"cmd", CLIENT_SIT_REQ}, {"uid", kMe}, {"side_id", 3}}));
    EXPECT_FALSE(seatShows(3, "Image_frame")) << "not before the server says so";
    push(sat(3, kMe));
    EXPECT_EQ(model.seatId, 3);
    EXPECT_TRUE(seatShows(3, "Image_frame"));
    EXPECT_TRUE(seatShows(1, "Image_null"));
    EXPECT_FALSE(seatShows(1, "Image_sit"));

    // The sit message said 200,000, so the 49,000 read below can come only from this confirmation.
    // With side 3 given, the new balance has to reach both the seat and the player's own panel.
    push(confirmation(RB_AREA_RED, 1'000, 1'000, 1'000, 49'000, 3));
    EXPECT_EQ(stage.text("FileNode_3/Text_money"), "₹49,000");
    EXPECT_EQ(ownMoney(), "₹49,000");

    openMenu();
    stage.tap("Button_standup");
    EXPECT_EQ(server.received(CLIENT_STANDUP_REQ).size(), 1U);
    stage.wait(1);
    // Side -1 is no seat, so the own uid alone must not free seat 3; the same uid with side 3 does
    // it in the next push.
    push(stood(-1, kMe));
    EXPECT_EQ(model.seatId, 3) << "a side the table does not have changes nothing";
    push(stood(3, kMe));
    EXPECT_EQ(model.seatId, -1);
    EXPECT_FALSE(seatShows(3, "Image_frame"));
    EXPECT_TRUE(seatShows(1, "Image_sit"));
    EXPECT_EQ(chipsOnTable(), 1) << "the chip stays on the table";

    // Forgets the stand-up request sent above, which would otherwise make the check for an empty
    // record fail.
    server.clear();
    openMenu();
    stage.tap("Button_standup");
    EXPECT_TRUE(server.received(CLIENT_STANDUP_REQ).empty());
}

// A snapshot replaces the seats as a whole: a side it does not list becomes empty even when an
// earlier broadcast had filled it.
TEST_F(RedBlackSeats, TheSnapshotDrawsTheSeatsFromItsOwnRecords) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(0, kOther)})));
    push(sat(2, 50));
    ASSERT_TRUE(seatShows(2, "Image_frame"));
    EXPECT_EQ(stage.text("FileNode_2/Text_name"), "P50");

    // tableInfo gets no side for the player here and so says -1 in its player record. The 4 that
    // the model takes on can come only from the entry in sides that has his uid, and so can the
    // 30,000.
    push(tableInfo(RB_PHASE_BETTING, json::array({seated(0, kOther), seated(4, kMe, 30'000)})));
    EXPECT_FALSE(seatShows(2, "Image_frame")) << "P50 has left";
    EXPECT_TRUE(seatShows(2, "Image_null"));
    EXPECT_TRUE(seatShows(0, "Image_frame"));
    EXPECT_EQ(model.seatId, 4) << "the own entry of the seats gives the own side";
    EXPECT_EQ(ownMoney(), "₹30,000");
}

// A snapshot whose record of the player at a seat leaves his hands out keeps those the table knew.
TEST_F(RedBlackSeats, TheSnapshotKeepsWhatARecordLeavesOutOfTheSamePlayer) {
    // The first snapshot knows 12 hands for this player and the second, built from a plain seated
    // record, has no total_board. The seat's popup must still show 12, not 0.
    Json::Value counted = seated(2, kOther);
    counted["total_board"] = 12;
    enter(tableInfo(RB_PHASE_BETTING, json::array({counted})));
    push(tableInfo(RB_PHASE_BETTING, json::array({seated(2, kOther)})));
    stage.tap("FileNode_2/Image_frame");
    stage.wait(1);
    EXPECT_EQ(stage.text("Text_hands_num"), GameModel::moneyShowAll(12, 1));
}

// Sends every kind of broadcast a side or an area beyond the table, where seats run from 0 to 5
// and areas from 0 to 2. Nothing may land on a seat, yet the valid parts of such a message still
// count.
TEST_F(RedBlackSeats, SidesAndAreasOutsideTheTableAreSkipped) {
    Json::Value info = tableInfo(RB_PHASE_BETTING, json::array({seated(6, kOther), seated(-3, 40)}));
    info["bets"] = json::array({json::object({{"seatid", 4}, {"bet_money", 900}})});
    enter(info);
    // Two sits beyond the last seat, one of another player and one of the own uid; the second must
    // leave model.seatId at -1 and not at 7.
    push(sat(9, 50));
    push(sat(7, kMe));
    push(stood(7, kOther));
    // Side 8 does not exist, and side 1 does but stakes its 500 at index 3 of bet_money, one past
    // the last area. The bets entry for area 3 repeats that amount, so a chip drawn for either
    // would show in chipsOnTable().
    push(json::object(
        {{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
         {"sides",
          json::array(
              {json::object({{"side_id", 8}, {"uid", 50}, {"bet_money", json::array({5, 5, 5})}}),
               json::object({{"side_id", 1}, {"uid", 51}, {"bet_money", json::array({0, 0, 0, 500})}})})},
         {"bets", json::array({json::object({{"seatid", 3}, {"bet_money", 500}})})}}));
    // Area 5 is dropped, but the balance in the same message is still taken: the last check
    // expects 49,500, not the 50,000 he came with.
    push(confirmation(5, 500, 500, 500, 49'500));
    push(said(11, kOther, "hello"));
    push(json::object({{"cmd", RB_SERVER_GIFTS_BC},
                       {"side_id", 10},
                       {"uid", kOther},
                       {"gift_id", 2},
                       {"target_seatid", json::array({9, -1})}}));
    push(json::object(
        {{"cmd", RB_SERVER_TIP_BC}, {"side_id", 12}, {"uid", kOther}, {"tip_money", 100}, {"name", "P31"}}));
    push(json::object({{"cmd", RB_SERVER_GAME_END_BC},
                       {"seatid_win", json::array({7})},
                       {"seatid_lose", json::array({-1})},
                       {"sides", json::array({json::object({{"side_id", 9}, {"money", 1}})})}}));
    // Gives the effects of the gift, the tip and the round's end time to run, so that one aimed at
    // a missing seat would have acted before the checks.
    stage.wait(5);

    for (int side = 0; side < 6; ++side) EXPECT_FALSE(seatShows(side, "Image_frame")) << side;
    EXPECT_EQ(model.seatId, -1);
    EXPECT_EQ(chipsOnTable(), 0);
    EXPECT_EQ(ownMoney(), "₹49,500");
}

// Two players leave stakes behind whose sum, the largest 64-bit value plus 1,000, no longer fits
// that type. Both stand up after staking, since it is the stakes left on the table that add up;
// signed overflow is undefined in C++.
TEST_F(RedBlackSeats, StakesLeftOnTheTableAtTheTopOfTheRangeDoNotOverflow) {
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(1, kOther), seated(2, 40)})));
    // Puts the whole amount on area 0 and nothing on the other two, so that both stakes meet in
    // the same area.
    const auto stake = [](int side, int uid, std::int64_t amount) {
        return json::object({{"side_id", side}, {"uid", uid}, {"bet_money", json::array({amount, 0, 0})}});
    };
    push(json::object({{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
                       {"sides", json::array({stake(1, kOther, std::numeric_limits<std::int64_t>::max()),
                                              stake(2, 40, 1'000)})}}));
    push(stood(1, kOther));
    push(stood(2, 40));
    EXPECT_FALSE(seatShows(1, "Image_frame"));
    EXPECT_FALSE(seatShows(2, "Image_frame"));
}

// A side that is no number is no side, not 1 or 0, and a balance that is no number is none; a table state
// or a sit without the own side leaves the player where he is.
TEST_F(RedBlackSeats, ASideOrBalanceThatIsNoNumberChangesNoSeatOrBalance) {
    // Here the snapshot names the own side twice, in the player record and in the entry for seat
    // 1. The loop then bends the first and keeps the second.
    enter(tableInfo(RB_PHASE_BETTING, json::array({seated(1, kMe, 50'000), seated(0, kOther)}), 1));
    ASSERT_EQ(model.seatId, 1);
    // A value other than zero, so that an exp field read as 0 in the loop would be noticed.
    model.exp = 500;
    // An entry is an optional JSON value, and an empty one means that the field is left out of the
    // message altogether. The state carries over from one turn of the loop to the next, so a wrong
    // change made late in one turn can still show in the next.
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(bent ? bent->toStyledString() : "left out");
        Json::Value info = tableInfo(
            RB_PHASE_BETTING,
            json::array({with(seated(1, kMe), {"money"}, bent), with(seated(0, kOther), {"money"}, bent)}));
        // With this side unreadable, the seat must come from the entry that has the own uid, or
        // stay as it was.
        info["player"] = with(json::object({{"uid", kMe}}), {"side_id"}, bent);
        push(info);
        EXPECT_EQ(stage.text("FileNode_1/Text_money"), "₹50,000") << "the own seat keeps the known balance";
        EXPECT_EQ(stage.text("FileNode_0/Text_money"), GameModel::moneyAutoShowAll(200'000))
            << "and so does the other's";
        push(with(sat(1, kMe), {"money"}, bent));
        EXPECT_EQ(stage.text("FileNode_1/Text_money"), "₹50,000");
        push(with(sat(1, kMe), {"side_id", "money"}, bent));
        // The balance of 1 belongs to another uid. Read as side 1 it would land on the own seat,
        // and read as side 0 on the other's, where the next turn of the loop expects 200,000.
        push(with(json::object({{"cmd", RB_SERVER_GIFTS_BC}, {"uid", kOther}, {"money", 1}, {"gift_id", 2}}),
                  {"side_id"}, bent));
        push(with(json::object({{"cmd", RB_SERVER_TIP_BC}, {"uid", kOther}, {"money", 1}, {"tip_money", 10}}),
                  {"side_id"}, bent));
        // Side 1 and the bet are valid here and the balance alone is bent, so the stake may count
        // but the 50,000 must stay.
        push(with(confirmation(RB_AREA_RED, 100, 100, 100, 0, 1), {"money"}, bent));
        push(with(json::object({{"cmd", RB_SERVER_NOTIFY_UC}, {"uid", kMe}, {"prize", 0}}), {"money", "exp"},
                  bent));
        EXPECT_EQ(model.seatId, 1);
        EXPECT_EQ(model.money, 50'000);
        EXPECT_EQ(ownMoney(), "₹50,000");
        EXPECT_EQ(model.exp, 500);
    }
    // Standing up sends a request just for a seated player, so the one request proves that the
    // room, and not only the model, still holds the seat.
    server.clear();
    openMenu();
    stage.tap("Button_standup");
    EXPECT_EQ(server.received(CLIENT_STANDUP_REQ).size(), 1U) << "still seated";
}

// Side -1 is shared by everyone who stands, so it cannot tell whose entry it is. Three messages
// without a seat come from somebody else or from no uid, and none may touch the own balance, stake
// or chips; the last, with the own uid, must.
TEST_F(RedBlackSeats, AnEntryWithoutASeatIsTheOwnOnlyByItsUid) {
    enter(tableInfo(RB_PHASE_BETTING));
    const auto update = [&](int uid, std::int64_t money) {
        push(json::object(
            {{"cmd", RB_SERVER_ACTIVE_UPDATE_BC},
             {"sides", json::array({json::object({{"side_id", -1}, {"uid", uid}, {"money", money}})})},
             {"bets", json::array()}}));
    };
    update(kOther, 5);
    // This entry has no uid at all. Taking a missing uid for the own one would show a balance of
    // 6.
    push(json::object({{"cmd", RB_SERVER_GAME_END_BC},
                       {"sides", json::array({json::object({{"side_id", -1}, {"money", 6}})})}}));
    // Another standing player's confirmation: his own total of 500 must not appear as the own
    // stake, nor his 77 as the own balance.
    push(confirmation(RB_AREA_RED, 500, 500, 900, 77, -1, kOther));
    EXPECT_EQ(ownMoney(), "₹50,000");
    EXPECT_EQ(areaText(RB_AREA_RED, "Image_my_money_bg"), "₹0");
    EXPECT_EQ(chipsOnTable(), 0);
    update(kMe, 45'000);
    EXPECT_EQ(ownMoney(), "₹45,000");
}

// A standing player has no seat on which to show his balance, so the own panel must take it from
// the message: 50,000 less a gift of 50 is 49,950, and less a tip of 100 is 49,850.
TEST_F(RedBlackSeats, TheOwnGiftAndTipWhileStandingShowTheNewBalance) {
    // Set before entering, so that the price list is there when the room is built.
    model.giftsConf = json::array({json::object({{"id", 2}, {"price", 50}})});
    enter(tableInfo(RB_PHASE_WAITING, json::array({seated(4, kOther)})));
    push(json::object({{"cmd", RB_SERVER_GIFTS_BC},
                       {"side_id", -1},
                       {"uid", kMe},
                       {"money", 49'950},
                       {"gift_id", 2},
                       {"target_seatid", json::array({4})}}));
    EXPECT_EQ(ownMoney(), "₹49,950");
    push(json::object({{"cmd", RB_SERVER_TIP_BC},
                       {"side_id", -1},
                       {"uid", kMe},
                       {"money", 49'850},
                       {"tip_money", 100},
                       {"name", "Asha"}}));
    EXPECT_EQ(ownMoney(), "₹49,850");
    stage.wait(2);

    // The gift sent above may still show at the seat in Image_gift; whichever of the two nodes is
    // visible is the one a player could tap for the picker.
    stage.tap(stage.isShown("FileNode_4/Image_gift") ? "FileNode_4/Image_gift" : "FileNode_4/Button_gift");
    stage.wait(1);
    // The picker remembers seat 4, but its player is gone by the time a gift is chosen, so no
    // request may go out.
    push(stood(4, kOther));
    stage.tap("RoomGiftlayer/Image_gift");
    EXPECT_TRUE(server.received(RB_CLIENT_GIFT_REQ).empty()) << "the seat emptied while the picker was open";

    stage.wait(1);
    // The same player sits down again and the same taps now do send the gift, which shows that the
    // empty seat alone held back the first one.
    push(sat(4, kOther));
    stage.tap("FileNode_4/Button_gift");
    stage.wait(1);
    stage.tap("RoomGiftlayer/Image_gift");
    EXPECT_EQ(
        server.last(RB_CLIENT_GIFT_REQ),
        json::object(
            {{"cmd", RB_CLIENT_GIFT_REQ}, {"uid", kMe}, {"target_seatid", 4}, {"gift_id", 2}, {"all", 0}}));
}

// Where a line appears depends on its side: seat 4 shows a bubble, and -1 sends the text across
// the table. Both go into the history, hence two rows.
TEST_F(RedBlackSeats, ChatAtASeatIsABubbleAndWithoutOneALineAcrossTheTable) {
    enter(tableInfo(RB_PHASE_WAITING, json::array({seated(4, kOther)})));
    push(said(4, kOther, "hello"));
    EXPECT_TRUE(seatShows(4, "Image_chatBg"));
    push(said(-1, 40, "from the rail"));
    EXPECT_EQ(historyRows(), 2);
    stage.wait(0.5f);
    EXPECT_TRUE(stage.showsText("from the rail"));
    // A face does add a row in the next case, with faceid 3, while 0 and 21 add none here; the
    // count must still be 2 after both.
    for (const int face : {0, 21}) {
        Json::Value message = seated(4, kOther);
        message["cmd"] = SERVER_FACE_BC;
        message["faceid"] = face;
        push(message);
    }
    EXPECT_EQ(historyRows(), 2);
    // Long enough for the text to finish its way across the table and be taken down.
    stage.wait(16);
    EXPECT_FALSE(stage.showsText("from the rail"));

    stage.tap("Button_chat");
    stage.wait(1);
    stage.type("Image_inputbg", "red!");
    stage.tap("Image_to");
    EXPECT_EQ(server.last(CLIENT_CHAT_REQ),
              json::object({{"cmd", CLIENT_CHAT_REQ}, {"uid", kMe}, {"text", "red!"}}));
    EXPECT_TRUE(stage.isShown("Text_remaining")) << "the panel stays open";
}

// A line whose side is no number comes from no seat and from nobody on the rail: only the history has it.
TEST_F(RedBlackSeats, ChatWhoseSideIsNoNumberGoesOnlyIntoTheHistory) {
    enter(tableInfo(RB_PHASE_WAITING, json::array({seated(0, kOther)})));
    Json::Value face = seated(0, kOther);
    face["cmd"] = SERVER_FACE_BC;
    face["faceid"] = 3;
    // Grows by two in each turn, one row for the line and one for the face. The sum is made inside
    // EXPECT_EQ, which evaluates its arguments once.
    int rows = 0;
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        push(with(said(0, kOther, "from nowhere"), "side_id", bent));
        push(with(face, "side_id", bent));
        stage.wait(0.5f);
        EXPECT_EQ(historyRows(), rows += 2);
        EXPECT_FALSE(stage.showsText("from nowhere"));
        // The name of the sender, as seated() builds it from uid 31, would stand before a line
        // that crosses the table.
        EXPECT_FALSE(stage.showsText("P31:"));
        EXPECT_FALSE(seatShows(0, "Image_chatBg"));
    }
}

TEST_F(RedBlackSeats, TheMenuLeavesForTheLobbyAndTheOwnLogoutEndsTheRoom) {
    enter(tableInfo(RB_PHASE_WAITING));
    openMenu();
    stage.tap("Button_how");
    stage.wait(1);
    EXPECT_TRUE(stage.find<RBRoomHelplayer>());
    stage.tap("Button_back");
    EXPECT_FALSE(stage.find<RBRoomHelplayer>());
    EXPECT_TRUE(stage.isShown("Button_exit_to_lobby")) << "the menu stays open under the rules";

    // The uid decides whose logout it is: somebody else's leaves the player in the room.
    push(json::object({{"cmd", SERVER_LOGOUT_SUCC_BC}, {"uid", kOther}, {"type", 1}}));
    EXPECT_TRUE(stage.find<RedBlackRoom>());
    // Nothing is pushed in answer to the logout request, so the room has to leave by itself. The
    // lobby is still absent 2.5 seconds after the tap and must be there within one more.
    stage.tap("Button_exit_to_lobby");
    EXPECT_EQ(server.received(CLIENT_LOGOUT_REQ).size(), 1U);
    stage.wait(2.5f);
    EXPECT_FALSE(stage.find<GameHall>());
    EXPECT_TRUE(stage.waitUntil([&] { return stage.find<GameHall>() != nullptr; }, 1));
}

// With an invitation pending, the own logout leads to the loading scene of the invited game; the
// later entries, for which no invitation is set again, end in the lobby.
TEST_F(RedBlackSeats, TheOwnLogoutGoesOnToTheInvitedTableOrBackToTheLobby) {
    model.inviteMode = GAME_JOKER;
    enter(tableInfo(RB_PHASE_WAITING));
    push(json::object({{"cmd", SERVER_LOGOUT_SUCC_BC}, {"uid", kMe}, {"type", 4}}));
    EXPECT_TRUE(stage.find<LoadTable>());
    EXPECT_EQ(model.gameId, GAME_JOKER);
    EXPECT_EQ(model.roomEnterMode, ROOM_ENTER_INVITE);

    // Whatever the reason, without a word of it.
    for (const int type : {1, 2, 3}) {
        // enter() also puts gameId back to Red/Black, which the invitation above had changed to
        // the other game.
        enter(tableInfo(RB_PHASE_WAITING));
        BridgeRecorder::clear();
        // The summary differs for each type, -701 to -703, so a value left over from the turn
        // before would not pass.
        push(json::object(
            {{"cmd", SERVER_LOGOUT_SUCC_BC}, {"uid", kMe}, {"type", type}, {"single_summary", -700 - type}}));
        EXPECT_TRUE(stage.find<GameHall>()) << type;
        EXPECT_EQ(model.singleSummary, -700 - type);
        EXPECT_THAT(BridgeRecorder::toasts(), testing::IsEmpty()) << type;
    }
}

TEST_F(RedBlackSeats, TheFriendsListOpensWithoutAClickAndTheRulesWithOne) {
    model.friendOpen = 1;
    enter(tableInfo(RB_PHASE_WAITING));
    EffectCount effects;
    stage.tap("Button_info");
    EXPECT_EQ(effects.sinceLast(), 1);
    stage.wait(1);
    stage.tap("Button_back");
    ASSERT_FALSE(stage.find<RBRoomHelplayer>());
    // The result is dropped on purpose: the call moves the count past the effects of closing the
    // rules, so that the next reading covers the friends button alone.
    effects.sinceLast();
    stage.tap("Button_friend");
    EXPECT_TRUE(stage.find<FriendLayer>());
    EXPECT_EQ(effects.sinceLast(), 0);
}

// Four entries open the rules three times. Since roomHelpShown is put back to false before each
// entry, the limit must come from a count that outlives the room.
TEST_F(RedBlackSeats, TheRulesOpenByThemselvesOnTheFirstThreeEntriesOnly) {
    int opened = 0;
    for (int entry = 0; entry < 4; ++entry) {
        model.roomHelpShown = false;
        enter(tableInfo(RB_PHASE_WAITING));
        stage.wait(1);
        // The comparison adds 1 when the rules are open and 0 when they are not.
        opened += stage.find<RBRoomHelplayer>() != nullptr;
    }
    EXPECT_EQ(opened, 3);
}

}  // namespace
