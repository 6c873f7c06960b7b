/*
 * Shows the settings and writes each change to the game model the moment it is made. The four
 * switches come from one table that ties a check box to a model field and a settings key, so
 * setting up, toggling and storing share the same entries. They reach the settings only in close,
 * while a new language is stored at once and redraws every text. Button taps pass through
 * onUnlockedTap, which drops them while lockTicks_ counts down after a change of language. Logging
 * out first gives up the seat at a table.
 */
#include "social/SetLayer.h"

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Scenes.h"
#include "app/Sound.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "lobby/RegisterLayer.h"
#include "net/CCTcpClient.h"
#include "platform/PlatformHelper.h"

namespace {

// Names the countdown for both schedule and unschedule.
constexpr char kLockTimer[] = "lock";
constexpr int kLogoutRequest = 1002;
constexpr int kTexasLogoutVid = 101;

// Holds a pointer to a GameModel member, so that one handler can read and write whichever flag the
// entry stands for.
struct Switch {
    const char* widget;
    const char* name;
    int GameModel::*value;
    const char* storedAs;
};

// The toggle handlers keep references to these entries, so the table must live as long as the
// program does.
constexpr Switch kSwitches[] = {
    {"CheckBox_1", "soundCheckBox", &GameModel::musicOn, "musicon"},
    {"CheckBox_2", "vibrateCheckBox", &GameModel::vibrate, "vibrate"},
    {"CheckBox_3", "notificationCheckBox", &GameModel::notificationOn, "notificationOn"},
    {"CheckBox_4", "hand_strength_meterCheckBox", &GameModel::handStrengthMeterOn, "handStrengthMeterOn"},
};

constexpr std::pair<const char*, LanguageId> kLanguageButtons[] = {
    {"Button_en", LANG_ENGLISH}, {"Button_hi", LANG_HINDI}, {"Button_bn", LANG_BENGALI}};

// Widgets and the keys of their texts.
constexpr std::pair<const char*, const char*> kLabels[] = {
    {"Text_title", "settings"},
    {"Text_2", "soudnds"},
    {"Text_3", "vibration"},
    {"Text_4", "notification"},
    {"Text_5", "hand_strength_meter"},
    {"Text_6", "login_account"},
    {"Text_language", "settings_language"},
};
constexpr std::pair<const char*, const char*> kButtonTitles[] = {
    {"Button_register", "register"}, {"Button_logout", "logout"}, {"Button_privacy", "settings_privacy"}};
// The text of these buttons sits in a child label, so it is set there and not as a button title.
constexpr std::pair<const char*, const char*> kHiddenLinks[] = {
    {"Button_6", "fanpage"}, {"Button_7", "help"}, {"Button_8", "rate"}, {"Button_9", "support"}};

// One switch governs the music and the effects.
void onCheckboxCallback(const Switch& changed, bool on) {
    // The bool becomes 1 or 0, the form in which close stores the field.
    gameModel().*changed.value = on;
    if (changed.value != &GameModel::musicOn) return;
    gameModel().soundOn = on;
    // Switching on only sets the flags; switching off must also silence what is already playing.
    if (on) return;
    engine::audio::pauseMusic();
    engine::audio::pauseAllEffects();
}

// Frees the seat, and keeps a return from the background from taking the player for seated.
void leaveTable() {
    GameModel& model = gameModel();
    if (model.gameId != GAME_NONE) {
        Json::Value logout = json::object({{"cmd", kLogoutRequest}, {"uid", model.uid}});
        if (model.gameId == GAME_TEXAS) {
            logout["vid"] = kTexasLogoutVid;
        } else {
            logout["logout_type"] = 0;
        }
        // The connection is looked up by game id, so this has to come before the id is reset
        // below.
        CCTcpClient* table = CCTcpClient::getInstance(model.gameId);
        table->send(logout);
        table->disconnect();
    }
    model.inRoom = false;
    model.gameId = GAME_NONE;
}

// The seat goes first, because the logout request needs the uid and game id still held by the
// model.
void signOut() {
    leaveTable();
    scenes::signOut();
}

}  // namespace

