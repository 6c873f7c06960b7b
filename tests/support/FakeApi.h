#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "Utils/Json.h"
#include "engine/services/HttpClient.h"

// Stands in for the API and picture servers while it lives. A request is held until the test settles
// it, unless its action has a standing answer.
//
//     FakeApi server;
//     stage.tap("Button_get");
//     EXPECT_EQ(server.last("TaskGet").param("tid"), "3");
//     server.answer("TaskGet", json::object({{"money", 500}}));
class FakeApi {
public:
    static constexpr const char* kApiUrl = "http://api.test/api.php";
    static constexpr const char* kImageUrl = "http://images.test";

    struct Request : engine::http::Request {
        // The form's "action"; without one, as for a picture, the path of the URL.
        std::string action;
        std::map<std::string, std::string> form;
        bool queued = false;

        // Empty when absent.
        std::string param(const std::string& name) const;
        std::string header(std::string_view name) const;
    };

    // Points the agent at the two addresses above.
    FakeApi();
    ~FakeApi();
    FakeApi(const FakeApi&) = delete;
    FakeApi& operator=(const FakeApi&) = delete;

    const std::deque<Request>& sent() const { return sent_; }
    int count(std::string_view action) const;
    // The newest request of the action; the test fails if there is none.
    const Request& last(std::string_view action) const;
    bool isHeld(std::string_view action) const;

    // Each of these settles the oldest held request of the action and has run its handlers when it
    // returns; the test fails if none is held.
    void answer(std::string_view action, const Json::Value& resultMap = json::object());
    void refuse(std::string_view action, int ret, std::string_view message);
    // "ret" 0, but another "status" than 200.
    void answerStatus(std::string_view action, int status, std::string_view message);
    void answerRaw(std::string_view action, std::string body, int httpCode = 200);
    // The transfer itself fails.
    void fail(std::string_view action);

    // From now on the action succeeds by itself, in the next frame; until hold() ends that.
    void always(const std::string& action, const Json::Value& resultMap = json::object());
    void hold(const std::string& action) { standing_.erase(action); }

private:
    struct Held {
        std::string action;
        std::function<void(engine::http::Response)> finish;
    };

    void receive(engine::http::Transfer transfer);
    void settle(std::string_view action, engine::http::Response response);

    std::deque<Request> sent_;
    std::deque<Held> held_;
    std::map<std::string, std::string> standing_;
    engine::http::Transport previous_;
};
