/*
 * Tracks mission progress and game counts on the client and shows the cards and rising texts for
 * rewards. Counters grow through a saturating addition, so they stop at the limits of int. Cards
 * share one animation and remove themselves when it ends. The level-up card also asks the server
 * for the reward, whose answer updates the balance and refreshes the room.
 */
#include <algorithm>
#include <limits>

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "engine/layout/Layout.h"
#include "engine/widgets/Label.h"
#include "net/Api.h"

namespace act = engine::act;
using engine::Label;
using engine::Node;

namespace {

constexpr float kCardFlipTime = 0.3f;
constexpr float kMoneyCardStay = 2.3f;
constexpr float kLevelCardStay = 2.5f;

constexpr engine::TextStyle kRisingStyle{.size = 60, .color = {253, 240, 142}, .outline = 3};
constexpr float kRisingStartY = 180;
constexpr float kRisingStageTime = 1.5f;

// The sum is formed in 64 bits and then clamped, so 2,147,483,647 plus 1 stays 2,147,483,647. The
// step itself must leave room for the 64-bit addition.
int saturatingAdd(int value, std::int64_t step) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + step, Limits::min(), Limits::max()));
}

// The card pops up in the middle of the parent, stays and folds away.
Node* showCard(std::string_view layout, Node* parent, float stay) {
    Node* card = parent->addChild(engine::loadLayout(layout));
    card->setAnchor({0.5f, 0.5f});
    card->setPosition(parent->size().center());
    card->setScale(0);
    // The last step removes the card from its parent, so callers need not clean up. A money card
    // lasts 0.3 + 2.3 + 0.3 = 2.9 seconds, a level card 3.1.
    card->run(act::sequence(act::scaleTo(kCardFlipTime, 1), act::delay(stay),
                            act::scaleTo(kCardFlipTime, 1, 0), act::removeSelf()));
    Sound::playEffect("Sound/sound_chengjiu.mp3");
    return card;
}

void setText(Node* card, std::string_view name, std::string_view text) {
    card->descendant<Label>(name)->setString(text);
}

const char* risingPattern(int type) {
    switch (type) {
        case REWARD_DIAMONDS: return "Diamonds +%s";
        case REWARD_FLOP: return "Flop +%s";
        default: return "Chips +%s";
    }
}

}  // namespace

// Only a mission known to be open, with its progress and target, counts: the next list brings the rest.
bool GameModel::onTaskStatis(int type, std::int64_t amount) {
    if (!achConf.isArray()) return false;
    bool reached = false;
    for (Json::Value& mission : achConf) {
        const auto progress = json::findInt(mission, "cur_num");
        const auto target = json::findInt(mission, "num");
        // The mission's venue number is turned into a game id: a "vid" of 2 gives 1101, which is
        // GAME_REGULAR.
        const bool counts = std::int64_t{json::getInt(mission, "vid")} + TASK_VID_BASE == gameId &&
                            json::getInt(mission, "type") == type;
        // A missing or unreadable "is_get" also differs from 0, so such a mission is skipped like
        // one already collected.
        if (!counts || json::findInt(mission, "is_get") != 0 || !progress || !target || *progress >= *target)
            continue;

        // The amount is capped at the target before adding, which keeps the 64-bit sum small. With
        // progress 3, target 10 and amount 50, 10 is added and 13 is stored, which counts as
        // reached.
        const int updated = saturatingAdd(
            *progress, std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), *target));
        // The entry is a reference into achConf, so the progress survives for the next call.
        mission["cur_num"] = updated;
        reached = reached || updated >= *target;
    }
    return reached;
}

int GameModel::onIncrTotalboard() {
    return totalBoard = saturatingAdd(totalBoard, 1);
}

int GameModel::onIncrTotalwin() {
    return totalWin = saturatingAdd(totalWin, 1);
}

void GameModel::showMoneyAdd(std::int64_t amount, Node* parent, int type) {
    // Nothing is shown or played without a parent or for an amount of 0 or less.
    if (!parent || amount <= 0) return;
    const bool diamonds = type == REWARD_DIAMONDS;
    Node* card = showCard("Common/ShowMoneyNode.csb", parent, kMoneyCardStay);
    setText(card, "Text_addmoney",
            formatText(tr(diamonds ? "get_amount_diamonds" : "get_amount_chips"), moneyAutoShowAll(amount)));
    setText(card, "Text_congs", tr("congratulations"));
    setText(card, "Text_addtype", tr("instant_bonus_granted"));
    card->descendant(diamonds ? "Image_diamonds" : "Image_chips")->setVisible(true);
}

// Showing the card also claims the reward through getLevelReward, so it should run once per level
// gained.
void GameModel::showLevelup(int level, Node* parent) {
    if (!parent || level < 1) return;
    Node* card = showCard("Common/ShowLevelupNode.csb", parent, kLevelCardStay);
    setText(card, "AtlasLabel_lv", std::to_string(level));
    setText(card, "Text_reward", moneyAutoShowAll(getNextLvReward(level)));
    setText(card, "Text_reward_tips", tr("congrats_level_up"));
    setText(card, "Text_next_tips",
            formatText("Only %d EXP for next level-up and get", std::int64_t{getLvExp(level)} - exp + 1));
    // The saturating step keeps the highest int from overflowing, and getNextLvReward caps the
    // level in any case.
    setText(card, "Text_next_reward", moneyAutoShowAll(getNextLvReward(saturatingAdd(level, 1))));
    getLevelReward();
}

void GameModel::getLevelReward() {
    api::post("GetExpReward", {}, {.result = api::Result::Any},
              [this](const Json::Value& result) { onLevelRewardResponse(result); });
}

// A result that names no reward pays nothing, and that is all the player needs to know of it.
void GameModel::onLevelRewardResponse(const Json::Value& result) {
    if (money <= 0 || json::getInt(result, "reward") <= 0) return;
    // The server sends the new balance itself; "reward" serves just as the test above and is not
    // added.
    json::update(money, result, "cur_money");
    json::update(expReward, result, "exp_reward");
    engine::notify(events::kRefreshInfoRoom, "1");
}

void GameModel::showSomeAdd(std::int64_t amount, Node* parent, int type) {
    if (!parent) return;
    // The 1 leaves out the rupee sign, as the pattern brings its own wording: 300,000 chips read
    // "Chips +3 L".
    const std::string text = formatText(risingPattern(type), moneyAutoShowAll(amount, 1));
    Label* label = parent->addChild(engine::make<Label>(text, kRisingStyle), 1);
    label->setPosition({parent->size().width / 2, kRisingStartY});
    // The text climbs 250 in 1.5 seconds, then 90 more while it fades, ending at a height of 520
    // after 3 seconds and removing itself.
    label->run(
        act::sequence(act::moveBy(kRisingStageTime, {0, 250}),
                      act::spawn(act::moveBy(kRisingStageTime, {0, 90}), act::fadeOut(kRisingStageTime)),
                      act::removeSelf()));
    Sound::playEffect("Sound/sound_huodejinbi.mp3");
}
