#pragma once

#include <gmock/gmock.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "broadcast/LabaModel.h"
#include "support/BridgeRecorder.h"
#include "support/FakeApi.h"
#include "support/Heard.h"
#include "support/ScriptedServer.h"
#include "support/Stage.h"

// A guest in an empty scene, with an API that answers as the test says.
class SocialTest : public testing::Test {
protected:
    static constexpr int kMe = 7;

    SocialTest() {
        model.uid = kMe;
        model.name = "Meera";
        model.avatar = 2;
        model.userType = USER_GUEST;
        model.money = 5000;
    }

    // Named after the uid, as in "P11".
    static Json::Value player(int uid, bool online = true) {
        return json::object({{"fuid", uid},
                             {"name", "P" + std::to_string(uid)},
                             {"avatar", "3"},
                             {"money", 250000},
                             {"online", online ? 1 : 0}});
    }

    static Json::Value players(std::initializer_list<int> uids) {
        Json::Value list = json::array();
        for (const int uid : uids) list.append(player(uid));
        return list;
    }

    // Lets a pop-up spring open and send its first request.
    void settle() { stage.wait(1); }

    // Of the top-most list that is shown.
    engine::ListView* list() const { return stage.find<engine::ListView>(); }

    template <class T = engine::Button>
    T* inRow(int position, std::string_view name) const {
        engine::Node* row = list()->item(position);
        return row ? row->findDescendant<T>(name) : nullptr;
    }

    // The text of that label in each row that has one.
    std::vector<std::string> column(std::string_view name) const {
        std::vector<std::string> texts;
        for (int position = 0; position < list()->itemCount(); ++position) {
            if (const auto* label = inRow<engine::Label>(position, name)) texts.push_back(label->string());
        }
        return texts;
    }

    void replaceText(std::string_view box, std::string_view text) {
        stage.find<engine::EditBox>(box)->setText("");
        stage.type(box, text);
    }

    void pointChannelAt(const ScriptedServer& server) const {
        channel.host = ScriptedServer::kHost;
        channel.port = server.port();
    }

    void receiveLine(int from, int to, const std::string& text) const {
        channel.handler_cmd(json::object({{"cmd", LABA_SERVER_USER_CHAT},
                                          {"uid", from},
                                          {"buddy_uid", to},
                                          {"name", "P"},
                                          {"str", text}}));
    }

    FakeApi api;
    Stage stage;
    GameModel& model = gameModel();
    LabaModel& channel = *LabaModel::getInstance();
};
