#pragma once

#include <string>
#include <string_view>

// The store, the videos, social sign-in and sharing, none of which a desktop has.
namespace desktop {

// Against the practice server they are acted out; otherwise, as at the start, the player is told that
// they are not available.
void setPracticeMode(bool practice);

// Does nothing for a command that belongs to none of them.
void usePhoneService(std::string_view command, const std::string& data);

}  // namespace desktop
