#pragma once

#include "Data/Pool/InternalDataPool.h"
#include "Kernel/MessageRequest.h"

#include <initializer_list>

namespace qv {

// Asks the data tables `tables`, in that order, with `question` (a data message made for the
// requester), answered by `(requester->*reciver)(requester, question)` once they have filled it;
// the answer is skipped once the requester has gone. False when the game's data pool is not
// running, and the question is given back.
template <typename T, typename Tables>
bool requestTableData(T* requester, SubjectInfoRegistry* question, const Tables& tables,
                      void (T::*reciver)(void*, void*))
{
    return postRequest(InternalDataPool::vObject.load(), requester, question, tables, reciver);
}

template <typename T>
bool requestTableData(T* requester, SubjectInfoRegistry* question, std::initializer_list<int> tables,
                      void (T::*reciver)(void*, void*))
{
    return postRequest(InternalDataPool::vObject.load(), requester, question, tables, reciver);
}

} // namespace qv
