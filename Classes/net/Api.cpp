#include "net/Api.h"

#include "app/GameModel.h"
#include "app/Loading.h"
#include "engine/scene/Director.h"
#include "net/CCHttpAgent.h"
#include "platform/PlatformHelper.h"

namespace api {
namespace {

// For each tag, the scene that its spinner covers. A spinner goes with its scene, and another
// scene's spinners belong to other calls.
std::map<std::string, engine::Weak<engine::Scene>> coveredScenes;

bool coversRunningScene(const std::string& tag) {
    const auto entry = coveredScenes.find(tag);
    return entry != coveredScenes.end() && entry->second && entry->second == engine::runningScene();
}

void showSpinner(const std::string& tag) {
    if (coversRunningScene(tag)) return;
    Loading::startLoading();
    coveredScenes[tag] = engine::runningScene();
}

void removeSpinner(const std::string& tag) {
    if (coversRunningScene(tag)) Loading::stopLoading();
    coveredScenes.erase(tag);
}

// The player of a request: the "uid" that it carries, else the one who was signed in when it went, and
// whether anybody was. A sign-in is asked for while nobody is.
struct Asker {
    int uid = 0;
    bool signedIn = false;
};

// For each tag, the player of the request that is out. A later call under the tag takes over its
// answer, not its player.
std::map<std::string, Asker> playersInFlight;

void noteRequestSent(const std::string& tag, const Json::Value& parameters) {
    const GameModel& model = gameModel();
    playersInFlight[tag] = {json::findInt(parameters, "uid").value_or(model.uid), model.isSignedIn()};
}

// What the server did for one player is no news to the next one who signs in, nor to nobody once he
// has signed out.
bool answersSignedInPlayer(const std::string& tag) {
    const auto entry = playersInFlight.extract(tag);
    if (!entry) return false;
    const Asker& asker = entry.mapped();
    return asker.uid == gameModel().uid && (!asker.signedIn || gameModel().isSignedIn());
}

// One call from the moment it is sent: the agent's callback for its tag.
class Call {
public:
    Call(Options options, Handler onResult)
        : options_(std::move(options)),
          onResult_(std::move(onResult)),
          owner_(options_.owner),
          ownerWasActive_(owner_ && owner_->isActive()) {}

    void operator()(const std::string& tag) const {
        removeSpinner(tag);
        const bool forSignedInPlayer = answersSignedInPlayer(tag);
        CCHttpAgent* agent = CCHttpAgent::getInstance();
        // A copy, since a handler may reuse the record.
        const CCHttpPacket packet = *agent->findPacket(tag);
        if (packet.status == HTTP_PACKET_DONE) {
            if (!isRefusal(packet)) agent->popPackets(tag);
            if (forSignedInPlayer) takeAnswer(packet);
        } else if (forSignedInPlayer && options_.networkToast && isWanted()) {
            GameModel::HttpError();
        }
        if (options_.onFinished && isWanted()) options_.onFinished();
    }

private:
    // Only a "ret" that reads as 0 accepts: one that is missing, null or false, or a number between -1
    // and 1. Any other refuses, also one beyond int and one that is no number at all; true reads as 1.
    static bool isRefusal(const CCHttpPacket& packet) {
        const Json::Value& verdict = json::get(packet.json, "ret");
        if (verdict.isNull() || verdict.isBool()) return verdict.asBool();
        const auto number = json::findMoney(packet.json, "ret");
        return !number || *number != 0;
    }

    // A screen that posts while it is being built has not reached the stage yet, but has not left it either.
    bool isWanted() const { return !options_.owner || (owner_ && (owner_->isActive() || !ownerWasActive_)); }

    void hand(const Handler& handler, const Json::Value& value) const {
        if (handler && isWanted()) handler(value);
    }

    void takeAnswer(const CCHttpPacket& packet) const {
        if (options_.onAnswer) {
            hand(options_.onAnswer, packet.json);
        } else if (isRefusal(packet)) {
            takeRefusal(packet.json);
        } else if (!packet.resultIsOK()) {
            if (options_.statusToast) hand(showMessage, packet.json);
        } else if (const Json::Value& result = json::get(packet.json, "resultMap"); isReadable(result)) {
            if (options_.apply) options_.apply(result);
            hand(onResult_, result);
        } else if (options_.statusToast) {
            hand(showMessage, CCHttpPacket::unreadableAnswer());
        }
    }

    void takeRefusal(const Json::Value& answer) const {
        if (options_.onRefused) {
            hand(options_.onRefused, answer);
        } else if (options_.lateRefusalToast) {
            showMessage(answer);
        } else {
            hand(showMessage, answer);
        }
    }

    bool isReadable(const Json::Value& result) const {
        return options_.result == Result::Any || result.isObject();
    }

    Options options_;
    Handler onResult_;
    engine::Weak<engine::Object> owner_;
    bool ownerWasActive_;
};

void addIfAbsent(Json::Value& parameters, const char* key, Json::Value value) {
    if (!parameters.isMember(key)) parameters[key] = std::move(value);
}

}  // namespace

void post(const std::string& action, Json::Value parameters, Options options, Handler onResult) {
    if (options.addsAction) addIfAbsent(parameters, "action", action);
    if (options.addsUid) addIfAbsent(parameters, "uid", gameModel().uid);
    if (options.addsVer) addIfAbsent(parameters, "ver", gameModel().ver);

    const std::string tag = options.tag.empty() ? action : options.tag;
    if (!isPending(tag)) noteRequestSent(tag, parameters);
    if (options.spinner) showSpinner(tag);
    CCHttpAgent::getInstance()->sendHttpPost(Call(std::move(options), std::move(onResult)), action,
                                             parameters.toStyledString(), tag);
}

bool isPending(const std::string& tag) {
    return CCHttpAgent::getInstance()->isPending(tag);
}

void dropSpinner(const std::string& tag) {
    removeSpinner(tag);
}

void showMessage(const Json::Value& answer) {
    PlatformHelper::showToast(json::getString(answer, "message"));
}

}  // namespace api
