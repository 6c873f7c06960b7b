#pragma once

#include "lobby/CredentialForm.h"

// Asks for an account name and a password, and hands them on once the server has verified them.
class AccountLoginLayer : public CredentialForm {
public:
    using Callback = std::function<void(const std::string& user, const std::string& password)>;

    AccountLoginLayer();

    static AccountLoginLayer* create() { return engine::make<AccountLoginLayer>(); }
    static AccountLoginLayer* startSet() { return openOnScene<AccountLoginLayer>(0); }

    void setFunction(Callback callback) { callback_ = std::move(callback); }

private:
    void accountLoginCallback();
    void onLoginVerifyResponse(const Credentials& sent);

    Callback callback_;
};
