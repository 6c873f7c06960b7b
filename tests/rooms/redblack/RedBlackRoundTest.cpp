/*
 * Takes the Red/Black room through the rest of a round: the deal, the showdown, the settlement,
 * the history strip and the player's own result. The helpers build the server's messages, and each
 * test pushes them in the order of a round and lets the stage's time run, because cards, chips and
 * the summary appear step by step. Several tests push unreadable values and check that they are
 * not mistaken for 0 or 1, which here would name red and the bonus.
 */
#include <limits>
#include <optional>
#include <string>

#include "RedBlackTest.h"
#include "Utils/Utils.h"
#include "rooms/common/Card.h"
#include "support/NoNumbers.h"

namespace {

constexpr std::array kRed{0x1e, 0x2e, 0x3e};  // a trail of aces
constexpr std::array kBlack{0x02, 0x13, 0x29};

class RedBlackRound : public RedBlackTest {
protected:
    // The cards are the same each time, while the hand types and the winner are passed in freely
    // and need not fit them. What the room shows as type and winner can thus be traced to the
    // message and not to the cards.
    static Json::Value showdown(int redType, int blackType, int winStatus) {
        return json::object({{"cmd", RB_SERVER_GAME_START_BC},
                             {"red_cards", json::array(kRed)},
                             {"black_cards", json::array(kBlack)},
                             {"red_card_type", redType},
                             {"black_card_type", blackType},
                             {"win_status", winStatus}});
    }
    // The first two lists hold the numbers of the areas that won and lost: 0 is red, 1 the bonus
    // and 2 black.
    static Json::Value roundEnd(Json::Value won, Json::Value lost, Json::Value winners = json::array()) {
        return json::object({{"cmd", RB_SERVER_GAME_END_BC},
                             {"seatid_win", std::move(won)},
                             {"seatid_lose", std::move(lost)},
                             {"players_win", std::move(winners)},
                             {"sides", json::array()}});
    }
    // "money", "exp" and "piggy_money" are new totals, while "prize" is what this round paid. A
    // prize of 0 stands for a lost round.
    static Json::Value ownResult(std::int64_t prize, std::int64_t money, int uid = kMe) {
        return json::object({{"cmd", RB_SERVER_NOTIFY_UC},
                             {"uid", uid},
                             {"money", money},
                             {"prize", prize},
                             {"exp", 40},
                             {"piggy_money", 0}});
    }
    std::string card(const char* hand, int index) const {
        return stage.find<engine::Sprite>(std::string(hand) + "/Image_card" + std::to_string(index))
            ->picture();
    }
    int markers() const { return stage.find<engine::ListView>("ListView_1")->itemCount(); }
    bool markerShows(int index, const char* part) const {
        engine::Node* item = stage.find<engine::ListView>("ListView_1")->item(index);
        return item->findChild(std::string("HistoryNode/Image_result/") + part)->isVisible();
    }
    std::string markerPicture(int index) const {
        engine::Node* item = stage.find<engine::ListView>("ListView_1")->item(index);
        return item->findChild<engine::Sprite>("HistoryNode/Image_result")->picture();
    }
    // Even rounds are won by black with the bonus, odd ones by red alone, so a marker's picture
    // and point tell which round it belongs to.
    static Json::Value history(int rounds) {
        Json::Value entries = json::array();
        for (int round = 0; round < rounds; ++round) {
            entries.append(round % 2 == 0 ? json::array({2, 1}) : json::array({0}));
        }
        return entries;
    }
};

TEST_F(RedBlackRound, TheShowdownTurnsBothHandsAndTheBetterOneGlows) {
    enter(tableInfo(RB_PHASE_WAITING));
    openBetting();
    EXPECT_FALSE(stage.isShown("Panel_red/Image_card0"));
    // Gives the deal time to finish, after which all six cards lie face down.
    stage.wait(1.2f);
    for (const char* hand : {"Panel_red", "Panel_black"}) {
        for (int index = 0; index < 3; ++index) EXPECT_EQ(card(hand, index), kCardBackPicture);
    }

    push(showdown(HAND_TRAIL, HAND_HIGH_CARD, RB_WIN_RED));
    stage.wait(0.5f);
    EXPECT_EQ(card("Panel_red", 1), cardPicture(kRed[1]));
    EXPECT_FALSE(stage.isShown("Panel_red/Image_card2")) << "the third card is on its way";
    // Arrives while the first showdown is still running, with types and winner swapped. Were it
    // taken up, the plates and the glow would change sides.
    push(showdown(HAND_HIGH_CARD, HAND_TRAIL, RB_WIN_BLACK));
    stage.wait(7);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(card("Panel_red", index), cardPicture(kRed[index]));
        EXPECT_EQ(card("Panel_black", index), cardPicture(kBlack[index]));
    }
    EXPECT_EQ(stage.text("Panel_red/Text_card_type"), tr("rb_card_type_1"))
        << "the second showdown changed nothing";
    EXPECT_EQ(stage.text("Panel_black/Text_card_type"), tr("rb_card_type_6"));
    EXPECT_TRUE(stage.find("Panel_red/Image_card0/Image_cardside")->hasActions()) << "it blinks";
    EXPECT_FALSE(stage.find("Panel_black/Image_card0/Image_cardside")->isVisible());
    stage.shot("redblack-showdown");
}

