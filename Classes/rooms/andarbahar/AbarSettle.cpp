/*
 * Plays out the end of an Andar Bahar round from the stored result and books it for the player.
 * delayToShowEndView names the winning side, then schedules the chips in up to three groups: the
 * player's own wins, the other winners, and the lost bets. The delayed steps hold sitters, not
 * views, and look the view up again when they run, because players may leave or the table may turn
 * in between. Counts and the player's own booking don't wait for the chips; they are done in the
 * same call.
 */
#include "Utils/Saturating.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "rooms/andarbahar/AbarRoom.h"

using namespace engine;

namespace {

constexpr float kFirstFlight = 0.5f;
// A winning chip reaches its seat after 0.8 + 0.3 + 0.5 + 0.8 = 2.4 s, so the next group starts
// just after it lands. Change this together with the steps in showWonState.
constexpr float kWinnersTime = 2.5f;
constexpr int kWinnerTipSeconds = 3;
constexpr float kChipFontSize = 42;

// One player's bets and wins by side. A win leaves the stake out, which is why showWonState adds
// the bet before the chip goes to the seat.
struct Stakes {
    std::int64_t baharBet;
    std::int64_t andarBet;
    std::int64_t baharWin;
    std::int64_t andarWin;

    explicit Stakes(const Json::Value& player)
        : baharBet(json::getMoney(player, "bahar_bet")),
          andarBet(json::getMoney(player, "andar_bet")),
          baharWin(json::getMoney(player, "bahar_win_bet")),
          andarWin(json::getMoney(player, "andar_win_bet")) {}
};

// The result names Bahar as it names a side; any other value, a boolean among them, is Andar's win.
bool isBaharWin(const Json::Value& result) {
    return json::findSeat(result, "card_type") == ABAR_SIDE_BAHAR;
}

Sprite* addSideChip(Node* parent, int side, Vec2 position, std::int64_t amount) {
    auto* chip = parent->addChild(make<Sprite>(side == ABAR_SIDE_BAHAR ? "ClassicGame/Game/bahar_bet_bg.png"
                                                                       : "ClassicGame/Game/andar_bet_bg.png"),
                                  10);
    chip->setPosition(position);
    auto* label = chip->addChild(
        make<Label>(GameModel::moneyAutoShowAll(amount), TextStyle{.size = kChipFontSize, .color = kWhite}),
        1);
    // showWonState finds the label by this name when it changes the amount on the way.
    label->setName("Text_amount");
    label->setPosition(chip->size().center() + Vec2{15, 0});
    return chip;
}

}  // namespace

void AbarRoom::delayToShowEndView() {
    // Needs an ended table with its result still stored; resetDataAndView takes both away, and
    // then nothing is shown or booked.
    if (tableState_ != TABLE_ENDED || gameEndData_.empty()) return;
    const Json::Value result = gameEndData_;
    const bool baharWon = isBaharWin(result);
    tip_.show(tr(baharWon ? "andar_bahar_bahar_win" : "andar_bahar_andar_win"), kWinnerTipSeconds);

    float delay = kFirstFlight;
    // Schedules the wins of one group and moves the shared delay on. It runs twice within this
    // call, so holding delay by reference is fine, while the delayed steps must copy what they
    // use.
    const auto payWinners = [&](bool own) {
        bool paid = false;
        for (Message player : json::getArray(result, "players")) {
            const auto winner = stillSeated(endSitters_, seatOf(player));
            // Players who left since the round ended get no chips, and the flag splits the
            // player's own record from the others.
            if (!winner || isMine(player) != own) continue;
            const Stakes stakes(player);
            const auto money = json::findMoney(player, "money");
            for (const auto& [side, win, bet] :
                 {std::tuple{ABAR_SIDE_BAHAR, stakes.baharWin, stakes.baharBet},
                  std::tuple{ABAR_SIDE_ANDAR, stakes.andarWin, stakes.andarBet}}) {
                // The sides are checked apart, so a player who won on both gets two chips at the
                // same moment.
                if (win < 1) continue;
                after(delay, [=, this, winner = *winner, side = side, win = win, bet = bet] {
                    showWonState(winner, win, bet, money, side);
                });
                paid = true;
            }
        }
        // A group without wins takes no time. With own and other winners the groups start at 0.5 s
        // and 3.0 s and the losses at 5.5 s; with no winner at all the losses start at 0.5 s.
        if (!paid) return;
        after(delay, [] { Sound::playEffect("Sound/winner.mp3"); });
        delay += kWinnersTime;
    };
    payWinners(true);
    payWinners(false);

    bool lost = false;
    for (Message player : json::getArray(result, "players")) {
        const auto loser = stillSeated(endSitters_, seatOf(player));
        if (!loser) continue;
        const Stakes stakes(player);
        for (const auto& [side, win, bet] : {std::tuple{ABAR_SIDE_BAHAR, stakes.baharWin, stakes.baharBet},
                                             std::tuple{ABAR_SIDE_ANDAR, stakes.andarWin, stakes.andarBet}}) {
            // A lost side has a bet and a win of exactly 0. A player can therefore be in both the
            // winning and the losing group, once for each side.
            if (win != 0 || bet < 1) continue;
            after(delay,
                  [=, this, loser = *loser, side = side, bet = bet] { showLoseState(loser, bet, side); });
            lost = true;
        }
    }
    // One sound serves all the lost chips, since they leave together.
    if (lost) after(delay, [] { Sound::playEffect("Sound/chips_jiggle.mp3"); });

    for (Message player : json::getArray(result, "players")) {
        if (const auto view = whereIs(endSitters_, seatOf(player))) seat(*view).takeCounts(player);
        // Own tasks and experience are booked even when the player has left the seat, as this does
        // not depend on a view.
        if (isMine(player)) bookOwnRound(player);
    }
}

