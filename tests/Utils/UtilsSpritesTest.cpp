/*
 * Exercises the sprite helpers against a staged scene and a fake server: masks, downloaded
 * pictures, frame animations and a parabolic move. Sprites start with a local default picture, and
 * the tests then answer the pending requests and look at what the same sprite shows. Time passes
 * only through the stage or through the action's own function, so the moments checked are exact.
 * Masks are judged by the alpha of single pixels in the finished texture.
 */
#include <gtest/gtest.h>

#include "Utils/ParabolaTo.h"
#include "Utils/Utils.h"
#include "engine/services/Files.h"
#include "net/CCHttpAgent.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr char kCard[] = "Common/card_back.png";
constexpr char kRoundMask[] = "Common/Avater_0.png";
constexpr char kOtherPicture[] = "Common/common-bg.png";

// Shares one scene and one fake server within a test. A sprite passed to show() is held by the
// running scene; one that is merely created is not.
class UtilsSprites : public testing::Test {
protected:
    Sprite* show(Sprite* sprite) { return runningScene()->addChild(sprite); }
    // Any path is answered with the bytes of a real local picture, whose size later tells the
    // download from the default.
    void serve(std::string_view path) { server_.answerRaw(path, *files::read(kOtherPicture)); }

    // Pixels lie row by row with alpha in the top eight bits. A point beyond the last pixel makes
    // at() throw.
    static unsigned alphaAt(const Sprite* sprite, int x, int y) {
        const Bitmap bitmap = sprite->texture()->pixels();
        return bitmap.pixels.at(y * bitmap.width + x) >> 24;
    }

    Stage stage_;
    FakeApi server_;
};

TEST_F(UtilsSprites, AMaskIsFittedOrStretched) {
    // The scales follow from a card of 144 by 200: 72 / 144 is 0.5 and 50 / 200 is 0.25. The
    // fitted mask leaves the top centre at y = 20 clear, whereas the stretched one below covers it
    // and clears only the corner.
    const Sprite* fitted = Utils::CirCleSprite(kCard, kRoundMask, {72, 50});
    EXPECT_EQ(fitted->scale(), (Vec2{0.5f, 0.25f}));
    EXPECT_EQ(alphaAt(fitted, 72, 100), 255u);
    EXPECT_EQ(alphaAt(fitted, 72, 20), 0u);

    const Sprite* stretched = Utils::createMaskedSprite(make<Sprite>(kCard), kRoundMask);
    EXPECT_EQ(alphaAt(stretched, 72, 20), 255u);
    EXPECT_EQ(alphaAt(stretched, 12, 12), 0u);

    EXPECT_EQ(Utils::CirCleSprite("/no/such.png", kRoundMask, {1, 1}), nullptr);
}

TEST_F(UtilsSprites, ADownloadReplacesTheDefaultAndFillsTheCache) {
    const Size served = loadTexture(kOtherPicture)->size();
    const Sprite* avatar = show(Utils::createCircleAvatar("/a.png", kCard, kRoundMask, {100, 100}));
    const Sprite* view = show(Utils::createNormalImage("/b.png", kCard));
    const Sprite* garbled = show(Utils::createNormalImage("/c.png", kCard));
    serve("/a.png");
    serve("/b.png");
    // This body is no picture, so the sprite must keep its default.
    server_.answerRaw("/c.png", "<html>");

    EXPECT_EQ(avatar->size(), served);
    EXPECT_NEAR(avatar->boundsInParent().width, 100, 0.01);
    EXPECT_EQ(view->size(), served);
    EXPECT_EQ(garbled->picture(), kCard);

    // Each path is now asked for by the other kind of helper. The served size at once and a count
    // still at three show that both kinds share one cache.
    EXPECT_EQ(Utils::createCircleImage("/b.png", kCard, kRoundMask, {100, 100})->size(), served);
    EXPECT_EQ(Utils::createNormalImage("/a.png", kCard)->size(), served);
    EXPECT_EQ(server_.sent().size(), 3u);
}

TEST_F(UtilsSprites, ADownloadNeitherKeepsNorTouchesASpriteThatHasGone) {
    // Nothing but this weak reference names the sprite, so one step of the stage is enough for it
    // to go while its request is still open.
    const Weak<Sprite> avatar = Utils::createCircleAvatar("/a.png", kCard, kRoundMask, {100, 100});
    stage_.step();
    EXPECT_EQ(avatar.get(), nullptr);
    serve("/a.png");
    EXPECT_TRUE(CCHttpAgent::getInstance()->packets.empty());
}

TEST_F(UtilsSprites, AnAnimationShowsItsFramesAsOftenAsAsked) {
    const int frames[] = {3, 1};
    // Two frames of one second, played five times, last 10 seconds.
    EXPECT_FLOAT_EQ(Utils::getCCAnimate("Common/Avater_%d.png", frames, 1, 5).duration, 10);

    Sprite* sprite = show(make<Sprite>());
    sprite->run(Utils::getCCAnimate("Common/Avater_%d.png", frames, 1));
    Sprite* face = show(make<Sprite>());
    face->run(Utils::getCCAnimate("Common/face%02d.png", frames, 1));
    stage_.wait(0.5f);
    EXPECT_EQ(sprite->picture(), Utils::getAvatarUri(3));
    EXPECT_EQ(face->picture(), "Common/face03.png");
    // At 2.5 seconds the single round is over; the last frame stays and the action has removed
    // itself.
    stage_.wait(2);
    EXPECT_EQ(sprite->picture(), Utils::getAvatarUri(1));
    EXPECT_EQ(face->picture(), "Common/face01.png");
    EXPECT_FALSE(sprite->hasActions());
}

TEST_F(UtilsSprites, AParabolaRisesAndLands) {
    Sprite* sprite = show(make<Sprite>());
    const Action::Run run = ParabolaTo::create(2, {0, 0}, {800, 0}, 400, 90).start(*sprite);
    run(1);
    // Halfway through the two seconds, x is 325 and not 400, so the path is not symmetric, and y
    // is 300 although the height passed in is 400.
    EXPECT_NEAR(sprite->position().x, 325, 0.1);
    EXPECT_NEAR(sprite->position().y, 300, 0.1);
    run(2);
    EXPECT_EQ(sprite->position(), (Vec2{800, 0}));
}

}  // namespace
