#pragma once

#include "engine/Engine.h"

// A layer built from one layout, which is centred on it.
class Screen : public engine::Layer {
public:
    engine::Node* root() const { return root_; }

protected:
    explicit Screen(std::string_view layout);

    // A widget of the layout. A plain name is sought among the root's children and then anywhere
    // below; "Image_bg/Text_1" spells the way out.
    template <class T = engine::Node>
    T* widget(std::string_view path) const {
        if (T* direct = root_->findChild<T>(path)) return direct;
        return root_->descendant<T>(path);
    }
    engine::Button* button(std::string_view path) const { return widget<engine::Button>(path); }
    engine::Label* label(std::string_view path) const { return widget<engine::Label>(path); }
    engine::Sprite* sprite(std::string_view path) const { return widget<engine::Sprite>(path); }

    // A tap on the widget plays the click and runs the handler.
    void onTap(std::string_view path, std::function<void()> handler);
    // The back key runs the handler and goes no further.
    void onBackKey(std::function<void()> handler);

private:
    engine::Node* root_;
};

// A tap on the widget plays the click and runs the handler.
void onTap(engine::Widget* widget, std::function<void()> handler);

// Creates a T and adds it to the running scene.
template <class T, class... Args>
T* openOnScene(int z, Args&&... args) {
    T* node = engine::make<T>(std::forward<Args>(args)...);
    if (engine::Scene* scene = engine::runningScene()) scene->addChild(node, z);
    return node;
}
