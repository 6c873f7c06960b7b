/*
 * Turns each message of a broadcast connection into pushes to players and delayed acts by bots. A
 * login ties the connection to an account; a later message is authenticated again and then handed
 * on by its command. Pushes go through players_, which reaches just those logged in here, while
 * bots act through timers_ and sit down at tables of world_.rooms. What a timer holds must outlast
 * kBotDelay, so accounts are kept by address and tables by id.
 */
#include "practice/Broadcast.h"

#include "Utils/Json.h"
#include "app/GameTypes.h"
#include "broadcast/LabaCommand.h"
#include "practice/Merged.h"
#include "practice/World.h"

namespace practice {
namespace {

// Far more than the game lets anyone type, and far less than would overflow a frame.
constexpr size_t kMaxLineBytes = 1024;

constexpr std::array kBotLines = {
    "Hello! Say \"play\" and I will invite you to my table.",
    "Good to hear from you. Say \"play\" when you want a game.",
    "I feel lucky today. Just say \"play\"!",
};

// The limit counts bytes, not characters: 1,024 bytes pass and 1,025 do not, and a letter outside
// ASCII takes two or more in UTF-8.
bool isSayable(const std::string& text) {
    return !text.empty() && text.size() <= kMaxLineBytes;
}

// Finds the letters anywhere in the line, so "Let's play!" counts, while "PLAY" does not.
bool asksToPlay(const std::string& text) {
    return text.find("play") != text.npos || text.find("Play") != text.npos;
}

}  // namespace

void Broadcast::onMessage(Connection& connection, const Json::Value& message) {
    const int command = json::getInt(message, "cmd");
    if (command == LABA_CLIENT_LOGIN_REQ) return login(connection, message);

    // Before a login the uid is 0, which is below the first uid given out, so nothing but a login
    // gets through.
    Account* sender = world_.accounts.authenticate(connection.uid, connection.skey);
    if (!sender) return;
    const std::string text = json::getString(message, "str");
    switch (command) {
        case LABA_CLIENT_LABA_REQ: return announce(*sender, text);
        case LABA_CLIENT_USER_CHAT_REQ: return chat(*sender, json::getInt(message, "buddy_uid"), text);
        case LABA_CLIENT_INVITE_REQ: return invite(*sender, json::getInt(message, "invite_uid"));
    }
}

void Broadcast::login(Connection& connection, const Json::Value& request) {
    const Account* player =
        world_.accounts.authenticate(json::getInt(request, "uid"), json::getString(request, "skey"));
    if (player) players_.attach(connection, player->uid, player->skey);
}

Json::Value Broadcast::line(int command, const Account& sender, const std::string& text) const {
    return merged(sender.profile(),
                  {{"cmd", command}, {"str", text}, {"chatid", 0}, {"faceid", 0}, {"ts", world_.now()}});
}

void Broadcast::announce(Account& sender, const std::string& text) {
    if (!isSayable(text)) return;
    // The text is checked before this, so a line that cannot be sent costs nothing.
    if (!sender.spend(kLoudspeakerPrice)) {
        return players_.send(sender.uid, json::object({{"cmd", LABA_SERVER_NOT_ENOUGH_CHIPS}}));
    }
    players_.sendToAll(line(LABA_SERVER_CHAT, sender, text));
    players_.send(
        sender.uid,
        json::object({{"cmd", LABA_SERVER_MONEY_UPDATE}, {"uid", sender.uid}, {"money", sender.money}}));
}

void Broadcast::chat(const Account& sender, int buddyUid, const std::string& text) {
    Account* buddy = world_.accounts.find(buddyUid);
    // Each account is one object in the map, so comparing addresses is enough to catch players
    // writing to themselves.
    if (!buddy || buddy == &sender || !isSayable(text)) return;
    const Json::Value push = merged(line(LABA_SERVER_USER_CHAT, sender, text), {{"buddy_uid", buddyUid}});
    players_.send(sender.uid, push);
    players_.send(buddyUid, push);
    // The timer needs its own copy of the text, as the caller's string is gone when it fires; the
    // sender can be held by reference because accounts stay in place.
    if (buddy->isBot) timers_.after(kBotDelay, [=, this, &sender] { botAnswers(*buddy, sender, text); });
}

// The invitation is to where the sender really is, whatever the request says.
void Broadcast::invite(const Account& sender, int guestUid) {
    const Table* table = world_.rooms.tableOf(sender);
    Account* guest = world_.accounts.find(guestUid);
    if (!table || !guest) return;
    const TableSetup& setup = table->setup();
    // The timer gets the id and not the table, which may be erased before the delay is over.
    if (guest->isBot)
        return timers_.after(kBotDelay, [this, guest, tid = setup.tid] { seatBot(*guest, tid); });
    players_.send(guestUid, merged(sender.profile(), {{"cmd", LABA_SERVER_INVITE},
                                                      {"invite_uid", guestUid},
                                                      {"invite_game_mode", ROOM_ID_BASE + setup.vid},
                                                      {"invite_game_vid", setup.vid},
                                                      {"invite_game_tid", setup.tid},
                                                      {"invite_game_boot", setup.boot},
                                                      {"invite_game_number", setup.number}}));
}

void Broadcast::botAnswers(Account& bot, const Account& player, const std::string& text) {
    if (!asksToPlay(text)) return chat(bot, player.uid, kBotLines[world_.random() % kBotLines.size()]);
    chat(bot, player.uid, "Come and join me!");
    // The seat comes before the invitation, because invite() looks up the table at which the bot
    // sits.
    seatBot(bot, world_.rooms.open({.vid = kRegular}).setup().tid);
    invite(bot, player.uid);
}

void Broadcast::seatBot(Account& bot, int tid) {
    Table* table = world_.rooms.find(tid);
    // These checks precede the leaving, so a bot keeps its present seat when the new table is gone
    // or full.
    if (!table || table->has(bot) || !table->hasRoom()) return;
    if (Table* last = world_.rooms.tableOf(bot)) last->leave(bot, Leaving::kInvited);
    table->enter(bot);
}

}  // namespace practice
