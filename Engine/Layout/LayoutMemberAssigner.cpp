/*
 * Writes the refusal of a layout member to SDL's log, under the assert category.
 */
#include "Engine/Layout/LayoutMemberAssigner.h"

#include <SDL.h>

namespace gfx {

void logRefusedLayoutMember(const char* file, const char* function, int line)
{
    SDL_LogError(SDL_LOG_CATEGORY_ASSERT, "%s function:%s line:%d", file, function, line);
}

} // namespace gfx
