#pragma once

#include "rooms/common/RoomPopup.h"

struct T_ChatRecord;

inline constexpr int CHAT_MAX_LENGTH = 64;

// What differs between the rooms' chat panels.
struct ChatOptions {
    std::string_view name = "RoomChatlayer";
    std::string_view phraseKeys = "preset_fast_";  // followed by two digits, from 01
    int phraseCount = 15;
    bool closesAfterSending = true;
    bool clicksWhenMoving = false;
};

// The table chat: quick phrases, faces, a text field and the history. It stays in its room, hidden
// while closed, and sends nothing itself.
class RoomChatlayer : public SlidingPopup {
public:
    enum Type { kText = 0, kFace = 1 };
    // A face comes as its number in decimal.
    using Callback = std::function<void(int type, const std::string& text)>;

    explicit RoomChatlayer(const ChatOptions& options);
    // The room's panel, created hidden on first use.
    static RoomChatlayer* getInstance(engine::Node* room, const ChatOptions& options = {});

    void setCallBack(Callback callback) { sendCallback_ = std::move(callback); }
    void setChatLayerVisible(bool visible);
    void refreshChatView(const T_ChatRecord& record);

private:
    void buildFastChatView();
    void buildFaceView();
    void buildEditBox();
    std::string phrase(int index) const;

    void selectedItemEvent(int index);
    void onTextChanged();
    void setLeftNum(int bytes);
    void setFaceVisible(bool visible);
    void closeCallBack() override;

    bool isTooFast() const;
    void sendText(const std::string& text);
    void sendFace(int faceId);
    void deliver(Type type, const std::string& text);

    ChatOptions options_;
    engine::Node* facePanel_;
    engine::EditBox* editBox_ = nullptr;
    std::int64_t lastSendTime_ = 0;
    Callback sendCallback_;
};
