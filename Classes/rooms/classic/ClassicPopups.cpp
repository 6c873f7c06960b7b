/*
 * The popups of the classic table: menu, variant rule, table limits and the side show question.
 * The first three take their content from the variant of the current game id, looked up as they
 * open. The side show popup instead runs a countdown of its own and hands its answer to a
 * callback.
 */
#include "rooms/classic/ClassicPopups.h"

#include <fmt/core.h>

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "rooms/classic/ClassicRules.h"

namespace {

constexpr std::string_view kCountdown = "updateTime";

const Variant& currentVariant() {
    return Variant::of(gameModel().gameId);
}

}  // namespace

RoomBacklayer::RoomBacklayer()
    : RoomMenu("ClassicGame/BackLayer/BackLayer.csb", RoomHelplayer::startRoomHelplayer) {
    addEntry("Button_switch_table", "switch_table", BACK_SWITCH_TABLE)
        ->setVisible(!currentVariant().isPrivate);
}

RoomHelpInfolayer* RoomHelpInfolayer::startRoomHelpInfolayer() {
    // Sharing the rules' slot name is what keeps this popup and RoomHelplayer from being open
    // together. It lies one layer above the table info box.
    return openOnce<RoomHelpInfolayer>({.name = kRulesSlot.name, .z = TableInfoBox::kSlot.z + 1});
}

RoomHelpInfolayer::RoomHelpInfolayer() : PoppingPopup("ClassicGame/HelpLayer/HelpInfoLayer.csb") {
    closeOnTap();
    const Variant& variant = currentVariant();
    // A variant without a rule picture has no rule texts either, so the layout stays as loaded.
    if (!variant.rulePicture) return;
    label("Text_roomname")->setString(tr(variant.nameKey));
    sprite("Image_content")->setPicture(variant.rulePicture);
    label("Text_info1")->setString(tr(variant.ruleKeys[0]));
    label("Text_info2")->setString(tr(variant.ruleKeys[1]));
}

RoomInfolayer::RoomInfolayer(const Limits& limits) {
    fill(currentVariant().nameKey, {{"boot_amount", limits.bootAmount},
                                    {"max_blinds", limits.maxBlinds},
                                    {"chaal_limit", limits.chaalLimit},
                                    {"pot_limit", limits.potLimit}});
}

RoomSideshowLayer::RoomSideshowLayer() : PoppingPopup("ClassicGame/SideShow/sideshowLayer.csb", "Image_bg") {
    button("Button_no")->onClick([this] { answer(0); });
    button("Button_yes")->onClick([this] { answer(1); });
}

void RoomSideshowLayer::myInitName(const std::string& name, int seconds) {
    label("Text_name")->setString(name);
    secondsLeft_ = std::max(seconds, 0);
    showSecondsLeft();
    // Without this, a second call could leave the earlier countdown running beside the new one.
    unschedule(kCountdown);
    schedule(kCountdown, 1, [this](float) { updateTime(); });
}

void RoomSideshowLayer::updateTime() {
    // Zero is still shown for a second: starting from 2, the label reads 2s, 1s, 0s, and the third
    // tick refuses.
    if (--secondsLeft_ < 0) return answer(0);
    showSecondsLeft();
}

void RoomSideshowLayer::showSecondsLeft() {
    label("Text_time")->setString(fmt::format("{}s", secondsLeft_));
}

void RoomSideshowLayer::answer(int accept) {
    // The callback is optional and runs before the popup closes.
    if (callback_) callback_(accept);
    close();
}
