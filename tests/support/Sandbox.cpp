/*
 * Sets process-wide state: the writable folder, environment variables, clock, random seed and
 * retry pause. Construct a Sandbox before the code that reads these. The destructor removes the
 * folder and leaves the other settings as they are.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/services/Files.h"
#include "net/Network.h"

namespace {

constexpr std::int64_t kStartTime = 1709802303;  // 2024-03-07 09:05:03 UTC

}  // namespace

Sandbox::Sandbox() : folder_(std::filesystem::temp_directory_path() / "plk-XXXXXX") {
    // mkdtemp replaces the six X's in place, so folder_ then holds the real name.
    if (!mkdtemp(folder_.data())) std::abort();
    engine::files::setWritablePath(folder_);

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new TZ.
    tzset();

    engine::clock::setWallTime(kStartTime);
    engine::random::seed(1);
    Network::setRetryPause({});
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // The overload with an error code reports failure without throwing a filesystem error out of
    // the destructor.
    std::filesystem::remove_all(folder_, ignored);
}

// The sanitizer runtimes look these functions up by name.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// These system libraries are not instrumented, so TSan sees their allocations but not their own locks.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libglib-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\n"
           "called_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libsecret-1.so.0\n"
           "called_from_lib:libcpp-httplib.so\n"
           "called_from_lib:libSDL2-2.0.so.0\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __lsan_default_suppressions() {
    // Each line matches part of a module, file or function name in the allocation's stack, so
    // "_dri.so" covers drivers with any prefix.
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n"
           "leak:libEGL\n"
           "leak:libdbus-1.so\n";
}
}
// NOLINTEND(bugprone-reserved-identifier)
