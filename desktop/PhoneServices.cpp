#include "desktop/PhoneServices.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Utils/Json.h"
#include "app/Events.h"
#include "app/MyNotification.h"
#include "desktop/Toast.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

// Long enough for the video's order to be answered first: the reward quotes it.
constexpr float kVideoSeconds = 1.5f;
constexpr char kSocialCredential[] = "practice-player";

bool practiceMode = false;
std::vector<std::string> productIds;

void sendEvent(std::string name, std::string data) {
    MyNotification::getInstance()->postNotify(std::move(name), std::move(data));
}

// The shop waits for every product's details; without a price it shows the one from the server.
void describeProducts() {
    for (const std::string& id : std::exchange(productIds, {})) {
        sendEvent("Google_skuDetails", json::object({{"productId", id}, {"price", ""}}).toStyledString());
    }
}

// The practice server takes its own order as the store's record of the purchase.
void buy(const std::string& order) {
    sendEvent(events::kPurchaseBilling, order);
    sendEvent(events::kPurchaseConsume, order);
}

void playVideo(const std::string&) {
    engine::director().overlay()->after(kVideoSeconds, [] { sendEvent("Google_admod_show", "1"); });
}

void signIn(const std::string&) {
    sendEvent("Facebook_login", kSocialCredential);
}

void share(const std::string&) {
    sendEvent("Facebook_share", "1");
}

struct Service {
    std::string_view command;
    const char* practiceText;
    const char* unavailableText;
    void (*actOut)(const std::string& data) = nullptr;
};

constexpr Service kServices[] = {
    {"requestPay", "desktop_practice_store", "desktop_no_store", buy},
    {"ad_show", "desktop_practice_video", "desktop_no_video", playVideo},
    {"facebook_login", "desktop_practice_sign_in", "desktop_no_sign_in", signIn},
    {"facebook_share", "desktop_practice_share", "desktop_no_share", share},
    {"whatsapp_share", "desktop_practice_share", "desktop_no_share"},
};

}  // namespace

void setPracticeMode(bool practice) {
    practiceMode = practice;
}

void usePhoneService(std::string_view command, const std::string& data) {
    if (command == "insertGoodlist") return productIds.push_back(data);
    if (command == "requestGoodlist") return describeProducts();

    const Service* service = std::ranges::find(kServices, command, &Service::command);
    if (service == std::end(kServices)) return;
    showToastOf(practiceMode ? service->practiceText : service->unavailableText);
    if (practiceMode && service->actOut) service->actOut(data);
}

}  // namespace desktop
