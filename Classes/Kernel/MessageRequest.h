#pragma once

#include "Kernel/ReciverFunctor.h"
#include "Kernel/Subject.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <initializer_list>

namespace qv {

// Asks by message: posts `question` (a message made for the requester) to the message pool `pool`,
// addressed to `observers` in that order, and has it answered by `(requester->*reciver)(requester,
// question)` once it has been delivered; the answer is skipped once the requester has gone
// (makeReciverFunctor). False when the pool is not running, and the question is given back.
template <typename T, typename Observers>
bool postRequest(Subject* pool, T* requester, SubjectInfoRegistry* question, const Observers& observers,
                 void (T::*reciver)(void*, void*))
{
    for (const int observer : observers) {
        question->addObserveID(observer);
    }
    RegistryExcute::resetCallFuctor(makeReciverFunctor(requester, reciver), question);
    return SubjectInfoPool::postSubjectInfo(pool, question);
}

template <typename T>
bool postRequest(Subject* pool, T* requester, SubjectInfoRegistry* question, std::initializer_list<int> observers,
                 void (T::*reciver)(void*, void*))
{
    return postRequest<T, std::initializer_list<int>>(pool, requester, question, observers, reciver);
}

} // namespace qv
