#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Entities/Entity.h"

#include <map>

namespace qv {

// A batch of entity requests answered with one callback, once every item is there: the results by
// item key, each held by the message (take them out with `takeResult`).
// The concrete batches (sprites, animations) hold the sources. Items whose pictures could not be
// loaded still come (without those pictures) and are counted in `failedCount`.
class SI_EntityLoaderContain : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 5;

    explicit SI_EntityLoaderContain(int ownerRegisterID);

    void fromClone(SubjectInfo*) override {}

    // Keeps `entity` as the result of `key` (with a reference), replacing an earlier one.
    void addResult(int key, Entity* entity);
    Entity* getResult(int key) const;
    // Hands the result of `key` to the caller, autoreleased; null when there is none.
    Entity* takeResult(int key);
    int getResultCount() const { return static_cast<int>(results.size()); }

    // How many items the batch asks for.
    virtual int getSourceCount() const = 0;
    // Every item is there.
    bool isComplete() const { return getResultCount() >= getSourceCount(); }
    // The share of items there, 0 to 1 (1 for an empty batch).
    float getPercent() const;

    int value = -1;        // for the requester's own use
    int failedCount = 0;   // items with a picture that could not be loaded

private:
    std::map<int, gfx::RefPtr<Entity>> results;
};

} // namespace qv
