#pragma once

#include <string>

namespace qv {

// Enters the stage scene of the running game as the menus would: the mode's table is told that
// its mode starts (mode 2 survival, 4 campaign, whose current map is then the one played), the
// character table which character fights (`character`, by name), then the scene changes to the
// stage. For the headless game and the window run until the menus have their screens.
void enterStageAsTheMenusWould(int mode, const std::string& character);

} // namespace qv
