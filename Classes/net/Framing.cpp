#include "net/Framing.h"

#include "Utils/Format.h"
#include "app/GameModel.h"
#include "engine/services/Base64.h"
#include "net/Bytes.h"

namespace framing {
namespace {

using bytes::bigEndian;
using bytes::littleEndian;
using bytes::readBigEndian;
using bytes::readLittleEndian;

constexpr size_t kWord = 4;
constexpr size_t kMaxFrameSize = 65536;

// FRAME_HEADER_BE: frame length, 1000, command, 1, uid, sequence, 0, two counted texts, body.
constexpr size_t kCommandOffset = 8;
constexpr size_t kSequenceOffset = 20;
constexpr size_t kTextsOffset = 28;
constexpr size_t kMaxTextSize = 127;
// Every other answer has one more word in front of its body.
constexpr int kBareBodyCommand = 2;

// FRAME_HEADER2: command, body length, body.
constexpr size_t kHeader2Size = 8;

// FRAME_HEADER3_BASE64: command, body length (2 bytes), uid, sequence (2 bytes), body.
constexpr size_t kHeader3Size = 12;
constexpr size_t kHeader3SequenceOffset = 10;
constexpr size_t kHeader3MaxBodySize = 32767;

std::string countedText(std::string_view text) {
    const std::string cut = cutToBytes(text, kMaxTextSize);
    return bigEndian(cut.size()) + cut;
}

std::string PackHeader(const CCTcpRequest& request) {
    const GameModel& model = *GameModel::getInstance();
    const std::string rest = bigEndian(1000) + bigEndian(request.cmd) + bigEndian(1) + bigEndian(model.uid) +
                             bigEndian(request.seq) + bigEndian(0) + countedText(model.phoneImei) +
                             countedText(model.userKey);
    return bigEndian(kWord + rest.size() + request.data.size()) + rest;
}

std::string PackHeader2(const CCTcpRequest& request) {
    return littleEndian(request.cmd) + littleEndian(request.data.size());
}

std::string PackHeader3(const CCTcpRequest& request) {
    return littleEndian(request.cmd) + littleEndian(request.data.size(), 2) +
           littleEndian(GameModel::getInstance()->uid) + littleEndian(request.seq, 2);
}

std::string headerFor(TcpFramingMode mode, const CCTcpRequest& request) {
    switch (mode) {
        case FRAME_HEADER_BE: return PackHeader(request);
        case FRAME_HEADER2:
        case FRAME_HEADER2_BASE64: return PackHeader2(request);
        case FRAME_HEADER3_BASE64: return PackHeader3(request);
        case FRAME_JSON: break;
    }
    return {};
}

// Where the body of a FRAME_HEADER_BE frame begins; nothing when its lengths do not fit it.
std::optional<size_t> bodyOffset(std::string_view frame) {
    std::uint64_t offset = kTextsOffset;
    for (int text = 0; text < 2; ++text) {
        if (offset + kWord > frame.size()) return std::nullopt;
        offset += kWord + std::uint64_t{readBigEndian(frame, offset)};
    }
    if (readBigEndian(frame, kCommandOffset) != kBareBodyCommand) offset += kWord;
    if (offset > frame.size()) return std::nullopt;
    return offset;
}

}  // namespace

std::optional<std::string> pack(TcpFramingMode mode, const CCTcpRequest& request) {
    std::string wire = headerFor(mode, request) + request.data;
    const size_t limit = mode == FRAME_JSON ? frame::kLengthSize + frame::kMaxBodySize : kMaxFrameSize;
    if (wire.size() > limit) return std::nullopt;
    return wire;
}

void Reader::feed(std::string_view bytes) {
    if (mode_ == FRAME_JSON) {
        json_.feed(bytes);
    } else {
        unread_ += bytes;
    }
}

bool Reader::isInBody() const {
    switch (mode_) {
        case FRAME_HEADER_BE: return unread_.size() >= kWord;
        case FRAME_HEADER2:
        case FRAME_HEADER2_BASE64: return unread_.size() >= kHeader2Size;
        case FRAME_HEADER3_BASE64: return unread_.size() >= kHeader3Size;
        case FRAME_JSON: break;
    }
    return json_.isInBody();
}

std::optional<CCTcpResponse> Reader::next() {
    switch (mode_) {
        case FRAME_HEADER_BE: return UnPackHeader();
        case FRAME_HEADER2:
        case FRAME_HEADER2_BASE64: return UnPackHeader2();
        case FRAME_HEADER3_BASE64: return UnPackHeader3();
        case FRAME_JSON: break;
    }
    auto body = json_.next();
    if (!body) return std::nullopt;
    return CCTcpResponse{.data = std::move(*body)};
}

std::optional<CCTcpResponse> Reader::UnPackHeader() {
    if (unread_.size() < kWord) return std::nullopt;
    const size_t size = readBigEndian(unread_, 0);
    if (size == 0 || size > kMaxFrameSize) return refuse();
    const auto frame = takeFrame(size);
    if (!frame) return std::nullopt;
    const auto offset = bodyOffset(*frame);
    if (!offset) return refuse();

    return CCTcpResponse{.data = frame->substr(*offset),
                         .cmd = static_cast<int>(readBigEndian(*frame, kCommandOffset)),
                         .seq = readBigEndian(*frame, kSequenceOffset)};
}

std::optional<CCTcpResponse> Reader::UnPackHeader2() {
    if (unread_.size() < kHeader2Size) return std::nullopt;
    const size_t length = readLittleEndian(unread_, kWord);
    if (length == 0 || length > kMaxFrameSize) return refuse();
    const auto frame = takeFrame(kHeader2Size + length);
    if (!frame) return std::nullopt;

    const std::string body = frame->substr(kHeader2Size);
    return CCTcpResponse{.data = mode_ == FRAME_HEADER2_BASE64 ? engine::base64Encode(body) : body,
                         .cmd = static_cast<int>(readLittleEndian(*frame, 0))};
}

std::optional<CCTcpResponse> Reader::UnPackHeader3() {
    if (unread_.size() < kHeader3Size) return std::nullopt;
    const size_t length = readLittleEndian(unread_, kWord, 2);
    if (length > kHeader3MaxBodySize) return refuse();
    const auto frame = takeFrame(kHeader3Size + length);
    if (!frame) return std::nullopt;

    const auto sequence = static_cast<std::int16_t>(readLittleEndian(*frame, kHeader3SequenceOffset, 2));
    return CCTcpResponse{.data = engine::base64Encode(frame->substr(kHeader3Size)),
                         .cmd = static_cast<int>(readLittleEndian(*frame, 0)),
                         .seq = sequence,
                         .extra = sequence};
}

std::optional<std::string> Reader::takeFrame(size_t size) {
    if (unread_.size() < size) return std::nullopt;
    std::string frame = unread_.substr(0, size);
    unread_.erase(0, size);
    return frame;
}

std::nullopt_t Reader::refuse() {
    broken_ = true;
    return std::nullopt;
}

}  // namespace framing
