/*
 * Stores secrets through libsecret and falls back to a JSON file when the service refuses one. The
 * file wins on reading, so each change must keep the two places in step.
 */
#include "platform/CredentialStore.h"

#include <libsecret/secret.h>

#include <memory>

#include "Utils/Json.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace credentials {
namespace {

const SecretSchema kSchema{
    .name = "com.vastrel.plkgame.Credential",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

const char* folder() {
    return engine::files::writablePath().c_str();
}

std::string filePath() {
    return engine::files::writablePath() + "credentials.json";
}

// A missing or unparsable file counts as an empty object.
Json::Value readFile() {
    return json::parseObject(engine::files::read(filePath()).value_or("")).value_or(json::object());
}

void writeFile(const Json::Value& secrets) {
    if (!engine::files::write(filePath(), secrets.toStyledString(), engine::files::Access::OwnerOnly)) {
        engine::log("cannot write {}", filePath());
    }
}

void eraseFromFile(const std::string& name) {
    Json::Value secrets = readFile();
    // Writes only when an entry was there, so erasing an unknown name does not create the file.
    if (secrets.removeMember(name, nullptr)) writeFile(secrets);
}

}  // namespace

void store(const std::string& name, const std::string& secret) {
    const std::string label = "PLK " + name;
    // The attributes are name and value pairs that must match kSchema, with a null to end them.
    if (secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, nullptr, "folder", folder(), "name", name.c_str(), nullptr)) {
        // An older value left in the file would hide the one just stored, since load() looks there
        // first.
        eraseFromFile(name);
        return;
    }
    Json::Value secrets = readFile();
    secrets[name] = secret;
    writeFile(secrets);
}

std::string load(const std::string& name) {
    // The file comes first: it has an entry only when the service refused the latest value.
    if (const Json::Value secrets = readFile(); json::has(secrets, name))
        return json::getString(secrets, name);

    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "folder", folder(), "name", name.c_str(),
                                    nullptr),
        secret_password_free);
    // Null when nothing was found or the lookup failed. The string is built before the pointer
    // frees its text.
    return secret ? secret.get() : "";
}

void erase(const std::string& name) {
    // Both places are cleared: after a refused store the service may still hold an older value,
    // which would otherwise come back.
    eraseFromFile(name);
    secret_password_clear_sync(&kSchema, nullptr, nullptr, "folder", folder(), "name", name.c_str(), nullptr);
}

}  // namespace credentials