SetLayer::SetLayer() : Popup("Setting/SettingLayer.csb") {
    onUnlockedTap("Button_close", [this] { close(); });
    onUnlockedTap("Button_logout", signOut);
    onUnlockedTap("Button_register", [this] { openRegistration(); });
    onUnlockedTap("Button_privacy", [] { PlatformHelper::openUrl(gameModel().privacyUrl); });
    for (const auto& [name, language] : kLanguageButtons) {
        onUnlockedTap(name, [this, chosen = language] { changeLanguage(chosen); });
    }
    setUpSwitches();
    onRefreshView();
}

// soundOn has no entry in the table and is stored by itself; the flush comes after all the values
// are set.
void SetLayer::close() {
    engine::settings::setInt("soundon", gameModel().soundOn);
    for (const Switch& entry : kSwitches) engine::settings::setInt(entry.storedAs, gameModel().*entry.value);
    engine::settings::flush();
    Popup::close();
}

void SetLayer::setUpSwitches() {
    // The effects follow the music from the start, even if the two were stored with different
    // values.
    gameModel().soundOn = gameModel().musicOn;
    for (const Switch& entry : kSwitches) {
        auto* box = widget<engine::CheckBox>(entry.widget);
        // The new name replaces the one from the layout, so the box has to be looked up before
        // this.
        box->setName(entry.name);
        box->setSelected(gameModel().*entry.value != 0);
        box->onToggle([&entry](bool on) { onCheckboxCallback(entry, on); });
    }
}

// The lock is tested at the time of the tap, before the sound, so a locked button stays silent.
// The check boxes do not pass through here and keep working.
void SetLayer::onUnlockedTap(std::string_view name, std::function<void()> handler) {
    button(name)->onClick([this, handler = std::move(handler)] {
        if (lockTicks_ > 0) return;
        Sound::playChickEffect();
        handler();
    });
}

void SetLayer::onRefreshView() {
    for (const auto& [name, key] : kLabels) label(name)->setString(tr(key));
    for (const auto& [name, key] : kButtonTitles) button(name)->setTitle(tr(key));
    for (const auto& [name, key] : kHiddenLinks)
        button(name)->child<engine::Label>("Text_8")->setString(tr(key));
    showAccount();

    const int stored = gameModel().getCurLanguage();
    // A stored language without a button counts as English, so exactly one language button is
    // disabled.
    const int shown = stored == LANG_HINDI || stored == LANG_BENGALI ? stored : LANG_ENGLISH;
    for (const auto& [name, language] : kLanguageButtons) button(name)->setEnabled(language != shown);
}

// Also runs after a registration, when the register button has to go if the player is no longer a
// guest. A user type without a case leaves the label as it was.
void SetLayer::showAccount() {
    const GameModel& model = gameModel();
    button("Button_register")->setVisible(model.userType == USER_GUEST);
    engine::Label* account = label("Text_7");
    switch (model.userType) {
        case USER_GUEST: account->setString("Guest"); break;
        case USER_ACCOUNT: account->setString(model.user); break;
        case USER_FACEBOOK: account->setString("Facebook Account"); break;
        default: break;
    }
}

void SetLayer::changeLanguage(int language) {
    // With 2 ticks, the first second leaves 1 and the next leaves 0, which frees the buttons and
    // ends the timer. As the language buttons are locked too, no second countdown starts in
    // between.
    lockTicks_ = LANGUAGE_LOCK_TICKS;
    schedule(kLockTimer, 1, [this](float) { onDealytimeUpdate(); });

    gameModel().setCurLanguage(language);
    engine::settings::setInt("cur_language", language);
    // The reset comes after the new language is set and before the view asks for its texts again.
    MultiLanguage::getInstance()->reset();
    onRefreshView();
    if (changeCallBack_) changeCallBack_();
}

void SetLayer::onDealytimeUpdate() {
    if (--lockTicks_ <= 0) unschedule(kLockTimer);
}

void SetLayer::openRegistration() {
    // The registration can report back after this pop-up has closed, hence the weak reference.
    RegisterLayer::startSet()->setFunction([self = engine::Weak(this)] {
        if (self) self->onRegisterCallback();
    });
}
