#pragma once

#include <json/forwards.h>

#include <string>

// One line of a private chat or of a table's chat.
struct T_ChatRecord {
    // Reads all but the text and the receiver, whose keys differ between the servers.
    static T_ChatRecord fromSender(const Json::Value& message);

    int uid = -1;
    int avatar = 0;
    int chatid = -1;
    // 1 to 20 for a face, -1 for a text.
    int faceid = -1;
    int vipCard = 0;
    int sex = 1;
    int buddyUid = 0;
    std::string name;
    std::string text;
    int ts = 0;
};

// One line of the broadcast ticker.
struct MsgData {
    T_ChatRecord toChatRecord() const;

    std::string title;
    int sex = 0;
    int vipCard = 0;
    std::string text;
    int uid = 0;
    int avatar = 0;
    int chatid = -1;
    int faceid = -1;
    int ts = 0;
};

// The "avatar" of a player's record, which servers send as a text; an empty one is head 1.
int avatarOf(const Json::Value& player);
