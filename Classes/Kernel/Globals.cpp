/*
 * Defines the shared screen size and start flag with their pre-launch values.
 */
#include "Kernel/Globals.h"

namespace qv {

int gScreenWidth = kLayoutWidth;
int gScreenHeight = kLayoutHeight;
bool gIsStart = false;

} // namespace qv
