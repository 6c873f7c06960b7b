/*
 * Drives the mail and feedback pop-ups with taps, typed text and scripted API answers, then reads
 * the outcome from the widgets, the model and the notifications. Each fixture's openWith starts
 * its layer, lets settle() give it time to ask for its list, and only then answers with the rows
 * the test passes in. Rows are afterwards reached by position, in the top-most list that is shown.
 * Fields of the model that decide what a layer does on opening have to be set before openWith.
 */
#include "SocialTest.h"
#include "social/EmailLayer.h"
#include "social/FeedbackLayer.h"
#include "support/NoNumbers.h"

using testing::ElementsAre;

namespace {

class Mailbox : public SocialTest {
protected:
    static Json::Value mail(int mid, int status, const std::string& content = "Text") {
        return json::object({{"mid", mid}, {"status", status}, {"title", "Mail"}, {"content", content}});
    }

    // Mail has to be switched on first: without it the layer sends no request, and answering one
    // that is not held fails the test.
    void openWith(std::initializer_list<Json::Value> mails) {
        model.messageOpen = 1;
        EmailLayer::startEmail();
        settle();
        api.answer("MessageList", json::object({{"msgs", json::array(mails)}}));
    }

    // A row carries its mail's index, and the page none.
    std::vector<int> tags() const {
        std::vector<int> result;
        for (const engine::Node* item : list()->children()) result.push_back(item->tag());
        return result;
    }
};

TEST_F(Mailbox, ClearsTheMarkEvenWhenMailIsSwitchedOff) {
    // Has to exist before the layer starts, as it notes only what is posted while it lives.
    Heard dots(events::kRefreshRedPoint);
    model.msgNt = 1;
    EmailLayer::startEmail();
    settle();
    EXPECT_EQ(model.msgNt, 0);
    EXPECT_THAT(dots.texts, ElementsAre("0"));
    EXPECT_TRUE(api.sent().empty());
    EXPECT_FALSE(stage.isShown("Text_no_message"));
    stage.tap("Button_1");
    EXPECT_FALSE(stage.find<EmailLayer>());

    // An answered but empty list brings up the notice, which stayed hidden above, where no list
    // was asked for.
    openWith({});
    EXPECT_TRUE(stage.isShown("Text_no_message"));
}

TEST_F(Mailbox, UnfoldsOneMailAtATime) {
    // 20 times 22 characters make 440, too long for the row, which shows a shortened text.
    std::string longText;
    for (int i = 0; i < 20; ++i) longText += "There is much to say. ";
    openWith({mail(1, 0, longText), mail(2, 0), mail(3, 0)});
    EXPECT_THAT(column("Text_src")[0], testing::EndsWith(".."));

    // The page goes in right behind its mail, so the third mail moves from position 2 to 3 and
    // position 2 is now the page.
    stage.tap(list()->item(1));
    EXPECT_THAT(tags(), ElementsAre(0, 1, -1, 2));
    stage.tap(list()->item(2));
    EXPECT_THAT(tags(), ElementsAre(0, 1, -1, 2)) << "a tap on the page does nothing";

    // Opening another mail takes the old page away. The order is asserted because the lines below
    // take position 1 for the page.
    stage.tap(list()->item(0));
    ASSERT_THAT(tags(), ElementsAre(0, -1, 1, 2));
    EXPECT_TRUE(stage.showsText(longText));
    const engine::Node* page = list()->item(1);
    EXPECT_GT(page->size().height, page->children()[0]->size().height);

    stage.tap(list()->item(0));
    EXPECT_THAT(tags(), ElementsAre(0, 1, 2));
}

TEST_F(Mailbox, ClaimsChipsOnceAndTakesTheServersBalance) {
    openWith({mail(5, MAIL_CLAIMED), mail(6, 3), mail(8, MAIL_CLAIMABLE)});
    EXPECT_FALSE(inRow(0, "Button_1")->isEnabled());
    EXPECT_FALSE(inRow(1, "Button_1")->isVisible());

    engine::Button* claim = inRow(2, "Button_1");
    stage.tap(claim);
    // A failed claim must leave the button usable. If the second tap sent nothing, the answer
    // further down would find no held request and fail the test.
    api.answerStatus("GetMessageMoney", 500, "Later");
    EXPECT_EQ(BridgeRecorder::lastToast(), "Later");

    stage.tap(claim);
    EXPECT_EQ(api.last("GetMessageMoney").param("mid"), "8");
    // The balance is beyond 32 bits and is not 5000 + 100, so it passes only if the server's
    // figure is taken over whole.
    api.answer("GetMessageMoney", json::object({{"give_money", 100}, {"money", 9'000'000'000.0}}));
    EXPECT_EQ(model.money, 9'000'000'000);
    EXPECT_TRUE(stage.isShown("Text_addmoney"));
    EXPECT_FALSE(claim->isEnabled());
    EXPECT_EQ(claim->title(), tr("had_be_get"));
}

TEST_F(Mailbox, AClaimAnsweredAfterClosingStillUpdatesTheBalance) {
    openWith({mail(8, MAIL_CLAIMABLE)});
    stage.tap(inRow(0, "Button_1"));
    // Closes the layer while the claim is still held, so its answer finds the model but no label
    // to show the gain on.
    stage.pressBack();
    api.answer("GetMessageMoney", json::object({{"give_money", 100}, {"money", 5100}}));
    EXPECT_EQ(model.money, 5100);
    EXPECT_FALSE(stage.isShown("Text_addmoney"));
}

TEST_F(Mailbox, AMailWithoutAReadableIdClaimsNothing) {
    for (const auto& mid : kNoNumbers) {
        SCOPED_TRACE(describe(mid));
        openWith({with(mail(8, MAIL_CLAIMABLE), "mid", mid)});
        stage.tap(inRow(0, "Button_1"));
        // One FakeApi serves the whole loop, so this count covers the earlier rounds too.
        EXPECT_EQ(api.count("GetMessageMoney"), 0);
        stage.pressBack();
    }
}

class Feedback : public SocialTest {
protected:
    // Carries a reply whatever the status, so an empty reply label shows that the status alone hid
    // it.
    static Json::Value record(const std::string& content, int status) {
        return json::object(
            {{"content", content}, {"status", status}, {"reply", "Thanks"}, {"update_time", 60}});
    }

    void openWith(std::initializer_list<Json::Value> records) {
        FeedbackLayer::startFeedback();
        settle();
        api.answer("FeedbackList", json::object({{"feedback", json::array(records)}}));
    }
};

TEST_F(Feedback, ClearsTheMarkAndShowsRepliesOnlyOnceAnswered) {
    Heard dots(events::kRefreshRedPoint);
    model.backNt = 1;
    openWith({record("new", 0), record("old", 1)});
    EXPECT_EQ(model.backNt, 0);
    EXPECT_THAT(dots.texts, ElementsAre("5"));
    EXPECT_THAT(column("Text_src_rep"), ElementsAre("", "Thanks"));
    EXPECT_THAT(column("Text_data_rep"), ElementsAre("", "1970-01-01 00:01:00"));
}

TEST_F(Feedback, ASentMessageArrivesWholeAndGoesToTheTop) {
    openWith({record("old", 1)});
    stage.tap("Button_ok");
    EXPECT_EQ(BridgeRecorder::lastToast(), "can not send null");
    EXPECT_EQ(api.count("Feedback"), 0);

    // Sent raw, the "&" would end the field and the content would arrive as "Q".
    stage.type("Image_inputbg", "Q&A = 100%");
    stage.tap("Button_ok");
    EXPECT_EQ(api.last("Feedback").param("content"), "Q&A = 100%");
    // The box is emptied on sending, before any answer has come.
    EXPECT_EQ(stage.text("Edit_content"), "");

    api.answer("Feedback", record("Q&A = 100%", 0));
    EXPECT_THAT(column("Text_src"), ElementsAre("Q&A = 100%", "old"));
    EXPECT_EQ(BridgeRecorder::lastToast(), "Send success.");
}

}  // namespace
