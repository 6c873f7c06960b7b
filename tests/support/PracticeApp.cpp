/*
 * Runs the game and its server in lockstep with the frames. The constructor replaces the HTTP
 * transport with one that only queues; before each frame the queue is sent through the previous
 * transport, the server's time advances, and messages are pumped until nothing is left to carry.
 * The fault and the hold are read when the queue is carried, not when the game makes a request.
 */
#include "support/PracticeApp.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <stdexcept>
#include <utility>

#include "app/GameModel.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "lobby/PrivacyLayer.h"
#include "support/RealTime.h"

namespace http = engine::http;

// Two loopback ports of the kind a broken server leaves: one where nothing listens, and one whose
// connections the system takes but nobody reads.
struct PracticeApp::DeadEnds {
    DeadEnds() : closed(open(false)), deaf(open(true)) {}
    ~DeadEnds() {
        ::close(closed.socket);
        ::close(deaf.socket);
    }

    struct Port {
        int socket;
        int number;
    };

    // The socket stays open in both cases, which reserves the number. Bound without listening, it
    // refuses connections; listening without an accept, it lets the kernel complete handshakes
    // that nobody answers.
    static Port open(bool listening) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The order matters: the address holds port 0, so bind picks a free port, and getsockname
        // then writes the choice back.
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            (listening && ::listen(socket, 64) != 0) ||
            ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("cannot set up a broken port");
        }
        return {socket, ntohs(address.sin_port)};
    }

    // The address with its host and port replaced.
    static std::string redirect(const std::string& url, int port) {
        const size_t host = url.find("://");
        if (host == std::string::npos) return url;
        // The host begins 3 characters on, past "://", and ends at the next slash. Without a slash
        // nothing follows the new port.
        const size_t path = url.find('/', host + 3);
        return url.substr(0, host + 3) + "127.0.0.1:" + std::to_string(port) +
               (path == std::string::npos ? "" : url.substr(path));
    }

    Port closed;
    Port deaf;
};

PracticeApp::PracticeApp(std::uint32_t seed)
    : server_({.seed = seed, .startTime = engine::clock::wallTime()}),
      delegate_(server_.apiUrl(), server_.imageUrl()),
      network_(
          http::setTransport([this](http::Transfer request) { requests_.push_back(std::move(request)); })),
      deadEnds_(std::make_unique<DeadEnds>()) {
    // Registered before the launch, so the first step already carries the requests that launching
    // queued.
    beforeEachFrame([this](float seconds) {
        carryRequests();
        server_.advance(seconds);
        carryMessages();
    });
    delegate_.didFinishLaunching();
    step();
}

PracticeApp::~PracticeApp() {
    // A held queue would be skipped, so the hold is lifted first. The remaining requests are
    // finished while the members still exist, and network_ is given back last because carrying
    // them uses it.
    held_ = false;
    carryRequests();
    http::setTransport(std::move(network_));
}

// One at a time, or two requests of one frame could overtake each other.
void PracticeApp::carryRequests() {
    if (held_) return;
    // The queue is taken out before the loop, since a finish callback may make a new request and
    // grow the vector. Such a request waits for the next carry.
    for (http::Transfer& request : std::exchange(requests_, {})) {
        if (apiFault_ == ApiFault::Down) {
            request.request.url = DeadEnds::redirect(request.request.url, deadEnds_->closed.number);
        } else if (apiFault_ == ApiFault::Stalls) {
            request.request.url = DeadEnds::redirect(request.request.url, deadEnds_->deaf.number);
            // The wait for the answer below blocks in real time, so a stalled request has to give
            // up soon.
            request.timeouts.stallSeconds = 1;
        }
        const auto answer = std::make_shared<std::promise<http::Response>>();
        auto response = answer->get_future();
        // The transport now only fills the promise, and the game's own callback runs on this
        // thread after get() returns. The promise is shared because it cannot be copied into the
        // lambda.
        const auto finish =
            std::exchange(request.finish, [answer](auto got) { answer->set_value(std::move(got)); });
        network_(std::move(request));
        finish(response.get());
    }
}

void PracticeApp::carryMessages() {
    // Clients may reply to what a pump delivers, so waiting and pumping alternate until a pump
    // returns false; a chain of replies can thus finish within one frame.
    do {
        waitForQuietClients();
    } while (server_.pump());
}

void PracticeApp::waitFor(std::string_view path) {
    if (!waitUntil([&] { return isShown(path); })) return engine::reportMissing("node to wait for", path);
    wait(1);
}

void PracticeApp::chooseLanguage(LanguageId language) {
    waitFor("Button_english");
    switch (language) {
        case LANG_HINDI: return tap("Button_hindi");
        case LANG_BENGALI: return tap("Button_bengal");
        default: return tap("Button_english");
    }
}

void PracticeApp::signInAsGuest() {
    // getInt gives -1 while no language is stored; once one is, the question is skipped.
    if (engine::settings::getInt("cur_language", -1) == -1) chooseLanguage(LANG_ENGLISH);
    waitFor("Button_guest");
    tap("Button_guest");
    waitFor("Button_HeadBtn");
    if (engine::settings::getInt(PrivacyLayer::kConsentKey, 0) == 1) return;
    waitFor("Button_yes");
    tap("Button_yes");
}

// Looks for the tile by its tag in the top-most shown list. The jump comes before the tap because
// a tap lands on a screen position. No list and no matching tag end in the same report.
void PracticeApp::tapVenue(int vid) {
    auto* list = find<engine::ListView>();
    for (int i = 0; list && i < list->itemCount(); ++i) {
        if (list->item(i)->tag() != vid) continue;
        list->jumpToItem(i);
        return tap(list->item(i));
    }
    engine::reportMissing("venue tile", std::to_string(vid));
}

// Looked up by the game's current uid at each call, so the result follows a change of user.
practice::Account& PracticeApp::account() {
    practice::Account* account = world().accounts.find(gameModel().uid);
    if (!account) throw std::logic_error("no one has signed in");
    return *account;
}
