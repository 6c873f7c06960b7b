#pragma once

#include <cstdint>

#include "ui/Popup.h"

// The pop-ups of a table never react to the back key, and a scene holds at most one of each.

// How a pop-up is found again on the running scene: by its name or, without one, by its tag.
struct PopupSlot {
    std::string_view name;
    int tag = -1;
    int z = 0;

    engine::Node* find() const;
};

// The pop-up in the slot, created if there is none. Null when the slot holds another kind.
template <class T, class... Args>
T* openOnce(const PopupSlot& slot, Args&&... args) {
    if (engine::Node* open = slot.find()) return dynamic_cast<T*>(open);
    T* popup = openOnScene<T>(slot.z, std::forward<Args>(args)...);
    popup->setName(slot.name);
    popup->setTag(slot.tag);
    return popup;
}

// The rules of a game, whichever pop-up shows them.
inline constexpr PopupSlot kRulesSlot{.name = "RoomHelplayer"};

// Springs open over its backdrop "Panel_bg", and closes at once.
class PoppingPopup : public Popup {
protected:
    // `board` is the widget that springs; by default the whole layout does.
    explicit PoppingPopup(std::string_view layout, std::string_view board = {});
};

// The board "Image_bg" slides in from an edge while the backdrop "Panel_bg" fades in. A tap on the
// backdrop closes it.
class SlidingPopup : public Popup {
public:
    void close() override { slideOut(engine::act::removeSelf()); }

protected:
    enum class Edge { Left, Right, Bottom };

    SlidingPopup(std::string_view layout, Edge edge);

    void slideIn();
    void slideOut(engine::Action afterwards);
    // A tap on the backdrop.
    virtual void closeCallBack() { close(); }
    engine::Node* board() const { return board_; }

private:
    engine::Node* board_;
    engine::Widget* backPanel_;
    engine::Vec2 shownPosition_;
    engine::Vec2 hiddenPosition_;
};

// The limits of a table: a title over up to four labelled amounts.
class TableInfoBox : public PoppingPopup {
public:
    static constexpr PopupSlot kSlot{.tag = 322, .z = 100};

protected:
    struct Row {
        const char* labelKey;
        std::int64_t amount;
    };

    explicit TableInfoBox(std::string_view layout = "ClassicGame/InfoLayer/InfoLayer.csb");

    // Rows that are left over are hidden.
    void fill(const char* titleKey, std::initializer_list<Row> rows);
};

// Pages of rules that slide in from the left; the pages are the layout's own.
class RulesPages : public SlidingPopup {
protected:
    explicit RulesPages(std::string_view layout);

    void closeCallBack() override;
};

enum BackMenuCode { BACK_EXIT_TO_LOBBY = 1100, BACK_SWITCH_TABLE = 1101, BACK_STAND_UP = 1102 };

// A room's menu with the entries that all have: close, exit, rules and settings.
class RoomMenu : public SlidingPopup {
public:
    static constexpr PopupSlot kSlot{.tag = 324};

    void setCallBakcFunction(std::function<void(int code)> callback) { callback_ = std::move(callback); }

protected:
    RoomMenu(std::string_view layout, std::function<void()> openRules);

    // An entry that reports its code and closes the menu.
    engine::Button* addEntry(std::string_view name, const char* textKey, int code);

private:
    engine::Button* wireEntry(std::string_view name, const char* textKey, std::function<void()> action);

    std::function<void(int)> callback_;
};
