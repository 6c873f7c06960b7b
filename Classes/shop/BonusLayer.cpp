/*
 * Shows the seven daily rewards and collects today's, either from a tap on its cell or once the
 * doubling video has been watched. Both ways meet in getChips, whose answer creditReward books
 * into the shared game model before showTaken changes the pop-up and starts the shower of chips.
 * The model's isGet tells whether today's reward is taken, and its admodType from which button the
 * chips fly.
 */
#include "shop/BonusLayer.h"

#include <fmt/core.h>

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "engine/core/Random.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"
#include "shop/Video.h"

namespace act = engine::act;
using engine::Label;
using engine::Node;
using engine::Vec2;

namespace {

constexpr int kDays = 7;
constexpr size_t kToastBytes = 255;
constexpr int kShowerChips = 45;
constexpr char kChipLayout[] = "LoginReward/ChipsActionNode.csb";
constexpr float kFloorY = 25;
constexpr Vec2 kLobbyChipCounter{580, 999};

// Works in thousandths: a draw of 250 gives 0.25. The cast comes before the division, which would
// otherwise drop the fraction.
float randomFraction() {
    constexpr int kSteps = 1000;
    return static_cast<float>(engine::random::between(0, kSteps)) / kSteps;
}

// The random part of the pause is drawn once, when the action is built, so an icon keeps its own
// rhythm. The jump ends at the given place, so the icon does not drift.
engine::Action wiggle(Vec2 place) {
    return act::forever(act::sequence(act::delay(1.6f + randomFraction()), act::skewTo(0.1f, 0, 10),
                                      act::skewTo(0.1f, 0, 0), act::skewTo(0.1f, 0, -10),
                                      act::skewTo(0.1f, 0, 0), act::jumpTo(0.2f, place, 20, 1)));
}

// A chip is tossed to one side, bounces, rolls out and flies to the player's balance.
engine::Action chipFlight(Vec2 start) {
    // One draw from -1 to 1 scales all sideways steps, which keeps a chip on its side. From x 300
    // with a spread of 0.5, it rolls out at 300 + 510 * 0.5 = 555.
    const float spread = 2 * randomFraction() - 1;
    const auto at = [&](float reach, float y) { return Vec2{start.x + reach * spread, y}; };
    // The random delay of up to a second spreads the shower, and the last step removes the chip,
    // so nobody has to clean up.
    return act::sequence(
        act::delay(randomFraction()),
        act::spawn(act::rotateBy(1, 360), act::bezierTo(1, start, at(70, start.y + 250), at(180, kFloorY))),
        act::spawn(act::rotateBy(0.6f, 360),
                   act::bezierTo(0.6f, at(250, start.y), at(350, 175), at(440, kFloorY))),
        act::spawn(act::rotateBy(0.3f, 180), act::moveTo(0.3f, at(510, kFloorY))),
        act::moveTo(1, kLobbyChipCounter), act::removeSelf());
}

void creditReward(const Json::Value& result) {
    const std::string chips = GameModel::moneyAutoShowAll(json::getMoney(result, "add_money"));
    PlatformHelper::showToast(
        cutToBytes(fmt::format("{} {} {}", tr("get"), chips, tr("chips")), kToastBytes));
    // The answer's "money" is the new balance and replaces the old one; "add_money" only feeds the
    // toast.
    json::update(gameModel().money, result, "money");
    // Set before the two notices below, so that whoever hears them finds the reward marked as
    // taken.
    gameModel().isGet = 1;
    engine::notify(events::kRefreshMyInfo);
    events::postRedPoint(RED_POINT_BONUS);
}

}  // namespace

// Logins beyond a week stay on the last cell: on day 12 today_ is 7.
BonusLayer::BonusLayer()
    : Popup("LoginReward/LoginRewardLayer.csb"), today_(std::min(gameModel().loginDays, kDays)) {
    observe(video::kDoubleBonusWatched, [this] { getChips(); });
    button("Button_1")->onClick([this] { close(); });
    initVideoButton();
    const std::vector<int> rewards = json::getInts(gameModel().sysConfig, "loginReward");
    // Stops at the shorter of the week and the configured list; cells without a reward keep the
    // look of the layout.
    for (int day = 1; day <= kDays && day <= std::ssize(rewards); ++day) initDay(day, rewards[day - 1]);
}

