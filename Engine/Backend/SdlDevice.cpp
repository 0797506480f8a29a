/*
 * Takes the language from a choice made at construction or SDL's first preferred locale, falling
 * back to English when SDL reports none, and turns a failed browser launch into a logged warning.
 */
#include "Engine/Backend/SdlDevice.h"

#include <SDL.h>

namespace gfx {

Language SdlDevice::getLanguage() const
{
    if (mChosen) {
        return *mChosen;
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (locales == nullptr) {
        return Language::English;
    }
    const Language language = locales[0].language != nullptr ? languageFromLocale(locales[0].language) : Language::English;
    // SDL returns the list and its strings as one allocation, so they are read before this single
    // free.
    SDL_free(locales);
    return language;
}

bool SdlDevice::openUrl(const std::string& url)
{
    if (SDL_OpenURL(url.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "cannot open %s: %s", url.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

} // namespace gfx
