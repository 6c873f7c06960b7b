/*
 * Fills the limits box and the rules pages with translated texts, and gives the room menu a
 * callback that opens the rules.
 */
#include "rooms/andarbahar/AbarPopups.h"

#include <fmt/core.h>

#include "app/MultiLanguage.h"

using namespace engine;

namespace {

constexpr int kRulePages = 3;

}  // namespace

AbInfolayer::AbInfolayer(const Limits& limits) {
    fill("andar_bahar_title", {{"andar_bahar_min_bet", limits.minimumBet},
                               {"andar_bahar_max_bet", limits.maximumBet},
                               {"andar_bahar_max_payout", limits.maximumPayout}});
    label("Text_note")->setString(tr("andar_bahar_note"));
    label("Text_note")->setVisible(true);
}

// Only the first pages are filled; a layout may hold more.
AbHelplayer::AbHelplayer() : RulesPages("ClassicGame/HelpLayer/helpAbarLayer.csb") {
    const auto& items = widget<ListView>("ListView_right")->children();
    // Names count from 1, so item 0 takes Text_1 and andar_bahar_help_1. A list with fewer than
    // three pages ends the loop early.
    for (int page = 0; page < kRulePages && page < std::ssize(items); ++page) {
        items[page]
            ->child<Label>(fmt::format("Text_{}", page + 1))
            ->setString(tr(fmt::format("andar_bahar_help_{}", page + 1)));
    }
}

AbBacklayer::AbBacklayer() : SeatedRoomMenu([] { AbHelplayer::startRoomHelplayer(); }) {}
