#pragma once

#include "Engine/Director/Device.h"

#include <string>
#include <vector>

namespace gfx {

// The device of a headless run: a fixed language, and web pages noted instead of opened.
class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(Language language = Language::English) : mLanguage(language) {}

    Language getLanguage() const override { return mLanguage; }
    bool openUrl(const std::string& url) override;

    const std::vector<std::string>& getOpenedUrls() const { return mOpenedUrls; }

private:
    Language mLanguage;
    std::vector<std::string> mOpenedUrls;
};

} // namespace gfx
