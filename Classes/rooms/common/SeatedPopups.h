#pragma once

#include "rooms/common/RoomPopup.h"

// The menu of a table where the player takes a seat: the common entries, switching table and standing
// up, which is offered only to a player who sits at the moment the menu opens.
class SeatedRoomMenu : public RoomMenu {
protected:
    explicit SeatedRoomMenu(std::function<void()> openRules);
};

// Tells a player that his chips are too few for a seat here, and offers another table. Each call
// opens one more; while one is open it takes every touch, and the back key closes it.
class TexasChipsLessLayer : public Popup {
public:
    TexasChipsLessLayer();
    static TexasChipsLessLayer* startTexasChipsLess() { return openOnScene<TexasChipsLessLayer>(0); }

    // Called with 1 when the player chooses to switch table, and never when he closes the dialog.
    void setFunction(std::function<void(int)> callback) { callback_ = std::move(callback); }

private:
    std::function<void(int)> callback_;
};
