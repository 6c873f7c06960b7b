#pragma once

#include <cstdint>

#include "lobby/TablePicker.h"

// The lobby: where a player lands after signing in and after every table.
class GameHall : public TablePicker {
public:
    GameHall();

    static GameHall* create() { return engine::make<GameHall>(); }
    static engine::Scene* createScene() { return engine::sceneWith(create()); }

    // The settings screen calls this once the texts of another language are loaded.
    void onLanguageChangse();

private:
    enum class BackKeyState { Idle, Warned, Asked };

    // GameHall.cpp: set-up, the stage and the back key.
    void init() override;
    void onEnter() override;
    void onExit() override;
    void observeEvents();
    void onKeyReleased(engine::KeyEvent& event);
    static void ExitLayer();
    static void onMarqueeChick();

    // GameHallGames.cpp: the game list.
    void buildGameBtn();
    static engine::Node* makeTile(const Json::Value& venue);
    void selectedItemEvent(engine::ListEvent event);
    void scroolItemEvent();
    void retitleTiles();
    void scroolModeImage(float x);
    void onGameImageChilck(int vid);

    // GameHallInfo.cpp: the top bar, the buttons' looks and the red dots.
    void updateUserInfo();
    void RefreshMyInfo() { updateUserInfo(); }
    void showLevel();
    void showLevelTexts();
    void showNextLevelReward();
    void onRefreshView();
    void refreshTopBar();
    void refreshVipButton();
    void refreshBottomBar();
    void refreshVideoButton();
    void refreshSocialButton();
    void refreshPiggyButton();
    void RefreshRedPoint(const engine::Notification& kind);
    void refreshDot(int kind);
    void setDot(std::string_view buttonName, bool lit);
    void onTaskListData();
    void onFriendData();

    // GameHallMenu.cpp: what the buttons do.
    void wireButtons();
    void openShop(int page);
    void openChest();
    static void openSocialNetwork();
    static void watchVideo();

    // GameHallRewards.cpp: the online chest, the free badge and the level reward.
    void startOnline();
    void updateTask();
    void showChestReady();
    void startOnlineBtnAction();
    void getReward();
    void onChestRewardResponse(const Json::Value& result);
    void showNextOnline(int amount);
    void startVipFreeAction();
    void onLvRewardChick();
    void onExpRewardResponse(const Json::Value& result);
    void onLevelRewardData();

    // GameHallEvents.cpp: what the platform reports.
    void notifiFacebookShare();
    static void notifiFacebookLogin(const std::string& credential);
    static void notifiAdmodShow(const std::string& outcome);

    // GameHallVisit.cpp: animations and the pop-ups that open by themselves.
    void visitAction();
    void slideIn();
    void offerBonus();
    void delayDoThing();
    void onUpdateAction();
    static void playStarAction(engine::Node* node);

    engine::Node* panelBg_ = widget("Panel_bg");
    engine::Node* topBar_ = widget("Panel_topbg");
    engine::Node* bottomBar_ = widget("Image_bottombg");
    engine::ListView* gameListView_ = widget<engine::ListView>("ListView_1");
    engine::Sprite* imageModel_ = sprite("Image_model");
    engine::Sprite* imageHead_ = sprite("Image_head");
    engine::Button* onlineButton_ = button("Button_online");
    engine::Label* textTime_ = label("Text_time");
    engine::Label* textChips_ = topBar_->child<engine::Label>("Image_chips_bg/Text_chips");
    engine::Label* textDiamond_ = topBar_->child<engine::Label>("Image_diamon_bg/Text_diamond");
    engine::Label* textCurLv_ = label("cur_lv");
    engine::Label* textLvReward_ = label("Text_lv_rerard");
    engine::Vec2 imageModelPos_ = imageModel_->position();

    // What the top bar last drew, so that a change of balance redraws nothing else.
    std::optional<std::string> shownName_;
    std::optional<int> shownAvatar_;
    std::optional<int> shownExp_;

    BackKeyState backKeyState_ = BackKeyState::Idle;
};
