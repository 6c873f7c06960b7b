#pragma once

#include "engine/widgets/Widget.h"

// A touchable list row of that size with the layout at its centre. Its listeners hear the taps that no
// button inside it takes.
engine::Panel* makeListRow(std::string_view layout, engine::Size size, int tag = -1);
