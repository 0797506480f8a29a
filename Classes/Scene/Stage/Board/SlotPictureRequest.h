#pragma once

#include "Kernel/MessageRequest.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace qv {

// Asks the resource pool for one sprite per picture of `pictures` (each `count` times, in that
// order: the batch keys follow it), answered by `reciver` of `requester`; the answer is skipped once
// the requester has gone.
template <typename T>
void requestSlotPictures(T* requester, std::initializer_list<std::pair<std::string, int>> pictures,
                         void (T::*reciver)(void*, void*))
{
    auto* batch = new SI_NormalEntityLoaderContain(requester->getRegisterID());
    for (const auto& [picture, count] : pictures) {
        for (int i = 0; i < count; ++i) {
            batch->addEntityInfo(picture);
        }
    }
    postRequest(ResourcePool::getPointer(), requester, batch, {ResourcePool::kNomalEntityObserve}, reciver);
}

} // namespace qv
