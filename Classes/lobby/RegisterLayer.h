#pragma once

#include "lobby/CredentialForm.h"

// Turns the guest's account into a named one.
class RegisterLayer : public CredentialForm {
public:
    RegisterLayer();

    static RegisterLayer* create() { return engine::make<RegisterLayer>(); }
    static RegisterLayer* startSet() { return openOnScene<RegisterLayer>(0); }

    // Called once, after a successful registration, unless the form was closed meanwhile.
    void setFunction(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    void close() override;
    void registerCallback();
    static void onRegisterResponse(const Credentials& sent, const Json::Value& result);
    void reportSuccess();

    engine::EditBox* confirmation_ = field(3);
    std::function<void()> callback_;
};
