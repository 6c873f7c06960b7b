#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The tests' Java part: it notes every bridge call of the process and gives scripted answers.
class BridgeRecorder {
public:
    // wxPay and aliPay are noted under those names, with their arguments joined by commas.
    struct Call {
        std::string command;
        std::string data;
        bool operator==(const Call&) const = default;
    };

    // Oldest first, since the last clear().
    static const std::vector<Call>& calls();
    // The data of every call of one command.
    static std::vector<std::string> sent(std::string_view command);
    // Short and long ones alike.
    static std::vector<std::string> toasts();
    // Empty when there was none.
    static std::string lastToast();
    static void clear();

    // What sdkDoForStr or sdkDoForInt gives for the command from now on, in place of "" or 0.
    static void answer(const std::string& command, std::string text);
    static void answer(const std::string& command, int number);

    // Queues an event as the Java part would; it is delivered within 0.1 s of game time.
    static void sendEvent(std::string name, std::string data = "");

    // Hands every call of sdkDoForVoid to the function as well, after noting it; an empty one ends that.
    static void forwardTo(std::function<void(const std::string& command, const std::string& data)> handler);
};
