/*
 * Sets the game up at launch and carries it through being hidden and shown again.
 * didEnterBackground leaves its marks in the GameModel, and willEnterForeground reads them to
 * decide how much there is to resume.
 */
#include "app/AppDelegate.h"

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "app/MyNotification.h"
#include "app/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "net/CCHttpAgent.h"

namespace audio = engine::audio;

namespace {

constexpr float kFrameInterval = 1.0f / 30;
// A room is told of an absence of more seconds than this.
constexpr int kNoticeableAbsence = 5;

}  // namespace

AppDelegate::AppDelegate(std::string apiUrl, std::string imageUrl)
    : apiUrl_(std::move(apiUrl)), imageUrl_(std::move(imageUrl)) {}

AppDelegate::~AppDelegate() {
    audio::stopAllEffects();
    audio::stopMusic();
}

engine::ViewSettings AppDelegate::viewSettings() const {
    return {.name = "NewPLK", .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool AppDelegate::didFinishLaunching() {
    engine::director().setFrameInterval(kFrameInterval);
    engine::setLayoutTranslator(tr);
    // debugLog writes only while this is 0, so it is silent from here on.
    gameModel().logDisabled = 1;
    gameModel().deviceMode = DEVICE_ANDROID;
    // Both addresses are set before the login scene opens, so they hold for any request it makes.
    CCHttpAgent::getInstance()->setUrl(apiUrl_);
    CCHttpAgent::getInstance()->setImageDownloadUrl(imageUrl_);
    // Its timer must belong to the main thread before the Java part can deliver anything.
    MyNotification::getInstance();
    scenes::showLogin();
    return true;
}

void AppDelegate::didEnterBackground() {
    engine::log("Entering the background");
    engine::director().pause();
    engine::notify(events::kGameHidden);

    GameModel& model = gameModel();
    // Cleared only at the end of willEnterForeground, so a return that no stay in the background
    // preceded stops early and does not resume the game.
    model.resumePending = 1;
    model.inBackground = 1;
    audio::pauseMusic();
    audio::stopAllEffects();
    // Android may end a hidden process without another call, so settings still in memory are
    // written now.
    engine::settings::flush();
    model.backgroundTime = engine::clock::wallTime();
}

void AppDelegate::willEnterForeground() {
    engine::log("Returning to the foreground");
    engine::director().resume();
    engine::notify(events::kGameShown);
    audio::resumeAllEffects();
    audio::resumeMusic();

    GameModel& model = gameModel();
    model.inBackground = 0;
    if (model.resumePending != 1) return;
    // An absence of exactly 5 seconds is not announced, one of 6 is. resumeGame() runs in both
    // cases, and outside a room too.
    if (model.inRoom && model.secondsInBackground() > kNoticeableAbsence)
        engine::notify(events::kRoomResumed);
    model.resumeGame();
    model.resumePending = 0;
}
