#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Loading/TextureInfo.h"

#include <string>
#include <vector>

namespace qv {

// A request for bare textures by file name, posted to the resource pool's observer 1
// (`ResourcePool::kTextureObserve`), answered with one callback once every texture is there. The
// textures come by request index, each with one count for the requester: take one out of
// `textures` (deleteContain) to keep it, and give it back with SI_TextureReturn or
// TextureInfo::returnTexture when done. What is left in the message is given back with it. A
// picture that could not be loaded is delivered as null (and counted in `failedCount`).
class SI_TextureLoader : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 14;

    explicit SI_TextureLoader(int ownerRegisterID);

    void fromClone(SubjectInfo*) override {}

    // Asks for one more picture; its index is the order of the calls.
    void addRequest(const std::string& name) { requests.push_back(name); }
    // Records how many textures are asked for (the observer calls it when it takes the message).
    void textureLoadStart() { requestCount = static_cast<int>(requests.size()); }
    // Every requested texture has been delivered (null ones included).
    bool isFillTexture() const { return deliveredCount >= requestCount; }
    // Stores the texture of request `index` (null: could not be loaded).
    void deliverTexture(int index, TextureInfo* texture);

    MapWrap<int, TextureInfo, TextureInfoReturn> textures;   // by request index
    std::vector<std::string> requests;
    int requestCount = 0;
    int failedCount = 0;

private:
    int deliveredCount = 0;
};

} // namespace qv
