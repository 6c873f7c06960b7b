#include "lobby/RegisterLayer.h"

#include "Utils/Utils.h"
#include "app/GameModel.h"
#include "app/Sound.h"
#include "net/Api.h"
#include "platform/PlatformHelper.h"

namespace {

constexpr float kPlaceholderSize = 35;

std::string answeredOr(const Json::Value& result, std::string_view key, const std::string& sent) {
    const std::string answered = json::getString(result, key);
    return answered.empty() ? sent : answered;
}

}  // namespace

RegisterLayer::RegisterLayer() : CredentialForm("Setting/RegisterLayer.csb") {
    for (engine::EditBox* box : {account_, password_, confirmation_})
        box->setPlaceholderSize(kPlaceholderSize);
    account_->setPlaceholder("Up to 16 characters or number, length>3");
    password_->setPlaceholder("Up to 8 characters or number, length>5");
    confirmation_->setPlaceholder("Same Password");

    closeOnTap();
    onTap("Button_sure", [this] { registerCallback(); });
}

void RegisterLayer::close() {
    Sound::playChickEffect();
    removeFromParent();
}

void RegisterLayer::registerCallback() {
    const auto entries = checkedEntries(confirmation_);
    if (!entries) return;
    // What was sent is stored even when the answer carries nothing back.
    api::post("Register", requestFor(*entries),
              {.owner = this,
               .spinner = true,
               .networkToast = true,
               .result = api::Result::Any,
               .apply = std::bind_front(onRegisterResponse, *entries)},
              [this](const Json::Value&) { reportSuccess(); });
}

// The guest's credentials no longer work, so this runs even when the form has been closed.
void RegisterLayer::onRegisterResponse(const Credentials& sent, const Json::Value& result) {
    PlatformHelper::showToast("Register Successful.");
    GameModel& model = gameModel();
    model.user = answeredOr(result, "user", sent.user);
    model.password = answeredOr(result, "password", sent.password);
    json::update(model.userType, result, "auto_register");
    for (const auto slot : {Utils::kAccountSlot, Utils::kGuestSlot})
        Utils::saveUseAndPwd(model.user, model.password, slot);
}

void RegisterLayer::reportSuccess() {
    if (callback_) callback_();
    removeFromParent();
}
