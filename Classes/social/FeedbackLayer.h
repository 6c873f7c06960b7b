#pragma once

#include <json/forwards.h>

#include "ui/Popup.h"

// The player's messages to the operators, with their answers.
class FeedbackLayer : public Popup {
public:
    FeedbackLayer();

    static FeedbackLayer* create() { return engine::make<FeedbackLayer>(); }
    static FeedbackLayer* startFeedback() { return openOnScene<FeedbackLayer>(0); }

private:
    void getMessageReq();
    void initList(const Json::Value& records);
    // Adds the record's row at the end of the list, or else at its start.
    void createItem(const Json::Value& record, bool append);
    static void showUnanswered(engine::Node* row);

    void btnCallback();
    void submitContent(const std::string& text);
    void onFeedbackResponse(const Json::Value& record);

    engine::ListView* listView_ = widget<engine::ListView>("ListView_1");
    engine::EditBox* inputBox_ = widget<engine::EditBox>("Edit_content");
};
