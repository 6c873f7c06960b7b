#pragma once

#include <string>

#include "engine/core/Notifications.h"

// The names of the notifications by which models and screens tell each other what has changed.
namespace events {

inline constexpr char kRefreshMyInfo[] = "RefreshMyInfo";
// With a RedPointKind as a decimal text.
inline constexpr char kRefreshRedPoint[] = "RefreshRedPoint";
// With the text "1" once a level reward has been collected.
inline constexpr char kRefreshInfoRoom[] = "RefreshInfoRoom";
inline constexpr char kRefreshMessage[] = "RefreshMessage";
inline constexpr char kRefreshMessageRedPoint[] = "RefreshMessageRedPoint";
inline constexpr char kShowLastMessage[] = "showLastMessage";
// With the goods id as a number.
inline constexpr char kPurchaseCredited[] = "cz_succ";

inline constexpr char kGameHidden[] = "game_on_hide";
inline constexpr char kGameShown[] = "game_on_show";
inline constexpr char kRoomResumed[] = "notify_game_resume";

// From the Java part. GameModel observes these two itself, whatever scene runs.
inline constexpr char kPurchaseBilling[] = "Google_purchases_billing";
inline constexpr char kPurchaseConsume[] = "Google_purchases_consume";

inline void postRedPoint(int kind) {
    engine::notify(kRefreshRedPoint, std::to_string(kind));
}

}  // namespace events
