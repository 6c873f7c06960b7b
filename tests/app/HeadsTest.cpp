/*
 * Asks GameModel::loadHeadImage for pictures on an 80 by 80 view and checks what the view shows
 * once the fake server answers. The answer comes only when a test gives it, so a test can change
 * or remove the view while the download is still out. A downloaded picture is recognised by the
 * child named mask_Sprite.
 */
#include <gtest/gtest.h>

#include "app/GameModel.h"
#include "engine/services/Files.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

struct Heads : testing::Test {
    static constexpr char kPath[] = "/images/6e/6d/42.jpeg";

    static engine::Sprite* addView() {
        auto* view = engine::runningScene()->addChild(engine::make<engine::Sprite>());
        view->setSize({80, 80});
        return view;
    }
    static bool showsOwnPicture(engine::Node* view) { return view->findChild("mask_Sprite"); }
    void deliver() { server.answerRaw(kPath, *engine::files::read("Ui/background.png")); }

    // Members are built in this order, and addView() needs a running scene, so view has to stay
    // below stage.
    Stage stage;
    FakeApi server;
    engine::Sprite* view = addView();
};

TEST_F(Heads, AnOwnPictureIsDownloadedOnceAndFillsItsView) {
    GameModel::loadHeadImage(view, 101, 42);
    deliver();
    ASSERT_TRUE(showsOwnPicture(view));
    EXPECT_EQ(view->findChild("mask_Sprite")->boundsInParent(), (engine::Rect{0, 0, 80, 80}));

    GameModel::loadHeadImage(view, 101, 42);
    EXPECT_EQ(view->children().size(), 1u);
    EXPECT_EQ(server.count(kPath), 1);
    // The trailing 1 asks for the same picture afresh, so the request count goes from 1 to 2.
    GameModel::loadHeadImage(view, 101, 42, 1);
    EXPECT_EQ(server.count(kPath), 2);
}

TEST_F(Heads, ALateDownloadSparesAViewThatMovedOnOrIsGone) {
    GameModel::loadHeadImage(view, 101, 42);
    GameModel::loadHeadImage(view, 10, 43);
    deliver();
    EXPECT_FALSE(showsOwnPicture(view));
    GameModel::loadHeadImage(view, 11, 44);
    EXPECT_EQ(view->picture(), "Common/Avater_10.png");

    GameModel::loadHeadImage(view, 101, 42, 1);
    view->removeFromParent();
    stage.step();
    deliver();
}

TEST_F(Heads, AFileThatIsNoPictureDrawsNothing) {
    GameModel::loadHeadImage(view, 101, 42);
    server.answerRaw(kPath, "<html>");
    EXPECT_TRUE(view->children().empty());
}
