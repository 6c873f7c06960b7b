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

    void showPanel(Page page);
    void goBack();

    void initNumView();
    void setDigits(std::string digits);
    void numJoinTable();

    void initCreateView();
    void newSetBoot(int level);
    void newCreateTable();

    engine::Node* panelOption_ = widget("Panel_option");
    engine::Node* panelNumber_ = widget("Panel_number");
    engine::Node* createPanel_ = widget("Image_create_bg");
    const engine::Vec2 numberPanelHome_ = panelNumber_->position();
    Page currentPanel_ = Page::Choice;
    std::string digits_;
    int bootLevel_ = 0;
};
