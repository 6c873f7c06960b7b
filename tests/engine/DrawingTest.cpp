/*
 * Draws small scenes and looks at the resulting pixels, which also shows whether the shared
 * pictures can be drawn together. place() puts nodes into the running scene, Stage::capture()
 * turns that scene into a bitmap, and colorAt() reads a scene point from it. A Stage therefore has
 * to exist before place() is called.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Log.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr std::uint32_t kRed = 0xFF0000;

// A texture of a single pixel, to be stretched to whatever size a test needs. The colour is
// captured by value because the texture may ask for its pixels after this function has returned.
TexturePtr dot(std::uint32_t argb) {
    return std::make_shared<Texture>(Size{1, 1}, [argb] { return Bitmap{1, 1, {argb}}; });
}

// Scene points count up from the bottom and bitmap rows down from the top, so y is turned over
// before it is scaled to the bitmap's size. A point with y 0 falls one row below the bitmap, and
// at() throws. The mask drops the alpha, so results compare with plain RGB values.
std::uint32_t colorAt(const Bitmap& screen, Vec2 point) {
    const Vec2 pixel = Vec2{point.x, kScreen.height - point.y} * (screen.width / kScreen.width);
    return screen.pixels.at(static_cast<int>(pixel.y) * screen.width + static_cast<int>(pixel.x)) & 0xFFFFFF;
}

// Without a size the node keeps the one it has. The node is returned so that further calls can be
// chained on it.
template <class T>
T* place(T* node, Vec2 position, Size size = {}) {
    if (size != Size{}) node->setSize(size);
    node->setPosition(position);
    return runningScene()->addChild(node);
}

TEST(Drawing, ClipsFadesAndSweeps) {
    Stage stage;
    auto* frame = place(make<Panel>(), {0, 0}, {100, 100});
    frame->setClips(true);
    frame->setOpacity(128);
    // At 400 wide the sprite would cover x 150 too, so the black found there shows that the panel
    // clips its child.
    frame->addChild(make<Sprite>(dot(0xFFFF0000)))->setSize({400, 400});
    auto* ring = place(make<RadialProgress>(dot(0xFFFF0000)), {500, 500}, {200, 200});
    // A quarter, turned backwards, runs from the top to the left. Around the centre at 500, 500
    // only the upper left part is therefore red.
    ring->setPercent(25);
    ring->setReversed(true);

    const Bitmap screen = stage.capture();
    // The panel's opacity of 128 out of 255 passes to its child, so full red over black comes out
    // near 128.
    EXPECT_NEAR(colorAt(screen, {50, 50}) >> 16, 128, 2);
    EXPECT_EQ(colorAt(screen, {150, 50}), 0u);
    EXPECT_EQ(colorAt(screen, {450, 550}), kRed);
    EXPECT_EQ(colorAt(screen, {550, 550}), 0u);
    EXPECT_EQ(colorAt(screen, {450, 450}), 0u);
}

TEST(Drawing, APictureIsCutToItsMask) {
    const Bitmap cut =
        cutToMask(loadTexture("Ui/background.png"), loadTexture("Ui/round.png"), {50, 50}, {50, 50})
            ->pixels();
    // The top byte is the alpha. The corner lies outside the round mask and must be clear, while
    // row 25, column 25 of the 50 by 50 picture is its middle and must stay nearly solid.
    EXPECT_EQ(cut.pixels.front() >> 24, 0u);
    EXPECT_GT(cut.pixels[25 * 50 + 25] >> 24, 200u);
}

TEST(Drawing, ThePicturesOfALeftSceneStayForItsReturn) {
    Stage stage;
    place(make<Sprite>("Ui/background.png"), kScreen.center());
    (void)stage.capture();
    // A weak pointer does not keep the texture alive, so if it has not expired after the change of
    // scene, something in the engine still holds the picture.
    const std::weak_ptr<const Texture> shown = findTexture("Ui/background.png");

    stage.show(make<Scene>());
    stage.step();
    ASSERT_FALSE(shown.expired());
    EXPECT_EQ(findTexture("Ui/background.png"), shown.lock());
}

// Every widget in the shared look; PLK_SHOTS keeps the picture.
TEST(Drawing, TheGalleryHasEveryPictureAndScript) {
    Stage stage;
    place(make<Sprite>("Ui/background.png"), kScreen.center());
    // The outline and the mixed scripts make this the hardest text to draw; its white pixels are
    // counted at the end.
    const TextStyle large{.size = 56, .bold = true, .outline = 3};
    const auto* line = place(make<Label>("₹1,23,456 नमस्ते স্বাগতম 复制成功 😀", large), {960, 990});

    // The three buttons show the normal, the highlighted and the disabled look, the first with a
    // title that has to be fitted.
    for (const int i : {0, 1, 2}) {
        auto* button = make<Button>("Ui/button_green.png", "Ui/button_green_pressed.png",
                                    "Ui/button_green_disabled.png");
        place(button, {260.0f + 340 * i, 850}, {300, 96})->setInsets({40, 40, 40, 40});
        button->setTitle(i == 0 ? "A title too long for its button" : "Deal");
        button->setHighlighted(i == 1);
        button->setEnabled(i != 2);
    }
    place(make<CheckBox>("Ui/check_off.png", "Ui/check_on.png"), {1200, 850})->setSelected(true);
    place(make<RadialProgress>("Ui/round.png"), {1340, 850})->setPercent(70);
    auto* slider = place(make<Slider>("Ui/bar.png", "Ui/bar_fill.png", "Ui/knob.png"), {400, 720}, {560, 28});
    slider->setInsets({13, 13, 13, 13});
    slider->setValue(40);
    auto* bar = place(make<LoadingBar>("Ui/bar_fill.png"), {1000, 720}, {400, 28});
    bar->setInsets({13, 13, 13, 13});
    bar->setPercent(60);
    place(make<Sprite>("Ui/field.png"), {400, 610}, {560, 90})->setInsets({40, 40, 40, 40});
    place(make<EditBox>(), {400, 610}, {520, 90})->setName("box");
    // The text goes in through the stage by the box's name, so the box has to be named and in the
    // scene first.
    stage.type("box", "Typed text");
    auto* rich = place(make<RichText>(), {1000, 610});
    rich->addPicture("Ui/dot.png");
    rich->addText(" Asha: ", {.color = {255, 137, 173}});
    rich->addText("good game", {});

    auto* list = place(make<ListView>(), {1460, 300}, {400, 500});
    list->setSpacing(10);
    // Six rows of 110 with five gaps of 10 make 710, more than the list's height of 500, so the
    // list also has to cut off rows.
    for (int i = 0; i < 6; ++i) {
        auto* row = make<Button>("Ui/row.png");
        row->setSize({400, 110});
        row->setInsets({40, 40, 40, 40});
        list->append(row)->setTitle(fmt::format("Row {}", i));
    }

    // A fan of one suit with the back and the joker, and the chips and heads beside it.
    constexpr int kFan = 15;
    for (int i = 0; i < kFan; ++i) {
        // The first place is the back and the last the joker; those between, 1 to 13, give 31 to
        // 3d because the number is written in hex.
        const std::string card = i == 0 ? "back" : i == kFan - 1 ? "0f" : fmt::format("3{:x}", i);
        auto* sprite = place(make<Sprite>("Common/card_" + card + ".png"), {480, 40});
        // The pivot lies half a card's height below the card, so turning the cards spreads them
        // out. The angles run from -56 to -56 + 8 * 14 = 56, with the middle card upright.
        sprite->setAnchor({0.5f, -0.5f});
        sprite->setRotation(-56.0f + 8.0f * i);
    }
    const std::array chips{"red", "green", "blue", "purple", "orange", "black", "gold"};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        place(make<Sprite>(fmt::format("Chip/{}.png", chips[i])), {900.0f + 80 * i, 420})->setScale(0.7f);
    }
    for (int i = 0; i < 11; ++i) {
        place(make<Sprite>(fmt::format("Common/Avater_{}.png", i)), {960.0f + 88 * i, 190})->setScale(0.5f);
    }

    stage.shot("gallery");
    const Bitmap screen = stage.capture();
    int whitePixels = 0;
    const Rect box = line->boundsOnScreen();
    // Walks along the height at which the line was placed and counts pure white pixels, which only
    // drawn letters give in such number.
    for (int x = 0; x < box.width; ++x) whitePixels += colorAt(screen, {box.x + x, 990}) == 0xFFFFFF;
    EXPECT_GT(whitePixels, 50);
}

}  // namespace
