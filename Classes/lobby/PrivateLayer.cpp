#include "lobby/PrivateLayer.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/DebugLog.h"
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
constexpr int kClearKey = 10;
constexpr int kDeleteKey = 11;
constexpr int kJoinKey = 109;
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
    for (const char* name : {"Button_back", "Button_join", "Button_create"}) {
        const Button* sender = button(name);
        button(name)->onClick([this, sender] { clickCallBack(sender); });
    }
    sprite("Button_join/Image_title")->setPicture(titlePicture("private_num"));
    sprite("Button_create/Image_title")->setPicture(titlePicture("private_create"));
    initNumView();
    initCreateView();
}

void PrivateLayer::clickCallBack(const Button* sender) {
    playOpenSound();
    const std::string& name = sender->name();
    if (name == "Button_back") {
        if (currentPanel_ == Page::Choice) return removeFromParent();
        showPanel(Page::Choice);
    } else if (name == "Button_join") {
        showPanel(Page::Join);
    } else if (name == "Button_create" && admits(VENUE_PRIVATE)) {
        showPanel(Page::Create);
    }
}

void PrivateLayer::showPanel(Page page) {
    if (page != Page::Choice || currentPanel_ != Page::Choice)
        button("Button_back")->run(act::sequence(act::fadeOut(0.2f), act::delay(0.1f), act::fadeIn(0.75f)));
    currentPanel_ = page;
    panelOption_->setVisible(page == Page::Choice);
    panelNumber_->setVisible(page == Page::Join);
    createPanel_->setVisible(page == Page::Create);
    if (page == Page::Join) {
        panelNumber_->setPosition(numberPanelStart_);
        panelNumber_->run(act::easeSineOut(act::moveTo(0.5f, numberPanelHome_)));
    } else if (page == Page::Create) {
        createPanel_->setScale(0);
        createPanel_->run(act::easeElasticOut(act::scaleTo(0.5f, 1), 0.95f));
    }
}

// The keys are told apart by their tags: the digits by their own, clear by 10, delete by 11 and the
// join key by the one that the layout gives it.
void PrivateLayer::initNumView() {
    label("Text_num_title")->setString(tr("input_room_numbers"));
    numInputOrDel(0, kClear);
    for (int key = 0; key <= kDeleteKey; ++key) {
        Button* sender = button(fmt::format("Button_num_{}", key));
        sender->setTag(key);
        ::onTap(sender, [this, sender] { clickNumCallBack(sender); });
    }
    Button* join = button("Button_num_join");
    join->setTitle(tr("join_table"));
    ::onTap(join, [this, join] { clickNumCallBack(join); });
}

void PrivateLayer::clickNumCallBack(const Button* sender) {
    const int key = sender->tag();
    debugLog("clickNumCallBack {} {} {}", sender->name(), key, sender->title());
    if (key >= 0 && key <= 9) return numInputOrDel(key, kWrite);
    if (key == kClearKey) return numInputOrDel(key, kClear);
    if (key == kDeleteKey) return numInputOrDel(key, kDelete);
    if (key == kJoinKey) numJoinTable();
}

void PrivateLayer::numInputOrDel(int digit, NumOp op) {
    std::array<Label*, kDigitCount> places;
    for (size_t place = 0; place < kDigitCount; ++place)
        places[place] = label(fmt::format("Text_num_{}", place + 1));
    const auto isEmpty = [](const Label* place) { return place->string().empty(); };
    switch (op) {
        case kWrite:
            if (const auto empty = std::ranges::find_if(places, isEmpty); empty != places.end())
                (*empty)->setString(std::to_string(digit));
            return;
        case kDelete:
            if (const auto filled = std::ranges::find_if_not(places.rbegin(), places.rend(), isEmpty);
                filled != places.rend())
                (*filled)->setString("");
            return;
        case kClear:
            for (Label* place : places) place->setString("");
            return;
    }
}

void PrivateLayer::numJoinTable() {
    std::string digits;
    for (size_t place = 1; place <= kDigitCount; ++place) {
        const std::string& text = label(fmt::format("Text_num_{}", place))->string();
        if (text.empty()) return PlatformHelper::showToast("Number enter error", 0);
        digits += text;
    }
    const int number = std::stoi(digits);
    debugLog("numJoinTable number:{} {}", digits, number);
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
    for (const char* name : {"Button_boot_sub", "Button_boot_add", "Button_new_create"}) {
        const Button* sender = button(name);
        ::onTap(button(name), [this, sender] { clickNewCallBack(sender); });
    }
    auto* mode = widget<CheckBox>("CheckBox_mode");
    mode->setSelected(false);
    mode->onToggle([this](bool selected) { onCheckboxCallback(selected); });
    newSetBoot(comfortableLevel(gameModel().money));
}

void PrivateLayer::clickNewCallBack(const Button* sender) {
    const std::string& name = sender->name();
    debugLog("clickNewCallBack {} {}", name, sender->tag());
    if (name == "Button_boot_sub") newSetBoot(bootLevel_ - 1);
    if (name == "Button_boot_add") newSetBoot(bootLevel_ + 1);
    if (name == "Button_new_create") newCreateTable();
}

void PrivateLayer::onCheckboxCallback(bool selected) {
    m_is_variation_ = selected ? 1 : 0;
    debugLog("m_is_variation:{}", m_is_variation_);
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
    debugLog("newCreateTable {} {} {} {}", PRIVATE_BOOT_LEVELS[bootLevel_], kMaxBlinds,
             PRIVATE_BOOT_LEVELS[bootLevel_] * kChaalLimitInBoots,
             PRIVATE_BOOT_LEVELS[bootLevel_] * kPotLimitInBoots);
    if (!chooseVenue(venueOf(m_is_variation_ == 1))) return;
    gameModel().inviteCreate = bootLevel_ + 1;
    enterTable(ROOM_ENTER_CREATE);
}
