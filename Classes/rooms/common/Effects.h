#pragma once

#include <cstdint>

#include "engine/Engine.h"

// The passing sights and sounds of a table. Each cleans up after itself.
namespace fx {

// Only while the player allows it.
void vibrate(float seconds = 0.2f);

// Shows the node and turns it without end.
void spin(engine::Node* node, float secondsPerTurn);
void stopSpinning(engine::Node* node);

// The cover ("Panel_bg" with "Image_loading") that a button wears while its request is out.
void setBusy(engine::Node* button, bool busy);

// The hand-strength meter walks to a level one step at a time.
void stepMeter(engine::Slider* meter, int level);
void resetMeter(engine::Slider* meter);

// A chip with an amount beside it, for the caller to send on its way.
engine::Sprite* addBetChip(engine::Node* parent, engine::Vec2 position, std::int64_t amount);

// The chip of a tip flies to the dealer.
struct TipLook {
    std::string_view picture = "ClassicGame/Game/tipchip_bg.png";
    float wait = 0.35f;
    float linger = 0.75f;
};
void flyTip(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount, const TipLook& look);

// A gift flies, plays its animation where it lands and then calls `onGiftArrived`. An unknown gift
// shows nothing.
struct GiftFlight {
    int gift = 0;
    engine::Vec2 from;
    // Asked at each step, since the one it is for may be drawn elsewhere by the time it lands.
    std::function<engine::Vec2()> to;
    float scale = 1;
};
void flyGift(engine::Node* parent, GiftFlight flight, std::function<void()> onGiftArrived);
std::string giftPicture(int gift);

// A copy of the hidden model shows the gain and drifts away.
void showExpNote(engine::Node* model, int gain);
// `pictures` is the stem of the two glow pictures.
void glowPiggy(engine::Node* piggyButton, int amount, std::string_view pictures);
void raiseText(engine::Node* parent, engine::Vec2 seatPoint, std::string_view text);

}  // namespace fx
