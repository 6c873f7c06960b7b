/*
 * Shows the sum won or lost at the table, taken from the shared game model, and offers a video for
 * chips.
 */
#include "shop/GameWinLayer.h"

#include <limits>

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "shop/Video.h"

namespace {

constexpr int kZOrder = 111;

std::string resultLine(std::int64_t result) {
    // The lowest number has no absolute value.
    const std::int64_t amount = std::abs(std::max(result, -std::numeric_limits<std::int64_t>::max()));
    // The sign picks the sentence and the number goes in without it: -1500 gives the loss message
    // with 1500.
    return formatText(tr(result > 0 ? "summary_won_message" : "summary_loss_message"),
                      GameModel::moneyAutoShowAll(amount));
}

}  // namespace

GameWinLayer::GameWinLayer() : Popup("GameHall/WinTipLayer.csb", {.closesOnBackKey = false}) {
    // Reading also sets the sum to zero, so the next pop-up does not repeat it. Zero leaves the
    // layout's text.
    if (const std::int64_t result = std::exchange(gameModel().singleSummary, 0)) {
        label("Text_value")->setString(resultLine(result));
    }
    closeOnTap();
    onTap("Button_watch", [this] {
        video::startForChips(AD_POS_GAME_WIN);
        close();
    });
}

GameWinLayer* GameWinLayer::startGameWinLayer(engine::Node* parent) {
    return parent->addChild(create(), kZOrder);
}
