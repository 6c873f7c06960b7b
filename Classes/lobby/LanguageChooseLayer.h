#pragma once

#include "ui/Popup.h"

// The first start's choice of language. Left alone, it settles on English.
class LanguageChooseLayer : public Popup {
public:
    // The code is 1 for English, 2 for Hindi and 3 for Bengali.
    using Callback = std::function<void(int code)>;

    LanguageChooseLayer();

    static LanguageChooseLayer* create() { return engine::make<LanguageChooseLayer>(); }
    static LanguageChooseLayer* startSet() { return openOnScene<LanguageChooseLayer>(0); }

    void setFunction(Callback callback) { callback_ = std::move(callback); }

private:
    static constexpr int kSecondsToChoose = 25;

    void updateTime();
    void choose(int language, int code);

    int secondsLeft_ = kSecondsToChoose;
    Callback callback_;
};