TEST_F(RedBlackRound, TheDealtCardsWaitOnTheDeckInSightUntilTheirTurn) {
    enter(tableInfo(RB_PHASE_WAITING));
    // Counts the face-down cards still lying at the deck's position. The panel may hold other
    // nodes too, so the cast, the picture and the exact place pick out the cards, and a card that
    // has set off no longer counts.
    const auto onTheDeck = [&] {
        int waiting = 0;
        for (engine::Node* node : stage.find("Panel_tip")->children()) {
            auto* card = dynamic_cast<engine::Sprite*>(node);
            waiting += card && card->picture() == "Common/card_00.png" && card->isShown() &&
                       card->position() == engine::Vec2{961, 850};
        }
        return waiting;
    };
    openBetting();
    EXPECT_EQ(onTheDeck(), 6);
    stage.shot("redblack-deal");
    stage.wait(0.5f);
    // The cards leave in turn, red then black, so after three departures red has two and black
    // one.
    EXPECT_EQ(onTheDeck(), 3) << "red and black have had their first card, red its second";
    stage.wait(1);
    EXPECT_EQ(onTheDeck(), 0);
}

// A card is heard as it turns, and only then: the third comes back to its place in silence.
TEST_F(RedBlackRound, EachCardOfTheShowdownIsHeardOnce) {
    enter(tableInfo(RB_PHASE_WAITING));
    // Created after entering, so that only sounds from the showdown on are counted: three cards in
    // two hands make six.
    EffectCount effects;
    push(showdown(HAND_COLOR, HAND_PAIR, RB_WIN_RED));
    stage.wait(8);
    EXPECT_EQ(effects.sinceLast(), 6);
    EXPECT_EQ(card("Panel_red", 2), cardPicture(kRed[2]));
    EXPECT_EQ(card("Panel_black", 2), cardPicture(kBlack[2]));
}

TEST_F(RedBlackRound, AHandTypeThatNamesNoHandLeavesItsPlateHidden) {
    enter(tableInfo(RB_PHASE_BETTING));
    // One step outside each end of the range of hand types, which runs from the trail to the high
    // card.
    push(showdown(HAND_TRAIL - 1, HAND_HIGH_CARD + 1, RB_WIN_RED));
    stage.wait(8);
    EXPECT_EQ(card("Panel_black", 2), cardPicture(kBlack[2])) << "the hands are turned all the same";
    EXPECT_FALSE(stage.isShown("Panel_red/Image_card_type"));
    EXPECT_FALSE(stage.isShown("Panel_black/Image_card_type"));
}

// A winner that is no number lights neither hand: not red for one that is missing, nor black for true.
TEST_F(RedBlackRound, AWinnerThatIsNoNumberLightsNeitherHand) {
    enter(tableInfo(RB_PHASE_WAITING));
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        openBetting();
        stage.wait(1.5f);
        // The winner passed to showdown() is only a placeholder, replaced by the unreadable value
        // or left out. The card check below shows that the showdown itself did run, so dark hands
        // are not just a message ignored as a whole.
        push(with(showdown(HAND_PAIR, HAND_COLOR, RB_WIN_BOTH), "win_status", bent));
        stage.wait(8);
        EXPECT_EQ(card("Panel_black", 2), cardPicture(kBlack[2]));
        for (const char* hand : {"Panel_red", "Panel_black"})
            EXPECT_FALSE(stage.find(std::string(hand) + "/Image_card0/Image_cardside")->isVisible()) << hand;
    }
}

