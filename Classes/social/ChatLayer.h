#pragma once

#include "ui/ChatWindow.h"

// The private chat with one friend. A line that the player sends shows once the server has echoed it.
class ChatLayer : public ChatWindow {
public:
    explicit ChatLayer(int buddyUid);

    static ChatLayer* startChat(int uid, bool /*isSystem*/ = false) { return openOnScene<ChatLayer>(0, uid); }

private:
    void close() override;
    void updateMsg() override { buildMsg(); }
    bool send(const std::string& text) override;
    // Marks the friend's lines as read and adds those not yet shown.
    void buildMsg();

    int buddyUid_;
    int shownCount_ = 0;
};
