#pragma once

#include "engine/widgets/Sprite.h"

// Both bubbles fit themselves to the text, stay for a few seconds and give way to the next text at once.

// The dealer's line. A short text stands `centerShift` to the right of the middle, clear of the tail.
void showSystemLine(engine::Sprite* bubble, std::string_view text, float centerShift);

enum class BubbleTail { Left, Right };

void showSeatBubble(engine::Sprite* bubble, std::string_view text, BubbleTail tail);
