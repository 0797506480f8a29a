/*
 * Converts between languages, folder codes and locale names by exact, case-sensitive comparison.
 */
#include "Engine/Director/Device.h"

namespace gfx {

const char* languageCode(Language language)
{
    switch (language) {
    case Language::Korean:
        return "kor";
    case Language::Japanese:
        return "jpn";
    case Language::English:
    // Other shares the English folder, so the way back is not symmetric: "eng" gives English.
    case Language::Other:
        break;
    }
    return "eng";
}

std::optional<Language> languageFromCode(std::string_view code)
{
    for (Language language : {Language::English, Language::Korean, Language::Japanese}) {
        if (code == languageCode(language)) {
            return language;
        }
    }
    return std::nullopt;
}

Language languageFromLocale(std::string_view locale)
{
    // With no separator, find_first_of gives npos and substr keeps the whole text: "ja_JP" becomes
    // "ja", "ko" stays "ko".
    const std::string_view part = locale.substr(0, locale.find_first_of("-_"));
    if (part == "ko") {
        return Language::Korean;
    }
    if (part == "ja") {
        return Language::Japanese;
    }
    if (part == "en") {
        return Language::English;
    }
    return Language::Other;
}

} // namespace gfx
