#pragma once

#include "ui/ChatRow.h"
#include "ui/Popup.h"

// What the loudspeaker panel and a private chat share: a list of bubbles above a box whose text goes
// out over the broadcast channel. The close button and the back key call close(), without a click.
class ChatWindow : public Popup {
protected:
    ChatWindow(std::string_view titleKey, float rowTopMargin);

    void refreshChatView(const T_ChatRecord& line);

    // Adds the lines not yet shown: once when the window is built, then on every "RefreshMessage".
    virtual void updateMsg() = 0;
    // Gets a text that is not empty while the channel is up; true empties the box. The window plays
    // the sending sound.
    virtual bool send(const std::string& text) = 0;

private:
    void init() override;
    void btnCallback();
    void onKeyReleased(engine::KeyEvent& event);

    ChatRowStyle rowStyle_;
    engine::ListView* list_;
    engine::EditBox* input_;
};
