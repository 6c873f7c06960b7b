#pragma once

#include <string>
#include <string_view>

#include "support/PracticeApp.h"

// One player's walk through every screen.
class Tour : public PracticeApp {
public:
    // Saves no pictures when the folder is empty.
    Tour(LanguageId language, std::string shotFolder);

    LanguageId language() const { return language_; }
    int screensSeen() const { return screensSeen_; }

    // Waits for the screen that the node is a sign of, and saves its picture as <number>-<name>.png.
    void look(std::string_view name, std::string_view sign);
    // Taps the button, and waits until the node is gone.
    void close(std::string_view button, std::string_view sign);

private:
    LanguageId language_;
    std::string shotFolder_;
    int screensSeen_ = 0;
};

// The areas, in the order of main.cpp. The first ends in the lobby with nothing open, where each of the
// others begins and ends.
void tourLogin(Tour& tour);
void tourLobby(Tour& tour);
void tourSocial(Tour& tour);
void tourShop(Tour& tour);
void tourClassicRoom(Tour& tour);
void tourAndarBaharRoom(Tour& tour);
void tourRedBlackRoom(Tour& tour);
void tourTexasRoom(Tour& tour);
// Back from a table, the lobby tells what it won or cost.
void tourGameResult(Tour& tour);