void BonusLayer::close() {
    Sound::playChickEffect();
    Popup::close();
}

void BonusLayer::initVideoButton() {
    videoButton_->setName("Button_collect");
    ::onTap(videoButton_, [] { video::start(AD_KIND_DOUBLE_BONUS, AD_POS_BONUS_DOUBLE); });
    // The button also stays off once today's reward is taken, since doubling replaces the plain
    // reward and does not add to it.
    if (!video::isOn() || gameModel().isGet != 0) {
        videoButton_->setEnabled(false);
        return;
    }
    Node* icon = videoButton_->child("Image_adicon");
    icon->run(wiggle(icon->position()));
}

void BonusLayer::initDay(int day, std::int64_t chips) {
    // With today_ at 3, days 1 and 2 are taken, day 3 waits unless isGet is 1, and days 4 to 7 are
    // neither: disabled, but without the taken mark.
    const bool taken = day < today_ || (day == today_ && gameModel().isGet == 1);
    const bool waiting = day == today_ && !taken;
    auto* cell = button(fmt::format("FileNode_{}/Button_1", day));
    cell->setEnabled(waiting);
    cell->child("Image_disabled")->setVisible(taken);
    cell->child<Label>("Text_day")
        ->setString(fmt::format("{} {}{}", tr("day_up"), day, gameModel().loginDays > kDays ? "+" : ""));
    cell->child<Label>("Text_1")->setString(GameModel::moneyAutoShowAll(chips));
    // The video button names the doubled sum: 500 chips today read as 1000.
    if (day == today_) videoButton_->child<Label>("Text_1")->setString(GameModel::moneyShowAll(2 * chips));
    if (!waiting) return;

    todayButton_ = cell;
    cell->run(act::forever(act::sequence(act::scaleTo(0.6f, 1.1f), act::scaleTo(0.6f, 1))));
    ::onTap(cell, [this] {
        // Must be set before the request, because onChipsActions reads it to choose where the
        // chips start.
        gameModel().admodType = AD_KIND_CHIPS;
        getChips();
    });
}

void BonusLayer::getChips() {
    // The video's notice can come when no reward is waiting. Returning here also keeps showTaken
    // from using a null button.
    if (!todayButton_) return;
    api::post("LoginReward", video::withProof(json::object({{"login_days", today_}})),
              {.owner = this, .apply = creditReward}, [this](const Json::Value&) { showTaken(); });
}

void BonusLayer::showTaken() {
    // The pulse has to stop before the scale is reset, or it would go on changing it.
    todayButton_->stopAllActions();
    todayButton_->setScale(1);
    todayButton_->setEnabled(false);
    todayButton_->child("Image_disabled")->setVisible(true);
    onChipsActions();
    videoButton_->setEnabled(false);
    videoButton_->child("Image_adicon")->stopAllActions();
}

void BonusLayer::onChipsActions() {
    const bool doubled = gameModel().admodType == AD_KIND_DOUBLE_BONUS;
    // The cell's button lies inside its FileNode, so the parent's position is the one that fits
    // the chips, which are added to the root.
    const Vec2 start = doubled ? videoButton_->position() : todayButton_->parent()->position();
    const engine::Action spin = act::forever(engine::loadTimeline(kChipLayout));
    for (int count = 0; count < kShowerChips; ++count) {
        Node* chip = root()->addChild(engine::loadLayout(kChipLayout));
        chip->setAnchor({0.5f, 0.5f});
        chip->setScale(1.2f);
        chip->setPosition(start);
        chip->run(spin);
        chip->run(chipFlight(start));
    }
    Sound::playEffect("Sound/chipsaction.mp3");
}
