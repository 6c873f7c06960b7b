#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"

// Runs scenes without a display, on the stepped clock, and handles them as a player would. An empty
// scene is running from the start. Whatever it cannot find or do goes to engine::reportMissing, which
// fails the test.
//
// A path names a node: "Button_ok", or "Row_3/Button_ok" for one somewhere inside another. Of several
// matches the top-most shown one is meant.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Makes the scene the running one.
    void show(engine::Scene* scene);

    void step();
    void wait(float seconds);
    // Steps until the condition holds, for at most that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = 30);
    // For whatever must keep pace with the frames: servers, sockets.
    void beforeEachFrame(std::function<void(float seconds)> hook);
    // For whatever looks at a frame once it has been stepped.
    void afterEachFrame(std::function<void()> hook);

    // A real touch at the node's centre, then one frame. A covered or disabled button takes no tap,
    // and neither does one in a pop-up that has not sprung open yet: wait(1) first.
    void tap(std::string_view path);
    void tap(engine::Node* node);
    void tapAt(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    // Taps the edit box at or inside the path and types.
    void type(std::string_view path, std::string_view text);
    void pressBack();

    // Null when there is none.
    template <class T = engine::Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(findNode(path));
    }
    // The top-most shown node of a class, or null.
    template <class T>
    T* find() const {
        for (engine::Node* node : nodes()) {
            if (auto* match = dynamic_cast<T*>(node); match && node->isShown()) return match;
        }
        return nullptr;
    }
    bool isShown(std::string_view path) const;
    // How many nodes of that name are shown.
    int count(std::string_view name) const;
    // The text of a label, button or edit box.
    std::string text(std::string_view path) const;
    // Every text that is shown.
    std::vector<std::string> texts() const;
    bool showsText(std::string_view part) const;

    // The screen, drawn at 1280 x 720. The window opens for the first picture, or before the first
    // scene when asked, as the game's does.
    engine::Bitmap capture();
    static void openWindow();
    void savePng(const std::string& file);
    // For looking at a test's screens: saves <name>.png if the variable PLK_SHOTS names a folder.
    void shot(std::string_view name);

private:
    // The running scene's nodes, top-most first.
    static std::vector<engine::Node*> nodes();
    static engine::Node* findNode(std::string_view path);

    std::vector<std::function<void(float)>> hooks_;
    std::vector<std::function<void()>> afterHooks_;
};
