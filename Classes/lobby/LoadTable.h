#pragma once

#include <json/forwards.h>

#include "engine/Engine.h"

class CCTcpClient;
struct CCTcpResponse;

// The way into every room. It connects to the server of GameModel::gameId, logs in as
// GameModel::roomEnterMode asks, and hands the open connection to the game's room scene.
class LoadTable : public engine::Layer {
public:
    static LoadTable* createWithData() { return engine::make<LoadTable>(); }
    static engine::Scene* createScene() { return engine::sceneWith(createWithData()); }

private:
    void init() override { initWithData(); }
    void initWithData();
    void showSpinner();
    CCTcpClient* client() const;
    void setConnect();
    void startWaiting();
    void stopWaiting();

    void updateGame();
    void handleEvent(const CCTcpResponse& event);
    void handleMessage(const Json::Value& message);
    // What a login carries beyond the player's key.
    struct Invitation {
        int inviteUid = 0;
        int inviteTid = 0;
        int inviteNumber = 0;
        int inviteCreate = 0;
    };
    void sendLogin();
    void sendLoginInvite();
    void sendLoginNumber();
    void sendLoginCreate();
    void sendLoginForm(const Invitation& invitation);
    void loginSucc();
    void redirectTo(int gameId);
    static void loginFial(int code);
    void giveUp(const std::string& reason);
    static void onFunctionCallback(int answer);
    static void cancelCallback();

    int gameId_ = 0;
    int tickCount_ = 0;
};
