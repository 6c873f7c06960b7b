#pragma once

#include <map>
#include <string>

#include "practice/Account.h"

namespace practice {

// Everyone the server knows. An account stays where it is for as long as the server runs.
class Accounts {
public:
    // The bots who are there from the start, to befriend and chat with, have the first ids.
    static constexpr int kFirstUid = 100001;
    static constexpr int kCompanions = 8;

    static bool isCompanion(const Account& account) { return account.uid < kFirstUid + kCompanions; }

    explicit Accounts(Time now);

    // A guest with a name and password, two friends and some mail.
    Account& createGuest(Time now);
    Account& createBot();

    Account* find(int uid);
    // The first account in which that text, which must not be empty, is the value.
    Account* findBy(std::string Account::*text, const std::string& value);
    // The account whose current session key this is, or null.
    Account* authenticate(int uid, const std::string& skey);

    // By uid, which rises with each account made.
    std::map<int, Account>& all() { return accounts_; }

private:
    Account& create();

    std::map<int, Account> accounts_;
    int bots_ = 0;
};

// Letters and digits that do not follow from the seed, so that no two runs hand out the same.
std::string makeSecret(size_t length);

}  // namespace practice
