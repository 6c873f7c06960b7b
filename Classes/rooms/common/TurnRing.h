#pragma once

#include "engine/widgets/Sprite.h"

// The ring around a seat that drains over one turn, from green through yellow to red.
class TurnRing {
public:
    // Puts the ring into the holder, which shows only while it runs.
    TurnRing(engine::Node* holder, std::string_view picture);

    // On the player's own turn each change of colour also sounds and vibrates.
    void start(int seconds, bool ownTurn);
    void stop();

private:
    void updateProgressTimer();
    void colorProgressTimer();
    void alarm(engine::Color color, const char* sound, float vibration);

    engine::Node* holder_;
    engine::RadialProgress* turnTimer_;
    int seconds_ = 0;
    int turnTimerTicks_ = 0;
    bool ownTurn_ = false;
};
