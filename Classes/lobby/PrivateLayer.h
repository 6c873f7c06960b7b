#pragma once

#include "lobby/TablePicker.h"

// Private tables: join one by its number, or create one with a chosen boot.
class PrivateLayer : public TablePicker {
public:
    explicit PrivateLayer(int parentVid);

    static PrivateLayer* create(int parentVid) { return engine::make<PrivateLayer>(parentVid); }
    static engine::Scene* scene() { return engine::sceneWith(create(0)); }

private:
    enum class Page { Choice, Join, Create };

    // What a key of the keypad does to the four places.
    enum NumOp { kWrite, kDelete, kClear };

    void showPanel(Page page);
    void clickCallBack(const engine::Button* sender);

    void initNumView();
    void clickNumCallBack(const engine::Button* sender);
    void numInputOrDel(int digit, NumOp op);
    void numJoinTable();

    void initCreateView();
    void clickNewCallBack(const engine::Button* sender);
    void onCheckboxCallback(bool selected);
    void newSetBoot(int level);
    void newCreateTable();

    engine::Node* panelOption_ = widget("Panel_option");
    engine::Node* panelNumber_ = widget("Panel_number");
    engine::Node* createPanel_ = widget("Image_create_bg");
    const engine::Vec2 numberPanelHome_ = panelNumber_->position();
    const engine::Vec2 numberPanelStart_ = numberPanelHome_ - engine::Vec2{engine::kScreen.width / 2, 0};
    Page currentPanel_ = Page::Choice;
    int bootLevel_ = 0;
    int m_is_variation_ = 0;  // 1 while a joker table is to be created
};
