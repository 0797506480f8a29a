#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// The languages the game tells apart; the numbers are the codes it stores and compares.
enum class Language : int { English = 0, Korean = 7, Japanese = 8, Other = -1 };

// The folder code of the language's texts and fonts: "kor", "jpn", else "eng".
const char* languageCode(Language language);
// The language of a folder code ("eng", "kor", "jpn"); nullopt for anything else.
std::optional<Language> languageFromCode(std::string_view code);
// The language of a locale's language part ("ko", "ja", "en", ...).
Language languageFromLocale(std::string_view locale);

// What the game asks of the device it runs on beyond drawing, input and sound. Owned by the
// engine's services; main thread only.
class Device {
public:
    virtual ~Device() = default;

    // The player's preferred language.
    virtual Language getLanguage() const = 0;
    // Opens a web page in the system's browser; false when that is not possible.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace gfx
