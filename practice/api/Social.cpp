/*
 * Answers the API actions about other players, the player's own name and picture, mail and
 * feedback. socialActions() maps each action name to a handler, which gets the request and the
 * calling account and gives back either a Json value or a Refusal with a text for the player.
 * Handlers change the accounts in the world directly, so a change shows in the next request. They
 * check their input before they change anything.
 */
#include <algorithm>

#include "app/GameTypes.h"
#include "practice/api/Actions.h"

namespace practice {
namespace {

// Shared by userInfo() and friendsAdd(), so that an unknown id reads the same in both.
constexpr char kNoSuchPlayer[] = "There is no player with that id.";

constexpr size_t kMaxReferred = 6;
constexpr size_t kMinNameBytes = 3;
constexpr size_t kMaxNameBytes = 64;
constexpr int kLastAvatar = 9;
constexpr int kFeedbackAnswerSeconds = 10;

// messageList() derives this from a mail's chips and claimed flag; it is not stored.
enum MailStatus { kPlainMail, kClaimable, kClaimed };

Json::Value listEntry(const Request& request, const Account& other) {
    return merged(other.profile(),
                  {{"fuid", other.uid}, {"online", request.world.broadcast.isOnline(other) ? 1 : 0}});
}

// Every uid in friends must belong to an account, as the result of find() is dereferenced
// unchecked. friendsAdd() keeps to this by inserting only uids it has found.
Reply friendsList(const Request& request, Account& me) {
    Json::Value list = json::array();
    for (const int uid : me.friends) list.append(listEntry(request, *request.world.accounts.find(uid)));
    return list;
}

// Strangers who are online, the newest first.
Reply friendsReferred(const Request& request, Account& me) {
    Json::Value list = json::array();
    const auto& accounts = request.world.accounts.all();
    for (auto account = accounts.rbegin(); account != accounts.rend(); ++account) {
        const Account& other = account->second;
        // Accounts are compared by address, which works because me is itself an element of this
        // container.
        if (&other == &me || me.friends.contains(other.uid) || !request.world.broadcast.isOnline(other))
            continue;
        // The first six matches of the walk are kept, and further ones are passed over.
        if (list.size() < kMaxReferred) list.append(listEntry(request, other));
    }
    return list;
}

Reply userInfo(const Request& request, Account&) {
    const Account* other = request.world.accounts.find(request.integer("find_uid"));
    if (!other) return Refusal(kNoSuchPlayer);
    return merged(other->profile(), {{"find_uid", other->uid}});
}

// Friendship is mutual, so that the other side can answer a line.
Reply friendsAdd(const Request& request, Account& me) {
    // Adding yourself gets the same answer as an unknown id. Adding a friend again succeeds like
    // the first time.
    Account* other = request.world.accounts.find(request.integer("fuid"));
    if (!other || other == &me) return Refusal(kNoSuchPlayer);
    me.friends.insert(other->uid);
    other->friends.insert(me.uid);
    return json::object({{"fuid", other->uid}});
}

Reply friendsDel(const Request& request, Account& me) {
    const int uid = request.integer("fuid");
    // The count from erase() doubles as the friendship test. Past this line the uid was in
    // friends, so the find() below relies on it naming a real account.
    if (me.friends.erase(uid) == 0) return Refusal("That player is not your friend.");
    request.world.accounts.find(uid)->friends.erase(me.uid);
    return json::object({{"fuid", uid}});
}

Reply modifyName(const Request& request, Account& me) {
    const std::string name = request.text("name");
    // The size is in bytes, not characters: one character that takes three bytes in UTF-8 is long
    // enough.
    if (name.size() < kMinNameBytes || name.size() > kMaxNameBytes) return Refusal("Choose another name.");
    me.name = name;
    return json::object({{"name", name}});
}

bool hasOwnPicture(const Account& me) {
    return !me.socialCredential.empty();
}

Reply modifyImage(const Request& request, Account& me) {
    const int avatar = request.integer("images_id");
    // The own picture has a number of its own and needs a linked social account; other numbers
    // must lie in 0 to 9.
    const bool exists =
        avatar == kOwnPictureAvatar ? hasOwnPicture(me) : avatar >= 0 && avatar <= kLastAvatar;
    if (!exists) return Refusal("Choose another picture.");
    me.avatar = avatar;
    return json::object({{"images_id", std::to_string(avatar)}});
}

// Nothing is fetched or stored here; an empty object tells the client that it may go on.
Reply refreshImage(const Request&, Account& me) {
    if (!hasOwnPicture(me)) return Refusal("Sign in through the social network first.");
    return json::object();
}

Reply messageList(const Request&, Account& me) {
    // Asking for the list marks all mail as read, not just the mail that is opened.
    me.mailRead = true;
    Json::Value list = json::array();
    for (const Mail& mail : me.mail) {
        // A mail's id is its position plus one: the first is added while the list has size 0 and
        // gets mid 1. messageMoney() turns that back into index 0, so mail must keep its order
        // between the two requests.
        list.append(
            json::object({{"mid", list.size() + 1},
                          {"status", mail.chips == 0 ? kPlainMail : (mail.claimed ? kClaimed : kClaimable)},
                          {"title", mail.title},
                          {"content", mail.content},
                          {"date", me.createdAt}}));
    }
    return json::object({{"msgs", list}});
}

Reply messageMoney(const Request& request, Account& me) {
    const int id = request.integer("mid");
    Mail* mail = id >= 1 && id <= std::ssize(me.mail) ? &me.mail[id - 1] : nullptr;
    if (!mail || mail->chips == 0 || mail->claimed)
        return Refusal("There is nothing to take from this mail.");
    // Marked before the chips are added, and a second request for the same mail is refused above.
    mail->claimed = true;
    me.money += mail->chips;
    return json::object({{"give_money", mail->chips}, {"money", me.money}});
}

Time answeredAt(const Feedback& feedback) {
    return feedback.sentAt + kFeedbackAnswerSeconds;
}

// Status and reply depend on the clock alone. Feedback sent at 100 has status 0 at 109, and status
// 1 with a reply from 110 on.
Json::Value feedbackRecord(const Feedback& feedback, Time now) {
    Json::Value record =
        json::object({{"content", feedback.content}, {"create_time", feedback.sentAt}, {"status", 0}});
    if (now < answeredAt(feedback)) return record;
    return merged(record, {{"status", 1},
                           {"reply", "Thank you! This is practice, so no one else will read it."},
                           {"update_time", answeredAt(feedback)}});
}

Reply feedbackList(const Request& request, Account& me) {
    // An answer that falls due after this moment still counts as unread in hasUnreadFeedback().
    me.feedbackReadAt = request.world.now();
    Json::Value list = json::array();
    for (auto feedback = me.feedback.rbegin(); feedback != me.feedback.rend(); ++feedback) {
        list.append(feedbackRecord(*feedback, request.world.now()));
    }
    return json::object({{"feedback", list}});
}

Reply sendFeedback(const Request& request, Account& me) {
    if (request.text("content").empty()) return Refusal("Write something first.");
    me.feedback.push_back({request.text("content"), request.world.now()});
    return feedbackRecord(me.feedback.back(), request.world.now());
}

}  // namespace

// True for an answer that fell due after the list was last read but no later than lastVisit. Sent
// at 100, the answer is due at 110: with the list read at 105 and a visit at 120 it is unread,
// with the list read at 112 it is not.
bool hasUnreadFeedback(const Account& me) {
    return std::ranges::any_of(me.feedback, [&](const Feedback& feedback) {
        return answeredAt(feedback) > me.feedbackReadAt && answeredAt(feedback) <= me.lastVisit;
    });
}

Actions socialActions() {
    return {{"FacebookRefreshImg", refreshImage}, {"Feedback", sendFeedback},
            {"FeedbackList", feedbackList},       {"FriendsAdd", friendsAdd},
            {"FriendsDel", friendsDel},           {"FriendsList", friendsList},
            {"FriendsReferred", friendsReferred}, {"GetMessageMoney", messageMoney},
            {"MessageList", messageList},         {"ModifyImage", modifyImage},
            {"ModifyName", modifyName},           {"UserInfo", userInfo}};
}

}  // namespace practice
