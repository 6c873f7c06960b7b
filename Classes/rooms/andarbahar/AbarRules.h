#pragma once

// The sides of the table, as "bet_type" and "is_bet" name them. The card piles are numbered alike, with
// the joker's as 0.
enum AbarSide { ABAR_SIDE_JOKER = 0, ABAR_SIDE_BAHAR = 1, ABAR_SIDE_ANDAR = 2 };

// The "action" of CLIENT_BET_REQ and SERVER_BET_SUCC_BC.
enum AbarAction { ABAR_ACTION_BET = 2002, ABAR_ACTION_CHECK = 2003, ABAR_ACTION_FOLD = 2004 };

// The "round_state" of the table.
enum AbarRoundState { ABAR_ROUND_NONE = 0, ABAR_ROUND_FIRST = 1, ABAR_ROUND_SECOND = 2, ABAR_ROUND_END = 3 };

inline constexpr int SERVER_SECOND_ROUND_BC = 4088;
