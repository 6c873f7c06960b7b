#pragma once

#include <optional>

#include "Utils/Json.h"
#include "app/ChatRecord.h"
#include "engine/Engine.h"
#include "rooms/common/Bubbles.h"
#include "rooms/common/TurnRing.h"

// One place at the table: the server's record of the player there, and the widgets that show it.
// The layouts Room/Seat*.xml have the widgets that it expects.
class Seat {
public:
    Seat(engine::Node* node, std::string_view bubbleName, std::string_view ringPicture);

    const Json::Value& record() const { return record_; }
    // Anything but an object empties the seat.
    void setRecord(const Json::Value& record);
    // A fresh record of nobody.
    void clearRecord();
    // Nobody sits here any more, but what was known of the last player stays until another's record
    // replaces it: a message about him that is still to come can name him.
    void vacate();
    int get(std::string_view key) const { return json::getInt(record_, key); }
    void set(const char* key, Json::Value value) { record_[key] = std::move(value); }
    // The boards played and won that a message counts; one that it leaves out stays.
    void takeCounts(const Json::Value& message);
    // After a redraw has given the seat a new record: what `before`, the last record of the same player
    // here, had and the new one leaves out stays. That is his experience and counts, another player's
    // balance and stake (the own ones are the room's to give), and, while the hand goes on, his bets in
    // it. A record of another player, or one whose "uid" cannot be read, keeps nothing.
    void keepKnown(const Json::Value& before, bool handGoesOn);
    // A new hand: the bets of the last one are nobody's.
    void forgetBets();

    // Nothing for a player whose uid cannot be read: he sits here, but he is nobody the client knows.
    std::optional<int> uid() const { return json::findInt(record_, "uid"); }
    bool isEmpty() const { return uid() == -1; }
    bool isBetting() const { return get("betting") == 1; }
    // Cut to the width of a seat.
    std::string name() const;
    int avatar() const;

    engine::Node* node() const { return node_; }
    engine::Vec2 position() const { return node_->position(); }
    // The occupied seat's "Image_frame", and a widget in it.
    engine::Sprite* frame() const { return frame_; }
    template <class T = engine::Node>
    T* part(std::string_view path) const {
        return frame_->child<T>(path);
    }
    // The card at `index`, from 0, of a group of cards in the frame such as "Node_card".
    engine::Sprite* card(std::string_view group, int index) const;
    // Shows the first `count` cards of the group as they lie, without the shade of a packed hand.
    void showCards(std::string_view group, int count) const;
    // Only a seat with a "Node_ProgressTimer" has a ring.
    void startRing(int seconds, bool ownTurn);
    void stopRing();

    // Shows the frame with the record's name, head and membership. `vipFrames` is the stem of the two
    // membership pictures.
    void showPlayer(std::string_view vipFrames);
    void showMoney(std::int64_t amount);
    // Shows the frame only if somebody sits here, without the marks and effects of a round.
    void hideMarks();

    // The label of the last action; it unrolls to `scale` unless that is 0.
    void showAction(std::string_view text, float scale);
    void showChatView(std::string_view text);
    void showFaceView(int face, float scale);
    // The last gift received takes the gift button's place until the player is drawn again.
    void showGift(int gift);

private:
    engine::Node* node_;
    engine::Sprite* frame_;
    engine::Sprite* bubble_;
    std::optional<TurnRing> ring_;
    Json::Value record_;
};

std::string facePicture(int face);
inline constexpr int kFaceCount = 20;
