/*
 * Plays a seeded practice server in memory, keeps what it pushes to one guest, and turns those
 * messages into bad input for tests. The recorders drive a world step by step and empty its outbox
 * into a list, which a Mutator then takes as its samples. From there two paths lead out: `next`
 * bends the value tree and sometimes the finished text, so its result may not parse, while
 * `nextRetyped` changes only values and members, so its result is still JSON. Both paths share one
 * cursor and one random generator, so each call shifts what later calls return, and a run repeats
 * only with the same seed and the same order of calls.
 */
#include "Hostile.h"

#include <json/writer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <list>

#include "Utils/Json.h"
#include "broadcast/LabaCommand.h"
#include "practice/World.h"
#include "practice/api/Api.h"
#include "rooms/common/RoomCommand.h"

namespace hostile {
namespace {

constexpr std::uint32_t kSeed = 20'261'229;
constexpr int kBudget = 3000;
// The frame's limit is 64 KiB; longer texts would close the connection instead of reaching a reader.
constexpr size_t kLongestText = 60'000;
// A blown-up array copies at most this many values, so that one blown up inside another stays small.
constexpr int kMostCopiedValues = 200'000;
// The recorded world starts at this fixed instant instead of the machine's clock, so the hour of a
// test run has no influence on a recording. The LL keeps the product in 64 bits.
constexpr practice::Time kNoon = 20'000LL * practice::kSecondsPerDay + practice::kSecondsPerDay / 2;

// How many values the tree holds, counting no further than `limit`.
int countValues(const Json::Value& value, int limit) {
    // The value itself counts as one, so an array of three numbers gives 4. Each member gets only
    // what is left of the limit, which is at least 1 inside the loop. The result therefore lies
    // between 1 and `limit` and can be used as a divisor.
    int count = 1;
    if (!value.isArray() && !value.isObject()) return count;
    for (const Json::Value& member : value) {
        if (count >= limit) break;
        count += countValues(member, limit - count);
    }
    return count;
}

// An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
// because strtol then converts nothing.
int fromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    if (!text || !*text) return fallback;
    return static_cast<int>(std::strtol(text, nullptr, 10));
}

// A practice server without sockets, with one signed-in guest and the connections it opens.
struct Recording {
    explicit Recording(std::uint32_t seed) : world(seed, kNoon) {
        const Json::Value guest = practice::callApi(world, json::object({{"action", "LoginVisit"}}), "");
        player = world.accounts.find(guest["resultMap"]["uid"].asInt());
    }
    // Runs before any member is destroyed, so the world is still alive when it hears that each
    // connection closed.
    ~Recording() {
        for (practice::Connection& connection : connections) world.onClosed(connection);
    }

    practice::Connection& connect(int vid) {
        // The list keeps its elements in place, so a reference returned here stays valid when more
        // connections are opened. A vector could move them.
        practice::Connection& connection = connections.emplace_back(practice::Connection{.vid = vid});
        send(connection, json::object({{"cmd", 1001}}));
        return connection;
    }
    void send(practice::Connection& connection, Json::Value message) {
        // The identity is stamped on here, over anything already under these keys, so callers
        // build requests without a uid or skey. The message is taken by value, which leaves the
        // caller's copy untouched.
        message["uid"] = player->uid;
        message["skey"] = player->skey;
        world.onMessage(connection, message);
    }
    void collect(practice::Connection& connection, std::vector<Json::Value>& into) {
        for (Json::Value& message : connection.outbox) into.push_back(std::move(message));
        // The messages were moved from, so the outbox must be emptied, or the next call would
        // collect their hollow remains again.
        connection.outbox.clear();
    }

