/*
 * Resolves paths against two configurable folders and reads, deletes or replaces files. Relative
 * paths go through fullPath, which puts them under the asset folder; a path under the writable
 * folder is absolute and passes unchanged. A write fills a draft beside the target, syncs it and
 * renames it over the target. Both folders live in function-local strings without a lock, set up
 * on first use.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// The empty last component makes the result end in a slash, which fullPath needs because it simply
// concatenates.
std::string asFolder(std::string_view path) {
    std::error_code ignored;
    return (fs::absolute(path, ignored) / "").string();
}

std::string& assets() {
    static std::string folder = [] {
        std::error_code ignored;
        // Two levels up from the program: /opt/game/bin/run gives /opt/game/assets/.
        const auto program = fs::read_symlink("/proc/self/exe", ignored);
        return asFolder((program.parent_path().parent_path() / "assets").string());
    }();
    return folder;
}

std::string& writable() {
    static std::string folder = asFolder(".");
    return folder;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest; a call
        // interrupted by a signal is tried again.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    // The bytes must be on disk before the caller renames the draft, or a crash could leave the
    // new name on incomplete contents.
    return ::fsync(file) == 0;
}

// A process that dies between writing its draft and renaming it leaves the draft behind. The draft of
// a process that still runs is left alone, as it may be about to be renamed.
void removeStaleDrafts(const std::string& target) {
    const fs::path folder = fs::path(target).parent_path();
    const std::string prefix = fs::path(target).filename().string() + ".tmp";
    std::error_code failed;
    for (fs::directory_iterator entry(folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        pid_t writer = 0;
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), writer);
        // Only a name that write() itself would build counts. For "a.xml.tmp12x" the number read
        // is 12, but the rebuilt name differs, so the file stays.
        if (writer <= 0 || writer == ::getpid() || name != prefix + std::to_string(writer)) continue;
        // Signal 0 delivers nothing and only tests for the process. ESRCH alone proves that it is
        // gone; EPERM means that it runs under another user.
        if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
        ::unlink(entry->path().c_str());
    }
}

}  // namespace

const std::string& assetPath() {
    return assets();
}

void setAssetPath(std::string_view folder) {
    assets() = asFolder(folder);
}

const std::string& writablePath() {
    return writable();
}

void setWritablePath(std::string_view folder) {
    writable() = asFolder(folder);
}

std::string fullPath(std::string_view path) {
    return path.starts_with('/') ? std::string(path) : assetPath() + std::string(path);
}

bool exists(std::string_view path) {
    std::error_code ignored;
    return !path.empty() && fs::exists(fullPath(path), ignored);
}

std::optional<std::string> read(std::string_view path) {
    std::error_code ignored;
    // Linux lets a directory be opened for reading, so the type is checked first.
    if (!fs::is_regular_file(fullPath(path), ignored)) return std::nullopt;
    std::ifstream file(fullPath(path), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool remove(std::string_view path) {
    return ::unlink(fullPath(path).c_str()) == 0;
}

bool write(std::string_view path, std::string_view bytes, Access access) {
    const std::string target = fullPath(path);
    removeStaleDrafts(target);
    const std::string draft = target + ".tmp" + std::to_string(::getpid());
    // The rename installs the draft itself, so the target takes this mode, less the umask, instead
    // of keeping its old one.
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                            access == Access::OwnerOnly ? 0600 : 0666);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    // The close comes first so that it happens even after a failed write. Any failure leaves the
    // target untouched and drops the draft.
    if (::close(file) == 0 && written && ::rename(draft.c_str(), target.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace engine::files
