/*
 * Appends texts to a record file, one line each, and later sends that file in batches and removes
 * it. Writer and uploader share only the line format: recordLine must write as many pieces as
 * kFields has names, in the same order, with kSeparator between them.
 */
#include <array>
#include <fstream>

#include "Utils/Json.h"
#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "app/GameModel.h"
#include "engine/services/Files.h"
#include "net/CCHttpAgent.h"
#include "net/PingCommand.h"
#include "platform/PlatformHelper.h"

namespace Utils {
namespace {

constexpr std::string_view kSeparator = ";@";
constexpr std::array kFields = {"networkType", "operatorType", "content", "produceTimeStr", "extend"};
constexpr Json::ArrayIndex kRecordsPerUpload = 20;

std::string recordPath() {
    return engine::files::writablePath() + "error_record.txt";
}

// Without the server's configuration the lookups end in null, which reads as 0, so nothing is
// recorded.
bool isRecording() {
    const Json::Value& switches = json::get(json::get(gameModel().listConfig, "list"), "openLog");
    return json::getLeadingInt(switches, "clientLogOpen") == 1;
}

std::string recordLine(std::string_view text) {
    const Json::Value network = ParseJsonStr(PlatformHelper::getNetWorkType());
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}{0}百度最后一次响应时间:{5:g}\n", kSeparator,
                       json::getString(network, "networkType"), json::getString(network, "operatorType"),
                       text, getCurrentTime(), PingCommand::getInstance()->lastRoundTrip);
}

}  // namespace

void gameCommandErrorRecord(std::string_view text) {
    if (!isRecording() || text.find(PingCommand::kProbeHost) != std::string_view::npos) return;
    createDirectory(engine::files::writablePath());
    std::ofstream file(recordPath(), std::ios::app | std::ios::binary);
    // A file that could not be opened fails here as well, and the flush brings out write errors
    // before the result is tested.
    if (file << recordLine(text) << std::flush) {
        debugLog(" isSuccess Write succeed");
    } else {
        debugLog(" isSuccess Write failed {}", recordPath());
    }
}

void uploadGameCommandRecord() {
    const std::optional<std::string> text = engine::files::read(recordPath());
    if (!text) return;
    Json::Value batch = json::array();
    for (const std::string& line : splitString(*text, "\n")) {
        const std::vector<std::string> pieces = splitString(line, kSeparator);
        // Skips the empty piece behind the last line break, and any line that does not split into
        // exactly the expected fields.
        if (pieces.size() != kFields.size()) continue;
        Json::Value& record = batch.append(json::object());
        for (size_t i = 0; i < kFields.size(); ++i) record[kFields[i]] = pieces[i];
        // `record` refers into the batch, so it must be filled before the exchange, which hands
        // over the full batch and leaves an empty one. 45 records go out as 20, 20 and 5.
        if (batch.size() == kRecordsPerUpload) uploadOnce(std::exchange(batch, json::array()));
    }
    // Sends the remainder; after exactly 40 records it is empty and uploadOnce sends nothing.
    uploadOnce(batch);
    engine::files::remove(recordPath());
}

int uploadOnce(const Json::Value& records) {
    if (records.empty()) return 0;
    CCHttpAgent::getInstance()->sendLogPost(nullptr, "reporting/networklog",
                                            json::object({{"data", records}}).toStyledString(),
                                            "gameCommandErrorRecord");
    return static_cast<int>(records.size());
}

}  // namespace Utils
