/*
 * Shows how many of the day's shares are used and the most chips they can earn, then passes the
 * chosen share command to the platform and closes.
 */
#include "social/ShareLayer.h"

#include "Utils/Format.h"
#include "Utils/Json.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "platform/PlatformHelper.h"

namespace {

// Counts bytes, so a text in a multi-byte script is cut after fewer characters.
constexpr size_t kMaxOfferBytes = 63;

const Json::Value& shareConfig() {
    return json::get(gameModel().shareConf, "config");
}

}  // namespace

ShareLayer::ShareLayer() : Popup("Share/ShareLayer.csb", {.backdropFadeTime = 0.6f, .backKeyClicks = true}) {
    closeOnTap();
    onTap("Button_whatsapp", [this] { share("whatsapp_share"); });
    onTap("Button_facebook", [this] { share("facebook_share"); });

    const int sharesPerDay = json::getInt(shareConfig(), "share_total_count");
    // Widened before multiplying: a bonus of 50,000,000 for 50 shares gives 2,500,000,000, more
    // than a 32-bit int holds.
    const std::int64_t total = std::int64_t{json::getInt(shareConfig(), "share_bonus")} * sharesPerDay;
    const std::string offer = formatText(tr("get_upto_free_chips"), GameModel::moneyAutoShowAll(total));
    label("Text_info1")->setString(fmt::format("{}/{}", gameModel().dailyShareCount, sharesPerDay));
    label("Text_info2")->setString(cutToBytes(offer, kMaxOfferBytes));
}

void ShareLayer::share(const std::string& command) {
    PlatformHelper::sdkDoForVoid_C(command, json::getString(shareConfig(), "share_url"));
    close();
}
