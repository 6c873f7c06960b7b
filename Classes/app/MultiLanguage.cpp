/*
 * Reads the texts of the stored language into a map when the single instance is first used, and
 * answers tr from that map afterwards. A language stored later has no effect until reset reads its
 * list.
 */
#include "app/MultiLanguage.h"

#include "app/GameTypes.h"
#include "engine/core/Log.h"
#include "engine/services/PropertyList.h"
#include "engine/services/Settings.h"

namespace {

const char* fileOf(int language) {
    switch (language) {
        case LANG_ENGLISH: return "language/english.plist";
        case LANG_HINDI: return "language/hindi.plist";
        case LANG_BENGALI: return "language/bengali.plist";
        // A stored number outside the three cases reads en.plist, while a setting that was never
        // stored counts as LANG_ENGLISH and reads english.plist.
        default: return "language/en.plist";
    }
}

}  // namespace

MultiLanguage* MultiLanguage::getInstance() {
    static MultiLanguage instance;
    return &instance;
}

void MultiLanguage::init() {
    texts_ = engine::readPropertyList(fileOf(engine::settings::getInt(kLanguageSetting, LANG_ENGLISH)));
}

std::string MultiLanguage::getStringByKey(std::string_view key) const {
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;
    engine::reportMissing("text", key);
    return {};
}

std::string tr(std::string_view key) {
    return MultiLanguage::getInstance()->getStringByKey(key);
}
