/*
 * Keeps the sign-in data and small counters in the device's stores, and builds the paths for
 * downloaded files. The password functions share one key per slot, used in both stores: saving
 * goes through storePassword, and so does reading when only the old store has an answer.
 */
#include <sys/stat.h>

#include "Utils/Utils.h"
#include "app/DebugLog.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "platform/PlatformHelper.h"

namespace Utils {
namespace {

namespace settings = engine::settings;

constexpr std::string_view kLoginTypeKey = "LoginType";

const char* userKey(int slot) {
    return slot == kGuestSlot ? "YouKeuser" : "user";
}

// The same in the protected store and in the key-value store, where earlier versions kept passwords.
const char* passwordKey(int slot) {
    return slot == kGuestSlot ? "YouKepassword" : "password";
}

// The flush at the end also covers the user name, which saveUseAndPwd sets just before and does
// not flush itself.
void storePassword(const std::string& password, int slot) {
    PlatformHelper::setKeyChain(passwordKey(slot), password);
    if (!settings::getString(passwordKey(slot)).empty()) settings::setString(passwordKey(slot), "");
    settings::flush();
}

// Names come from servers, and must not climb out of their folder.
std::string pathInside(std::string_view folder, std::string_view name) {
    // getSavePath() ends with a slash, so the folder follows it directly. The name "../a.png" in
    // "images" gives "Assets/images/__/a.png" below the writable path. Single slashes in a name
    // stay, so it may still name a subfolder.
    return fmt::format("{}{}/{}", getSavePath(), folder, replace_all_distinct(std::string(name), "..", "__"));
}

}  // namespace

void saveUseAndPwd(const std::string& user, const std::string& password, int slot) {
    settings::setString(userKey(slot), user);
    storePassword(password, slot);
}

std::string getUser(int slot) {
    return settings::getString(userKey(slot));
}

std::string getUserPassWord(int slot) {
    // The protected store is asked first. A password found only in the old store is moved by
    // storePassword, so that later calls can be answered here; with neither present the result is
    // empty.
    std::string password = PlatformHelper::getKeyChain(passwordKey(slot));
    if (!password.empty()) return password;
    password = settings::getString(passwordKey(slot));
    if (!password.empty()) storePassword(password, slot);
    return password;
}

void saveLoginType(int type) {
    setCommonCount(kLoginTypeKey, type);
}

int getLoginType() {
    // -1 tells the caller that no type has been stored yet.
    return getCommonCount(kLoginTypeKey, -1);
}

void setCommonCount(std::string_view key, int value) {
    settings::setInt(key, value);
    settings::flush();
}

int getCommonCount(std::string_view key, int defaultValue) {
    return settings::getInt(key, defaultValue);
}

std::string getSavePath() {
    return engine::files::writablePath() + "Assets/";
}

std::string getImageSavePath(std::string_view name) {
    std::string path = pathInside("images", name);
    debugLog("getImageSavePath:|{}|.", path);
    return path;
}

std::string getSoundSavePath(std::string_view name) {
    return pathInside("Sound", name);
}

std::string getTmpFoldPath() {
    return getSavePath() + "tmp/";
}

bool hasImageFile(std::string_view name) {
    return engine::files::exists(getImageSavePath(name));
}

bool createDirectory(const std::string& path) {
    struct stat found {};
    // mkdir also fails when the path already exists, so stat then decides: an existing directory
    // counts as success, a plain file of that name does not. Only the last level is created; a
    // missing parent gives false.
    return ::mkdir(path.c_str(), 0777) == 0 || (::stat(path.c_str(), &found) == 0 && S_ISDIR(found.st_mode));
}

}  // namespace Utils
