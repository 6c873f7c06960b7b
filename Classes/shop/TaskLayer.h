#pragma once

#include <json/forwards.h>

#include "ui/Popup.h"

// Lists the day's missions and claims the rewards of finished ones.
class TaskLayer : public Popup {
public:
    TaskLayer();

    static TaskLayer* create() { return engine::make<TaskLayer>(); }
    static TaskLayer* startTaskLayer() { return openOnScene<TaskLayer>(0); }

private:
    void getTaskListReq();
    void initView();
    engine::Node* makeRow(const Json::Value& mission, int index);
    void btnGoChickCallBack(engine::Button* claim);
    void getReward(int id);
    void showClaimed(const Json::Value& result);

    // The row button of the claim that is out.
    engine::Button* claimed_ = nullptr;
};
