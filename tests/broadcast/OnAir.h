/*
 * Gives broadcast tests a player and a running channel to a scripted server. The constructor fills
 * the shared game model, points the channel at the server and starts it. After that push() sends a
 * message the whole way through the socket, while say() goes past it.
 */
#pragma once

#include <gmock/gmock.h>

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "broadcast/LabaModel.h"
#include "support/BridgeRecorder.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

// Player 7, logged in to a scripted broadcast server.
struct OnAir : testing::Test {
    OnAir() {
        model.uid = 7;
        model.name = "Asha";
        model.skey = "key";
        model.bigHornContent = "Welcome to the club";
        channel = LabaModel::getInstance();
        channel->host = ScriptedServer::kHost;
        channel->port = server.port();
        channel->start();
        // Lets the connection come up before a derived fixture or a test goes on.
        stage.wait(1);
    }

    // Over the socket, and waits until the channel has polled it.
    void push(int cmd, Json::Value message = json::object()) {
        // The message is a copy, so the caller's value stays as it was; a cmd already in it is
        // replaced.
        message["cmd"] = cmd;
        server.push(message);
        stage.wait(0.6f);
    }
    // A loudspeaker line, handed over at once.
    void say(const std::string& text, int uid = 9, int vipCard = 0) {
        // Calls the handler directly, so many lines can be said without stage time passing. With
        // uid 7 the line is the player's own.
        channel->handler_cmd(json::object({{"cmd", LABA_SERVER_CHAT},
                                           {"uid", uid},
                                           {"name", uid == model.uid ? "Asha" : "Ravi"},
                                           {"avatar", uid},
                                           {"sex", 1},
                                           {"vip_card", vipCard},
                                           {"ts", 3723},
                                           {"str", text}}));
    }

    Stage stage;
    ScriptedServer server;
    GameModel& model = gameModel();
    LabaModel* channel = nullptr;
};
