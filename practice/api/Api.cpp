/*
 * Turns a request body into a form and runs the action it names. Actions open to anyone are looked
 * up first; the others need an account that matches the uid and session key. Whatever an action
 * returns, a value or a Refusal, is wrapped in the same envelope of ret, status and message.
 */
#include "practice/api/Api.h"

#include <algorithm>

#include "practice/api/Actions.h"

namespace practice {
namespace {

enum Ret { kAccepted = 0, kRefused = 1, kSignedInElsewhere = 505 };

std::string decode(std::string_view value) {
    std::string text;
    while (!value.empty()) {
        const bool isAmpersand = value.starts_with("%26");
        text += isAmpersand ? '&' : value.front();
        // Both codes are three characters long. For "%25" the line above has already added the "%"
        // itself. One pass decodes once: "%2526" gives "%26", not "&".
        value.remove_prefix(isAmpersand || value.starts_with("%25") ? 3 : 1);
    }
    return text;
}

Json::Value refusal(Ret ret, const std::string& message) {
    return json::object({{"ret", ret}, {"status", 400}, {"message", message}});
}

Json::Value answer(const Reply& reply) {
    if (const auto* refused = std::get_if<Refusal>(&reply)) return refusal(kRefused, refused->message);
    return json::object(
        {{"ret", kAccepted}, {"status", 200}, {"message", ""}, {"resultMap", std::get<Json::Value>(reply)}});
}

Actions playerActions() {
    Actions all;
    // merge() keeps the entry already present, so on a duplicate name the earlier topic wins.
    for (const auto topic : {sessionActions, rewardActions, shopActions, socialActions}) all.merge(topic());
    return all;
}

}  // namespace

Json::Value parseForm(std::string_view body) {
    Json::Value form = json::object();
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        // The last pair has no "&" after it, hence the min: "uid=5" is 5 long, and removing 6
        // would run past the end.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));
        const size_t equals = pair.find('=');
        // Splits at the first "=", so a value may contain more of them. A pair without one is
        // dropped, and a repeated key keeps its last value.
        if (equals != pair.npos) form[std::string(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    }
    return form;
}

Json::Value callApi(World& world, const Json::Value& form, const std::string& userKey) {
    static const OpenActions open = signInActions();
    static const Actions signedIn = playerActions();

    const Request request{world, form};
    const std::string action = request.text("action");
    if (open.contains(action)) return answer(open.at(action)(request));
    if (!signedIn.contains(action)) return refusal(kRefused, "The practice server does not offer this.");

    Account* me = world.accounts.authenticate(request.integer("uid"), userKey);
    if (!me) return refusal(kSignedInElsewhere, "Please sign in again.");
    me->visit(world.now());
    return answer(signedIn.at(action)(request, *me));
}

}  // namespace practice
