#pragma once

#include "ui/ChatWindow.h"

// The loudspeaker panel: the broadcast lines, and a box for sending one to every player. A scene has
// at most one; closing only hides it.
class MarqueeChatLayer : public ChatWindow {
public:
    MarqueeChatLayer();

    // The running scene's panel, created and opened on first use.
    static MarqueeChatLayer* getInstance();

    void setChatLayerVisible(bool visible) { setVisible(visible); }
    void close() override;

private:
    void updateMsg() override { buildSystemMsg(); }
    void buildSystemMsg();
    bool send(const std::string& text) override;

    int shownCount_ = 0;
};
