#pragma once

#include <json/forwards.h>

#include <optional>

#include "ui/Popup.h"

struct Credentials {
    std::string user;
    std::string password;
};

// What the sign-in form and the registration form share: the entries and their checks.
class CredentialForm : public Popup {
protected:
    using Popup::Popup;

    // The edit box on one of the layout's field backgrounds, counted from 1.
    engine::EditBox* field(int number) const;
    // The entries without their outer blanks; or nothing, with the first fault on the warning line.
    std::optional<Credentials> checkedEntries(const engine::EditBox* confirmation = nullptr);
    static Json::Value requestFor(const Credentials& entries);

    engine::EditBox* account_ = field(1);
    engine::EditBox* password_ = field(2);
};
