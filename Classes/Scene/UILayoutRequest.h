#pragma once

#include "Engine/Base/Ref.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Resource/Entity/ResourcePool.h"
#include "Resource/Entity/SI_BuilderUIEntityLoader.h"

#include <string>
#include <type_traits>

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
    loader->addObserveID(ResourcePool::kUIEntityObserve);
    RegistryExcute* answer = nullptr;
    if constexpr (std::is_base_of_v<gfx::Ref, T>) {
        answer = RegistryGfxCallFunctor::createFunctor(requester, requester, nullptr, reciver);
    } else {
        answer = RegistryCallFunctor::createFunctor(requester, requester, nullptr, reciver);
    }
    RegistryExcute::resetCallFuctor(answer, loader);
    return ResourcePool::sendSubjectInfo(loader);
}

} // namespace qv
