#pragma once

#include <set>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Builds the nodes of a layout (see docs/layouts.md) from its packaged path, such as
// "Login/LoginLayer.csb". Never null: an absent layout is reported and comes back empty.
Node* loadLayout(std::string_view path);

// The layout's key frames as an action, to run once or forever on the root that loadLayout gave.
Action loadTimeline(std::string_view path);

// Every layout file read so far, includes too, as "Login/LoginLayer".
const std::set<std::string>& layoutsRead();

// Gives the text for a layout's `key` attributes.
void setLayoutTranslator(std::function<std::string(const std::string& key)> translator);

}  // namespace engine
