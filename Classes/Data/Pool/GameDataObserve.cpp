/*
 * Runs both hooks from constructor and destructor, where table overrides are not reached.
 */
#include "Data/Pool/GameDataObserve.h"

namespace qv {

GameDataObserve::GameDataObserve(int tableID) : Observe(tableID)
{
    initGameDataObserve();
}

GameDataObserve::~GameDataObserve()
{
    destroyGameDataObserve();
}

} // namespace qv
