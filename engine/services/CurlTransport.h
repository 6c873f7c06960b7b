#pragma once

#include <optional>

#include "engine/services/HttpClient.h"

namespace engine::http {

// Runs the transfer on the network thread, which starts with the first one and ends with the process.
void curlTransport(Transfer transfer);

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;

    bool operator==(const Origin&) const = default;
};

// Where a transfer to the address would go; nothing when it is malformed.
std::optional<Origin> originOf(std::string_view url);

}  // namespace engine::http
