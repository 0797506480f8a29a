#pragma once

#include "Kernel/MessageRequest.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"

#include <string>

namespace qv {

// Asks the resource pool for the layout screen `layout` ("mainui.layout", or a system layout by
// its base name when `createUI` is null), answered on the main thread by `(requester->*reciver)(
// requester, message)` with the SI_BuilderUIEntityLoader, whose entity is the screen (or null
// when the layout could not be read). The answer is skipped once the requester has gone.
template <typename T>
bool requestUILayout(T* requester, const std::string& layout, SI_BuilderUIEntityLoader::CreateFunction createUI,
                     void (T::*reciver)(void*, void*))
{
    auto* loader = new SI_BuilderUIEntityLoader(requester->getRegisterID());
    loader->resourceName = layout;
    loader->createFunction = createUI;
    return postRequest(ResourcePool::getPointer(), requester, loader, {ResourcePool::kUIEntityObserve}, reciver);
}

} // namespace qv
