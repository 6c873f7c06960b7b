#pragma once

#include <json/forwards.h>

#include <cstdint>

#include "app/GameTypes.h"

// Rewarded videos. The lobby hears how one ended: it collects a chips reward itself, and tells the
// screen that waits for any other.
namespace video {

inline constexpr char kDoubleBonusWatched[] = "ad_double_callback";
inline constexpr char kVipTrialWatched[] = "ad_vip_callback";
inline constexpr char kPiggyWatched[] = "ad_piggy_callback";

bool isOn();
std::int64_t chipsPerVideo();
int chipVideosPerDay();

// Orders the video from the server and has the platform show it.
void start(AdKind kind, AdPurpose purpose);
// A video for chips, or a toast when the day's are used up.
void startForChips(AdPurpose purpose);

// The parameters of a claim, with the kind and the id of the last video added.
Json::Value withProof(Json::Value parameters);

}  // namespace video
