#pragma once

// What the hold'em table and its server say to each other beyond the commands of every room.

enum TexasBetAction {
    TEXAS_ACTION_RAISE = 2001,
    TEXAS_ACTION_CALL = 2002,
    TEXAS_ACTION_CHECK = 2003,
    TEXAS_ACTION_FOLD = 2004,
};

// The commands that only the hold'em table has.
enum TexasCommand {
    SERVER_HOLD_UC = 4084,
    SERVER_FLOP_BC = 4085,
    SERVER_TURN_BC = 4086,
    SERVER_RIVER_BC = 4087,
};

// A player's last action, in "seat_status".
enum TexasSeatStatus {
    SEAT_FOLDED = 1,
    SEAT_CHECKED = 2,
    SEAT_CALLED = 3,
    SEAT_RAISED = 6,
    SEAT_ALL_IN = 7,
};

// "round_state": the cards dealt so far.
enum TexasRound { ROUND_HOLE = 1, ROUND_FLOP = 2, ROUND_TURN = 3, ROUND_RIVER = 4 };