TEST_F(RedBlackRound, TheSettlementPaysTheBonusByTheBetterHandAndSumsUpAfterwards) {
    enter(tableInfo(RB_PHASE_BETTING));
    push(confirmation(RB_AREA_BONUS, 100, 100, 100, 49'900));
    push(confirmation(RB_AREA_RED, 100, 100, 100, 49'800));
    // Red's trail is the better hand and sets the rate of the bonus, although black's pair is in
    // play too.
    push(showdown(HAND_TRAIL, HAND_PAIR, RB_WIN_RED));
    stage.wait(8);
    const Json::Value winners = json::array({json::object({{"name", "Rahul Kumar Sharma"}, {"value", 9'000}}),
                                             json::object({{"name", "Asha"}, {"value", 1'200}}),
                                             json::object({{"name", "C"}, {"value", 300}}),
                                             json::object({{"name", "D"}, {"value", 200}})});
    push(roundEnd(json::array({0, 1}), json::array({2}), winners));
    EXPECT_EQ(markers(), 1);
    EXPECT_TRUE(markerShows(0, "Image_point"));
    EXPECT_EQ(markerPicture(0), "RBGame/Game/red_result.png");
    // The balance is booked as soon as the result arrives, 49'800 + 1'200 = 51'000, while the
    // chips are still on their way.
    push(ownResult(1'200, 51'000));
    EXPECT_EQ(ownMoney(), "₹51,000");

    stage.wait(3.8f);
    // The two chips that were bet stay on the table and the winnings join them: ten for the bonus,
    // one for red, 13 in all. Later all of them leave.
    EXPECT_EQ(chipsOnTable(), 2 + 10 + 1)
        << "ten from the bank for the bonus chip under a trail, one for red";
    stage.wait(2);
    EXPECT_EQ(chipsOnTable(), 0);
    ASSERT_TRUE(stage.isShown("Text_mySelf_money"));

    stage.wait(1);
    EXPECT_EQ(stage.text("Text_mySelf_money"), "₹1,200");
    EXPECT_EQ(stage.text("Image_1/Text_name"), Utils::parseName(7, "Rahul Kumar Sharma"));
    EXPECT_EQ(stage.text("Image_3/Text_money"), "₹300");
    stage.shot("redblack-summary");
    push(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    EXPECT_FALSE(stage.isShown("Text_mySelf_money"));
}

TEST_F(RedBlackRound, ANewRoundWithinSixSecondsKeepsTheSummaryShut) {
    enter(tableInfo(RB_PHASE_SHOWDOWN));
    push(roundEnd(json::array({2}), json::array({0, 1}),
                  json::array({json::object({{"name", "B"}, {"value", 5}})})));
    stage.wait(5);
    // The new round starts five seconds after the result, before the summary has opened. The two
    // seconds that follow go past the time at which it would have, so a summary left pending would
    // show up here.
    push(json::object({{"cmd", SERVER_GAME_PREREADY_BC}}));
    stage.wait(2);
    EXPECT_FALSE(stage.isShown("Text_mySelf_money"));
    EXPECT_EQ(markers(), 1);
}

TEST_F(RedBlackRound, TheSnapshotReplacesTheHistoryUnlessItHasNoneAndAnEmptyResultAddsNoMarker) {
    Json::Value info = tableInfo(RB_PHASE_END);
    info["history"] = history(3);
    enter(info);
    // The same snapshot a second time must replace the markers, not append to them: three remain,
    // not six. Only the last one carries the "new" sign.
    push(info);
    EXPECT_EQ(markers(), 3);
    EXPECT_EQ(markerPicture(0), "RBGame/Game/black_result.png");
    EXPECT_TRUE(markerShows(0, "Image_point"));
    EXPECT_FALSE(markerShows(1, "Image_point"));
    EXPECT_FALSE(markerShows(1, "Image_new"));
    EXPECT_TRUE(markerShows(2, "Image_new"));

    push(roundEnd(json::array(), json::array()));
    EXPECT_EQ(markers(), 3);

    // The strip holds 50 markers, so the ten oldest of the 60 fall out. The first one left has
    // index 10, an even round and therefore black.
    info["history"] = history(60);
    push(info);
    EXPECT_EQ(markers(), 50);
    EXPECT_EQ(markerPicture(0), "RBGame/Game/black_result.png") << "round 11 of 60";
    // The strip is full, so the new marker pushes out the oldest, and the "new" sign moves from
    // index 48 to 49.
    push(roundEnd(json::array({0}), json::array({1, 2})));
    EXPECT_EQ(markers(), 50);
    EXPECT_FALSE(markerShows(48, "Image_new"));
    EXPECT_TRUE(markerShows(49, "Image_new"));
    EXPECT_EQ(markerPicture(49), "RBGame/Game/red_result.png");

    // An empty list, a missing key and a value that is no list all count as no history. The
    // markers stay, with red still the last.
    for (const auto& none :
         {std::optional(json::array()), std::optional<Json::Value>(), std::optional(Json::Value("x"))}) {
        push(with(info, "history", none));
        ASSERT_EQ(markers(), 50) << describe(none);
        EXPECT_EQ(markerPicture(49), "RBGame/Game/red_result.png") << describe(none);
    }
}

// An element of a result that names no area is neither red nor the bonus: it blinks nothing, pays
// nothing and draws nothing in the strip, where a marker shows the areas that the result does name.
TEST_F(RedBlackRound, AnElementThatNamesNoAreaIsNoArea) {
    const auto blinks = [&](int area) {
        return stage.find("Panel_table/Panel_" + std::to_string(area + 1) + "/Image_effect")->hasActions();
    };
    Json::Value info = tableInfo(RB_PHASE_WAITING);
    // Read as numbers, true would be the bonus and false and null would be red. Only the 2 names
    // an area, so of three results just the middle one gets a marker, black and without the bonus
    // point.
    info["history"] = json::parse(R"([[true], [false, 2], [null]])").value();
    enter(info);
    EXPECT_EQ(markers(), 1);
    EXPECT_EQ(markerPicture(0), "RBGame/Game/black_result.png");
    EXPECT_FALSE(markerShows(0, "Image_point")) << "the result names one area";

    push(json::object({{"cmd", RB_SERVER_START_BET_BC}, {"seatids", json::array({false})}}));
    EXPECT_FALSE(blinks(RB_AREA_RED));
    push(confirmation(RB_AREA_BONUS, 100, 100, 100, 49'900));
    // Taken as 1, true would pay the bonus chip that was just bet. Here the result names no area
    // at all, so the strip does not grow either.
    push(roundEnd(json::array({true}), json::array()));
    EXPECT_FALSE(blinks(RB_AREA_BONUS));
    EXPECT_EQ(markers(), 1);
    stage.wait(5.5f);
    EXPECT_EQ(chipsOnTable(), 1) << "the bonus chip neither won nor lost";

    // A mixed result keeps its readable part: the 2 makes black blink and adds a marker, while
    // false does not light red.
    push(roundEnd(json::parse(R"([false, 2])").value(), json::array()));
    EXPECT_TRUE(blinks(RB_AREA_BLACK));
    EXPECT_FALSE(blinks(RB_AREA_RED));
    ASSERT_EQ(markers(), 2);
    EXPECT_EQ(markerPicture(1), "RBGame/Game/black_result.png");
    EXPECT_FALSE(markerShows(1, "Image_point"));
}

TEST_F(RedBlackRound, AnotherPlayersResultBooksNothing) {
    enter(tableInfo(RB_PHASE_SHOWDOWN));
    push(roundEnd(json::array({0}), json::array({1, 2}),
                  json::array({json::object({{"name", "B"}, {"value", 5}})})));
    // The message carries another player's uid, so neither its balance nor its prize may reach the
    // own display. The summary still opens, with ₹0 as the own gain.
    push(ownResult(5'000, 99'999, kOther));
    EXPECT_EQ(ownMoney(), "₹50,000");
    stage.wait(7);
    EXPECT_EQ(stage.text("Text_mySelf_money"), "₹0");
}

TEST_F(RedBlackRound, TheOwnResultShowsTheExperienceAndCountsTheMissions) {
    model.exp = 30;
    enter(tableInfo(RB_PHASE_END));
    // The total rises from 30 to 40, yet the text says +2. The gain shown depends on whether the
    // round was won, not on the difference of the totals; the second result leaves the total at 40
    // and still shows +10.
    push(ownResult(0, 49'000));
    EXPECT_TRUE(stage.showsText("+2 EXP"));
    EXPECT_EQ(model.exp, 40);
    push(ownResult(600, 49'600));
    EXPECT_TRUE(stage.showsText("+10 EXP"));
}

// The glow tells what the piggy bank gained, from wherever it stood; a total that is no gain shows
// nothing and leaves the saved amount.
TEST_F(RedBlackRound, ThePiggyGlowsWithWhatItGained) {
    model.piggyOpen = 1;
    enter(tableInfo(RB_PHASE_END));
    constexpr int kMost = std::numeric_limits<int>::max();
    const struct {
        int saved;
        int total;
        std::optional<std::string> glow;
        int kept;
    } cases[] = {
        {-100, -50, "Gullak +₹50", -50},
        {-100, 50, "Gullak +₹150", 50},
        {-100, kMost, "Gullak +" + GameModel::moneyAutoShowAll(kMost), kMost},
        {100, 100, std::nullopt, 100},
        {100, 40, std::nullopt, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + " to " + std::to_string(c.total));
        model.piggyMoney = c.saved;
        Json::Value result = ownResult(0, 49'000);
        result["piggy_money"] = c.total;
        push(result);
        // Where no glow is due, the bare word is looked for and must not be found.
        EXPECT_EQ(stage.showsText(c.glow.value_or("Gullak")), c.glow.has_value());
        EXPECT_EQ(model.piggyMoney, c.kept);
        // Lets the glow disappear, or the next case would find the text of this one.
        stage.wait(3.5f);
    }
}

// A result whose prize cannot be read is neither a win nor a loss: no gain shows and no mission counts, while
// the balance, the experience and the piggy bank are booked.
TEST_F(RedBlackRound, AResultWithoutAPrizeCountsNoWinAndNoLoss) {
    model.piggyOpen = 1;
    enter(tableInfo(RB_PHASE_END));
    const auto missions = [] {
        Json::Value list = json::array();
        for (const int type : {TASK_WIN_ROUND, TASK_WIN_CHIPS})
            list.append(
                json::object({{"vid", GAME_RED_BLACK - TASK_VID_BASE}, {"type", type}, {"num", 1000}}));
        return list;
    };
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        model.exp = 30;
        model.piggyMoney = 0;
        // Experience, piggy bank and missions are set back for each value, so a win or loss
        // counted for any one of them shows up in its own pass.
        model.achConf = missions();
        Json::Value result = with(ownResult(0, 49'000), "prize", bent);
        result["piggy_money"] = 50;
        push(result);
        // With no readable prize the round is neither won nor lost, so neither +2 nor +10 may
        // appear, even though the total goes from 30 to 40.
        EXPECT_FALSE(stage.showsText("EXP"));
        EXPECT_EQ(model.achConf, missions());
        EXPECT_EQ(model.exp, 40);
        EXPECT_EQ(ownMoney(), "₹49,000");
        EXPECT_TRUE(stage.showsText("Gullak +₹50"));
        stage.wait(4);
    }
}

// A result without a usable total still shows what the round gave, and the experience stays.
TEST_F(RedBlackRound, AResultWithoutTheTotalStillShowsTheGain) {
    model.exp = 30;
    enter(tableInfo(RB_PHASE_END));
    for (const auto& bent : kNoNumbers) {
        SCOPED_TRACE(describe(bent));
        push(with(ownResult(0, 49'000), "exp", bent));
        EXPECT_TRUE(stage.showsText("+2 EXP"));
        // The text of the loss has to be gone before the win is pushed, and that of the win before
        // the next value, so that each check sees its own message.
        stage.wait(3);
        push(with(ownResult(600, 49'600), "exp", bent));
        EXPECT_TRUE(stage.showsText("+10 EXP"));
        stage.wait(3);
        // The gains shown are not added to the stored experience; without a readable total it
        // stays at 30.
        EXPECT_EQ(model.exp, 30);
    }
}

}  // namespace
