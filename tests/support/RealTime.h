#pragma once

#include <functional>
#include <string_view>

// Sockets and threads do not follow the stepped clock. Gives up, and reports it, after half a minute.
void waitInRealTime(std::string_view what, const std::function<bool()>& condition);

// Waits until CCTcpClient::allQuiet(). The stage does this around each frame's hooks.
void waitForQuietClients();
