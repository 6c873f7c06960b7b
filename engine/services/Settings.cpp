/*
 * Keeps text pairs in memory and saves them as XML under the writable folder. Getters and setters
 * reach them through store(), which loads the file whenever the wanted path differs from the one
 * held. Numbers are turned into text and back around getString and setString. Setters only mark
 * the store as changed, and flush does the writing.
 */
#include "engine/services/Settings.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine::settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

// The path names the file that the values belong to and is empty until the first load.
struct Store {
    std::string path;
    Values values;
    bool changed = false;
};

std::optional<Values> parse(const std::string& text) {
    pugi::xml_document document;
    // A well-formed file without a settings root counts as damaged too.
    if (!document.load_buffer(text.data(), text.size()) || !document.child("settings")) return std::nullopt;
    Values values;
    for (const pugi::xml_node entry : document.child("settings").children("entry")) {
        // The last entry wins when a key is repeated.
        values[entry.attribute("key").value()] = entry.attribute("value").value();
    }
    return values;
}

std::string serialise(const Values& values) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream text;
    document.save(text, "    ");
    return std::move(text).str();
}

Values load(const std::string& path) {
    if (!files::exists(path)) return {};
    // A file that exists but cannot be read becomes an empty text, which has no settings element,
    // so it is treated as damaged as well.
    if (auto values = parse(files::read(path).value_or(""))) return *std::move(values);
    const std::string aside = path + ".damaged";
    // Moved away so that the next flush does not overwrite it; an earlier damaged copy is
    // replaced.
    std::rename(path.c_str(), aside.c_str());
    log("The settings are damaged; starting with the defaults and keeping the file as {}", aside);
    return {};
}

Store loaded;

// The store follows the writable path, so that one folder's values never land in another's file.
Store& store() {
    const std::string path = files::writablePath() + "settings.xml";
    // Changes must be flushed before the writable path moves, as the assignment drops the old
    // values.
    if (loaded.path != path) loaded = {path, load(path)};
    return loaded;
}

template <class Number>
Number getNumber(std::string_view key, Number fallback) {
    // An absent key gives an empty text, which from_chars refuses, so it ends in the fallback as
    // well.
    const std::string text = getString(key);
    const char* end = text.data() + text.size();
    Number value{};
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be the number: "12px" stops at "p" and gives the fallback, as does
    // "12.5" read as an int or a value out of range.
    return error == std::errc() && stop == end ? value : fallback;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    return getNumber(key, fallback);
}

double getDouble(std::string_view key, double fallback) {
    return getNumber(key, fallback);
}

std::string getString(std::string_view key, std::string_view fallback) {
    const Values& values = store().values;
    const auto entry = values.find(key);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

void setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void setDouble(std::string_view key, double value) {
    // This format gives the shortest text that reads back as the same double: 0.1 is stored as
    // "0.1".
    setString(key, fmt::format("{}", value));
}

void setString(std::string_view key, std::string_view value) {
    Store& current = store();
    current.values[std::string(key)] = value;
    current.changed = true;
}

void flush() {
    Store& current = store();
    if (!current.changed) return;
    // A failed write leaves the flag set, so the next flush tries again.
    current.changed = !files::write(current.path, serialise(current.values), files::Access::OwnerOnly);
    if (current.changed) log("Cannot save the settings to {}", current.path);
}

void reload() {
    // The empty path matches no real one, so the next access loads the file again.
    loaded = {};
}

}  // namespace engine::settings
