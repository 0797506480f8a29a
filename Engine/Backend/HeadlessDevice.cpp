/*
 * Notes each requested page in order and reports success.
 */
#include "Engine/Backend/HeadlessDevice.h"

namespace gfx {

bool HeadlessDevice::openUrl(const std::string& url)
{
    mOpenedUrls.push_back(url);
    return true;
}

} // namespace gfx
