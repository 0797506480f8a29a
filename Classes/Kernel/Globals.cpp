#include "Kernel/Globals.h"

namespace qv {

int gScreenWidth = kLayoutWidth;
int gScreenHeight = kLayoutHeight;

} // namespace qv
