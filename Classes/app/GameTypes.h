#pragma once

// The numbers that the screens and the servers agree on. This header needs nothing else.

// A game's id is ROOM_ID_BASE plus the "vid" of its venue, and is also the key of its TCP client.
enum GameId {
    GAME_NONE = -1,
    GAME_REGULAR = 1101,
    GAME_JOKER = 1102,
    GAME_MUFLIS = 1103,
    GAME_RED_BLACK = 1104,
    GAME_TEXAS = 1105,
    GAME_HUKAM = 1106,
    GAME_AK47 = 1107,
    GAME_ANDAR_BAHAR = 1108,
    GAME_PRIVATE_REGULAR = 1109,
    GAME_PRIVATE_JOKER = 1110,
};

inline constexpr int ROOM_ID_BASE = 1100;
// Missions number their games one higher than venues do.
inline constexpr int TASK_VID_BASE = 1099;
inline constexpr int BROADCAST_CLIENT_KEY = 10000000;

// Asks a room's server to move the player to the table of an accepted invitation.
inline constexpr int CLIENT_GOTO_INVITE_TABLE_REQ = 1015;

enum RoomEnterMode {
    ROOM_ENTER_NORMAL = 0,
    ROOM_ENTER_INVITE = 1,
    ROOM_ENTER_NUMBER = 2,
    ROOM_ENTER_CREATE = 3,
};

enum DeviceMode { DEVICE_ANDROID = 1, DEVICE_IOS = 2 };

enum UserType { USER_GUEST = 1, USER_ACCOUNT = 2, USER_FACEBOOK = 3 };

enum LanguageId { LANG_ENGLISH = 0, LANG_HINDI = 19, LANG_BENGALI = 20 };
// Where the key-value store keeps the LanguageId.
inline constexpr char kLanguageSetting[] = "cur_language";

// Travels with "RefreshRedPoint" as a decimal text.
enum RedPointKind {
    RED_POINT_MAIL = 0,
    RED_POINT_BONUS = 2,
    RED_POINT_TASK = 3,
    RED_POINT_FRIEND = 4,
    RED_POINT_FEEDBACK = 5,
    RED_POINT_VIP = 6,
    RED_POINT_PIGGY = 7,
};

// The screen that offers a video.
enum AdPurpose {
    AD_POS_BONUS_DOUBLE = 1,
    AD_POS_VIP_TRIAL = 2,
    AD_POS_HALL_VIDEO = 3,
    AD_POS_CHIPS_LESS = 4,
    AD_POS_WATCH_AGAIN = 5,
    AD_POS_GAME_WIN = 6,
    AD_POS_FREE_CHIPS = 7,
    AD_POS_PIGGY = 8,
};

// What a video earns.
enum AdKind { AD_KIND_CHIPS = 0, AD_KIND_DOUBLE_BONUS = 1, AD_KIND_VIP_TRIAL = 2, AD_KIND_PIGGY = 3 };

enum PayPos { PAY_POS_DIAMONDS = 1, PAY_POS_CHIPS = 2 };

enum TaskStatKind { TASK_PLAY_ROUND = 1, TASK_WIN_ROUND = 2, TASK_BET_CHIPS = 3, TASK_WIN_CHIPS = 4 };

// What a reward card or a rising text announces.
enum RewardKind { REWARD_CHIPS = 0, REWARD_DIAMONDS = 1, REWARD_FLOP = 2 };

// Avatars from 0 up to this one are packaged with the game.
inline constexpr int kLastBuiltInAvatar = 10;
// The head of a player who has chosen none.
inline constexpr int kDefaultAvatar = 1;
// This avatar, like any higher one, stands for the player's own picture on the image server.
inline constexpr int kOwnPictureAvatar = 101;
