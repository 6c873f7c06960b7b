#include "lobby/PrivateLayer.h"

#include <fmt/core.h>

#include <array>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "platform/PlatformHelper.h"

using namespace engine;

namespace {

// In chips. Only a level's number travels to the server.
constexpr std::array<std::int64_t, 13> PRIVATE_BOOT_LEVELS = {
    100, 350, 750, 1'500, 3'500, 7'500, 12'500, 25'000, 75'000, 125'000, 350'000, 750'000, 1'000'000};
constexpr int kTopLevel = PRIVATE_BOOT_LEVELS.size() - 1;
constexpr int kMaxBlinds = 4;
constexpr int kChaalLimitInBoots = 128;
constexpr int kPotLimitInBoots = 1024;
constexpr int kComfortableBoots = 15;

constexpr size_t kDigitCount = 4;
constexpr int kLastRegularNumber = 2000;

int venueOf(bool joker) {
    return (joker ? GAME_PRIVATE_JOKER : GAME_PRIVATE_REGULAR) - ROOM_ID_BASE;
}

int comfortableLevel(std::int64_t money) {
    int level = 0;
    while (level < kTopLevel && kComfortableBoots * PRIVATE_BOOT_LEVELS[level + 1] <= money) ++level;
    return level;
}

}  // namespace

PrivateLayer::PrivateLayer(int /*parentVid*/) : TablePicker("GameHall/PrivateLayer.csb") {
    const auto onPress = [this](std::string_view name, std::function<void()> action) {
        button(name)->onClick([action = std::move(action)] {
            playOpenSound();
            action();
        });
    };
    onPress("Button_back", [this] { goBack(); });
    onPress("Button_join", [this] { showPanel(Page::Join); });
    onPress("Button_create", [this] {
        if (admits(VENUE_PRIVATE)) showPanel(Page::Create);
    });
    sprite("Button_join/Image_title")->setPicture(titlePicture("private_num"));
    sprite("Button_create/Image_title")->setPicture(titlePicture("private_create"));
    initNumView();
    initCreateView();
}

void PrivateLayer::goBack() {
    if (currentPanel_ == Page::Choice) return removeFromParent();
    showPanel(Page::Choice);
}

void PrivateLayer::showPanel(Page page) {
    currentPanel_ = page;
    panelOption_->setVisible(page == Page::Choice);
    panelNumber_->setVisible(page == Page::Join);
    createPanel_->setVisible(page == Page::Create);
    button("Button_back")->run(act::sequence(act::fadeOut(0.2f), act::delay(0.1f), act::fadeIn(0.75f)));
    if (page == Page::Join) {
        panelNumber_->setPosition(numberPanelHome_ - Vec2{kScreen.width / 2, 0});
        panelNumber_->run(act::easeSineOut(act::moveTo(0.5f, numberPanelHome_)));
    } else if (page == Page::Create) {
        createPanel_->setScale(0);
        createPanel_->run(act::easeElasticOut(act::scaleTo(0.5f, 1), 0.95f));
    }
}

void PrivateLayer::initNumView() {
    label("Text_num_title")->setString(tr("input_room_numbers"));
    button("Button_num_join")->setTitle(tr("join_table"));
    for (int digit = 0; digit <= 9; ++digit) {
        onTap(fmt::format("Button_num_{}", digit),
              [this, digit] { setDigits(digits_ + std::to_string(digit)); });
    }
    onTap("Button_num_10", [this] { setDigits(""); });
    onTap("Button_num_11", [this] { setDigits(digits_.substr(0, digits_.size() - 1)); });
    onTap("Button_num_join", [this] { numJoinTable(); });
}

void PrivateLayer::setDigits(std::string digits) {
    digits_ = digits.substr(0, kDigitCount);
    for (size_t place = 0; place < kDigitCount; ++place) {
        label(fmt::format("Text_num_{}", place + 1))
            ->setString(place < digits_.size() ? digits_.substr(place, 1) : "");
    }
}

void PrivateLayer::numJoinTable() {
    if (digits_.size() < kDigitCount) return PlatformHelper::showToast("Number enter error", 0);
    const int number = std::stoi(digits_);
    if (!chooseVenue(venueOf(number > kLastRegularNumber))) return;
    gameModel().inviteNumber = number;
    enterTable(ROOM_ENTER_NUMBER);
}

void PrivateLayer::initCreateView() {
    label("Text_create_title")->setString(tr("create_private_table"));
    label("Text_money")->setString(GameModel::moneyAutoShowAll(gameModel().money));
    label("Text_boot_info")->setString(tr("boot_amount") + ":");
    label("Text_blinds_info")->setString(tr("max_blinds") + ":");
    label("Text_chaal_info")->setString(tr("chaal_limit") + ":");
    label("Text_pot_info")->setString(tr("pot_limit") + ":");
    label("Text_mode")->setString(tr("variation_tables"));
    button("Button_new_create")->setTitle(tr("create_table"));
    onTap("Button_boot_sub", [this] { newSetBoot(bootLevel_ - 1); });
    onTap("Button_boot_add", [this] { newSetBoot(bootLevel_ + 1); });
    onTap("Button_new_create", [this] { newCreateTable(); });
    newSetBoot(comfortableLevel(gameModel().money));
}

void PrivateLayer::newSetBoot(int level) {
    if (level < 0 || level > kTopLevel) return;
    const std::int64_t boot = PRIVATE_BOOT_LEVELS[level];
    if (gameModel().money < boot) return button("Button_boot_add")->setEnabled(false);
    bootLevel_ = level;
    label("Text_boot_amount")->setString(GameModel::moneyAutoShowAll(boot));
    label("Text_max_blinds")->setString(std::to_string(kMaxBlinds));
    label("Text_chaal_limit")->setString(GameModel::moneyAutoShowAll(boot * kChaalLimitInBoots));
    label("Text_pot_limit")->setString(GameModel::moneyAutoShowAll(boot * kPotLimitInBoots));
    button("Button_boot_sub")->setEnabled(level > 0);
    button("Button_boot_add")->setEnabled(level < kTopLevel);
}

void PrivateLayer::newCreateTable() {
    if (!chooseVenue(venueOf(widget<CheckBox>("CheckBox_mode")->isSelected()))) return;
    gameModel().inviteCreate = bootLevel_ + 1;
    enterTable(ROOM_ENTER_CREATE);
}
