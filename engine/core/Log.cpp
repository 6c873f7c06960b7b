/*
 * Sends each line to the installed handler or, without one, to the standard error stream. Missing
 * assets go to a handler of their own and reach the log only while that one is unset.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

// Never destroyed: detached threads may log while the process exits.
struct Log {
    std::mutex mutex;
    LineHandler handler;
};

Log& theLog() {
    static auto& instance = *new Log;
    return instance;
}

LineHandler missingHandler;

}  // namespace

void logLine(std::string_view line) {
    // The lock is still held while the handler runs, so a handler must not call log() or
    // setLogHandler().
    const std::lock_guard lock(theLog().mutex);
    if (theLog().handler) {
        theLog().handler(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void setLogHandler(LineHandler handler) {
    const std::lock_guard lock(theLog().mutex);
    theLog().handler = std::move(handler);
}

void reportMissing(std::string_view kind, std::string_view name) {
    const auto line = fmt::format("missing {}: {}", kind, name);
    if (missingHandler) {
        missingHandler(line);
    } else {
        logLine(line);
    }
}

void setMissingHandler(LineHandler handler) {
    missingHandler = std::move(handler);
}

}  // namespace engine
