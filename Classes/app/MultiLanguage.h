#pragma once

#include <map>
#include <string>
#include <string_view>

// The texts of the stored language, by key.
class MultiLanguage {
public:
    static MultiLanguage* getInstance();

    // Loads the texts again after another language was stored.
    void reset() { init(); }
    // An unknown key is reported as missing and gives an empty text.
    std::string getStringByKey(std::string_view key) const;

private:
    MultiLanguage() { init(); }
    void init();

    std::map<std::string, std::string, std::less<>> texts_;
};

// The text of a key in the player's language.
std::string tr(std::string_view key);
