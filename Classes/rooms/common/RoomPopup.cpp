/*
 * Builds the pop-ups that the tables share, on two bases: one springs open, the other slides its
 * board in from an edge. The sliding one remembers a shown and a hidden position and moves the
 * board between them. The rules pages and the room menu build on it, while the table's info box
 * springs open. A menu entry reports a code through the callback that the opener sets after
 * construction.
 */
#include "rooms/common/RoomPopup.h"

#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "social/SetLayer.h"

using namespace engine;

Node* PopupSlot::find() const {
    const Scene* scene = runningScene();
    if (!scene) return nullptr;
    return name.empty() ? scene->findChildByTag(tag) : scene->findChild(name);
}

PoppingPopup::PoppingPopup(std::string_view layout, std::string_view board)
    : Popup(layout,
            {.board = board, .backdrop = "Panel_bg", .backdropFadeTime = 0.6f, .closesOnBackKey = false}) {}

// The board's place in the layout is its open position, so it is read before the board is moved
// out of sight.
SlidingPopup::SlidingPopup(std::string_view layout, Edge edge)
    : Popup(layout, {.springsOpen = false, .closesOnBackKey = false}),
      board_(widget("Image_bg")),
      backPanel_(widget<Widget>("Panel_bg")),
      shownPosition_(board_->position()) {
    const auto [width, height] = board_->size();
    // A board 400 wide that is shown at x = 100 hides at x = -300 on the left and at x = 500 on
    // the right.
    hiddenPosition_ = shownPosition_ + (edge == Edge::Bottom ? Vec2{0, -height}
                                                             : Vec2{edge == Edge::Left ? -width : width, 0});
    board_->setPosition(hiddenPosition_);
    backPanel_->onClick([this] { closeCallBack(); });
    slideIn();
}

void SlidingPopup::slideIn() {
    // Ends a slide still under way, so that two moves do not pull the board to different places.
    board_->stopAllActions();
    board_->run(act::easeSineOut(act::moveTo(0.3f, shownPosition_)));
    backPanel_->stopAllActions();
    backPanel_->setOpacity(0);
    backPanel_->run(act::sequence(act::delay(0.1f), act::fadeIn(0.4f)));
}

void SlidingPopup::slideOut(Action afterwards) {
    board_->stopAllActions();
    board_->run(act::easeSineOut(act::moveTo(0.2f, hiddenPosition_)));
    backPanel_->stopAllActions();
    backPanel_->run(act::fadeOut(0.3f));
    // The wait lasts as long as the fade, the longer of the two animations. It runs on the pop-up
    // itself, so removeSelf takes away the whole pop-up and not just the board.
    run(act::sequence(act::delay(0.3f), std::move(afterwards)));
}

TableInfoBox::TableInfoBox(std::string_view layout) : PoppingPopup(layout) {
    button("Button_ok")->setTitle(tr("ok"));
    closeOnTap("Button_ok");
    closeOnTap("Button_close");
}

void TableInfoBox::fill(const char* titleKey, std::initializer_list<Row> rows) {
    label("Text_title")->setString(tr(titleKey));
    // The number runs on into the last loop: after three rows it is 4, so hiding starts at
    // Image_row_4 and ends at the first number that the layout lacks.
    int number = 1;
    for (const Row& row : rows) {
        label(fmt::format("Text_{}", number))->setString(tr(row.labelKey));
        label(fmt::format("Text_value_{}", number++))->setString(GameModel::moneyAutoShowAll(row.amount));
    }
    while (Node* unused = root()->findChild(fmt::format("Image_row_{}", number++))) unused->setVisible(false);
}

RulesPages::RulesPages(std::string_view layout) : SlidingPopup(layout, Edge::Left) {
    label("Image_bg/Text_1")->setString(tr("rules"));
    closeOnTap("Button_back");
}

void RulesPages::closeCallBack() {
    Sound::playChickEffect();
    close();
}

RoomMenu::RoomMenu(std::string_view layout, std::function<void()> openRules)
    : SlidingPopup(layout, Edge::Left) {
    label("Text_5")->setString(tr("menu"));
    closeOnTap("Button_back");
    // Neither this entry nor the rules entry closes the menu itself, unlike those made by
    // addEntry.
    onTap("Button_set", [] { SetLayer::startSet(); });
    wireEntry("Button_close_menu", "close_menu", [this] { close(); });
    wireEntry("Button_how", "how_to_play", std::move(openRules));
    addEntry("Button_exit_to_lobby", "exit_to_lobby", BACK_EXIT_TO_LOBBY);
}

Button* RoomMenu::addEntry(std::string_view name, const char* textKey, int code) {
    return wireEntry(name, textKey, [this, code] {
        // Read at the tap, because the entries are made before a callback can be set.
        if (callback_) callback_(code);
        close();
    });
}

Button* RoomMenu::wireEntry(std::string_view name, const char* textKey, std::function<void()> action) {
    Button* entry = button(name);
    entry->child<Label>("Text_1")->setString(tr(textKey));
    ::onTap(entry, std::move(action));
    return entry;
}
