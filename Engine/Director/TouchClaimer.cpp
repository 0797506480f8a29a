/*
 * Takes a claimer off its dispatcher's list when it is destroyed.
 */
#include "Engine/Director/TouchClaimer.h"

#include "Engine/Director/TouchDispatcher.h"

namespace gfx {

TouchClaimer::~TouchClaimer()
{
    if (mDispatcher != nullptr) {
        mDispatcher->removeClaimer(this);
    }
}

} // namespace gfx
