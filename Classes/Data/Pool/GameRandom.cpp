/*
 * Draws from the C library's lrand48 sequence, whose state is process-wide.
 */
#include "Data/Pool/GameRandom.h"

#include <cstdlib>

namespace qv {

long GameRandom::next()
{
    return lrand48();
}

void GameRandom::seed(long value)
{
    srand48(value);
}

} // namespace qv
