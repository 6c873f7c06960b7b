#pragma once

#include <json/forwards.h>

#include <deque>
#include <string>

#include "app/ChatRecord.h"
#include "broadcast/LabaCommand.h"
#include "engine/core/Object.h"

inline constexpr int MAX_BROADCAST_MESSAGES = 75;

// The client of the broadcast server, which carries loudspeaker and system lines, private chat,
// table invitations and balance pushes.
class LabaModel : public engine::Object {
public:
    // Whether the player has muted invitations within the last quarter of an hour.
    static bool areInvitesMuted();

    // The key under which the friends screen stores when the player muted invitations.
    static constexpr char kInvitesMutedKey[] = "friend_ignore_invite";

    // The first call builds the welcome line from GameModel::bigHornContent.
    static LabaModel* getInstance();

    // Connects anew and logs in, and does so again whenever the connection fails.
    void start();
    void stopLaba();
    // For callers that may run before the configuration has brought the welcome line.
    static void stopIfCreated();
    void reConnect();
    bool isTcpConnect() const;

    void sendEcho();
    void echoData(float /*elapsed*/) { sendEcho(); }
    void sendLaba(const std::string& text);
    void sendUserChatData(int buddyUid, const std::string& text);
    void sendUpdateinfo();
    // `table` holds the five "invite_game_" numbers.
    void sendInvite(int friendUid, const Json::Value& table);

    // Acts on one push of the server.
    void handler_cmd(const Json::Value& push);

    // The latest lines, oldest first.
    std::deque<MsgData> messages;
    // Every line so far; a reader compares it with its own count.
    int messageCount = 0;
    // Seconds since any ticker last changed its line.
    float marqueeElapsed = 0;
    std::string host;
    int port = 0;
    // The welcome line.
    MsgData systemMsg;

private:
    LabaModel();
    void addSystemMsg();
    void getData();
    void send_data(LabaCommand command, Json::Value message);
    void queueLine(MsgData line);
    static void showInvitation(const Json::Value& push);
};
