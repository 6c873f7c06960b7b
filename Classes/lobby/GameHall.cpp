/*
 * Sets up the lobby, keeps it current through notifications and handles leaving the game. init
 * clears the room state in GameModel, builds and wires the view, mounts the ticker and sets the
 * timers. onEnter starts the heartbeat and opens the result window if a summary is waiting, and
 * onExit drops the subscriptions. The Back key leads through a warning and a question to
 * leaveGame, where the dialog's OK ends as well.
 */
#include "lobby/GameHall.h"

#include "app/AlertDialog.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/Sound.h"
#include "broadcast/Marquee.h"
#include "broadcast/MarqueeChatLayer.h"
#include "engine/services/Settings.h"
#include "platform/PlatformHelper.h"
#include "shop/GameWinLayer.h"

using namespace engine;

namespace {

constexpr float kBackKeyMemory = 1.5f;
constexpr float kAttentionInterval = 5;
constexpr float kUpdatePromptDelay = 1.2f;
constexpr float kResultDelay = 0.5f;

void leaveGame() {
    // Written out before the director ends, so that changed settings are not lost with the
    // process.
    settings::flush();
    director().end();
}

}  // namespace

GameHall::GameHall() : TablePicker("GameHall/HallLayer.csb") {}

void GameHall::init() {
    auto& model = gameModel();
    // Clears what a table may have left in the model before the view is built.
    model.gameId = GAME_NONE;
    model.roomHelpShown = false;
    model.inRoom = false;
    Sound::StopBgSound();

    buildGameBtn();
    wireButtons();
    onRefreshView();
    swallowTouches();
    setKeyListener([this](KeyEvent& event) { onKeyReleased(event); });
    observeEvents();
    auto* strip = widget<Widget>("Image_lababg");
    // Mounting also starts the broadcast channel, so each new lobby connects it anew.
    Marquee::mountOn(strip);
    strip->onClick(onMarqueeChick);
    updateUserInfo();
    if (model.chestRemain == 0) showChestReady();
    startOnline();

    schedule("onUpdateAction", kAttentionInterval, [this](float) { onUpdateAction(); });
    visitAction();
    after(kUpdatePromptDelay, [this] { delayDoThing(); });
}

void GameHall::onEnter() {
    // signOut stops the heartbeat, so it has to be started again when the lobby is entered after a
    // new login.
    gameModel().doHeartbeat();
    if (gameModel().singleSummary != 0)
        after(kResultDelay, [this] { GameWinLayer::startGameWinLayer(this); });
}

void GameHall::observeEvents() {
    observe(events::kRefreshMyInfo, [this] { RefreshMyInfo(); });
    observe(events::kRefreshRedPoint, [this](const Notification& kind) { RefreshRedPoint(kind); });

    // Wraps a handler so that an event without text is ignored. This holds for "Facebook_share"
    // too, although its handler makes no use of the text.
    const auto observeJava = [this](std::string_view name, std::function<void(const std::string&)> handler) {
        // The handler is moved into the observer, because the parameter is gone once this call
        // returns.
        observe(name, [handler = std::move(handler)](const Notification& event) {
            if (event.text) handler(*event.text);
        });
    };
    observeJava("Facebook_share", [this](const std::string&) { notifiFacebookShare(); });
    observeJava("Facebook_login", notifiFacebookLogin);
    observeJava("Google_admod_show", notifiAdmodShow);
    observeJava("Ad_load_ready", [](const std::string& data) { debugLog("notifiAdLoadReady {}.", data); });
}

void GameHall::onExit() {
    // Without this, a notification could still call a handler bound to a lobby that has left the
    // screen.
    stopObservingAll();
}

void GameHall::onMarqueeChick() {
    engine::log("on MarqueeChick hall");
    MarqueeChatLayer::getInstance()->setChatLayerVisible(true);
}

void GameHall::onLanguageChangse() {
    onRefreshView();
    retitleTiles();
}

// One press warns, a second asks and a third leaves, as long as the first is remembered.
void GameHall::onKeyReleased(KeyEvent& event) {
    // Comes before the test for Back, so other keys are stopped here as well.
    event.stopPropagation();
    if (event.key != Key::Back) return;
    switch (backKeyState_) {
        case BackKeyState::Idle:
            PlatformHelper::showToast("Press again to unblock", 0);
            backKeyState_ = BackKeyState::Warned;
            break;
        case BackKeyState::Warned:
            ExitLayer();
            backKeyState_ = BackKeyState::Asked;
            break;
        case BackKeyState::Asked: return leaveGame();
    }
    // The second press does not extend the first one's time: with presses at 0 s and 1 s, the
    // state falls back to Idle at 1.5 s, and a third press has until then to leave.
    after(kBackKeyMemory, [this] { backKeyState_ = BackKeyState::Idle; });
}

void GameHall::ExitLayer() {
    AlertDialog::createDialog()->AlertTip(tr("leave_game_confirm_text"), [](int answer) {
        // Any other answer leaves the game running.
        if (answer == ALERT_OK) leaveGame();
    });
}
