#pragma once

#include "Resource/Entity/Loading/EntityObserveProcess.h"

#include <set>
#include <string>

namespace qv {

class ResourcePool;

// The resource pool's observer 5: layout screens (SI_BuilderUIEntityLoader), built at once on the
// pool's pass, by the request's creation function or by the one registered for its layout name
// (ResourcePool::addLayoutCreator). A screen that cannot be built is answered with no entity and
// `failed` set, and logged once per layout. Screens are never reused.
class UIEntityObserve : public EntityObserveProcess {
public:
    static constexpr int kObserveID = 5;

    explicit UIEntityObserve(ResourcePool* pool);

    void loadEntity(SubjectInfo* info) override;

protected:
    bool isReusable(const Entity*) const override { return false; }

private:
    ResourcePool* resourcePool;
    std::set<std::string> failedLayouts;   // logged already
};

} // namespace qv
