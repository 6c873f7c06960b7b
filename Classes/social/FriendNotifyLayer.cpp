/*
 * Shows an invitation to a friend's table on a panel that slides in and leaves by itself when its
 * countdown ends. startNotifyFriend opens the screen and replaces one that is still up; setData
 * must follow, because the texts and the checks before joining read the fields it fills.
 * Declining, running out of time and a completed join attempt all leave through closeCallBack.
 */
#include "social/FriendNotifyLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/AlertDialog.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "platform/PlatformHelper.h"
#include "ui/Head.h"

namespace act = engine::act;

namespace {

constexpr char kNodeName[] = "FriendNotifyLayer";
constexpr char kCountdownTimer[] = "countdown";
constexpr float kSlideInTime = 0.3f;
constexpr float kSlideOutTime = 0.2f;
constexpr float kFadeOutTime = 0.3f;
constexpr int kNameWidth = 8;
// A venue whose "status" is higher has not opened yet.
constexpr int kVenueOpen = 1;

std::string_view gameNameKey(int gameId) {
    switch (gameId) {
        case GAME_JOKER: return "joker";
        case GAME_MUFLIS: return "muflis";
        case GAME_RED_BLACK: return "redblack_table";
        case GAME_TEXAS: return "poker";
        case GAME_HUKAM: return "hukam";
        case GAME_AK47: return "AK47";
        case GAME_ANDAR_BAHAR: return "andar_bahar_title";
        case GAME_PRIVATE_REGULAR: return "private_class";
        case GAME_PRIVATE_JOKER: return "private_joker";
        // Serves the regular game and any id without a title of its own, so even a mode that
        // join() turns away has a text.
        default: return "regular";
    }
}

void alertTooFewChips() {
    AlertDialogLayer::startAlertDialog()->setData(
        json::object({{"title", "Attention!"}, {"content", tr("not_enough_chips")}, {"flag", 1}}));
}

}  // namespace

FriendNotifyLayer::FriendNotifyLayer() : Screen("Friend/FriendNotifyLayer.csb") {
    setName(kNodeName);
    // The layout's position is where the slide ends, so it has to be read before the panel is
    // moved out of sight.
    const engine::Vec2 shownPosition = panel_->position();
    panel_->setPosition(hiddenPosition_);
    panel_->run(act::easeSineOut(act::moveTo(kSlideInTime, shownPosition)));

    onTap("Button_join", [this] { join(); });
    onTap("Button_decline", [this] { closeCallBack(); });
    schedule(kCountdownTimer, 1, [this](float) { updateTime(); });
}

FriendNotifyLayer* FriendNotifyLayer::startNotifyFriend() {
    if (const engine::Scene* scene = engine::runningScene()) {
        // The older invitation goes at once, without sliding out, so two panels never lie on top
        // of each other.
        if (Node* shown = scene->findChild(kNodeName)) shown->removeFromParent();
    }
    return openOnScene<FriendNotifyLayer>(0);
}

void FriendNotifyLayer::setData(const Json::Value& invitation) {
    inviterUid_ = json::getInt(invitation, "uid");
    mode_ = json::getInt(invitation, "invite_game_mode");
    boot_ = json::getInt(invitation, "invite_game_boot");
    vid_ = json::getInt(invitation, "invite_game_vid");
    tid_ = json::getInt(invitation, "invite_game_tid");
    number_ = json::getInt(invitation, "invite_game_number");
    // The fields must be set by now: showInviter uses inviterUid_, and showTable reads the mode,
    // the boot and the number.
    showInviter(invitation);
    showTable();
}

void FriendNotifyLayer::showInviter(const Json::Value& invitation) {
    label("Text_name")->setString(Utils::parseName(kNameWidth, json::getString(invitation, "name")));
    label("Text_money")->setString(GameModel::moneyAutoShowAll(json::getMoney(invitation, "money")));
    showHead(panel_, avatarOf(invitation), inviterUid_, json::getInt(invitation, "vip_card"));
}

