/*
 * Creates, stores and looks up the accounts, both bots and guests. The constructor makes the bots
 * first, so they take the lowest uids, which the special cards and every guest's first friends
 * refer to. All accounts pass through create, which numbers them; authenticate then accepts a uid
 * only together with its session key.
 */
#include "practice/Accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <random>

#include "app/GameTypes.h"

namespace practice {
namespace {

// Later than any visit, so a card with this end does not run out.
constexpr Time kNever = std::numeric_limits<Time>::max();
constexpr size_t kGuestNameLength = 16;
constexpr size_t kPasswordLength = 8;

struct BotLook {
    const char* name;
    int avatar;
};

// Each name has a face that suits it: the built-in heads alternate between men (even) and women (odd).
constexpr std::array<BotLook, 21> kBots = {{
    {"Priya", 1}, {"Arjun", 2},  {"Meera", 3}, {"Rohan", 4},  {"Ananya", 5}, {"Kabir", 6},  {"Isha", 7},
    {"Dev", 8},   {"Vikram", 0}, {"Tara", 9},  {"Nikhil", 4}, {"Zoya", 5},   {"Sameer", 8}, {"Leela", 3},
    {"Imran", 6}, {"Kavya", 7},  {"Raj", 2},   {"Nisha", 9},  {"Aditya", 0}, {"Rhea", 1},   {"Farhan", 8},
}};

}  // namespace

Accounts::Accounts(Time now) {
    for (int i = 0; i < kCompanions; ++i) createBot();
    accounts_[kFirstUid].avatar = kOwnPictureAvatar;
    accounts_[kFirstUid + 1].cardEnds[kGold - 1] = kNever;
    accounts_[kFirstUid + 2].cardEnds[kSilver - 1] = kNever;

    // So that the account form can be tried before anyone has registered.
    Account& demo = createGuest(now);
    demo.userType = USER_ACCOUNT;
    demo.name = "Demo";
    demo.user = "demo";
    demo.password = "demo123";
}

Account& Accounts::create() {
    // The count of accounts gives the next uid, so accounts must not be removed: a later one would
    // get a uid still in use and overwrite its owner.
    const int uid = kFirstUid + static_cast<int>(accounts_.size());
    return accounts_[uid] = {.uid = uid, .avatar = uid % kLastBuiltInAvatar};
}

Account& Accounts::createGuest(Time now) {
    Account& guest = create();
    guest.userType = USER_GUEST;
    guest.user = makeSecret(kGuestNameLength);
    guest.password = makeSecret(kPasswordLength);
    // Uses the last three digits, without leading zeros: a uid ending in 023 gives Guest23. Names
    // can therefore repeat.
    guest.name = fmt::format("Guest{}", guest.uid % 1000);
    guest.createdAt = now;
    guest.friends = {kFirstUid, kFirstUid + 1};
    guest.mail = {
        {"Welcome!", "Here are some chips to get you started. Enjoy the tables!", 10'000},
        {"About practice", "Nothing here costs real money, and all is forgotten when the server stops."},
        {"A gift code", "Enter the code WELCOME in the shop for more chips and diamonds.", 500},
    };
    // Starts the first day, which sets the login streak to 1.
    guest.visit(now);
    return guest;
}

Account& Accounts::createBot() {
    Account& bot = create();
    const int number = bots_++;
    bot.isBot = true;
    // Starts over at the first look when there are more bots than looks.
    const BotLook& look = kBots[number % kBots.size()];
    bot.name = look.name;
    bot.avatar = look.avatar;
    // The remainders spread the figures without chance, so they are the same at each start. Bot 1
    // gets 5 * 12'350 extra chips, 431 rounds, 107 wins and 1'724 exp.
    bot.money = kStartChips + 12'350 * (number * 5 % 7);
    bot.rounds = 140 + 97 * (number * 3 % 11);
    bot.wins = bot.rounds / (3 + number % 3);
    bot.exp = bot.rounds * 4;
    return bot;
}

Account* Accounts::find(int uid) {
    const auto found = accounts_.find(uid);
    return found == accounts_.end() ? nullptr : &found->second;
}

Account* Accounts::findBy(std::string Account::*text, const std::string& value) {
    for (Account& account : all()) {
        // Bots have an empty user name, so an empty value must match nobody.
        if (!value.empty() && account.*text == value) return &account;
    }
    return nullptr;
}

Account* Accounts::authenticate(int uid, const std::string& skey) {
    Account* account = find(uid);
    return account && account->hasSession(skey) ? account : nullptr;
}

std::string makeSecret(size_t length) {
    // Leaves out l, o, 0 and 1, which are easily misread. With 32 characters the remainder below
    // favours none of them.
    constexpr std::string_view kAlphabet = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::string secret(length, ' ');
    std::ranges::generate(secret, [&] { return kAlphabet[device() % kAlphabet.size()]; });
    return secret;
}

}  // namespace practice
