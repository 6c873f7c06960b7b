/*
 * Plays whole hands through the room by pushing server messages and looking at the table at chosen
 * moments. A hand runs from the start (4009) over the flop, turn and river (4085, 4086, 4087) to
 * the result (4014), and 4015 clears the table for the next. The number after a message is how
 * many seconds the stage runs on, so the tests depend on when each step is due. Widgets are named
 * by view, not by seat: a seated player is at view 0 and the others follow around him, while a
 * spectator sees seat and view alike. Further tests check that stale results are dropped and that
 * nothing on the table overlaps.
 */
#include <fmt/core.h>

#include <limits>
#include <set>

#include "TexasFixture.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"
#include "engine/widgets/Slider.h"

namespace {

class RoundTest : public TexasFixture {
protected:
    std::string tip() const { return text("Image_tip_bg/Text_1"); }

    // A hand of five: the player at seat 0 and bots at the other four.
    void dealToFive() {
        // He first sees the table as a spectator and then sits, before the start, so that he is
        // dealt in. With him in seat 0, seats and views have the same numbers.
        push(tableInfo(-1, {player(20, 1), player(21, 2), player(22, 3), player(23, 4)}));
        push(sit(0, {player(kMe, 0), player(20, 1), player(21, 2), player(22, 3), player(23, 4)}));
        push(json::object({{"cmd", 4009},
                           {"dealer", 0},
                           {"small_seatid", 1},
                           {"big_seatid", 2},
                           {"seatids", json::array({0, 1, 2, 3, 4})}}),
             3);
    }
};

// The shown parts of every seat, apart from the glow and ring that a winner has behind and around him.
void collectSeatParts(engine::Node* node, std::vector<engine::Node*>& parts) {
    static const std::set<std::string, std::less<>> kEffects = {"Image_win_effect", "Image_effect"};
    // A hidden node or an effect ends the walk here, so its children are left out with it.
    if (!node->isShown() || kEffects.contains(node->name())) return;
    parts.push_back(node);
    for (engine::Node* child : node->children()) collectSeatParts(child, parts);
}

// A node counts as within itself. The walk goes up through the parents and ends with false past
// the root.
bool isWithin(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->parent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// One seat's line in one pot. potNum is the number of seats that share the pot, 2 when it is
// split, and best holds the bytes of the cards to be marked. Seat 0 always holds the aces 0x31 and
// 0x21, whatever best says.
Json::Value entry(int seat, int win, int potNum, std::initializer_list<int> best = {}) {
    return json::object({{"seatid", seat},
                         {"betting", 1},
                         {"win", win},
                         {"pot_num", potNum},
                         {"card_type", 7},
                         {"holes", seat == 0 ? json::array({0x31, 0x21}) : json::array({0x05, 0x16})},
                         {"best_five_cards", json::array(best)},
                         {"pot_bonus", 100},
                         {"stake", 0}});
}

TEST_F(RoundTest, TheBlindsAreTakenAndTheCardsDealtToEachPlayer) {
    seatAndDeal();
    EXPECT_EQ(text("FileNode_1/Image_opt_bg/Text_1"), tr("poker_small_blind"));
    // A stake of 2000 less the small blind of 50; the big blind of 100 leaves 1900 below.
    EXPECT_EQ(text("FileNode_1/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1950));
    EXPECT_EQ(text("FileNode_3/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1900));
    for (const char* card : {"FileNode_1/Node_card/Image_card2", "FileNode_3/Node_card/Image_card2",
                             "FileNode_0/Node_card/Image_card2"})
        EXPECT_TRUE(shown(card)) << card;
    // Nobody sits in seat 2, so no cards may go there.
    EXPECT_FALSE(shown("FileNode_2/Node_card"));
}

// The cards go out a while after the start, to where the seats are drawn by then: here the player has
// sat down meanwhile, which turned the table.
TEST_F(RoundTest, TheDealFindsTheSeatsWhereTheTableDrawsThemWhenItRuns) {
    push(tableInfo(-1, {player(20, 1), player(21, 3)}));
    // Sent while he is still a spectator, and the sit follows before the cards are out. With him
    // in seat 2, seat 1 moves to view (1 - 2 + 5) % 5 = 4 and seat 3 to view 1. He is not in
    // seatids, so view 0 gets no cards.
    push(json::object({{"cmd", 4009}, {"dealer", 1}, {"seatids", json::array({1, 3})}}));
    push(sit(2, {player(kMe, 2), player(20, 1), player(21, 3)}), 3);
    EXPECT_EQ(text("FileNode_4/Text_name"), "Player20");
    for (const int view : {1, 4})
        EXPECT_TRUE(shown(fmt::format("FileNode_{}/Node_card/Image_card2", view))) << view;
    for (const int view : {0, 2, 3}) EXPECT_FALSE(shown(fmt::format("FileNode_{}/Node_card", view))) << view;
}

TEST_F(RoundTest, ABlindTakenAtTheBottomOfTheRangeStopsThere) {
    // Taking a blind from this value would overflow a 64-bit integer, so the stake has to stay at
    // the limit instead of wrapping around to a huge positive number.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    Json::Value broke = player(20, 0);
    broke["money"] = Json::Int64(kLowest);
    broke["stake"] = Json::Int64(kLowest);
    push(tableInfo(-1, {broke, player(21, 1)}));
    push(json::object({{"cmd", 4009},
                       {"dealer", 0},
                       {"small_seatid", 0},
                       {"big_seatid", 1},
                       {"seatids", json::array({0, 1})}}),
         3);
    EXPECT_EQ(text("FileNode_0/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(kLowest));
}

TEST_F(RoundTest, CommunityCardsArriveOneRoundAtATimeAndNoSixth) {
    seatAndDeal();
    // The flop comes as an array of three, the turn and the river as a single number each.
    push(json::object({{"cmd", 4085}, {"community_cards", json::array({0x2d, 0x0c, 0x1c})}}), 2);
    push(json::object({{"cmd", 4086}, {"community_cards", 0x33}}), 2);
    push(json::object({{"cmd", 4087}, {"community_cards", 0x34}}), 2);
    // A second river when all five places are taken. It must be ignored, and the fifth place keep
    // 0x34.
    push(json::object({{"cmd", 4087}, {"community_cards", 0x35}}), 2);
    EXPECT_EQ(stage.find<engine::Sprite>("Image_comm_card4")->picture(), "Common/card_33.png");
    EXPECT_EQ(stage.find<engine::Sprite>("Image_comm_card5")->picture(), "Common/card_34.png");
}

// The meter is due 2 s after the hole cards and 1 s after a street. It shows only if the player still sits
// and plays the hand then: not over the dimmed cards of a fold, nor at the seat that he has left.
TEST_F(RoundTest, AMeterThatWaitsShowsOnlyWhileThePlayerStillPlaysTheHand) {
    const Json::Value fold =
        json::object({{"cmd", 4011}, {"seatid", 0}, {"action", 2004}, {"seat_status", 1}});
    const Json::Value standUp = json::object({{"cmd", 4082}, {"uid", kMe}, {"seatid", 0}});
    const Json::Value flop =
        json::object({{"cmd", 4085}, {"community_cards", json::array({0x2d, 0x0c, 0x1c})}});
    // The message and the switch act between the moment the meter becomes due and the moment it
    // would show. With onTheFlop they come after the flop, otherwise right after the hole cards.
    // The first row changes nothing and proves that the meter does show when left alone.
    struct Case {
        const char* between;
        bool onTheFlop;
        Json::Value message;  // null for none
        bool switchOff;
        bool shows;
    };
    const Case cases[] = {
        {"nothing", false, Json::Value(), false, true},
        {"a fold after the hole cards", false, fold, false, false},
        {"a stand-up after the hole cards", false, standUp, false, false},
        {"the switch turned off", false, Json::Value(), true, false},
        {"a fold after the flop", true, fold, false, false},
    };
    // Looked up once for all rows, so the widget must live through every new deal in the loop.
    const auto* meter = stage.find<engine::Slider>("Slider_meter");
    for (const Case& each : cases) {
        SCOPED_TRACE(each.between);
        // An earlier row may have turned the switch off.
        model.handStrengthMeterOn = 1;
        // 3 s is past the 2 s wait, so in the flop row the first meter is already up and the fold
        // meets only the second one. 0.2 s leaves the first meter still waiting when the message
        // arrives.
        seatAndDeal(player(kMe, 0), each.onTheFlop ? 3 : 0.2f);
        if (each.onTheFlop) {
            ASSERT_TRUE(meter->isVisible()) << "the hole cards' meter";
            push(flop);
        }
        if (!each.message.isNull()) push(each.message);
        if (each.switchOff) model.handStrengthMeterOn = 0;
        // Longer than either wait, so a meter still missing after this will not come.
        stage.wait(3);
        EXPECT_EQ(meter->isVisible(), each.shows);
    }
}

// A table state that comes while a community card is turning lays the card out at its full size.
TEST_F(RoundTest, AStateDuringACardsTurnLeavesTheCardItsFullSize) {
    seatAndDeal();
    const Json::Value flop = json::array({0x2d, 0x0c, 0x1c});
    // Stops 0.75 s into the flop, while the cards are still being turned.
    push(json::object({{"cmd", 4085}, {"community_cards", flop}}), 0.75f);
    // The same players and the same three cards as on the table, so the only thing the state can
    // change is the unfinished turn.
    Json::Value info =
        tableInfo(0, {player(kMe, 0, 2000, 1), player(20, 1, 2000, 1), player(21, 3, 2000, 1)}, 1);
    info["round_state"] = 2;
    info["community_cards"] = flop;
    push(info, 2);
    for (int index = 1; index <= 3; ++index) {
        const auto* card = stage.find<engine::Sprite>(fmt::format("Image_comm_card{}", index));
        // Both axes are checked, since a turn cut short could leave a card right in height but too
        // narrow.
        EXPECT_FLOAT_EQ(card->scale().x, 0.81f) << index;
        EXPECT_FLOAT_EQ(card->scale().y, 0.81f) << index;
    }
}

TEST_F(RoundTest, APotPaidFromATotalAtTheBottomOfTheRangeStopsThere) {
    seatAndDeal();
    // Paying 100 out of the lowest 64-bit total would overflow. The glow around the winner shows
    // that the settlement still runs on to its end.
    push(json::object({{"cmd", 4014},
                       {"total_bet", Json::Int64(std::numeric_limits<std::int64_t>::min())},
                       {"pots", json::array({json::array({entry(0, 1, 1), entry(1, 0, 1)})})},
                       {"players", json::array()}}),
         3.5f);
    EXPECT_TRUE(shown("FileNode_0/Image_win_effect"));
}

TEST_F(RoundTest, PotsAreSettledFromTheLastSidePotToTheMainPot) {
    seatAndDeal();
    // The board must lie there before the result, for the marks on its cards are checked below.
    push(json::object({{"cmd", 4085}, {"community_cards", json::array({0x2d, 0x0c, 0x1c})}}), 1);
    // The first array is the main pot and the others are side pots. They are shown from the back:
    // seat 3 wins the last one, seat 0 the middle one, and seats 0 and 1 split the main pot.
    const Json::Value pots = json::array({json::array({entry(0, 1, 2, {0x31, 0x21}), entry(1, 1, 2, {0x05})}),
                                          json::array({entry(0, 1, 1, {0x31, 0x21, 0x2d}), entry(3, 0, 1)}),
                                          json::array({entry(1, 0, 1), entry(3, 1, 1, {0x0c})})});
    push(json::object({{"cmd", 4014}, {"total_bet", 900}, {"pots", pots}, {"players", json::array()}}), 0.1f);
    EXPECT_EQ(tip(), tr("poker_showdown"));
    // 2.8 s after the result the last side pot is on show, and each further pot takes 2 s: the
    // middle one at 4.8 s, the main pot at 6.8 s.
    stage.wait(2.7f);
    EXPECT_EQ(tip(), tr("side_pot"));
    EXPECT_TRUE(shown("FileNode_3/Image_win_effect"));
    EXPECT_TRUE(shown("FileNode_1/Node_sho_card/Image_card1/Panel_1"));
    stage.wait(2);
    EXPECT_EQ(tip(), tr("side_pot"));
    stage.shot("texas-showdown");
    // The middle pot's best cards are 0x31, 0x21 and 0x2d. So the first board card, 0x2d, is
    // marked and the second, 0x0c, is not, while the winner's own ace is.
    EXPECT_TRUE(shown("Image_comm_card1/Image_cardside"));
    EXPECT_FALSE(shown("Image_comm_card2/Image_cardside"));
    EXPECT_TRUE(shown("FileNode_0/Node_card/Image_card1/Image_cardside"));
    stage.wait(2);
    EXPECT_EQ(tip(), tr("split_main_pot"));

    // A new hand before the end has been shown clears the table, and what was left to show stays away.
    push(json::object({{"cmd", 4014}, {"total_bet", 900}, {"pots", pots}, {"players", json::array()}}), 3);
    // Comes 3 s into the replay, with two pots still to show. The 6 s that follow would be enough
    // for both, so a step left running would be seen.
    push(json::object({{"cmd", 4015}, {"seatids", json::array({0, 1, 3})}}), 6);
    EXPECT_FALSE(shown("Image_win_effect"));
    EXPECT_FALSE(shown("FileNode_1/Node_sho_card"));
}

// What the end of a hand says of a seat is for the player who sat there when it came: one who takes the
// seat before it is shown wins nothing of it, while the others' results still land where they are drawn.
TEST_F(RoundTest, APlayerWhoTakesTheWinnersSeatBeforeTheEndIsShownTakesNothingOfIt) {
    // Known starting values for everything that a result can change. The message below carries
    // quite different ones, so a single field booked to the wrong player shows up.
    model.achConf =
        json::array({json::object({{"vid", 6}, {"type", 2}, {"cur_num", 0}, {"num", 10}, {"is_get", 0}}),
                     json::object({{"vid", 7}, {"type", 4}, {"cur_num", 0}, {"num", 999}, {"is_get", 0}})});
    model.exp = 30;
    model.totalBoard = 4;
    model.totalWin = 1;
    model.piggyMoney = 100;
    model.piggyOpen = 1;
    push(tableInfo(-1, {player(20, 1), player(21, 3)}));
    push(json::object({{"cmd", 4009}, {"dealer", 1}, {"seatids", json::array({1, 3})}}), 3);
    // Seat 3 wins, with a stake and money that the player must not take over with the seat.
    Json::Value won = entry(3, 1, 1);
    won["stake"] = 5000;
    won["money"] = 77777;
    const Json::Value players =
        json::array({json::object({{"seatid", 3},
                                   {"win", 1},
                                   {"money", 77777},
                                   {"stake", 5000},
                                   {"exp", 999999},
                                   {"total_board", 888},
                                   {"total_win", 777},
                                   {"piggy_money", 5555}}),
                     json::object({{"seatid", 1}, {"win", 0}, {"money", 48000}, {"stake", 1500}})});
    push(json::object({{"cmd", 4014},
                       {"total_bet", 200},
                       {"pots", json::array({json::array({won, entry(1, 0, 1)})})},
                       {"players", players}}),
         0.5f);
    // Half a second into the showdown seat 3 is emptied and the player takes it, before its result
    // is shown.
    push(json::object({{"cmd", 4082}, {"uid", 21}, {"seatid", 3}}));
    push(sit(3, {player(kMe, 3), player(20, 1)}));
    // Read after the sit, so that only what the result does to the money is compared.
    const std::int64_t money = model.money;
    stage.wait(8);

    EXPECT_EQ(model.money, money);
    // His own stake from the sit, not the winner's 5000.
    EXPECT_EQ(text("FileNode_0/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(2000));
    EXPECT_EQ(model.exp, 30);
    EXPECT_EQ(model.totalBoard, 4);
    EXPECT_EQ(model.totalWin, 1);
    EXPECT_EQ(model.piggyMoney, 100);
    EXPECT_FALSE(stage.showsText("Gullak"));
    for (const Json::Value& mission : model.achConf) EXPECT_EQ(json::getInt(mission, "cur_num"), 0);
    EXPECT_FALSE(stage.showsText("EXP"));
    EXPECT_FALSE(shown("FileNode_0/Node_sho_card"));
    // Now that he is in seat 3, seat 1 is drawn at view (1 - 3 + 5) % 5 = 3, and its 1500 must
    // land there and not at view 1.
    EXPECT_EQ(text("FileNode_3/Text_name"), "Player20");
    EXPECT_EQ(text("FileNode_3/Image_betbg/Text_money"), GameModel::moneyAutoShowAll(1500));
}

TEST_F(RoundTest, EachHandsNameIsClearOfEverySeatAndFitsInEveryLanguage) {
    dealToFive();
    for (const int language : {LANG_ENGLISH, LANG_HINDI, LANG_BENGALI}) {
        engine::settings::setInt("cur_language", language);
        // The language is read anew only after the setting has been written, hence this order.
        MultiLanguage::getInstance()->reset();
        // The side pot names the five weaker hands, the main pot the five stronger ones.
        Json::Value pots = json::array({json::array(), json::array()});
        for (int seat = 0; seat < 5; ++seat) {
            for (const int pot : {0, 1}) {
                Json::Value hand = entry(seat, seat == 0 ? 1 : 0, 1);
                // Pot 0 gives the seats the types 6 to 10 and pot 1 the types 1 to 5, so the two
                // pots together show all ten names.
                hand["card_type"] = pot == 0 ? 6 + seat : 1 + seat;
                pots[pot].append(hand);
            }
        }
        push(json::object({{"cmd", 4014}, {"total_bet", 900}, {"pots", pots}, {"players", json::array()}}),
             3.2f);
        // The side pot is shown first, so it is checked at 3.2 s and the main pot 2 s later.
        for (const int pot : {1, 0}) {
            stage.shot(fmt::format("texas-hand-names-{}-{}", language, pot));
            // Collected anew for each pot, since what is shown at a seat changes with the pot.
            std::vector<engine::Node*> parts;
            for (int view = 0; view < 5; ++view)
                collectSeatParts(stage.find(fmt::format("FileNode_{}", view)), parts);
            for (int view = 0; view < 5; ++view) {
                auto* plate = stage.find(fmt::format("FileNode_{}/Image_cardtype", view));
                ASSERT_TRUE(plate && plate->isShown()) << view;
                auto* name = plate->findChild<engine::Label>("Text_type");
                // The width the name would take on one line must fit the label, or it would wrap
                // or be cut.
                EXPECT_LE(name->unwrappedWidth(), name->size().width) << name->string();
                for (const engine::Node* part : parts) {
                    // A plate naturally overlaps its own texts and the frame that holds it, so
                    // these pairs are no collision.
                    if (isWithin(part, plate) || isWithin(plate, part)) continue;
                    EXPECT_TRUE(plate->boundsOnScreen().intersection(part->boundsOnScreen()).empty())
                        << "the hand at view " << view << " covers " << part->parent()->name() << "/"
                        << part->name() << " in language " << language;
                }
            }
            stage.wait(2);
        }
    }
}

TEST_F(RoundTest, ShownCardsAreClearOfThePlatesTheBoardAndTheHandNames) {
    dealToFive();
    // All five board places are filled and all five seats show their cards, which is when the
    // table is at its most crowded.
    push(json::object({{"cmd", 4085}, {"community_cards", json::array({0x2d, 0x0c, 0x1c})}}), 2);
    push(json::object({{"cmd", 4086}, {"community_cards", 0x33}}), 2);
    push(json::object({{"cmd", 4087}, {"community_cards", 0x34}}), 2);
    Json::Value hands = json::array();
    for (int seat = 0; seat < 5; ++seat) hands.append(entry(seat, seat == 0 ? 1 : 0, 1));
    push(json::object(
             {{"cmd", 4014}, {"total_bet", 900}, {"pots", json::array({hands})}, {"players", json::array()}}),
         3.2f);
    stage.shot("texas-shown-cards");

    // These paths have to match the layout, because the loop below passes over a name that it does
    // not find.
    std::vector<std::string> others = {"Image_other_money_bg", "Image_tip_bg"};
    for (int place = 1; place <= 5; ++place) others.push_back(fmt::format("Image_comm_card{}", place));
    for (int view = 0; view < 5; ++view) {
        for (const char* part : {"Image_name_bg", "Image_betbg", "Image_opt_bg", "Image_cardtype"})
            others.push_back(fmt::format("FileNode_{}/Image_frame/{}", view, part));
    }
    for (int view = 0; view < 5; ++view) {
        for (const int card : {1, 2}) {
            // The player's own cards stay in Node_card at the end of a hand, while the others' are
            // shown in Node_sho_card.
            const std::string path = fmt::format("FileNode_{}/{}/Image_card{}", view,
                                                 view == 0 ? "Node_card" : "Node_sho_card", card);
            ASSERT_TRUE(shown(path)) << path;
            const engine::Rect bounds = stage.find(path)->boundsOnScreen();
            for (const std::string& other : others) {
                const engine::Node* node = stage.find(other);
                // What is absent or hidden at this moment cannot be covered.
                if (!node || !node->isShown()) continue;
                EXPECT_TRUE(bounds.intersection(node->boundsOnScreen()).empty())
                    << path << " covers " << other;
            }
        }
    }
}

TEST_F(RoundTest, ASpectatorSeesTheBottomPlayersCardsInTheirOwnPlace) {
    // Nobody is at view 0 as the player himself, so seat 0 is drawn there with the cards of a
    // stranger: Node_other_card while they are hidden and Node_other_show_card once shown.
    push(tableInfo(-1, {player(20, 0), player(21, 1)}));
    push(json::object({{"cmd", 4009},
                       {"dealer", 0},
                       {"small_seatid", 0},
                       {"big_seatid", 1},
                       {"seatids", json::array({0, 1})}}),
         3);
    EXPECT_TRUE(shown("FileNode_0/Node_other_card/Image_card2"));
    EXPECT_FALSE(shown("FileNode_0/Node_card"));
    // This result has neither total_bet nor players, and the cards must be shown all the same.
    push(
        json::object({{"cmd", 4014}, {"pots", json::array({json::array({entry(0, 1, 1), entry(1, 0, 1)})})}}),
        3);
    EXPECT_TRUE(shown("FileNode_0/Node_other_show_card/Image_card1"));
}

}  // namespace