// The net counts the winning side's own stake back in, as the table reports it.
void AbarRoom::bookOwnRound(Message player) {
    auto& model = gameModel();
    takeOwnCounts(player);
    const Stakes stakes(player);
    const std::int64_t bahar = saturatingAdd(stakes.baharBet, stakes.baharWin);
    const std::int64_t andar = saturatingAdd(stakes.andarBet, stakes.andarWin);
    const bool baharWon = isBaharWin(gameEndData_);
    // With bets of 100 on Bahar and 50 on Andar and a Bahar win of 90, this gives (100 + 90) - (50
    // + 0) = 140.
    const std::int64_t net = baharWon ? saturatingSub(bahar, andar) : saturatingSub(andar, bahar);
    if (net >= 1) {
        model.onTaskStatis(TASK_WIN_ROUND, 1);
        model.onTaskStatis(TASK_WIN_CHIPS, net);
    }
    // A net of 0 gets the experience of a loss. The played round below counts whatever the net is.
    showExpAdd(net >= 1 ? winExp_ : loseExp_, json::findInt(player, "exp"));
    model.onTaskStatis(TASK_PLAY_ROUND, 1);
    updatePiggy(json::findInt(player, "piggy_money"));
}

// The chip flies from the tip button to the bet label of its side, takes the stake in, and goes on
// to the seat. The balance changes only at the end of that flight, and stays as it is if the
// result gave no money.
void AbarRoom::showWonState(const Sitter& winner, std::int64_t win, std::int64_t bet,
                            std::optional<std::int64_t> money, int side) {
    const auto view = whereIs(winner);
    if (!view) return;
    for (const char* name : {"Image_win_effect", "Image_effect"}) {
        Node* glow = seat(*view).part(name);
        fx::spin(glow, 1.5f);
        // The glow runs 3 s, slightly longer than the chip's 2.9 s in all.
        glow->after(3, [glow] { fx::stopSpinning(glow); });
    }
    Sprite* chip = addSideChip(panelTip_, side, tipButton_->position(), win);
    Sound::playEffect("Sound/chips_jiggle.mp3");
    // A chip whose player has gone by the time it lands goes with him.
    const auto landed = [=, this](std::function<void(int view)> step) {
        return act::call([=, this] {
            if (const auto now = whereIs(winner)) return step(*now);
            chip->removeFromParent();
        });
    };
    chip->run(act::sequence(
        act::moveTo(0.8f, following(winner, [this, side](int at) { return getSideBetPt(at, side); })),
        act::delay(0.3f), landed([=, this](int now) {
            betLabel(now, side)->child<Label>("Text_bet")->setString("");
            chip->child<Label>("Text_amount")
                ->setString(GameModel::moneyAutoShowAll(saturatingAdd(win, bet)));
        }),
        act::delay(0.5f), act::moveTo(0.8f, following(winner)), act::delay(0.5f),
        landed([=, this](int now) { updateSeatMoney(now, money); }), act::removeSelf()));
}

// The reverse flight: the bet leaves its side for the tip button and vanishes there after 1.2 s in
// all. The label is cleared at once because the chip now carries the amount. No balance is touched
// here.
void AbarRoom::showLoseState(const Sitter& loser, std::int64_t bet, int side) {
    const auto view = whereIs(loser);
    if (!view) return;
    seat(*view).part("Image_win_effect")->setVisible(false);
    Sprite* chip = addSideChip(panelTip_, side, getSideBetPt(*view, side), bet);
    betLabel(*view, side)->child<Label>("Text_bet")->setString("");
    chip->run(act::sequence(act::delay(0.2f), act::moveTo(0.5f, tipButton_->position()), act::delay(0.5f),
                            act::removeSelf()));
}
