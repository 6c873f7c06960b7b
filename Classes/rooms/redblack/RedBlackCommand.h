#pragma once

#include <array>
#include <cstdint>

// The Red/Black server gives several numbers meanings of its own; the shared ones are in RoomCommand.
enum RedBlackCommand {
    RB_CLIENT_BET_REQ = 1009,
    RB_CLIENT_GIFT_REQ = 1032,

    RB_SERVER_GAME_START_BC = 4010,
    RB_SERVER_GAME_END_BC = 4011,
    RB_SERVER_ACTIVE_UPDATE_BC = 4014,
    RB_SERVER_START_BET_BC = 4021,
    RB_SERVER_STOP_BET_BC = 4022,
    RB_SERVER_NOTIFY_UC = 4023,
    RB_SERVER_TIP_BC = 4031,
    RB_SERVER_SIT_SUCC_BC = 4070,
    RB_SERVER_STAND_SUCC_BC = 4071,
    RB_SERVER_GIFTS_BC = 4078,
};

// The "action" of RB_CLIENT_BET_REQ.
inline constexpr int RB_ACTION_BET = 2001;

// The menu's stand-up entry; the exit is the shared BACK_EXIT_TO_LOBBY.
inline constexpr int RB_BACK_STAND_UP = 1101;

// The round, as the table's state "state" and the live messages give it.
enum RedBlackPhase {
    RB_PHASE_WAITING = 0,
    RB_PHASE_BETTING = 1,
    RB_PHASE_STOPPED = 2,
    RB_PHASE_SHOWDOWN = 3,
    RB_PHASE_END = 4,
};

// The bet areas, as "seatid" of the bet messages and the elements of the results.
enum RedBlackArea { RB_AREA_RED = 0, RB_AREA_BONUS = 1, RB_AREA_BLACK = 2 };
inline constexpr int kAreaCount = 3;

// Whose cards the showdown highlights.
enum RedBlackWinStatus { RB_WIN_RED = 0, RB_WIN_BLACK = 1, RB_WIN_BOTH = 2 };

struct ChipValue {
    std::int64_t amount;
    const char* label;
};

// Smallest first. There is no 50,000.
inline constexpr std::array<ChipValue, 11> RB_CHIP_VALUES{{
    {100, "100"},
    {500, "500"},
    {1'000, "1K"},
    {5'000, "5K"},
    {10'000, "10K"},
    {100'000, "1L"},
    {1'000'000, "1M"},
    {5'000'000, "5M"},
    {10'000'000, "1Cr"},
    {100'000'000, "10Cr"},
    {1'000'000'000, "1B"},
}};
