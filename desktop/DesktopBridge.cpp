/*
 * Answers the calls that the game makes to its phone platform, choosing by a command string.
 * Toasts, the clipboard and web links are handled here, and any other command without a result
 * goes on to usePhoneService. String queries are answered with fixed values, the system's version
 * or an id kept in the settings, and an unknown one gets an empty string. The payment calls only
 * show a toast.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include "Utils/Json.h"
#include "desktop/PhoneServices.h"
#include "desktop/Toast.h"
#include "engine/core/Random.h"
#include "engine/services/Settings.h"
#include "platform/Bridge.h"

namespace {

constexpr char kDeviceIdKey[] = "desktop_device_id";
constexpr size_t kDeviceIdDigits = 15;

// Addresses come from servers, and other schemes would open local files or start programs.
void openWebAddress(const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // An address with another scheme gets the toast without reaching SDL, because the first half
    // of the condition already decides. The prefixes are compared in lower case only.
    if (!isWeb || SDL_OpenURL(url.c_str()) != 0) desktop::showToastOf("desktop_no_link");
}

// Made up once for each data folder, so that no server learns anything about the machine from it.
std::string deviceId() {
    std::string id = engine::settings::getString(kDeviceIdKey);
    // An id from an earlier run is used again; new digits are drawn only when the setting is
    // empty.
    if (!id.empty()) return id;
    while (id.size() < kDeviceIdDigits) id += std::to_string(engine::random::between(0, 9));
    engine::settings::setString(kDeviceIdKey, id);
    // If the id did not reach the folder, the next run would find none and make up another.
    engine::settings::flush();
    return id;
}

std::string systemVersion() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.release);
}

}  // namespace

void sdkDoForVoid(const char* cmd, const char* data) {
    const std::string_view command = cmd;
    if (command == "showToast_Short" || command == "showToast_Long") {
        desktop::showToast(data, command == "showToast_Long");
    } else if (command == "copyToPasteboard") {
        SDL_SetClipboardText(data);
    } else if (command == "openUrl") {
        openWebAddress(data);
    } else {
        // A command that is unknown there as well is dropped without a message, so a misspelt one
        // goes unnoticed.
        desktop::usePhoneService(command, data);
    }
}

std::string sdkDoForStr(const char* cmd, const char*) {
    const std::string_view command = cmd;
    if (command == "channel_id") return "1001";
    if (command == "phoneimei") return deviceId();
    if (command == "phonename") return "Desktop";
    if (command == "phoneos") return systemVersion();
    if (command == "netWorkType") {
        return json::object({{"networkType", "desktop"}, {"operatorType", ""}}).toStyledString();
    }
    return {};
}

int sdkDoForInt(const char*, const char*) {
    return 0;
}

void wxPay(const char*, const char*, const char*, int, const char*) {
    desktop::showToastOf("desktop_no_store");
}

bool aliPay(const char*, const char*, int) {
    desktop::showToastOf("desktop_no_store");
    return false;
}
