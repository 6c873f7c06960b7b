/*
 * Checks the loudspeaker ticker and the chat panel that opens when its strip is tapped. Lines
 * enter through say(), which hands them to the channel at once; the tests then let stage time pass
 * and read the ticker's label or the panel's list. A panel opened before a test says anything
 * already has two rows, so row numbers further down count from there.
 */
#include "OnAir.h"
#include "app/MultiLanguage.h"
#include "broadcast/Marquee.h"
#include "broadcast/MarqueeChatLayer.h"
#include "engine/services/Settings.h"

struct Loudspeaker : OnAir {
    Loudspeaker() {
        // OnAir has started the channel by now, but no ticker is mounted yet to show this line.
        say("before the ticker");
        auto* strip = engine::runningScene()->addChild(engine::make<engine::Sprite>("Ui/pill.png"));
        strip->setName("strip");
        strip->setInsets({30, 30, 30, 30});
        strip->setSize({900, 64});
        strip->setPosition({960, 1000});
        ticker = Marquee::mountOn(strip);
    }

    // Reads the last child of the line on show. The cast to a reference throws if that child is
    // not a Label, so a changed line layout shows up here.
    std::string tickerText() const {
        return dynamic_cast<engine::Label&>(*ticker->current()->children().back()).string();
    }
    // The time passes before the list is looked up. Called again after the panel was hidden, it
    // gives the same list.
    engine::ListView* openPanel() {
        stage.tap("strip");
        stage.wait(1.2f);
        return stage.find<engine::ListView>("ListView_1");
    }

    Marquee* ticker = nullptr;
};

TEST_F(Loudspeaker, TheTickerShowsNewLinesInTurnAndThenTheWelcome) {
    stage.wait(3.1f);
    EXPECT_EQ(tickerText(), "Welcome to the club");
    // The line break must come out as a space in the ticker.
    say("one\ntwo", 9, 2);
    say("three");
    stage.wait(1.5f);
    EXPECT_EQ(tickerText(), "one two");
    stage.shot("ticker");
    stage.wait(0.4f);
    EXPECT_EQ(tickerText(), "three");
    // "three" came up between 1.5 and 1.9 seconds after it was said. It still shows at 16.4 and
    // has given way to the welcome at 17.4, so a last line stays for at least 14.5 seconds and
    // less than 16.
    stage.wait(14.5f);
    EXPECT_EQ(tickerText(), "three");
    stage.wait(1);
    EXPECT_EQ(tickerText(), "Welcome to the club");
    // Lines that had their turn must be gone from the ticker, and the one left rests at half the
    // strip's height of 64.
    EXPECT_EQ(ticker->children().size(), 1u);
    EXPECT_EQ(ticker->current()->position(), (engine::Vec2{10, 32}));
}

TEST_F(Loudspeaker, AWideLineScrollsOutAndComesBackFromTheRight) {
    say(std::string(50, 'W'));
    const auto x = [&] { return ticker->current()->position().x; };
    EXPECT_TRUE(stage.waitUntil([&] { return x() < -1000; }));
    EXPECT_TRUE(stage.waitUntil([&] { return x() > 800; }, 8));
}

