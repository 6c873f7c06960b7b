/*
 * Fills the sign-in form with the stored account and sends what the player enters to the server.
 * Entries must pass the form's own checks first; when the answer is handled, the callback gets
 * them and the form closes.
 */
#include "lobby/AccountLoginLayer.h"

#include "Utils/Utils.h"
#include "app/MultiLanguage.h"
#include "net/Api.h"

namespace {

constexpr float kPlaceholderSize = 36;

}  // namespace

AccountLoginLayer::AccountLoginLayer()
    : CredentialForm("Setting/AccountLoginLayer.csb", {.backdropFadeTime = 0.6f}) {
    for (engine::EditBox* box : {account_, password_}) box->setPlaceholderSize(kPlaceholderSize);
    account_->setPlaceholder(tr("please_enter_account"));
    password_->setPlaceholder(tr("please_enter_password"));
    account_->setText(Utils::getUser(Utils::kAccountSlot));
    password_->setText(Utils::getUserPassWord(Utils::kAccountSlot));

    closeOnTap();
    onTap("Button_sure", [this] { accountLoginCallback(); });
}

void AccountLoginLayer::accountLoginCallback() {
    const auto entries = checkedEntries();
    if (!entries) return;
    // The handler keeps a copy of the entries, so the callback gets what was sent even if the
    // boxes are edited while the request is out.
    api::post("LoginVerify", requestFor(*entries),
              {.owner = this, .spinner = true, .networkToast = true, .result = api::Result::Any},
              [this, sent = *entries](const Json::Value&) { onLoginVerifyResponse(sent); });
}

void AccountLoginLayer::onLoginVerifyResponse(const Credentials& sent) {
    // Without a callback the form just closes.
    if (callback_) callback_(sent.user, sent.password);
    close();
}
