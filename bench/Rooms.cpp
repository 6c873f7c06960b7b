#include "Bench.h"

namespace {

constexpr int kVariantGroup = 101;
constexpr int kHukamVenue = 6;
constexpr int kAndarBaharVenue = 8;
constexpr int kRedBlackVenue = 4;

}  // namespace

const std::vector<Room>& rooms() {
    static const std::vector<Room> all = {
        {.name = "classic",
         .venues = {kVariantGroup, kHukamVenue},
         .roundOver = "Image_win_effect",
         .popups = {{"Image_content", "Button_close"}, {"Text_value_1", "Button_ok"}}},
        {.name = "andarbahar", .venues = {kAndarBaharVenue}, .roundOver = "Image_win_effect"},
        {.name = "redblack",
         .venues = {kRedBlackVenue},
         .roundOver = "Text_mySelf_money",
         .popups = {{"Text_rules", "Button_back"}}},
    };
    return all;
}
