#pragma once

#include <string>

namespace desktop {

// Shows a short message over whatever scene runs. The newest few are stacked, so that none waits for
// another; showing a text again renews it.
void showToast(const std::string& text, bool isLong = false);

// The same for a language text.
void showToastOf(const char* languageKey);

}  // namespace desktop
