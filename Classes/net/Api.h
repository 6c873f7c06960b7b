#pragma once

#include <functional>
#include <string>

#include "Utils/Json.h"

namespace engine {
class Object;
}

// A call to the account and lobby API:
//
//     api::post("TaskGet", json::object({{"tid", id}}), {.owner = this, .spinner = true},
//               [this](const Json::Value& result) { showClaimed(result); });
//
// An answer is a success when its "ret" is 0 and its "status" 200; any other shows its "message" as a
// short toast. An answer is that of the player whose request it answers: the "uid" that the request
// carries, else the one signed in when it went. Once another player has signed in, or that player has
// signed out, it is dropped whole, and a failed transfer tells nobody.
// Handlers may post again, also under their own tag.
namespace api {

using Handler = std::function<void(const Json::Value&)>;

// What the handlers take of the "resultMap" of a success: members of an object, or whatever it is (a
// list, or nothing at all). Where they read members, any other value is a malformed answer and goes as
// one that does not parse: "Network not reachable.", and no handler sees it. A call whose success does
// something that needs no result takes it as it comes, and reads it with the json readers, which find
// nothing in a value that is no object.
enum class Result { Object, Any };

// How a call differs from the plain one. Name the members in this order.
struct Options {
    // Once the owner has been closed or destroyed, the answer shows no toast and reaches only `apply`.
    engine::Object* owner = nullptr;
    // Covers the running scene until the answer, which takes it away whatever became of the owner.
    bool spinner = false;
    // A failed transfer shows "Network is unreachable" instead of nothing.
    bool networkToast = false;
    // Whether "ret" 0 with another "status" than 200 shows the "message".
    bool statusToast = true;
    // Whether a refusal's "message" still shows once the owner has gone, for the screens whose late
    // answers change nothing else.
    bool lateRefusalToast = false;

    // Whether "action", "uid" and "ver" are added to parameters that lack them.
    bool addsAction = true;
    bool addsUid = true;
    bool addsVer = true;
    // The action, unless set.
    std::string tag;
    Result result = Result::Object;

    // Gets the "resultMap" of a success before `onResult` does, even when the owner has gone: the
    // place for changes to the model.
    Handler apply;
    // Gets the whole answer when "ret" is not 0, in place of the toast.
    Handler onRefused;
    // Gets every whole answer, in place of all tests of "ret" and "status".
    Handler onAnswer;
    // Runs last, however the call ended.
    std::function<void()> onFinished;
};

// `onResult` gets the "resultMap" of a success. While a call with the same tag is out, nothing is sent
// and no second spinner shows: this call's options and handlers take over that one's answer, which
// still belongs to that one's player.
void post(const std::string& action, Json::Value parameters = {}, Options options = {},
          Handler onResult = {});

bool isPending(const std::string& tag);

// Takes away the spinner of the call under the tag, for a screen that closes before the answer; the
// answer is still handled as the call's options say.
void dropSpinner(const std::string& tag);

// For `onRefused` and `onAnswer`: the answer's "message" as a short toast.
void showMessage(const Json::Value& answer);

}  // namespace api
