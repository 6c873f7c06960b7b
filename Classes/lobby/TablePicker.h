#pragma once

#include <json/forwards.h>

#include "ui/Screen.h"

// The venues of the game list that stand for a group of games.
enum VenueGroup { VENUE_VARIANTS = 101, VENUE_PRIVATE = 103 };

// A screen from which the player goes to a table: the lobby, the variant list and the private tables.
class TablePicker : public Screen {
protected:
    using Screen::Screen;

    // The first entry of the game list with that id, or null.
    static const Json::Value* findVenue(int vid);
    static bool isListed(const Json::Value& venue);

    // The picture of a title in the player's language.
    static std::string titlePicture(std::string_view stem);
    // The server names the tiles' pictures; one that the app lacks stays blank.
    static std::string known(std::string picture);
    static void addTitle(engine::Node* tile, const Json::Value& venue, float y);
    static void playOpenSound();

    // Whether the venue is open and the player can afford it; if not, the player is told why, and one
    // who is short of chips is offered a video or the shop.
    bool admits(int vid);
    // Makes the venue's game the chosen one, whether or not it admits the player.
    bool chooseVenue(int vid);
    // What the shop and the not-enough-chips offer report: 1 the shop was closed, 2 the shop is wanted.
    void onFunctionCallback(int code);
    // Leaves for the chosen game's table, in one of the ways of RoomEnterMode.
    static void enterTable(int mode);
};
