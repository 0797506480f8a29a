/*
 * Passes web page requests to the engine's device and runs the registered exit callback.
 */
#include "Platform/Tz_Utils.h"

#include "Engine/Director/Device.h"
#include "Engine/Director/Services.h"

#include <utility>

namespace qv {

Tz_Utils::~Tz_Utils() = default;

bool Tz_Utils::openUrl(const std::string& url)
{
    const gfx::Services* services = gfx::Director::getInstance()->getServices();
    return services != nullptr && services->device != nullptr && services->device->openUrl(url);
}

void Tz_Utils::runExitCallback()
{
    // Cleared before the call, so a repeated exit, even from inside the callback, finds null and
    // does nothing.
    if (void (*callback)() = std::exchange(exitCallback, nullptr)) {
        callback();
    }
}

} // namespace qv
