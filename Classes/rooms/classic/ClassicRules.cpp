/*
 * Holds the fixed table of classic variants and finds a game's row in it by id. The rows live as
 * long as the program, so callers may keep the reference they get.
 */
#include "rooms/classic/ClassicRules.h"

#include "app/GameTypes.h"
#include "rooms/common/Card.h"

namespace {

// The regular game must stay first, as unknown ids fall back to that row. Rows that end early
// leave the rule picture and texts null, which the rooms and popups take as no special rule.
constexpr Variant kVariants[] = {
    {GAME_REGULAR, Wild::None, false, "regular", "regular", nullptr},
    {GAME_JOKER,
     Wild::FirstCard,
     false,
     "joker",
     "joker",
     "ClassicGame/Game/joker_bg.jpg",
     "ClassicGame/HelpLayer/neirong_joker.png",
     {"play_with_two_cards_joker", "highest_hand_wins"}},
    {GAME_MUFLIS,
     Wild::None,
     false,
     "muflis",
     "muflis",
     "ClassicGame/Game/muflis_bg.jpg",
     "ClassicGame/HelpLayer/neirong_muflis.png",
     {"muflis_hand_rules_reversed_desc1", "muflis_card_lowest_wins"}},
    {GAME_HUKAM,
     Wild::HukamFace,
     false,
     "hukam",
     "hukam",
     "ClassicGame/Game/hukam_bg.jpg",
     "ClassicGame/HelpLayer/neirong_hukam.png",
     {"one_hukam_card_center", "any_card_hukam_message_joker"}},
    {GAME_AK47,
     Wild::Ak47,
     false,
     "AK47",
     "AK47",
     "ClassicGame/Game/ak47_bg.jpg",
     "ClassicGame/HelpLayer/neirong_ak47.png",
     {"ak47_rules", "highest_hand_wins"}},
    {GAME_PRIVATE_REGULAR, Wild::None, true, "regular", "private_class", "ClassicGame/Game/private_bg.jpg"},
    {GAME_PRIVATE_JOKER, Wild::FirstCard, true, "joker", "private_joker", "ClassicGame/Game/private_bg.jpg"},
};

}  // namespace

const Variant& Variant::of(int gameId) {
    for (const Variant& variant : kVariants) {
        if (variant.gameId == gameId) return variant;
    }
    return kVariants[0];
}

// With a hukamFace of 9 any nine is wild, whatever its suit. At the joker tables this returns
// false, since there the card's place in the hand decides and not its face.
bool Variant::isWildCard(int cardByte, int hukamFace) const {
    const int face = Card(cardByte).face;
    if (wild == Wild::HukamFace) return face == hukamFace;
    return wild == Wild::Ak47 && (face == Card::kAce || face == Card::kKing || face == 4 || face == 7);
}
