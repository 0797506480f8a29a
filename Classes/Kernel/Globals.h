#pragma once

namespace qv {

// The design size in points, set at launch from the device's screen and read by layers, screens
// and the touch road. Until launch it is the 384 x 568 layout canvas itself.
extern int gScreenWidth;
extern int gScreenHeight;
// Whether start-up has made the pools (installProject); until then, and after uninstallProject,
// going to the background or coming back leaves the game data alone.
extern bool gIsStart;

// The layout canvas the screens are laid out on, centred on the design area.
inline constexpr int kLayoutWidth = 384;
inline constexpr int kLayoutHeight = 568;

} // namespace qv