    practice::World world;
    practice::Account* player = nullptr;
    std::list<practice::Connection> connections;
};

// What a player may ask of a table; the server takes what is right at the time and refuses the rest.
Json::Value tableRequest(std::mt19937& random) {
    // Both ends are included, so the switch below sees 0 to 13 and 13 falls to the default. Five
    // of the fourteen outcomes are bet requests. Braced lists evaluate from left to right, so the
    // draws inside one request come in a fixed order.
    const auto dice = [&](int low, int high) { return std::uniform_int_distribution(low, high)(random); };
    switch (dice(0, 13)) {
        case 0:
            return json::object({{"cmd", CLIENT_SIT_REQ},
                                 {"seatid", dice(0, 8)},
                                 {"side_id", dice(0, 5)},
                                 {"stake", 1000 * dice(1, 10)}});
        case 1: return json::object({{"cmd", CLIENT_STANDUP_REQ}});
        case 2:
            return json::object({{"cmd", CLIENT_BET_REQ},
                                 {"action", 2001},
                                 {"call_bet", 100 * dice(1, 4)},
                                 {"raise_bet", 200 * dice(1, 4)}});
        case 3: return json::object({{"cmd", CLIENT_BET_REQ}, {"action", dice(2002, 2007)}});
        case 4: return json::object({{"cmd", CLIENT_BET_REQ}, {"action", 2005}, {"accept", dice(0, 1) == 1}});
        case 5:
            return json::object({{"cmd", CLIENT_BET_REQ},
                                 {"action", 2002},
                                 {"bet_type", dice(1, 2)},
                                 {"bet_value", 100 * dice(1, 5)}});
        case 6: return json::object({{"cmd", 1009}, {"seatid", dice(0, 2)}, {"my_money", 100 * dice(1, 5)}});
        case 7: return json::object({{"cmd", CLIENT_CHAT_REQ}, {"text", "Nice hand"}});
        case 8: return json::object({{"cmd", CLIENT_FACE_REQ}, {"faceid", dice(1, 8)}});
        case 9:
            return json::object({{"cmd", dice(0, 1) ? CLIENT_GIFT_REQ : 1032},
                                 {"gift_id", dice(1, 6)},
                                 {"target_seatid", dice(0, 4)},
                                 {"all", dice(0, 1) == 1}});
        case 10: return json::object({{"cmd", CLIENT_TIP_REQ}});
        case 11: return json::object({{"cmd", CLIENT_FLOP_CARD_REQ}, {"flop_bet", 100}});
        case 12: return json::object({{"cmd", CLIENT_ROOM_INFO_REQ}, {"type", 1}, {"value", dice(0, 4)}});
        default: return json::object({{"cmd", CLIENT_BET_REQ}, {"action", 2006}});
    }
}

}  // namespace

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::uint32_t seed() {
    return static_cast<std::uint32_t>(fromEnvironment("PLK_HOSTILE_SEED", kSeed));
}

int budget() {
    // At least one message is always asked for: a value of 0, a negative one or text without a
    // number ends up as 1.
    return std::max(1, fromEnvironment("PLK_HOSTILE_MESSAGES", kBudget));
}

std::vector<Json::Value> recordTable(int vid, std::uint32_t seed) {
    Recording recording(seed);
    // The same seed feeds the world and the requests, through separate generators, so the draws
    // for requests do not disturb those of the world.
    std::mt19937 random(seed);
    std::vector<Json::Value> messages;
    practice::Connection& table = recording.connect(vid);
    // Five minutes of rounds, with something asked about every two seconds.
    for (int tick = 0; tick < 3000; ++tick) {
        // The first request goes out at tick 10, after one second of world time, and 150 are sent
        // in all. Each is sent before the world advances and the outbox is collected after it, so
        // the messages keep the order in which they were queued.
        if (tick % 20 == 10) recording.send(table, tableRequest(random));
        recording.world.advance(0.1);
        recording.collect(table, messages);
    }
    // Collected once more after leaving, so that anything sent in answer to the logout is part of
    // the recording too.
    recording.send(table, json::object({{"cmd", CLIENT_LOGOUT_REQ}}));
    recording.collect(table, messages);
    return messages;
}

