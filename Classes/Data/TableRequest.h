#pragma once

#include "Data/InternalDataPool.h"
#include "Kernel/ReciverFunctor.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <initializer_list>

namespace qv {

// Asks the data tables `tables`, in that order, with `question` (a data message made for the
// requester), answered by `(requester->*reciver)(requester, question)` once they have filled it;
// the answer is skipped once the requester has gone. False when the game's data pool is not
// running, and the question is given back.
template <typename T>
bool requestTableData(T* requester, SubjectInfoRegistry* question, std::initializer_list<int> tables,
                      void (T::*reciver)(void*, void*))
{
    for (const int table : tables) {
        question->addObserveID(table);
    }
    RegistryExcute::resetCallFuctor(makeReciverFunctor(requester, reciver), question);
    return SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), question);
}

} // namespace qv
