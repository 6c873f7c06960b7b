/*
 * Trims and checks the account and password before a form sends them. checkedEntries shows the
 * first fault that warningFor finds, or returns the entries, which requestFor turns into the
 * request's body.
 */
#include "lobby/CredentialForm.h"

#include <fmt/core.h>

#include <algorithm>

#include "Utils/Json.h"

namespace {

constexpr size_t kShortestAccount = 4;
constexpr size_t kShortestPassword = 6;

std::string entryOf(const engine::EditBox* box) {
    const std::string& text = box->text();
    const size_t first = text.find_first_not_of(' ');
    // A box with nothing but blanks counts as empty; substr would throw if it were given npos as
    // its start.
    if (first == std::string::npos) return {};
    // For two blanks, "ab c" and one blank, first is 2 and the last character is at 5, so 4
    // characters are kept, the inner blank included.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool isLettersAndDigits(std::string_view text) {
    // Inner blanks, tabs and every byte of an accented letter fail here. An empty text would pass,
    // so emptiness is tested separately.
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Empty when there is nothing to warn of.
std::string_view warningFor(const Credentials& entries, std::string_view repeated) {
    const auto& [user, password] = entries;
    // The order decides which of several faults is shown: account "ab1" with password "123",
    // repeated correctly, gets the warning about the account's length.
    if (user.empty()) return "Warming: Please enter account.";
    if (password.empty()) return "Warming: Please enter passwords.";
    if (repeated.empty()) return "Warming: Please confirm paswords.";
    if (repeated != password) return "Warming: Please confirm password is the same.";
    if (user.size() < kShortestAccount) return "Warming: Please check account length.";
    if (password.size() < kShortestPassword) return "Warming: Please check passwords length.";
    if (!isLettersAndDigits(user)) return "Warming: Please check account is characters or number.";
    if (!isLettersAndDigits(password)) return "Warming: Please check passwords is characters or number.";
    return {};
}

}  // namespace

engine::EditBox* CredentialForm::field(int number) const {
    // The initialisers of account_ and password_ call this, which works because the Popup base,
    // and with it the layout, is constructed before them.
    return widget<engine::EditBox>(fmt::format("Image_inputbg{}/Edit", number));
}

std::optional<Credentials> CredentialForm::checkedEntries(const engine::EditBox* confirmation) {
    Credentials entries{entryOf(account_), entryOf(password_)};
    // Without a confirmation box the password is compared with itself, so the checks on the
    // repeated entry cannot fail.
    const std::string_view warning = warningFor(entries, entryOf(confirmation ? confirmation : password_));
    engine::Label* line = label("Text_warm");
    line->setString(warning);
    // Also hides the warning of an earlier try once the entries pass.
    line->setVisible(!warning.empty());
    if (!warning.empty()) return std::nullopt;
    return entries;
}

Json::Value CredentialForm::requestFor(const Credentials& entries) {
    return json::object({{"user", entries.user}, {"password", entries.password}});
}
