#pragma once

#include "ui/Popup.h"

// For this many seconds after a change of language the buttons ignore taps.
inline constexpr int LANGUAGE_LOCK_TICKS = 2;

// The settings: four switches, the language and the account. A switch takes effect at once and is stored
// when the pop-up closes.
class SetLayer : public Popup {
public:
    SetLayer();

    static SetLayer* create() { return engine::make<SetLayer>(); }
    static SetLayer* startSet() { return openOnScene<SetLayer>(0); }

    // Called after each change of language.
    void setFunction(std::function<void()> callback) { changeCallBack_ = std::move(callback); }

private:
    void close() override;
    void setUpSwitches();
    // Like onTap, unless the buttons are locked.
    void onUnlockedTap(std::string_view name, std::function<void()> handler);

    void onRefreshView();
    void showAccount();
    void changeLanguage(int language);
    void onDealytimeUpdate();
    void openRegistration();
    void onRegisterCallback() { showAccount(); }

    std::function<void()> changeCallBack_;
    int lockTicks_ = 0;
};
