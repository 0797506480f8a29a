#pragma once

#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Messages/SI_EntityLoader.h"

#include <string>

namespace qv {

// A request for one sprite entity (type 16), posted to the resource pool's observer 2
// (`ResourcePool::kNomalEntityObserve`). `entityInfo` describes the sprite; its picture is
// `entityInfo.resourceName` (`setResource` sets it and the request's name together). The result is
// a NormalEntity named after the picture, without a picture when that could not be loaded.
class SI_NormalEntityLoader : public SI_EntityLoader {
public:
    explicit SI_NormalEntityLoader(int ownerRegisterID);

    void initSubjectInfo() override;
    void fromClone(SubjectInfo* other) override;

    // The picture to show, by file name.
    void setResource(const std::string& name);

    EntityInfo entityInfo;
};

} // namespace qv
