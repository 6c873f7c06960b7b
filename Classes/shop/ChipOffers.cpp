/*
 * Fills and wires three pop-ups that offer chips for a video; the one for players short of chips
 * can also send them to the shop through a callback.
 */
#include "shop/ChipOffers.h"

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "shop/Video.h"

namespace {

constexpr size_t kLineBytes = 63;

std::string chipsLine(std::string_view pattern, std::int64_t chips) {
    return cutToBytes(formatText(pattern, GameModel::moneyAutoShowAll(chips)), kLineBytes);
}

}  // namespace

FreeChipsLayer::FreeChipsLayer() : Popup("Common/FreeChipsLayer.csb") {
    // The most a day can bring: 5 videos of 2000 chips read as 10000.
    label("Text_info1")
        ->setString(chipsLine(tr("get_upto_free_chips"), video::chipsPerVideo() * video::chipVideosPerDay()));
    closeOnTap();
    onTap("Button_watch", [this] {
        video::startForChips(AD_POS_FREE_CHIPS);
        close();
    });
}

ChipsLessLayer::ChipsLessLayer() : Popup("Common/ChipsLessLayer.csb") {
    closeOnTap();
    button("Button_watch")->setEnabled(video::isOn());
    onTap("Button_watch", [this] {
        video::startForChips(AD_POS_CHIPS_LESS);
        close();
    });
    onTap("Button_shop", [this] {
        // The callback is optional, and it runs before the pop-up that owns it closes.
        if (callback_) callback_(kShopChosen);
        close();
    });
}

void ChipsLessLayer::setData(int minimum) {
    // A minimum of zero or less leaves the layout's own text in place.
    if (minimum > 0) label("Text_info1")->setString(chipsLine(tr("min_num_required"), minimum));
}

FreeChipsGotLayer::FreeChipsGotLayer() : Popup("Common/FreeChipsGotLayer.csb") {
    label("Text_info1")->setString(chipsLine("Got %s Chips", video::chipsPerVideo()));
    closeOnTap();
    onTap("Button_watchagain", [this] {
        video::start(AD_KIND_CHIPS, AD_POS_WATCH_AGAIN);
        close();
    });
}
