#pragma once

#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Loading/TextureInfoContain.h"

namespace qv {

// Gives textures back to the resource pool (observer 1): one count of each listed texture.
class SI_TextureReturn : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 8;

    explicit SI_TextureReturn(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

    // Takes the textures over from another such message.
    void fromClone(SubjectInfo* other) override;

    TextureInfoContain textures;
};

} // namespace qv
