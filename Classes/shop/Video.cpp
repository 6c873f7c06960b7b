/*
 * Starts rewarded videos and supplies what a later claim has to send, passing the video's kind
 * through the model. Limits and bonus come from the same model settings.
 */
#include "shop/Video.h"

#include "Utils/Json.h"
#include "app/GameModel.h"
#include "platform/PlatformHelper.h"

namespace video {
namespace {

int setting(std::string_view key) {
    return json::getInt(json::get(gameModel().admodConf, "config"), key);
}

void show() {
    PlatformHelper::sdkDoForVoid_C("ad_show");
}

}  // namespace

bool isOn() {
    return json::getInt(gameModel().admodConf, "open") != 0;
}

std::int64_t chipsPerVideo() {
    return setting("admod_bonus");
}

int chipVideosPerDay() {
    return setting("admod_total_count");
}

void start(AdKind kind, AdPurpose purpose) {
    // These two purposes show the video before ordering it; the others order first. The kind is
    // stored ahead of both steps.
    const bool showsFirst = purpose == AD_POS_FREE_CHIPS || purpose == AD_POS_WATCH_AGAIN;
    gameModel().admodType = kind;
    if (showsFirst) show();
    gameModel().advertOrder(purpose);
    if (!showsFirst) show();
}

void startForChips(AdPurpose purpose) {
    // With a limit of 10, a count of 9 still starts a video and 10 brings the toast. The count is
    // not raised here.
    if (gameModel().dailyAdmodCount >= chipVideosPerDay()) {
        PlatformHelper::showToast("Watch video too many times");
        return;
    }
    start(AD_KIND_CHIPS, purpose);
}

Json::Value withProof(Json::Value parameters) {
    parameters["admod_type"] = gameModel().admodType;
    parameters["advert_id"] = gameModel().advertId;
    return parameters;
}

}  // namespace video
