/*
 * Lists the rooms that the benchmark visits, each with the tiles to tap and the node names by
 * which Bench recognises the end of a round and the pop-ups on the way. The rooms here name no
 * table node and so use the default in Room.
 */
#include "Bench.h"
#include "practice/Config.h"

namespace {

// The lobby's tile that opens the list of classic variants.
constexpr int kVariantGroup = 101;

}  // namespace

const std::vector<Room>& rooms() {
    // Built on the first call and then shared, so a reference to a room stays valid between calls.
    static const std::vector<Room> all = {
        {.name = "classic",
         .venues = {kVariantGroup, practice::kHukam},
         .roundOver = "Image_win_effect",
         .popups = {{"Image_content", "Button_close"}, {"Text_value_1", "Button_ok"}}},
        {.name = "andarbahar", .venues = {practice::kAndarBahar}, .roundOver = "Image_win_effect"},
        {.name = "redblack",
         .venues = {practice::kRedBlack},
         .roundOver = "Text_mySelf_money",
         .popups = {{"Text_rules", "Button_back"}}},
        {.name = "holdem", .venues = {practice::kTexas}, .roundOver = "Image_win_effect"},
    };
    return all;
}
