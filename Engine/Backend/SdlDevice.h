#pragma once

#include "Engine/Director/Device.h"

#include <optional>

namespace gfx {

// The device as SDL sees it: the first of the user's preferred locales (unless the program
// was told a language), and the system's browser for web pages.
class SdlDevice : public Device {
public:
    explicit SdlDevice(std::optional<Language> chosen = std::nullopt) : mChosen(chosen) {}

    Language getLanguage() const override;
    bool openUrl(const std::string& url) override;

private:
    std::optional<Language> mChosen;
};

} // namespace gfx
