#include "lobby/LoginScene.h"

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"
#include "lobby/AccountLoginLayer.h"
#include "lobby/LanguageChooseLayer.h"
#include "platform/PlatformHelper.h"

namespace act = engine::act;

namespace {

constexpr std::string_view kLayout = "Login/LoginLayer.csb";
constexpr std::string_view kFacebookEvent = "Facebook_login";
constexpr std::string_view kAppleEvent = "sign_in_with_apple";

constexpr int kNeverChosen = -1;
constexpr float kLanguageChoiceDelay = 0.6f;
constexpr float kSlideTime = 1.3f;
constexpr float kSlidePeriod = 1;

}  // namespace

LoginScene::LoginScene() : Screen(kLayout) {}

void LoginScene::init() {
    GameModel& model = gameModel();
    // Every way here signs the player out, so what is still out for him lands on nobody.
    model.stopHeartbeat();
    model.endSignIn();

    wireButtons();
    placeAppleButton();
    label("Text_version")->setString(model.getBuildVersion());
    onRefreshView();
    if (engine::settings::getInt("cur_language", kNeverChosen) == kNeverChosen)
        after(kLanguageChoiceDelay, [this] { chooseLanguage(); });
    visitAction();

    if (model.loggedIn && model.deviceMode == DEVICE_IOS) PlatformHelper::sdkDoForVoid_C("ad_load");
    observe(kAppleEvent,
            [this](const engine::Notification& event) { notifiSIWALogin(event.text.value_or("")); });
}

void LoginScene::wireButtons() {
    onTap("Button_guest", [this] { signInAsGuest(); });
    onTap("Button_fb", [this] { askSocialNetwork(); });
    onTap("Button_account", [this] { openAccountForm(); });
    onTap("Button_apple", askApple);
}

void LoginScene::placeAppleButton() {
    const bool offered = PlatformHelper::getIosSIWAVersion() != 0;
    engine::Button* apple = button("Button_apple");
    apple->setVisible(offered);
    apple->setEnabled(offered);
    if (!offered) button("Button_guest")->setPosition(apple->position());
}

void LoginScene::onRefreshView() {
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"Button_guest/Text_1", "login_guest"}, {"Button_fb/Text_1", "login_using"},
        {"Button_fb/Text_2", "facebook"},       {"Button_account/Text_1", "login_accounts"},
        {"Button_apple/Text_1", "login_apple"}, {"Image_info/Text_info", "chips_free"},
    };
    for (const auto& [path, key] : kTexts) label(path)->setString(tr(key));
}

void LoginScene::visitAction() {
    Node* figure = widget("Image_model");
    const engine::Vec2 home = figure->position();
    figure->setX(home.x + figure->size().width);
    figure->run(act::easeElasticOut(act::moveTo(kSlideTime, home), kSlidePeriod));
    root()->run(act::forever(engine::loadTimeline(kLayout)));
}

void LoginScene::chooseLanguage() {
    LanguageChooseLayer::startSet()->setFunction([this](int) { onLcCallback(); });
}

void LoginScene::openAccountForm() {
    AccountLoginLayer::startSet()->setFunction(std::bind_front(&LoginScene::onAccountLoginCallback, this));
}

// One answer is taken for each time the player asks.
void LoginScene::askSocialNetwork() {
    PlatformHelper::sdkDoForVoid_C("facebook_login");
    observe(kFacebookEvent, [this](const engine::Notification& event) {
        notifiFacebookLogin(event.text.value_or(""));
        stopObserving(kFacebookEvent);
    });
}

void LoginScene::askApple() {
    if (gameModel().deviceMode == DEVICE_IOS) PlatformHelper::sdkDoForVoid_C("SIWA_Login");
}
