/*
 * Feeds card bytes to TexasHoleCards and checks the hand type, the five faces that make it and the
 * strength level. A byte holds the suit, 0 to 3, in its high four bits and the rank, 1 to 13, in
 * its low four; the ace is rank 1 but its face reads 14. handType and bestFive are read after
 * add_card() and then analysis(). Picked cases cover the narrow choices, and two sweeps over the
 * deck compare the count of each type with fixed totals.
 */
#include <gmock/gmock.h>

#include <array>
#include <thread>

#include "rooms/texas/TexasHoleCards.h"

namespace {

using testing::ElementsAreArray;

std::vector<int> facesOf(const std::vector<TexasCard>& cards) {
    std::vector<int> faces;
    for (const TexasCard& card : cards) faces.push_back(card.face);
    return faces;
}

// The first two bytes go in as the player's own cards and the rest as the board. The hand comes
// back analysed, so a test that adds a card later must call analysis() again.
TexasHoleCards hand(std::initializer_list<int> bytes) {
    TexasHoleCards cards;
    int added = 0;
    for (const int byte : bytes) cards.add_card(byte, added++ < 2 ? 0 : 1);
    cards.analysis();
    return cards;
}

// bestFaces is compared in order: grouped faces first, then kickers from high to low, and the ace
// last in a five-high straight. Type 0 means no hand, and bestFaces is then not compared.
struct Case {
    const char* what;
    std::vector<int> bytes;
    int type;
    std::vector<int> bestFaces;
};

TEST(TexasHoleCardsTest, FindsTheBestHandAndItsFiveCards) {
    // Rows of more than five cards make the analysis choose. In "three pairs" the kicker is the 9,
    // not a 5 from the third pair. In "flush and a mixed run" the off-suit 0x1a completes a
    // straight from ace to ten, but the five cards of suit 2 outrank it.
    const Case cases[] = {
        {"ace-low straight", {0x01, 0x15, 0x24, 0x33, 0x02}, TEXAS_STRAIGHT, {5, 4, 3, 2, 14}},
        {"three pairs", {0x0d, 0x1d, 0x0c, 0x1c, 0x05, 0x15, 0x09}, TEXAS_TWO_PAIR, {13, 13, 12, 12, 9}},
        {"two sets", {0x0d, 0x1d, 0x2d, 0x0c, 0x1c, 0x2c, 0x03}, TEXAS_FULL_HOUSE, {13, 13, 13, 12, 12}},
        {"six suited", {0x21, 0x2d, 0x29, 0x27, 0x25, 0x23, 0x14}, TEXAS_FLUSH, {14, 13, 9, 7, 5}},
        {"royal", {0x31, 0x3d, 0x3c, 0x3b, 0x3a}, TEXAS_ROYAL_FLUSH, {14, 13, 12, 11, 10}},
        {"nine high", {0x19, 0x18, 0x17, 0x16, 0x15}, TEXAS_STRAIGHT_FLUSH, {9, 8, 7, 6, 5}},
        {"suited wheel", {0x01, 0x05, 0x04, 0x03, 0x02, 0x1d, 0x2c}, TEXAS_STRAIGHT_FLUSH, {5, 4, 3, 2, 14}},
        {"flush and a mixed run", {0x21, 0x2d, 0x2c, 0x2b, 0x23, 0x1a}, TEXAS_FLUSH, {14, 13, 12, 11, 3}},
        {"low pair of five", {0x0d, 0x1b, 0x29, 0x04, 0x14}, TEXAS_ONE_PAIR, {4, 4, 13, 11, 9}},
        {"four and a kicker", {0x07, 0x17, 0x27, 0x37, 0x02, 0x3d}, TEXAS_FOUR_OF_A_KIND, {7, 7, 7, 7, 13}},
        {"trips in the middle", {0x0d, 0x19, 0x29, 0x39, 0x04}, TEXAS_THREE_OF_A_KIND, {9, 9, 9, 13, 4}},
        {"nothing", {0x0d, 0x1b, 0x29, 0x07, 0x34}, TEXAS_HIGH_CARD, {13, 11, 9, 7, 4}},
        // Six hearts in a row with the top face also in spades: the spade sorts first, yet the hand is royal.
        {"royal under a spade ace",
         {0x31, 0x21, 0x2d, 0x2c, 0x2b, 0x2a, 0x29},
         TEXAS_ROYAL_FLUSH,
         {14, 13, 12, 11, 10}},
        {"straight flush under a higher suit",
         {0x39, 0x29, 0x28, 0x27, 0x26, 0x25, 0x24},
         TEXAS_STRAIGHT_FLUSH,
         {9, 8, 7, 6, 5}},
        {"four cards", {0x01, 0x11, 0x21, 0x31}, 0, {}},
    };
    for (const Case& each : cases) {
        TexasHoleCards cards;
        for (std::size_t i = 0; i < each.bytes.size(); ++i) cards.add_card(each.bytes[i], i < 2 ? 0 : 1);
        cards.analysis();
        EXPECT_EQ(cards.handType, each.type) << each.what;
        if (each.type) {
            EXPECT_THAT(facesOf(cards.bestFive), ElementsAreArray(each.bestFaces)) << each.what;
        }
    }
}

TEST(TexasHoleCardsTest, LeavesOutWhatIsNoCardAndAnEighthCard) {
    TexasHoleCards cards;
    // Rank 0, suits 4 and 5, and a negative number.
    for (const int byte : {0x00, 0x41, 0x51, -3}) cards.add_card(byte, 0);
    EXPECT_TRUE(cards.allCards.empty());
    // The last byte, 0x3d, must be dropped. The seven kept are four aces and three kings, hence 14
    // four times and one 13.
    for (const int byte : {0x01, 0x11, 0x21, 0x31, 0x0d, 0x1d, 0x2d, 0x3d}) cards.add_card(byte, 1);
    EXPECT_EQ(cards.allCards.size(), 7u);
    EXPECT_EQ(cards.boardCards.size(), 7u);
    cards.analysis();
    EXPECT_EQ(cards.handType, TEXAS_FOUR_OF_A_KIND);
    EXPECT_THAT(facesOf(cards.bestFive), ElementsAreArray({14, 14, 14, 14, 13}));
}

TEST(TexasHoleCardsTest, TheMeterReadsTwoCardsAndHandsByTheNumberOfPlayers) {
    const std::pair<std::vector<int>, int> twoCards[] = {
        {{0x01, 0x1d}, 6}, {{0x07, 0x17}, 3}, {{0x0b, 0x1a}, 1}, {{0x0a, 0x12}, 2},
        {{0x0d, 0x1c}, 3}, {{0x01, 0x1b}, 5}, {{0x0c, 0x2c}, 5}, {{0x01, 0x19}, 4},
    };
    // Two cards alone must read the same level with 2 players as with 5.
    for (const auto& [bytes, level] : twoCards) {
        for (const int players : {2, 5}) {
            TexasHoleCards cards;
            for (const int byte : bytes) cards.add_card(byte, 0);
            EXPECT_EQ(cards.get_card_strength(players), level) << bytes[0] << " " << bytes[1];
        }
    }
    // Here the players count: the same full house reads 6 with two of them and 5 with four. The
    // level is asked for without a call to analysis() first.
    const std::tuple<std::vector<int>, int, int> hands[] = {
        {{0x0d, 0x1d, 0x2d, 0x0c, 0x1c}, 2, 6},
        {{0x0d, 0x1d, 0x2d, 0x0c, 0x1c}, 4, 5},
        {{0x0d, 0x1d, 0x0c, 0x1c, 0x05}, 3, 4},
        {{0x0d, 0x1b, 0x29, 0x07, 0x34}, 2, 3},
    };
    for (const auto& [bytes, players, level] : hands) {
        TexasHoleCards cards;
        for (const int byte : bytes) cards.add_card(byte, 1);
        EXPECT_EQ(cards.get_card_strength(players), level);
    }
    TexasHoleCards three;
    for (const int byte : {0x01, 0x1d, 0x05}) three.add_card(byte, 0);
    EXPECT_EQ(three.is_two_cards(2), -1);
}

TEST(TexasHoleCardsTest, TheFlopFlushStaysAFlushWithAnOffSuitTen) {
    TexasHoleCards cards = hand({0x01, 0x0d, 0x0c, 0x0b, 0x03});
    EXPECT_EQ(cards.handType, TEXAS_FLUSH);
    // The ten completes a mixed run from ace to ten, and the same object is analysed again. A
    // flush outranks that straight, so the type must hold.
    cards.add_card(0x1a, 1);
    cards.analysis();
    EXPECT_EQ(cards.handType, TEXAS_FLUSH);
}

// Indexed by hand type, from 1 for a high card to 10 for a royal flush; the leading 0 says that no
// five cards go without a type. The sum is 2,598,960, the ways to take 5 cards from 52.
constexpr std::array<std::int64_t, 11> kFiveCardCounts{0,    1302540, 1098240, 123552, 54912, 10200,
                                                       5108, 3744,    624,     36,     4};
constexpr std::array<std::int64_t, 11> kSevenCardCounts{
    0, 23294460, 58627800, 31433400, 6461620, 6180020, 4047644, 3473184, 224848, 37260, 4324};

// Takes 0 to 51, suit by suit: card 14 has suit 14 / 13 = 1 and rank 14 % 13 + 1 = 2, which gives
// 0x12.
int byteOf(int card) {
    return (card / 13) << 4 | (card % 13 + 1);
}

TEST(TexasHoleCardsTest, EveryFiveCardHandHasItsType) {
    std::array<std::int64_t, 11> counts{};
    TexasHoleCards cards;
    for (int a = 0; a < 52; ++a)
        for (int b = a + 1; b < 52; ++b)
            for (int c = b + 1; c < 52; ++c)
                for (int d = c + 1; d < 52; ++d)
                    for (int e = d + 1; e < 52; ++e) {
                        // One object serves every hand, so the cards of the last one must go
                        // first.
                        cards.clear();
                        for (const int card : {a, b, c, d, e}) cards.add_card(byteOf(card), 1);
                        cards.analysis();
                        ++counts[static_cast<std::size_t>(cards.handType)];
                    }
    EXPECT_EQ(counts, kFiveCardCounts);
}

// 133,784,560 hands take minutes: run it by hand with --gtest_also_run_disabled_tests.
TEST(TexasHoleCardsTest, DISABLED_EverySevenCardHandHasItsType) {
    // One row for each thread, which counts the hands whose lowest card is its own. No counter is
    // shared, so no lock is needed, but the rows may be added up only after the joins.
    std::array<std::array<std::int64_t, 11>, 52> perFirst{};
    std::vector<std::thread> workers;
    for (int first = 0; first < 52; ++first) {
        workers.emplace_back([first, &counts = perFirst[static_cast<std::size_t>(first)]] {
            TexasHoleCards cards;
            int hand[7] = {first};
            for (hand[1] = first + 1; hand[1] < 52; ++hand[1])
                for (hand[2] = hand[1] + 1; hand[2] < 52; ++hand[2])
                    for (hand[3] = hand[2] + 1; hand[3] < 52; ++hand[3])
                        for (hand[4] = hand[3] + 1; hand[4] < 52; ++hand[4])
                            for (hand[5] = hand[4] + 1; hand[5] < 52; ++hand[5])
                                for (hand[6] = hand[5] + 1; hand[6] < 52; ++hand[6]) {
                                    cards.clear();
                                    for (const int card : hand) cards.add_card(byteOf(card), 1);
                                    cards.analysis();
                                    ++counts[static_cast<std::size_t>(cards.handType)];
                                }
        });
    }
    for (std::thread& worker : workers) worker.join();
    std::array<std::int64_t, 11> counts{};
    for (const auto& partial : perFirst)
        for (std::size_t type = 0; type < counts.size(); ++type) counts[type] += partial[type];
    EXPECT_EQ(counts, kSevenCardCounts);
}

}  // namespace
