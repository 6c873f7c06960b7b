#pragma once

#include "ui/Popup.h"

// Tells a player who is back in the lobby what the table won or cost, once, and offers a video.
class GameWinLayer : public Popup {
public:
    GameWinLayer();

    static GameWinLayer* create() { return engine::make<GameWinLayer>(); }
    static GameWinLayer* startGameWinLayer(engine::Node* parent);
};
