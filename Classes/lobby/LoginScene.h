#pragma once

#include <json/forwards.h>

#include "ui/Screen.h"

namespace api {
struct Options;
}

// The first screen, and the one that every sign-out returns to. A sign-in is two requests, the
// player's record and then the game's configuration, and ends in the lobby.
class LoginScene : public Screen {
public:
    LoginScene();

    static LoginScene* create() { return engine::make<LoginScene>(); }
    static engine::Scene* createScene() { return engine::sceneWith(create()); }

private:
    // LoginScene.cpp: the screen and its buttons.
    void init() override;
    void onExit() override { stopObservingAll(); }
    void placeAppleButton();
    void onRefreshView();
    void visitAction();
    void chooseLanguage();
    void onLcCallback() { onRefreshView(); }
    void wireButtons();
    void askSocialNetwork();
    static void askApple();
    void openAccountForm();

    // LoginSceneSignIn.cpp: the requests.
    api::Options requestOptions();
    void signInAsGuest();
    void onGuestLoginResponse(const Json::Value& result);
    void onAccountLoginCallback(const std::string& user, const std::string& password);
    void onAccountLoginResponse(const Json::Value& result);
    void notifiFacebookLogin(const std::string& credential);
    void notifiSIWALogin(const std::string& credential);
    void signInThroughProvider(const std::string& action, const std::string& credential, bool spinner);
    void onProviderLoginResponse(const Json::Value& result);
    void LoginData(const Json::Value& result);
    void playerGameConfig();
    static void onSysConfigResponse(const Json::Value& config);
    static void LoadGameConfig();
};
