/*
 * Builds a layout screen and answers its request in the same call, so nothing is left pending. The
 * creation function comes from the request or, failing that, from the pool by resource name; the
 * result or the failure is stored in the message before it is marked successful.
 */
#include "Resource/Entity/Loading/UIEntityObserve.h"

#include "Engine/Base/Log.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"

namespace qv {

UIEntityObserve::UIEntityObserve(ResourcePool* pool) : EntityObserveProcess(kObserveID, pool, nullptr), resourcePool(pool) {}

void UIEntityObserve::loadEntity(SubjectInfo* info)
{
    auto* request = messageAs<SI_BuilderUIEntityLoader>(info);
    if (request == nullptr) {
        return;
    }
    SI_BuilderUIEntityLoader::CreateFunction create = request->createFunction;
    if (create == nullptr) {
        create = resourcePool->findLayoutCreator(request->resourceName);
    }
    // A missing function and a function that returns null both end as a null screen; only the log
    // text tells them apart.
    BuilderUIEntity* screen = create != nullptr ? create(this, request) : nullptr;
    request->setEntity(screen);
    if (screen == nullptr) {
        request->failed = true;
        if (failedLayouts.insert(request->resourceName).second) {
            gfx::logError("screen %s could not be built%s", request->resourceName.c_str(),
                          create == nullptr ? ": no creation function" : "");
        }
    } else {
        screen->setEntityName(request->resourceName);
    }
    request->successMsg();
}

} // namespace qv