TEST_F(Loudspeaker, ALineAsLongAsAFrameCanBeDrawn) {
    say(std::string(60'000, 'W'));
    openPanel();
    stage.wait(1);
    EXPECT_FALSE(stage.capture().pixels.empty());
}

TEST_F(Loudspeaker, ThePanelSendsOnlyWhatThePlayerCanPayFor) {
    model.bigHornMoney = 1000;
    model.money = 999;
    openPanel();
    // The field is still empty here, which gives the first toast. The second press has text, but
    // only 999 of the 1000 chips that it costs.
    stage.tap("Button_send");
    stage.type("Panel_inputbg", std::string(65, 'a'));
    stage.tap("Button_send");

    model.money = 1000;
    // The money now equals the price, which is enough, but the channel is down. The press must
    // send nothing, add no third toast and leave the text in the field for the next try.
    channel->stopLaba();
    stage.step();
    stage.tap("Button_send");
    stage.wait(1);
    EXPECT_THAT(server.received(1002), testing::IsEmpty());
    EXPECT_THAT(BridgeRecorder::toasts(), testing::ElementsAre("can not send null", "Not enough chips"));

    stage.tap("Button_send");
    // Of the 65 letters typed, 64 go out. Once the line is sent the field is empty.
    EXPECT_EQ(server.last(1002)["str"], std::string(64, 'a'));
    EXPECT_EQ(stage.text("EditBox_message"), "");
}

TEST_F(Loudspeaker, ThePriceFitsItsLineInEveryLanguage) {
    // A crore is 10,000,000, so this is 9.9999999 crore, which two decimals round up to 10.00.
    model.bigHornMoney = 99'999'999;
    for (const int language : {LANG_ENGLISH, LANG_HINDI, LANG_BENGALI}) {
        engine::settings::setInt("cur_language", language);
        MultiLanguage::getInstance()->reset();
        stage.show(engine::make<engine::Scene>());
        MarqueeChatLayer::getInstance();
        EXPECT_THAT(stage.text("Text_3"), testing::HasSubstr("₹10.00 Cr")) << language;
    }
}

TEST_F(Loudspeaker, TheHiddenPanelKeepsItsRowsAndLeavesTheBackKeyAlone) {
    int keysBeneath = 0;
    stage.find("strip")->setKeyListener([&](engine::KeyEvent&) { ++keysBeneath; });
    engine::ListView* list = openPanel();
    EXPECT_EQ(list->itemCount(), 2);

    channel->marqueeElapsed = 0;
    say("fresh");
    // The first back key hides the panel and goes no further. With the panel hidden, the next one
    // must reach the strip beneath.
    stage.pressBack();
    EXPECT_EQ(tickerText(), "fresh");
    EXPECT_EQ(keysBeneath, 0);
    stage.pressBack();
    EXPECT_EQ(keysBeneath, 1);

    // These arrive while the panel is hidden. It keeps the newest 50 of the 80, so its rows run
    // from 80 - 50 = 30 to 79.
    for (int i = 0; i < 80; ++i) say(std::to_string(i));
    EXPECT_EQ(openPanel(), list);
    ASSERT_EQ(list->itemCount(), 50);
    EXPECT_EQ(list->item(0)->descendant<engine::Label>("Text_line")->string(), "30");
    EXPECT_EQ(list->item(49)->descendant<engine::Label>("Text_line")->string(), "79");
}

TEST_F(Loudspeaker, APanelOpenedOnAFullQueueListsAllOfIt) {
    // No panel has been opened yet, so its rows must come from the lines kept until then.
    for (int i = 0; i < 80; ++i) say(std::to_string(i));
    EXPECT_EQ(openPanel()->itemCount(), 50);
}

TEST_F(Loudspeaker, BubblesSitOnTheirSendersSideAndInsideTheirRows) {
    model.bigHornMoney = 5000;
    say(std::string(64, 'W'));
    say("Anyone for a private table tonight? Bring plenty of chips please", 9, 2);
    say("मैं तैयार हूँ 😀", 7, 1);
    engine::ListView* list = openPanel();
    stage.shot("loudspeaker");
    for (engine::Node* row : list->children()) {
        const engine::Rect bubble = row->descendant("Image_bg")->boundsOnScreen();
        EXPECT_GE(bubble.y, row->boundsOnScreen().y);
        // A line that wraps fills the wrap, which ends this far inside another player's bubble.
        constexpr float kMargin = 5;
        EXPECT_LE(row->descendant("Text_line")->boundsOnScreen().right() + kMargin, bubble.right());
        // Two rows come first, so the third line said here, the one from player 7, is row 4. Its
        // head alone stands right of x 960.
        EXPECT_EQ(row->descendant("Image_head")->boundsOnScreen().x > 960, row == list->item(4));
    }
    // The 3723 seconds that say() puts on a line are 1 hour, 2 minutes and 3 seconds.
    EXPECT_EQ(list->item(4)->descendant<engine::Label>("Text_nametime")->string(), "Asha: @01:02:03");
}
