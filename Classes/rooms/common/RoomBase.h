#pragma once

#include <deque>
#include <map>
#include <optional>

#include "rooms/common/Effects.h"
#include "rooms/common/RoomChatlayer.h"
#include "rooms/common/RoomCommand.h"
#include "rooms/common/Seat.h"

class CCTcpClient;

// The names, sizes and timings in which the rooms differ.
struct RoomLook {
    std::string_view layout;
    int seatCount = 5;
    std::string_view bubbleName = "Image_chatBg";
    std::string_view ownRing = "ClassicGame/Game/time_bg1.png";
    std::string_view otherRing = "ClassicGame/Game/time_bg2.png";
    std::string_view piggyGlow = "ClassicGame/Game/piggy_icon_effect";
    float systemLineShift = 20;
    float faceScale = 1.7f;
    float giftScale = 1;
    int chatNameWidth = 8;
    fx::TipLook tip;
    ChatOptions chat;
};

// What every table does, whatever its game. It takes over the connection that the room entry has
// logged in, polls it, reconnects, hands each message to its handler and leaves; and it runs the social
// side: chat, gifts, tips, friends and the reward effects.
//
// A view is a place on screen and an index into the seats. Views from a server are checked once, where
// they are made; every function that takes one relies on that.
class RoomBase : public Screen {
public:
    // A scene holding a new room.
    template <class Room>
    static engine::Scene* sceneOf() {
        auto* room = engine::make<Room>();
        room->setTag(kRoomTag);
        return engine::sceneWith(room);
    }
    // The seat or side that the player holds, -1 while he has none.
    virtual int ownSeat() const = 0;

protected:
    using Message = const Json::Value&;

    template <class Room>
    struct Route {
        int cmd;
        void (Room::*handler)(Message);
    };

    explicit RoomBase(const RoomLook& look);
    void init() override;

    // Wires the room's own widgets and routes its messages.
    virtual void initRoom() = 0;
    // Clears the round from data and screen; the players stay.
    virtual void resetDataAndView() = 0;
    virtual RoomMenu* openMenu() = 0;
    virtual void openInfo() = 0;

    // Gives commands their handlers, in place of any they had.
    template <class Room>
    void route(std::initializer_list<Route<Room>> routes) {
        for (const Route<Room>& entry : routes) {
            handlers_[entry.cmd] = [room = static_cast<Room*>(this),
                                    handler = entry.handler](Message message) { (room->*handler)(message); };
        }
    }
    // Commands that are expected but change nothing.
    void acknowledge(std::initializer_list<int> commands);
    // Adds "cmd" and "uid" to the keys.
    void send(int cmd, Json::Value keys = json::object());

    // Handles the exit; a room adds its other codes.
    virtual void onBacklayerCallback(int code);
    virtual void onLogoutReq() { send(CLIENT_LOGOUT_REQ); }
    // The server has ended the player's stay: on to the invited table, or back to the lobby, after a
    // toast that says why when the room tells its players so.
    void leaveTable(Message logout, bool toastReason = true);
    void stopPolling();
    static void gotoHall();
    // Opens the rules after the delay, on the first three entries and once per lobby visit.
    void offerRules(float delay, std::function<void()> openRules);

    bool isMine(Message player) const;
    // A seat, side or area number of a message as json::findSeat reads it; json::kNoSeat where the
    // message names none.
    static int seatOf(Message message, std::string_view key = "seatid");
    // The view where a seat of the table is drawn; nothing for a seat outside it.
    virtual std::optional<int> viewOfSeat(int seatId) const = 0;

