/*
 * Tests the sign-in and the registration form against a scripted server: which fault is warned of
 * first, what is sent, and what is stored and reported once the answer comes. Both forms report
 * into one list of "user:password" strings, so a test can tell whether, how often and with what a
 * callback ran. A request stays open until the test answers, refuses or fails it, which lets a
 * form be closed in between.
 */
#include "SignInTest.h"
#include "lobby/AccountLoginLayer.h"
#include "lobby/RegisterLayer.h"

namespace {

using testing::ElementsAre;

class CredentialFormTest : public SignInTest {
protected:
    struct Fault {
        std::vector<std::string> entries;
        std::string warning;
    };

    void openAccountForm() {
        AccountLoginLayer::startSet()->setFunction(
            [this](const std::string& user, const std::string& password) {
                reports.push_back(user + ":" + password);
            });
        stage.wait(1);
    }

    void openRegistration() {
        // This callback gets no arguments, so the report is read from the account slot. It shows
        // what was already stored when the callback ran.
        RegisterLayer::startSet()->setFunction([this] { reports.push_back(stored(Utils::kAccountSlot)); });
        stage.wait(1);
    }

    // Needs an open form and a server that was sent nothing yet. The entries go into the same form
    // one after another, so each warning has to replace the one before it.
    void expectWarnings(const std::vector<Fault>& faults) {
        EXPECT_FALSE(stage.isShown("Text_warm"));
        for (const auto& [entries, warning] : faults) {
            submit(entries);
            EXPECT_TRUE(stage.showsText("Warming: " + warning)) << testing::PrintToString(entries);
        }
        // Checked once for the whole table: none of the faulty entries may reach the server.
        EXPECT_TRUE(server.sent().empty());
    }

    // Looks for the type common to both forms, so it serves sign-in and registration alike.
    bool isOpen() const { return stage.find<CredentialForm>() != nullptr; }

    std::vector<std::string> reports;
};

// Most rows hold more than one fault, which fixes the order of the checks. "a" with a blank
// password is also too short, yet the password is asked for first; "a_cd" has a bad character, yet
// the length of "12345" comes first. "aé1" has three characters but four bytes in UTF-8, and it
// passes the length check that "abc" fails.
TEST_F(CredentialFormTest, SignInWarnsOfTheFirstFault) {
    openAccountForm();
    expectWarnings({
        {{"   ", ""}, "Please enter account."},
        {{"a", " "}, "Please enter passwords."},
        {{"abc", "123"}, "Please check account length."},
        {{"a_cd", "12345"}, "Please check passwords length."},
        {{"ab cd", "12345_"}, "Please check account is characters or number."},
        {{"aé1", "123456"}, "Please check account is characters or number."},
        {{"abcd", "12345_"}, "Please check passwords is characters or number."},
    });
}

// The single letters are too short throughout, but that is mentioned only in the last row. There "
// 1" is trimmed to "1" and so matches the password, which lets the check move on to the length.
TEST_F(CredentialFormTest, RegistrationChecksTheConfirmationBeforeAnyLength) {
    openRegistration();
    expectWarnings({
        {{"", "", ""}, "Please enter account."},
        {{"a", "", "1"}, "Please enter passwords."},
        {{"a", "1", " "}, "Please confirm paswords."},
        {{"a", "1", "2"}, "Please confirm password is the same."},
        {{"a", "1", " 1"}, "Please check account length."},
    });
}

TEST_F(CredentialFormTest, SignInHandsOnTheTrimmedEntriesOnceVerified) {
    openAccountForm();
    // Leaves a warning on the form, so that the good entries after it must also take it away.
    submit({"", ""});
    submit({"  Asha ", " abc123 "});
    EXPECT_FALSE(stage.isShown("Text_warm"));
    EXPECT_EQ(server.last("LoginVerify").form, (Form{{"action", "LoginVerify"},
                                                     {"password", "abc123"},
                                                     {"uid", "0"},
                                                     {"user", "Asha"},
                                                     {"ver", model.ver}}));

    // Neither a refusal nor a lost connection closes the form or runs the callback; the same
    // entries can be sent again with the button alone.
    server.refuse("LoginVerify", 1, "Wrong password");
    stage.tap("Button_sure");
    server.fail("LoginVerify");
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Wrong password", "Network is unreachable"));

    stage.tap("Button_sure");
    server.answer("LoginVerify");
    // Three requests were made, but only the verified one is reported.
    EXPECT_THAT(reports, ElementsAre("Asha:abc123"));
    EXPECT_FALSE(isOpen());
}

TEST_F(CredentialFormTest, SignInClosedBeforeItsAnswerReportsNothing) {
    openAccountForm();
    submit({"asha", "abc123"});
    stage.pressBack();
    stage.wait(1);
    // The answer arrives when the form is already gone. It must neither reach the callback nor
    // leave a spinner behind.
    server.answer("LoginVerify");
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(spinners(), 0);
}

TEST_F(CredentialFormTest, RegistrationFillsBothSlotsAndTheSignInForm) {
    model.uid = 7;
    openRegistration();
    // The entries are cut before they are compared: the 17 letters to 16 and the passwords to 8.
    // "123456789" and "123456780" both become "12345678", so the confirmation holds.
    submit({"Abcdefghijklmnopq", "123456789", "123456780"});
    EXPECT_EQ(server.last("Register").form, (Form{{"action", "Register"},
                                                  {"password", "12345678"},
                                                  {"uid", "7"},
                                                  {"user", "Abcdefghijklmnop"},
                                                  {"ver", model.ver}}));
    server.refuse("Register", 1, "Name taken");
    // A refusal stores nothing: an empty user and an empty password leave just the colon.
    EXPECT_EQ(stored(Utils::kGuestSlot), ":");

    stage.tap("Button_sure");
    // The answer names another user than the one entered, and it's the answer's values that must
    // be stored and reported.
    server.answer("Register",
                  json::object({{"user", "asha"}, {"password", "abc123"}, {"auto_register", USER_ACCOUNT}}));
    EXPECT_THAT(BridgeRecorder::toasts(), ElementsAre("Name taken", "Register Successful."));
    EXPECT_THAT(reports, ElementsAre("asha:abc123"));
    EXPECT_EQ(stored(Utils::kGuestSlot), "asha:abc123");
    EXPECT_EQ(model.userType, USER_ACCOUNT);
    EXPECT_FALSE(isOpen());

    // Nothing is typed into this form. The button alone works only if the form was filled from
    // what registration stored.
    openAccountForm();
    stage.tap("Button_sure");
    server.answer("LoginVerify");
    EXPECT_THAT(reports, ElementsAre("asha:abc123", "asha:abc123"));
}

TEST_F(CredentialFormTest, RegistrationIsStoredAsSentThoughTheFormIsClosedAndTheAnswerBare) {
    // Gives the guest slot an older login, to show that a registration overwrites it.
    Utils::saveUseAndPwd("guest7", "pw7", Utils::kGuestSlot);
    openRegistration();
    submit({"asha", "abc123", "abc123"});
    stage.pressBack();
    stage.wait(1);
    // The answer carries no user or password, so what was sent has to be stored in their place.
    server.answerRaw("Register", R"({"ret": 0, "status": 200})");
    // Closing the form cancels the callback but not the storing, as the new account exists on the
    // server by then.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(stored(Utils::kGuestSlot), "asha:abc123");
    EXPECT_EQ(stored(Utils::kAccountSlot), "asha:abc123");
    EXPECT_EQ(spinners(), 0);
}

}  // namespace
