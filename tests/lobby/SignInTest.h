#pragma once

#include <gmock/gmock.h>

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "engine/services/Settings.h"
#include "lobby/LoginScene.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Stage.h"

// For the tests of the login scene and its pop-ups.
class SignInTest : public testing::Test {
protected:
    using Form = std::map<std::string, std::string>;

    // The login scene of a player who has chosen a language before.
    void showLoginScene() {
        engine::settings::setInt("cur_language", LANG_ENGLISH);
        stage.show(LoginScene::createScene());
    }

    // Replaces the entries of the form on screen, top to bottom, and confirms.
    void submit(const std::vector<std::string>& entries) {
        int number = 0;
        for (const std::string& entry : entries) {
            const std::string field = "Image_inputbg" + std::to_string(++number);
            stage.find<engine::EditBox>(field + "/Edit")->setText("");
            stage.type(field, entry);
        }
        stage.tap("Button_sure");
    }

    static Json::Value credentials(const char* user, const char* password) {
        return json::object({{"uid", 7}, {"user", user}, {"password", password}});
    }

    // As "user:password".
    static std::string stored(Utils::AccountSlot slot) {
        return Utils::getUser(slot) + ":" + Utils::getUserPassWord(slot);
    }

    int spinners() const { return stage.count("loadingview"); }

    FakeApi server;
    Stage stage;
    GameModel& model = gameModel();
};
