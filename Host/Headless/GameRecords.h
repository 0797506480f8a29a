#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"

namespace qv {

// What the scripted players read of the game's data, as a player reads the screens: the player's
// record and the data tables. Null while no game is running (before launch, after the exit).

inline GameInfomation* playerRecord()
{
    InternalDataPool* data = InternalDataPool::getPointer();
    return data != nullptr ? data->getGameInfomation() : nullptr;
}

// The table `tableID` (an eInternalData_ value) as `Table`; null if no game runs or the table is
// of another class.
template <class Table> const Table* gameTable(int tableID)
{
    InternalDataPool* data = InternalDataPool::getPointer();
    return data != nullptr ? dynamic_cast<const Table*>(data->getGameData(tableID)) : nullptr;
}

} // namespace qv
