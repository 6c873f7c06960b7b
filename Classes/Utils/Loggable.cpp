/*
 * Masks secret members in a deep copy and prints that, so the caller's value keeps its real
 * contents.
 */
#include "Utils/Loggable.h"

namespace {

bool isSecret(const std::string& name) {
    return name == "password" || name == "skey" || name == "UserKey" || name == "callback" ||
           name == "receipt";
}

// A secret member is replaced whole, even an object; the others are searched at every depth.
// Scalars have no members, which ends the recursion.
void hideSecrets(Json::Value& value) {
    for (auto member = value.begin(); member != value.end(); ++member) {
        if (isSecret(member.name())) {
            *member = "***";
        } else {
            hideSecrets(*member);
        }
    }
}

}  // namespace

std::string loggable(const Json::Value& value) {
    Json::Value copy = value;
    hideSecrets(copy);
    return copy.toStyledString();
}
