#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/AppDelegate.h"
#include "app/GameTypes.h"
#include "engine/services/HttpClient.h"
#include "practice/Server.h"
#include "practice/World.h"
#include "support/Stage.h"

// The whole game, just started for the first time, against a practice server over real sockets. Both
// share the stepped clock, and all traffic is carried between frames, so a run repeats exactly. The Java
// part is the BridgeRecorder.
class PracticeApp : public Stage {
public:
    explicit PracticeApp(std::uint32_t seed = 1);
    ~PracticeApp();

    // Answers the question of the first start.
    void chooseLanguage(LanguageId language);
    // From the login scene, in English unless a language was chosen, to the lobby. The first time it
    // accepts the privacy terms, and the lobby is then at rest; later ones open the daily bonus.
    void signInAsGuest();

    // Steps until the node is shown, and one second more for it to settle. Reports it as missing when
    // it does not come.
    void waitFor(std::string_view path);
    // Scrolls to a tile of the lobby or of the variant list, and taps it.
    void tapVenue(int vid);

    // The server's side, to arrange and inspect.
    practice::World& world() { return server_.world(); }
    practice::Account& account();

    // Faults of the network, from the next request on. While the API is down nothing listens at its
    // address; while it stalls, a request is taken and never answered, and gives up after a second.
    enum class ApiFault { None, Down, Stalls };
    void breakApi(ApiFault fault) { apiFault_ = fault; }
    // Keeps the requests from the server, frame after frame, until they are let go under the fault then
    // in force.
    void holdRequests(bool held) { held_ = held; }
    // Cuts the connections to a game's server; the game may connect again. Tells how many.
    int dropConnections(int vid) { return server_.dropConnections(vid); }

private:
    struct DeadEnds;

    void carryRequests();
    void carryMessages();

    practice::Server server_;
    AppDelegate delegate_;
    engine::http::Transport network_;
    std::vector<engine::http::Transfer> requests_;
    std::unique_ptr<DeadEnds> deadEnds_;
    ApiFault apiFault_ = ApiFault::None;
    bool held_ = false;
};
