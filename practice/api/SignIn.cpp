/*
 * Signs players in and lets them secure an account. The open actions find or create an account
 * and, apart from loginVerify(), give it a new session through startSession(), whose key later
 * requests must carry. The session actions run after callApi() has checked that key; with them a
 * guest can register a name or bind a social profile.
 */
#include <algorithm>
#include <cctype>

#include "app/GameTypes.h"
#include "practice/api/Actions.h"

namespace practice {
namespace {

constexpr size_t kSessionKeyLength = 32;
constexpr char kWrongCredentials[] = "Wrong account or password.";
constexpr char kNoCredential[] = "The social network did not confirm who you are.";

Json::Value status(const Account& me) {
    return merged(me.profile(), {{"rmb", me.diamonds},
                                 {"is_get", me.today.bonusTaken ? 1 : 0},
                                 {"msg_nt", me.mailRead ? 0 : 1},
                                 {"back_nt", hasUnreadFeedback(me) ? 1 : 0},
                                 {"chest_remain", me.chestSeconds()}});
}

Json::Value withCredentials(const Json::Value& result, const Account& me) {
    return merged(result, {{"user", me.user}, {"password", me.password}, {"auto_register", me.userType}});
}

// The new key supersedes the account's last one.
Json::Value startSession(const Request& request, Account& me) {
    me.skey = makeSecret(kSessionKeyLength);
    // Comes before status() and the daily counts below are read, so that the answer describes the
    // account as of this visit.
    me.visit(request.world.now());
    Json::Value result = merged(status(me), {{"skey", me.skey},
                                             {"auto_register", me.userType},
                                             {"ipv6", 0},
                                             {"login_days", me.loginDays},
                                             {"exp_reward", me.rewardedLevel},
                                             {"daily_admod_count", me.today.videos},
                                             {"daily_share_count", me.today.shares},
                                             {"piggy_money", me.piggy},
                                             {"daily_piggy_count", me.today.piggyOpenings}});
    const Json::Value membership = me.membership();
    // Copied last, so a membership field replaces one of the same name.
    for (const std::string& key : membership.getMemberNames()) result[key] = membership[key];
    return result;
}

Account* findUser(const Request& request, const char* key) {
    return request.world.accounts.findBy(&Account::user, request.text(key));
}

Account* verify(const Request& request, const char* userKey) {
    Account* account = findUser(request, userKey);
    // Null for an unknown user and for a wrong password alike, so the player sees the same refusal
    // for both.
    return account && account->password == request.text("password") ? account : nullptr;
}

Reply loginAccount(const Request& request) {
    Account* me = verify(request, "userId");
    if (!me) return Refusal(kWrongCredentials);
    return withCredentials(startSession(request, *me), *me);
}

Reply loginVisit(const Request& request) {
    // A known user must still give the right password; only an unknown one gets a new guest
    // account. The answer carries the new credentials, with which the guest can return to the same
    // account.
    if (findUser(request, "userId")) return loginAccount(request);
    Account& me = request.world.accounts.createGuest(request.world.now());
    return withCredentials(startSession(request, me), me);
}

Reply loginVerify(const Request& request) {
    // Checks the password without starting a session, so the present key stays in force.
    if (!verify(request, "user")) return Refusal(kWrongCredentials);
    return json::object();
}

// Pays the bonus on every call, so callers must make sure that the account is not bound yet:
// loginSocial() passes a new guest, and bindSocial() refuses an account that has a credential.
void bind(Account& me, const std::string& credential) {
    me.socialCredential = credential;
    me.userType = USER_FACEBOOK;
    me.avatar = kOwnPictureAvatar;
    me.money += kBindBonus;
}

// There is no network to ask, so the credential itself is who the player is.
Reply loginSocial(const Request& request) {
    const std::string credential = request.text("callback");
    if (credential.empty()) return Refusal(kNoCredential);
    // Both social logins share this function, so the same credential leads to the same account
    // through either.
    Account* me = request.world.accounts.findBy(&Account::socialCredential, credential);
    if (!me) {
        me = &request.world.accounts.createGuest(request.world.now());
        me->name = "Sam";
        bind(*me, credential);
    }
    return startSession(request, *me);
}

Reply bindSocial(const Request& request, Account& me) {
    const std::string credential = request.text("callback");
    if (credential.empty()) return Refusal(kNoCredential);
    if (!me.socialCredential.empty()) return Refusal("This account is bound already.");
    // A credential must belong to one account at most, since loginSocial() finds the player by it
    // alone.
    if (request.world.accounts.findBy(&Account::socialCredential, credential)) {
        return Refusal("That profile belongs to another account.");
    }
    bind(me, credential);
    // The type is no longer that of a guest, so registerAccount() refuses this account from now
    // on.
    return json::object({{"name", me.name}, {"auto_register", me.userType}});
}

bool isWord(const std::string& text, size_t shortest, size_t longest) {
    return text.size() >= shortest && text.size() <= longest &&
           std::ranges::all_of(text, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

Reply registerAccount(const Request& request, Account& me) {
    const std::string user = request.text("user");
    const std::string password = request.text("password");
    if (me.userType != USER_GUEST) return Refusal("This account is registered already.");
    if (!isWord(user, 4, 16) || !isWord(password, 6, 8)) return Refusal("Check the account and password.");
    // All checks come before the first change, so a refused request leaves the guest as it was.
    if (findUser(request, "user")) return Refusal("That account name is taken.");
    // The guest's own account is renamed, so chips, progress and session carry over.
    me.user = user;
    me.password = password;
    me.userType = USER_ACCOUNT;
    return withCredentials(json::object(), me);
}

Reply sysConfig(const Request& request, Account& me) {
    // The ports are those that the Sockets constructor stored in the world when it began to
    // listen.
    return merged(sharedConfig(request.world.ports), {{"achconf", json::object({{"config", me.missions()}})},
                                                      {"chest_remain", me.chestSeconds()}});
}

Reply heartBeat(const Request&, Account& me) {
    // The visit itself has been recorded by callApi() before this runs.
    return status(me);
}

}  // namespace

OpenActions signInActions() {
    return {{"AppleLogin", loginSocial},
            {"FacebookLogin", loginSocial},
            {"LoginAccount", loginAccount},
            {"LoginVerify", loginVerify},
            {"LoginVisit", loginVisit}};
}

Actions sessionActions() {
    return {{"FacebookBind", bindSocial},
            {"HeartBeat", heartBeat},
            {"Register", registerAccount},
            {"SysConfig", sysConfig}};
}

}  // namespace practice
