#pragma once

#include "rooms/common/RoomPopup.h"

// The picker for a gift to one seat or to all. It sends nothing itself.
class RoomGiftlayer : public SlidingPopup {
public:
    using Callback = std::function<void(int view, int giftId, bool toAll)>;

    RoomGiftlayer();
    static RoomGiftlayer* startRoomGiftlayer();

    void setCallBack(Callback callback) { giftCallback_ = std::move(callback); }
    void setPlayerViewid(int view) { playerViewid_ = view; }

private:
    void buildGiftView();
    engine::Node* makeItem(int index);
    void giftChick(int giftId);
    void closeCallBack() override;

    Callback giftCallback_;
    int playerViewid_ = 0;
    bool sendToAll_ = false;
};
