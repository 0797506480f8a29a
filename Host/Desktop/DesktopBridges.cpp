#include "DesktopBridges.h"

#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_Store.h"

namespace qv {

DesktopBridges::DesktopBridges(SDL_Window* window, const std::string& writablePath)
    : store(window != nullptr ? DesktopStoreHost::askInMessageBox(window) : DesktopStoreHost::buyAlways()),
      // Without a writable folder the records are kept in memory only, never in the working folder.
      gameCenter(writablePath.empty() ? std::string() : writablePath + kGameCenterFile)
{
    Tz_Store::shared()->setHost(&store);
    Tz_GameCenter::shared()->setHost(&gameCenter);
    Tz_Facebook::shared()->setHost(&facebook);
}

DesktopBridges::~DesktopBridges()
{
    Tz_Store::shared()->setHost(nullptr);
    Tz_GameCenter::shared()->setHost(nullptr);
    Tz_Facebook::shared()->setHost(nullptr);
}

} // namespace qv
