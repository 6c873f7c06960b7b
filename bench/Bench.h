#pragma once

#include <string_view>
#include <vector>

#include "support/PracticeApp.h"

// A room as the benchmark plays it.
struct Room {
    // A pop-up that the room may open, known by a node of its own, and the button that closes it.
    struct Popup {
        std::string_view sign;
        std::string_view close;
    };

    std::string_view name;
    // The tiles that lead from the lobby to the table, in order.
    std::vector<int> venues;
    // Shown once a round is settled.
    std::string_view roundOver;
    // Shown once the table has come from the server.
    std::string_view table = "Image_frame";
    std::vector<Popup> popups;
};

// Every room, in the order they are played.
const std::vector<Room>& rooms();

// Milliseconds.
using Millis = double;
Millis median(std::vector<Millis> values);
Millis percentile(std::vector<Millis> values, double fraction);

// The game against the practice server with its frames timed, each from the start of its step until it
// has been drawn to the end.
class Bench : public PracticeApp {
public:
    Bench();

    // Frames follow the real clock rather than coming as fast as they can.
    void setPaced(bool paced);
    // Draws every nth frame only; 0 draws none.
    void setDrawing(int everyNth);

    // The frames since the last call, scene changes apart.
    std::vector<Millis> takeFrames();
    // The frames in which the scene changed.
    const std::vector<Millis>& sceneChanges() const { return sceneChanges_; }

    // From the lobby to the table; gives the time from the tap on the game until the table was drawn.
    Millis enter(const Room& room);
    // Until a round is settled, closing what the room opens meanwhile.
    void playRound(const Room& room);
    // From the table back to the lobby, at rest.
    void leave(const Room& room);
    // Closes what the lobby has opened by itself.
    void settleLobby();

private:
    void beforeFrame();
    void afterFrame();

    bool paced_ = false;
    int drawEvery_ = 1;
    long frameCount_ = 0;
    double deadline_ = 0;
    double frameStart_ = 0;
    const void* sceneBefore_ = nullptr;
    std::vector<Millis> frames_;
    std::vector<Millis> sceneChanges_;
};

// What the process holds now, and the most it ever held.
double residentMb();
double peakResidentMb();
// The steady clock, in milliseconds.
double nowMs();
