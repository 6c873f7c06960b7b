#include "lobby/LanguageChooseLayer.h"

#include "app/GameModel.h"
#include "app/MultiLanguage.h"
#include "engine/services/Settings.h"

namespace {

enum ChoiceCode { kEnglish = 1, kHindi = 2, kBengali = 3 };

}  // namespace

LanguageChooseLayer::LanguageChooseLayer()
    : Popup("Login/LanguageChooseLayer.csb",
            {.backdrop = "Panel_bg", .backdropFadeTime = 0.6f, .closesOnBackKey = false}) {
    onTap("Button_english", [this] { choose(LANG_ENGLISH, kEnglish); });
    onTap("Button_hindi", [this] { choose(LANG_HINDI, kHindi); });
    onTap("Button_bengal", [this] { choose(LANG_BENGALI, kBengali); });
    schedule("countdown", 1, [this](float) { updateTime(); });
}

void LanguageChooseLayer::updateTime() {
    if (--secondsLeft_ == 0) choose(LANG_ENGLISH, kEnglish);
}

void LanguageChooseLayer::choose(int language, int code) {
    gameModel().setCurLanguage(language);
    engine::settings::setInt("cur_language", language);
    engine::settings::flush();
    MultiLanguage::getInstance()->reset();
    if (callback_) callback_(code);
    close();
}
