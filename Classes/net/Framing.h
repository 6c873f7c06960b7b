#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/CCTcpClient.h"
#include "net/Frame.h"

// The five ways in which a TCP client can put messages on its stream.
namespace framing {

// The bytes to write for a request; nothing when they would not fit a frame. Main thread only, as
// some headers name the player.
std::optional<std::string> pack(TcpFramingMode mode, const CCTcpRequest& request);

// Cuts one connection's stream into RECV_DATA_RES events.
class Reader {
public:
    explicit Reader(TcpFramingMode mode) : mode_(mode) {}

    void feed(std::string_view bytes);
    std::optional<CCTcpResponse> next();
    // True once next() has met a length that the mode refuses.
    bool isBroken() const { return broken_ || json_.isBroken(); }
    // True when the stream stopped inside a body, its header already read.
    bool isInBody() const;

private:
    std::optional<CCTcpResponse> UnPackHeader();
    std::optional<CCTcpResponse> UnPackHeader2();
    std::optional<CCTcpResponse> UnPackHeader3();
    std::optional<std::string> takeFrame(size_t size);
    std::nullopt_t refuse();

    TcpFramingMode mode_;
    frame::Reader json_;
    std::string unread_;
    bool broken_ = false;
};

}  // namespace framing
