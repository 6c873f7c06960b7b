#pragma once

#include <json/forwards.h>

#include "ui/Screen.h"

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
    void btnCallback(std::string_view buttonName);
    void openAccountForm();
    void notifiAdLoadReady();

    // LoginSceneSignIn.cpp: the requests.
    void signInAsGuest();
    void onGuestLoginResponse(const Json::Value& result);
    void onAccountLoginCallback(const std::string& user, const std::string& password);
    void onAccountLoginResponse(const Json::Value& result);
    void notifiFacebookLogin(const std::string& credential);
    void notifiSIWALogin(const std::string& credential);
    void onProviderLoginResponse(const Json::Value& result);
    void LoginData(const Json::Value& result);
    void playerGameConfig();
    static void onSysConfigResponse(const Json::Value& config);
    static void LoadGameConfig();
};