    // A player at his seat, as a step that waits keeps him. A message tells of seats, but what it tells is
    // for the players who sat there when it came: when the step runs, it does a seat's part only while
    // the same player still sits there, at the view where the table draws that seat by then, and what
    // flies to him lands there. A seat where the client knew nobody (an empty one, or a player whose uid
    // cannot be read) keeps nobody known, and the step does its part for whoever sits there when it runs.
    struct Sitter {
        int seatId = json::kNoSeat;
        std::optional<int> uid;
        std::string name;  // cut to a seat's width, for what names him after he has gone
    };
    using Roster = std::vector<Sitter>;
    // Who sits at a seat now; nothing for a seat outside the table.
    std::optional<Sitter> sitterAt(int seatId) const;
    // Every seat of the table, for a step that waits on a message about the whole table.
    Roster sittersNow() const;
    // Where a kept player is drawn now; nothing once he has left his seat.
    std::optional<int> whereIs(const Sitter& sitter) const;
    // The player whom the roster keeps for a seat, whether or not he still sits there.
    static std::optional<Sitter> keptAt(const Roster& roster, int seatId);
    // The same, while he still sits there.
    std::optional<Sitter> stillSeated(const Roster& roster, int seatId) const;
    // Where he is drawn now.
    std::optional<int> whereIs(const Roster& roster, int seatId) const;
    // The point of a flight toward a kept player, who sits when it leaves: where `place` puts his view at
    // each step, and once he has gone, where it put it last.
    std::function<engine::Vec2()> following(const Sitter& sitter,
                                            std::function<engine::Vec2(int view)> place) const;
    // The same toward his seat.
    std::function<engine::Vec2()> following(const Sitter& sitter) const;
    Seat& seat(int view) { return seats_[view]; }
    const Seat& seat(int view) const { return seats_[view]; }
    std::deque<Seat>& seats() { return seats_; }
    const std::deque<Seat>& seats() const { return seats_; }

    // Taps on a seat's frame and on the marker of an empty seat.
    virtual void onPlayerNodeChick(int view);
    virtual void onPlayerNullChick(int view);
    // What an invitation to this table gives as its stake.
    virtual int invitationBoot() const = 0;

    void showSystemTip(std::string_view text);
    virtual void openChat();
    virtual void onChatlayerSendTextCallback(int type, const std::string& text);
    // Adds the message to the chat panel's history: its text, or else a face.
    void recordChat(Message message, int avatar, int face = -1);

    // Called only while somebody sits there.
    virtual void sendGiftReq(int view, int giftId, bool toAll) = 0;
    // The gift flies to the player where he is drawn, and shows at his seat if he is still there.
    void showBigFaceNew(engine::Vec2 from, const Sitter& to, int giftId);

    virtual void onTipClick() { send(CLIENT_TIP_REQ); }
    // The dealer's answer to a tip broadcast.
    void thankForTip(Message tip);
    void tipFollowBetAction(engine::Vec2 from, int tipMoney);

    // The rising "+N EXP" note of a round, and the new total when there is one: without it the player
    // keeps the experience he has.
    void showExpAdd(int addExp, std::optional<int> newExp);
    // The same, where the client adds the gain to the experience that the own record holds.
    void showExpAddTo(int addExp, Message ownRecord);
    // The player's new experience, on his seat and in the model, with the level-up it brings.
    void takeExp(int newExp);
    // The player's own boards played and won, as the seat's takeCounts takes them.
    static void takeOwnCounts(Message player);
    // Takes the piggy bank's new total, and shows the gain if there is one.
    void updatePiggy(std::optional<int> total);
    // The table's ids and what a round gives in experience, from a table state; a value that it leaves
    // out keeps the one the last state gave.
    void readTableIds(Message info);

    const RoomLook look_;
    const int roomId_;
    engine::Node* const panelBtn_;
    engine::Node* const panelTip_;
    engine::Widget* const tipButton_;
    int tid_ = 0;
    int vid_ = 0;
    int tableNumber_ = 0;
    int winExp_ = 0;
    int loseExp_ = 0;

private:
    static constexpr int kRoomTag = 100000;

    void initSeats();
    void initButtons();

    CCTcpClient* client() const;
    void updateGame();
    void netError();
    void loginGame();
    void handler_cmd(Message message);

    void RefreshRedPointRoom(const engine::Notification& notification);
    void onFriendDataRoom();
    void onGiftBtnChick(int view);
    void onGiftBtnCallBack(int view, int giftId, bool toAll);
    void showThanksMsg(const std::string& name);
    void onPiggyAction(int amount);

    std::deque<Seat> seats_;
    std::map<int, std::function<void(Message)>> handlers_;
    RoomChatlayer* chat_ = nullptr;
    int reconnectCount_ = 0;
};
