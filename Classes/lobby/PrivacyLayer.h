#pragma once

#include "ui/Popup.h"

// Asks the player to accept the privacy terms. Declining signs the player out.
class PrivacyLayer : public Popup {
public:
    // The stored integer that is 1 once the player has accepted.
    static constexpr char kConsentKey[] = "privacy_agree";

    PrivacyLayer();

    static PrivacyLayer* create() { return engine::make<PrivacyLayer>(); }
    // The caller adds the dialog.
    static PrivacyLayer* startPrivacy() { return create(); }

private:
    void accept();
    static void decline();
};