std::vector<Json::Value> recordBroadcast(std::uint32_t seed) {
    Recording recording(seed);
    std::vector<Json::Value> messages;
    practice::Connection& channel = recording.connect(practice::kBroadcastVid);
    const int bot = practice::Accounts::kFirstUid;
    // Each of the 40 turns sends one request and then lets the world run for 30 steps of 0.1,
    // three seconds, so the recording covers two minutes. Chats and invitations go round the
    // companions, since the turn modulo their number is added to the first uid.
    for (int turn = 0; turn < 40; ++turn) {
        switch (turn % 3) {
            case 0:
                recording.send(channel, json::object({{"cmd", LABA_CLIENT_LABA_REQ}, {"str", "Who plays?"}}));
                break;
            case 1:
                recording.send(channel,
                               json::object({{"cmd", LABA_CLIENT_USER_CHAT_REQ},
                                             {"buddy_uid", bot + turn % practice::Accounts::kCompanions},
                                             {"str", "Let us play"}}));
                break;
            default:
                recording.send(channel,
                               json::object({{"cmd", LABA_CLIENT_INVITE_REQ},
                                             {"invite_uid", bot + turn % practice::Accounts::kCompanions}}));
        }
        for (int tick = 0; tick < 30; ++tick) {
            recording.world.advance(0.1);
            recording.collect(channel, messages);
        }
    }
    // What the server also pushes, though the practice rounds above never led to it.
    const int uid = recording.player->uid;
    // These four are written by hand and stand at the end, so a Mutator reaches them in order only
    // after the whole recording, or earlier by a jump.
    messages.push_back(json::object({{"cmd", LABA_SERVER_MONEY_UPDATE}, {"uid", uid}, {"money", 61'000}}));
    messages.push_back(
        json::object({{"cmd", LABA_SERVER_RECHARGE_SUCC}, {"money", 90'000}, {"rmb", 5}, {"goods_id", 2}}));
    messages.push_back(
        json::object({{"cmd", LABA_SERVER_SYSTEM_MESSAGE}, {"str", "Server restarts at noon"}}));
    messages.push_back(json::object({{"cmd", LABA_SERVER_NOT_ENOUGH_CHIPS}}));
    return messages;
}

Mutator::Mutator(std::vector<Json::Value> samples, std::uint32_t seed)
    : samples_(std::move(samples)), random_(seed) {
    // There must be at least one sample: `step` takes a remainder by the number of samples, and
    // `step` and `broken` both index into them. An empty object stands in when nothing was
    // recorded.
    if (samples_.empty()) samples_.push_back(json::object());
}

int Mutator::pick(int size) {
    // Gives 0 to size - 1. A size of 1 or less gives 0 without drawing a number, since a
    // distribution from 0 to -1 would be undefined. A caller that indexes with the result must
    // still have an element there.
    return size <= 1 ? 0 : std::uniform_int_distribution(0, size - 1)(random_);
}

bool Mutator::chance(double odds) {
    return std::bernoulli_distribution(odds)(random_);
}

bool Mutator::parses(const std::string& text) {
    return json::parseObject(text).has_value();
}

// Mostly the recorded order; sometimes a jump, a repeat or a step back.
const Json::Value& Mutator::step() {
    // One call in ten jumps anywhere. Of the other nine tenths, one in twenty stays and repeats
    // the last sample, and the rest, about 85 in 100, move on by one and wrap at the end. The
    // cursor starts at 0 and moves before it is read, so the first message is usually the second
    // sample.
    if (chance(0.1)) {
        cursor_ = pick(static_cast<int>(samples_.size()));
    } else if (!chance(0.05)) {
        cursor_ = (cursor_ + 1) % samples_.size();
    }
    return samples_[cursor_];
}

std::string Mutator::next() {
    return mutate(step());
}

std::string Mutator::nextRetyped() {
    return compact(retype(step()));
}

std::string Mutator::mutate(const Json::Value& sample) {
    // One message in five passes unbent, so the reader also reaches the states that only good
    // messages lead to. The rest are bent as a tree, and 15 in 100 of those are bent again as
    // text.
    if (chance(0.2)) return compact(sample);
    std::string text = compact(bend(sample));
    if (chance(0.15)) text = bendText(std::move(text));
    // Counts bytes, so the cut can fall inside a character or leave the JSON open, and such a text
    // no longer parses.
    if (text.size() > kLongestText) text.resize(kLongestText);
    // An empty body is a broken frame, after which the connection closes: no message at all.
    return text.empty() ? " " : text;
}

Json::Value Mutator::bend(Json::Value message) {
    // One to three changes, each made to the result of the one before, so a later change can hit a
    // value that an earlier one put in.
    const int times = 1 + pick(3);
    for (int i = 0; i < times; ++i) bendOnce(message);
    return message;
}

// Picks a node of the tree at random, the root included, and changes it or one of its members.
void Mutator::bendOnce(Json::Value& root) {
    // Lists the tree level by level, and the list grows while it is walked. The pointers lead into
    // the tree, not into the vector, so its growth does not harm them, and the tree is not changed
    // until a node is chosen. The limit is tested before each node, so the members of the last one
    // may take the list past 4000.
    std::vector<Json::Value*> nodes{&root};
    for (size_t i = 0; i < nodes.size() && nodes.size() < 4000; ++i) {
        Json::Value& node = *nodes[i];
        if (!node.isObject() && !node.isArray()) continue;
        for (auto member = node.begin(); member != node.end(); ++member) nodes.push_back(&*member);
    }
    Json::Value& node = *nodes[pick(static_cast<int>(nodes.size()))];
    switch (pick(7)) {
        case 0:  // a key dropped
            // Any member can go, even the root's `cmd`. A node with nothing to drop gets another
            // type instead.
            if (node.isObject() && !node.empty()) {
                const auto names = node.getMemberNames();
                node.removeMember(names[pick(static_cast<int>(names.size()))]);
                return;
            }
            [[fallthrough]];
        case 1:  // another type
            // The cases that replace a whole node spare the root, so the message stays an object.
            // If the root was picked, this change does nothing.
            if (&node != &root) node = hostileValue();
            return;
        case 2:  // an extreme number where a number was
            if (&node != &root) {
                // The node's old type is not looked at, so a text or an object can become a number
                // as well. 2147483648.0 is one past INT_MAX. 9007199254740993.0 is 2^53 + 1, which
                // a double cannot hold, so it is stored as 9007199254740992.
                static const Json::Value extremes[] = {Json::Value(INT_MAX),
                                                       Json::Value(INT_MIN),
                                                       Json::Value(Json::Int64(LLONG_MAX)),
                                                       Json::Value(Json::Int64(LLONG_MIN)),
                                                       Json::Value(Json::UInt64(ULLONG_MAX)),
                                                       Json::Value(1e308),
                                                       Json::Value(-1e308),
                                                       Json::Value(-1),
                                                       Json::Value(2147483648.0),
                                                       Json::Value(9007199254740993.0),
                                                       Json::Value(0.5),
                                                       Json::Value(-0.0),
                                                       Json::Value(1e-300),
                                                       Json::Value(0)};
                node = extremes[pick(std::size(extremes))];
            }
            return;
        case 3:  // a long or invalid string
            if (&node != &root) node = hostileString();
            return;
        case 4:  // an array blown up
            if (node.isArray() && !node.empty()) {
                const Json::Value element = node[pick(static_cast<int>(node.size()))];
                // An element of 10 values may be copied 2000 times, as 200,000 / 10 is 20,000. One
                // of 10,000 values is copied at most 20 times. The count stops at the limit, so
                // the quotient never drops below 1.
                const int copies = std::min(chance(0.2) ? 2000 : 40,
                                            kMostCopiedValues / countValues(element, kMostCopiedValues));
                for (int i = 0; i < copies; ++i) node.append(element);
                return;
            }
            [[fallthrough]];
        case 5:  // nested deep, within what the reader takes or past it
            if (&node != &root) {
                const int depth = chance(0.5) ? 90 : 150;
                // Works on a copy and puts it back at the end, so the old value sits innermost
                // under all the layers. Each layer is moved into the next, which saves copying the
                // growing tree at every step.
                Json::Value nested = node;
                for (int i = 0; i < depth; ++i) {
                    Json::Value outer =
                        chance(0.5) ? Json::Value(Json::arrayValue) : Json::Value(Json::objectValue);
                    if (outer.isArray()) {
                        outer.append(std::move(nested));
                    } else {
                        outer["cmd"] = std::move(nested);
                    }
                    nested = std::move(outer);
                }
                node = std::move(nested);
            }
            return;
        default:  // a stranger key
            // The cut at 40 bytes can split a character: a key made of three-byte characters keeps
            // 13 whole ones and the first byte of the next. A key that already exists has its
            // value replaced.
            if (node.isObject()) node[hostileString().substr(0, 40)] = hostileValue();
            return;
    }
}

Json::Value Mutator::retype(Json::Value message) {
    retypeMembers(message, true);
    return message;
}

bool Mutator::carries(std::string_view key) {
    static constexpr std::string_view kParts[] = {"money", "uid", "seatid", "side_id", "stake"};
    static constexpr std::string_view kNames[] = {"rmb", "exp", "skey", "total_board", "total_win", "is_get"};
    // The parts match anywhere in the key, so `my_money`, `invite_uid` and `target_seatid` all
    // count. The names must match whole, so a longer key that merely contains `exp` does not.
    return std::ranges::any_of(kParts, [key](std::string_view part) { return key.find(part) != key.npos; }) ||
           std::ranges::find(kNames, key) != std::end(kNames);
}

void Mutator::retypeMembers(Json::Value& node, bool isRoot) {
    if (node.isArray()) {
        // Objects inside an array are retyped, but plain elements stay as they are, because the
        // call returns at once for a value that is neither array nor object.
        for (Json::Value& element : node) retypeMembers(element, false);
        return;
    }
    if (!node.isObject()) return;
    // The names are a copy, so members can be removed during the loop.
    for (const std::string& name : node.getMemberNames()) {
        // Only the root's command is kept, so that the message still reaches the reader for its
        // kind. A `cmd` further down is treated like other members.
        if (isRoot && name == "cmd") continue;
        Json::Value& member = node[name];
        if (carries(name)) {
            // Replaced every time, with no draw to spare it, and as a whole: nothing below such a
            // member is visited. Other members are removed in 10 of 100 cases and given another
            // type in 18. The remaining 72 are searched for members further down.
            member = noNumber();
        } else if (chance(0.1)) {
            node.removeMember(name);
        } else if (chance(0.2)) {
            member = otherType(member);
        } else {
            retypeMembers(member, false);
        }
    }
}

Json::Value Mutator::noNumber() {
    // None of these is a plain number, but "7x" and "12 chips" start with digits, so a reader that
    // converts only the leading part would take 7 or 12 from them.
    static const char* const texts[] = {"", "x", "7x", "12 chips", "nan", "inf", "0x10", "1e999", " "};
    switch (pick(7)) {
        case 0: return Json::Value();
        case 1: return Json::Value(chance(0.5));
        case 2: return Json::Value(Json::arrayValue);
        case 3: return Json::Value(Json::objectValue);
        case 4: return json::array({Json::Value("x"), Json::Value(), Json::Value(Json::arrayValue)});
        case 5: return json::object({{"money", 1}, {"seatid", 1}});
        default: return Json::Value(texts[pick(std::size(texts))]);
    }
}

Json::Value Mutator::otherType(const Json::Value& value) {
    // Draws until the type differs. At most one of the five choices can share the old value's
    // type, so the loop soon ends. Integers and reals are different types here, so an integer may
    // become 0.5 or 1e10.
    for (;;) {
        Json::Value other;
        switch (pick(5)) {
            case 0: other = Json::Value(Json::arrayValue); break;
            case 1: other = Json::Value(Json::objectValue); break;
            case 2: other = Json::Value(); break;
            case 3: other = Json::Value(chance(0.5) ? "x" : "1"); break;
            default: other = Json::Value(chance(0.5) ? 0.5 : 1e10); break;
        }
        if (other.type() != value.type()) return other;
    }
}

Json::Value Mutator::hostileValue() {
    switch (pick(9)) {
        case 0: return Json::Value();
        case 1: return Json::Value(chance(0.5));
        case 2: return Json::Value(std::to_string(pick(100'000) - 50'000));
        case 3: return Json::Value(Json::arrayValue);
        case 4: return Json::Value(Json::objectValue);
        case 5: return Json::Value(pick(200) - 100);
        // A power of two from 1 to 2^79 with either sign, so some values lie far beyond 64 bits.
        case 6: return Json::Value(std::ldexp(1.0, pick(80)) * (chance(0.5) ? -1 : 1));
        case 7: return json::array({Json::Value(-1), Json::Value("x"), Json::Value(Json::objectValue)});
        default: return hostileString();
    }
}

std::string Mutator::hostileString() {
    static const char* const pieces[] = {
        "",
        "\xff\xfe",
        "\xc0\xaf",                  // an overlong slash
        "\xed\xa0\x80",              // a lone surrogate
        "\xe0\x80",                  // cut inside a character
        "\xf4\x90\x80\x80",          // above U+10FFFF
        "\xe0\xa4\xa8\xe0\xa4\xae",  // well-formed Devanagari
        "%s%n{}{0}",
        "\n\r\t\x01",
        "-1",
        "99999999999999999999999",
        "1e999",
        "../../etc",
    };
    std::string text = pieces[pick(std::size(pieces))];
    if (chance(0.3)) {
        // The unit is repeated until the length is reached or just passed: three-byte characters
        // give exactly 300 bytes, or 50,001. The longer one still fits under `kLongestText` if the
        // rest of the message is small and few of its bytes need escapes.
        const size_t length = chance(0.2) ? 50'000 : 300;
        std::string repeated;
        // The single byte may be any of the 256, among them zero, control characters and bytes
        // that are invalid alone in UTF-8.
        const std::string unit = chance(0.5) ? std::string("\xe0\xa4\xa8") : std::string(1, char(pick(256)));
        while (repeated.size() < length) repeated += unit;
        text += repeated;
    }
    return text;
}

std::string Mutator::broken() {
    std::string text = compact(samples_[pick(static_cast<int>(samples_.size()))]);
    switch (pick(6)) {
        // Keeps at least one byte and drops at least one, so an object loses its closing brace. Of
        // "{}" only "{" is left.
        case 0: return text.substr(0, 1 + pick(static_cast<int>(text.size()) - 1));  // cut short
        // 101 to 500 opening brackets, none of which is closed.
        case 1: return std::string(pick(400) + 101, '[') + "1";                      // too deep
        case 2: return "[" + text + "]";                                             // not an object
        case 3: return "\"" + text.substr(0, 20) + "\"";
        case 4: return "{" + text;
        default: {
            std::string garbage = text;
            for (char& byte : garbage) {
                if (chance(0.2)) byte = static_cast<char>(pick(256));
            }
            // Random bytes can happen to leave valid JSON, for example when they land inside a
            // string. The first half of the text is used then, as it lacks the closing brace.
            return parses(garbage) ? text.substr(0, text.size() / 2) : garbage;
        }
    }
}

std::string Mutator::bendText(std::string text) {
    switch (pick(3)) {
        // The length runs from 0 to the full size, so the text may come back empty or whole.
        // `mutate` turns an empty one into a space.
        case 0: return text.substr(0, pick(static_cast<int>(text.size()) + 1));
        case 1:
            for (char& byte : text) {
                if (chance(0.02)) byte = static_cast<char>(pick(256));
            }
            return text;
        // The text passed in is dropped here: the replacement is made from a random sample,
        // without regard to the cursor.
        default: return broken();
    }
}

}  // namespace hostile
