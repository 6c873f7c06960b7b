#pragma once

#include "lobby/TablePicker.h"

// The variants of one group of games, over the lobby.
class SecondLayer : public TablePicker {
public:
    explicit SecondLayer(int parentVid);

    static SecondLayer* create(int parentVid) { return engine::make<SecondLayer>(parentVid); }
    static engine::Scene* scene() { return engine::sceneWith(create(0)); }

private:
    void initView(int parentVid);
    void onGameImageChilck(int vid);
    void closeCallBack();

    engine::ListView* listView_ = widget<engine::ListView>("ListView_1");
};
