/*
 * Sends taps, drags, wheel turns and typed text to widgets on a stage and checks what their
 * callbacks report. Each widget is placed by its lower left corner, so the coordinates in the
 * tests can be worked out from sizes alone. Callbacks collect into local counters and lists, which
 * are compared at the end because order and absence matter as much as values.
 */
#include <gmock/gmock.h>

#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class WidgetTest : public testing::Test {
protected:
    template <class T, class... Args>
    T* add(Size size, const Args&... args) {
        // The arguments go to the constructor, and the scene holds the result. The shared name
        // lets the stage find a widget to type into.
        T* widget = runningScene()->addChild(make<T>(args...));
        widget->setName("widget");
        widget->setSize(size);
        widget->setAnchor({0, 0});
        return widget;
    }

    Stage stage;
};

TEST_F(WidgetTest, AButtonTakesOnlyATapThatReachesItAndEndsOnIt) {
    auto* button = add<Button>({200, 100});
    int clicks = 0;
    button->onClick([&] { ++clicks; });

    // Starts on the button but ends at x = 500, beyond its width of 200, so it is no click.
    stage.drag({50, 50}, {500, 50});
    button->setEnabled(false);
    stage.tap(button);
    button->setEnabled(true);
    // Added after the button, so it lies above it and takes the touch first. Once hidden it no
    // longer blocks.
    auto* cover = add<Layer>(kScreen);
    cover->swallowTouches();
    stage.tap(button);
    EXPECT_EQ(clicks, 0);

    cover->setVisible(false);
    stage.tap(button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AListSelectsOnATapAndScrollsOnADragOrTheWheel) {
    auto* list = add<ListView>({400, 300});
    int clicks = 0;
    auto* model = make<Panel>(Size{400, 200});
    model->onClick([&] { ++clicks; });
    list->setItemModel(model);
    list->appendFromModel();
    list->appendFromModel();
    // Heights from the top are now 200, 50 and 200. In the 300 high list, item 1 spans y 100 to 50
    // and item 2 starts at 50.
    list->insert(make<Panel>(Size{400, 50}), 1);
    std::vector<int> selected;
    list->onSelect([&](int index) { selected.push_back(index); });

    stage.tapAt({10, 75});
    stage.tapAt({10, 25});
    // Item 2 reaches down here, but the point is outside the list, so nothing is selected.
    stage.tapAt({10, -25});
    stage.drag({10, 150}, {10, 250});
    EXPECT_THAT(selected, ElementsAre(1, 2));
    // Items made from the model carry its click handler. Item 2 is one, while the inserted panel
    // at index 1 has none.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->offset(), 100);

    input::wheel({10, 10}, -9);
    // The content is 450 high and the view 300, so scrolling stops at 150 however far the wheel
    // turns.
    EXPECT_EQ(list->offset(), 150);
    list->removeItem(0);
    // The 250 left fit into the view, so the offset falls back to 0 and the first item sits at the
    // top edge.
    EXPECT_EQ(list->offset(), 0);
    EXPECT_EQ(list->item(0)->boundsOnScreen().top(), 300);
}

TEST_F(WidgetTest, OnlyTheRangeSliderReportsValuesSetFromCode) {
    std::vector<float> heard;
    auto* upright = add<Slider>({400, 40});
    upright->setPosition({100, 100});
    // The turn makes the slider run upward from y = 100 to 500. A tap at 400 is three quarters of
    // the way, and 0.75 × 8 = 6.
    upright->setRotation(-90);
    upright->setMaximum(8);
    upright->onChange([&](int value) { heard.push_back(value); });
    upright->setValue(2);
    stage.tapAt({80, 400});

    auto* range = add<RangeSlider>({400, 40});
    range->setRange(10, 20);
    range->onChange([&](float value) { heard.push_back(value); });
    // Limited to 20 before it is reported. The tap in the middle then gives 15.
    range->setValue(50);
    stage.tapAt({200, 20});
    EXPECT_THAT(heard, ElementsAre(6, 20, 15));
}

TEST_F(WidgetTest, AnEditBoxCountsCharactersAndFiltersByMode) {
    auto* box = add<EditBox>({400, 80});
    std::vector<EditEvent> events;
    box->onEvent([&](EditEvent event) { events.push_back(event); });
    box->setMaxLength(3);
    // The line break is dropped and x is one too many: the limit counts three characters, not
    // their ten bytes.
    stage.type("widget", "क\n₹😀x");
    EXPECT_EQ(box->text(), "क₹😀");
    input::eraseCharacter();
    box->setMode(EditBox::Mode::Numeric);
    // The mode filters only what is typed from now on, so the letter is refused while the older
    // text stays.
    input::typeText("a7");
    input::pressReturn();
    // Return has ended the editing, so this changes nothing and sends no event.
    input::eraseCharacter();
    EXPECT_EQ(box->text(), "क₹7");
    using enum EditEvent;
    EXPECT_THAT(events, ElementsAre(Began, Changed, Changed, Changed, Ended, Returned));
}

TEST_F(WidgetTest, ALabelMeasuresItsWrappedAndUnwrappedText) {
    // The last byte is not valid UTF-8, and the label must still measure the text.
    auto* label = make<Label>("one two three four five six \xff");
    const Size line = label->size();
    label->setWrapWidth(line.width / 2);
    EXPECT_LE(label->size().width, line.width / 2 + 1);
    EXPECT_GT(label->size().height, 1.9f * line.height);
    // Wrapping changes the size but not the width that the text would have on one line.
    EXPECT_EQ(label->unwrappedWidth(), line.width);
}

}  // namespace
