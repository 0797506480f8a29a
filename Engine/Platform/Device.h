#pragma once

#include <string>

namespace gfx {

// The languages the game tells apart; the numbers are the codes it stores and compares.
enum class Language : int { English = 0, Korean = 7, Japanese = 8, Other = -1 };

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