void FriendNotifyLayer::showTable() {
    label("Text_mode")->setString(tr(gameNameKey(mode_)));
    label("Text_boot")->setString(GameModel::moneyAutoShowAll(boot_));
    label("Text_number")->setString(fmt::format("No.{}", number_));

    const bool isPrivate = mode_ == GAME_PRIVATE_REGULAR || mode_ == GAME_PRIVATE_JOKER;
    for (const char* name : {"Text_boot_info", "Text_boot"}) label(name)->setVisible(mode_ != GAME_RED_BLACK);
    for (const char* name : {"Text_number_info", "Text_number"}) label(name)->setVisible(isPrivate);
    // This counts the visible lines, so it has to run after the visibility has been settled above.
    centreTableLines();
}

// The lines that the game has stand together in the middle of their well.
void FriendNotifyLayer::centreTableLines() {
    constexpr std::array<std::pair<const char*, const char*>, 3> kLines{
        {{"Text_mode_info", "Text_mode"},
         {"Text_boot_info", "Text_boot"},
         {"Text_number_info", "Text_number"}}};
    const float spacing = linesTop_ - linesMiddle_;
    const auto shown =
        std::ranges::count_if(kLines, [this](const auto& line) { return label(line.second)->isVisible(); });
    // With the top line at 100 and the middle at 60 the spacing is 40. Three lines then start at
    // 100 and stand at 100, 60 and 20; two start at 80 and stand at 80 and 40; a single one stands
    // at 60.
    float y = linesMiddle_ + spacing * static_cast<float>(shown - 1) / 2;
    for (const auto& [caption, value] : kLines) {
        // The value label decides for its caption too, so both must be shown or hidden together.
        if (!label(value)->isVisible()) continue;
        for (const char* name : {caption, value}) label(name)->setPosition({label(name)->position().x, y});
        y -= spacing;
    }
}

void FriendNotifyLayer::updateTime() {
    // Starting from 3, the ticks leave 2, 1 and 0, and the third one closes the panel.
    if (--countdown_ > 0) return;
    // The timer stops first, or ticks during the slide-out would start the closing again.
    unschedule(kCountdownTimer);
    closeCallBack();
}

void FriendNotifyLayer::join() {
    // The test relies on the order of the game ids: a mode that can be joined has to lie between
    // these two. Any other mode just closes the panel.
    if (mode_ < GAME_REGULAR || mode_ > GAME_PRIVATE_JOKER) {
        closeCallBack();
        return;
    }
    // When the venue refuses, the panel stays and the countdown goes on.
    if (!mayEnterVenue()) return;
    // This check is needed besides the venue's minimum, because the boot is a separate amount and
    // a venue that is not listed passes without any check of chips.
    if (gameModel().money < boot_) {
        alertTooFewChips();
    } else {
        gameModel().gotoInviteTable(tid_, inviterUid_, mode_);
    }
    closeCallBack();
}

bool FriendNotifyLayer::mayEnterVenue() const {
    // The first venue with the invitation's vid decides, and a vid that is not in the list passes.
    // With a minimum of 500, exactly 500 chips are enough.
    for (const Json::Value& venue : json::elements(gameModel().venueConf)) {
        if (json::getInt(venue, "vid") != vid_) continue;
        if (json::getInt(venue, "status") > kVenueOpen) {
            PlatformHelper::showToast("Coming soon...");
            return false;
        }
        const bool affordable = gameModel().money >= json::getMoney(venue, "min_money");
        if (!affordable) alertTooFewChips();
        return affordable;
    }
    return true;
}

void FriendNotifyLayer::closeCallBack() {
    // The slide takes 0.2 seconds and the fade 0.3, so the panel is out of sight before the end of
    // the fade removes the whole screen. A fade shorter than the slide would cut the slide off.
    panel_->run(act::easeSineOut(act::moveTo(kSlideOutTime, hiddenPosition_)));
    backdrop_->run(act::sequence(act::fadeOut(kFadeOutTime), act::call([this] { removeFromParent(); })));
}
