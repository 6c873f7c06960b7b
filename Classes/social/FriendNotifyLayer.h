#pragma once

#include <json/forwards.h>

#include "ui/Screen.h"

// A friend's invitation to a table. It slides in from the left and leaves by itself when ignored.
class FriendNotifyLayer : public Screen {
public:
    FriendNotifyLayer();

    static FriendNotifyLayer* create() { return engine::make<FriendNotifyLayer>(); }
    // Takes the place of the invitation on screen, if there is one.
    static FriendNotifyLayer* startNotifyFriend();

    // Takes the broadcast server's push.
    void setData(const Json::Value& invitation);

private:
    static constexpr int kSecondsShown = 13;

    void showInviter(const Json::Value& invitation);
    void showTable();
    void centreTableLines();
    void updateTime();
    void join();
    // Tells the player why not.
    bool mayEnterVenue() const;
    void closeCallBack();

    Node* backdrop_ = widget("Panel_1");
    Node* panel_ = widget("Image_bg");
    engine::Vec2 hiddenPosition_ = panel_->position() - engine::Vec2{panel_->size().width, 0};
    // Where the layout has the first and the second line about the table.
    float linesTop_ = widget("Text_mode")->position().y;
    float linesMiddle_ = widget("Text_boot")->position().y;
    int inviterUid_ = 0;
    int mode_ = 0;
    int boot_ = 0;
    int vid_ = 0;
    int tid_ = 0;
    int number_ = 0;
    int countdown_ = kSecondsShown;
};
