#pragma once

#include <json/value.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Hostile input for the game's readers: what the practice server really says, recorded, then bent.
// Every run is seeded, and a failure names its seed.
namespace hostile {

// A value as the servers write it: on one line, UTF-8 as it is.
std::string compact(const Json::Value& value);

// PLK_HOSTILE_SEED, or a fixed seed.
std::uint32_t seed();
// How many messages each target gets: PLK_HOSTILE_MESSAGES, or a few thousand.
int budget();

// What the practice server sent one player at a table of the venue over some minutes of rounds, while
// the player sat, bet, chatted and tipped at random. Oldest first.
std::vector<Json::Value> recordTable(int vid, std::uint32_t seed);
// What the broadcast server sent one player who talked, chatted with bots and invited them.
std::vector<Json::Value> recordBroadcast(std::uint32_t seed);

// Bends recorded messages: keys dropped, types swapped, extreme numbers, long and invalid UTF-8, arrays
// blown up, nesting too deep, the text cut short or garbled, the stream out of order.
class Mutator {
public:
    Mutator(std::vector<Json::Value> samples, std::uint32_t seed);

    // The next message's text, taken from the recording mostly in order: most parse, some do not.
    std::string next();
    // The next message as `next` takes it, retyped: it always parses.
    std::string nextRetyped();
    // One message's text, bent or now and then as it is.
    std::string mutate(const Json::Value& sample);
    // Whether that text is a JSON object that the game's reader takes.
    static bool parses(const std::string& text);

    // A text that never parses.
    std::string broken();
    std::mt19937& random() { return random_; }

    // One sample bent, as a value.
    Json::Value bend(Json::Value message);

    // A well-formed message of the same command whose members have values of other types: every member
    // that carries a balance, an identity or a seat something that is no number, and some of the rest
    // arrays, objects, null, texts or reals, or nothing at all. Nothing in it may change the player's
    // chips, diamonds, uid or seat.
    Json::Value retype(Json::Value message);
    // Whether a member of that name carries a balance, a counter, an identity or a seat.
    static bool carries(std::string_view key);

private:
    const Json::Value& step();
    int pick(int size);
    bool chance(double odds);
    void bendOnce(Json::Value& root);
    Json::Value hostileValue();
    std::string hostileString();
    std::string bendText(std::string text);
    void retypeMembers(Json::Value& node, bool isRoot);
    Json::Value noNumber();
    Json::Value otherType(const Json::Value& value);

    std::vector<Json::Value> samples_;
    std::mt19937 random_;
    size_t cursor_ = 0;
};

}  // namespace hostile
