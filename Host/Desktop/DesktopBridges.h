#pragma once

#include "DesktopFacebookHost.h"
#include "DesktopGameCenterHost.h"
#include "DesktopStoreHost.h"

#include <string>

struct SDL_Window;

namespace qv {

// The host's halves of the store, game-centre and social bridges on the desktop (labelled test
// stand-ins, see each class), installed into the bridges while this object lives. Web pages open
// through the engine's device utilities, which the backend provides. Made by main() after the
// backend, before the game launches.
class DesktopBridges {
public:
    // `window` hosts the store's question; null (headless) buys automatically. The game centre's
    // records go to `writablePath`.
    DesktopBridges(SDL_Window* window, const std::string& writablePath);
    ~DesktopBridges();
    DesktopBridges(const DesktopBridges&) = delete;
    DesktopBridges& operator=(const DesktopBridges&) = delete;

    static constexpr const char* kGameCenterFile = "gamecenter-test.txt";

private:
    DesktopStoreHost store;
    DesktopGameCenterHost gameCenter;
    DesktopFacebookHost facebook;
};

} // namespace qv
