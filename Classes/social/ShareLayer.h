#pragma once

#include "ui/Popup.h"

// Hands the game's link to a messenger or the social network. The lobby claims the reward.
class ShareLayer : public Popup {
public:
    ShareLayer();

    static ShareLayer* create() { return engine::make<ShareLayer>(); }
    static ShareLayer* startShare() { return openOnScene<ShareLayer>(0); }

private:
    void share(const std::string& command);
};
