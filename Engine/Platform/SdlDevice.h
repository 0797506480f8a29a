#pragma once

#include "Engine/Platform/Device.h"

namespace gfx {

// The device as SDL sees it: the first of the user's preferred locales, and the system's
// browser for web pages.
class SdlDevice : public Device {
public:
    Language getLanguage() const override;
    bool openUrl(const std::string& url) override;
};

} // namespace gfx
