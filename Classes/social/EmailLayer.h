#pragma once

#include <json/value.h>

#include "ui/Popup.h"

// The "status" of a mail with chips attached; any other has none.
enum MailStatus { MAIL_CLAIMABLE = 1, MAIL_CLAIMED = 2 };

// The mailbox. A tap on a mail unfolds its whole text on a page below it.
class EmailLayer : public Popup {
public:
    EmailLayer();

    static EmailLayer* create() { return engine::make<EmailLayer>(); }
    static EmailLayer* startEmail() { return openOnScene<EmailLayer>(0); }

private:
    void getEmailReq();
    void initLisi(const Json::Value& mails);
    void appendMail(int index, const Json::Value& mail);

    void selectedItemEvent(int index, engine::TouchPhase phase);
    // Unfolds the page at that list position, or folds it if it is there already.
    void createItem(int position, const std::string& text);
    void removeItem1();

    // Claims the chips of the mail at that index.
    void btnMessageChickCallBack(engine::Button* claimButton, int index);

    engine::ListView* listView_ = widget<engine::ListView>("ListView_1");
    engine::Label* noMessageText_ = label("Text_no_message");
    Json::Value messages_;
    // The list position of the page, or -1.
    int expandedIndex_ = -1;
};
