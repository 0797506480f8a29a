/*
 * Logs a refused layout member with the place of its binding code.
 */
#include "Engine/Layout/LayoutMemberAssigner.h"

#include "Engine/Base/Log.h"

namespace gfx {

void logRefusedLayoutMember(const char* file, const char* function, int line)
{
    logError("%s function:%s line:%d", file, function, line);
}

} // namespace gfx
