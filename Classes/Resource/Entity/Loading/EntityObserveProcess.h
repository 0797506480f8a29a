#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/MapWrap.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/NodeWrap.h"
#include "Resource/Entity/Loading/EntityObserve.h"
#include "Resource/Entity/Loading/TextureLoader.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class Entity;
class GfxSubjectProcess;
class NormalEntity;
struct EntityInfo;

// The base of the resource pool's observers: what every one of them does with the requests it is
// given. A request (SI_EntityLoader, kind 4) or a batch (SI_EntityLoaderContain, kind 5) is
// answered at once when its entities can be taken from the reuse cache or built from textures
// already loaded; otherwise it waits here (its sender's pass lets go of it) while its pictures
// are decoded, and once the last picture has arrived it is posted to the pool again, already
// handled, so that the next pass runs its callback. Every request is answered exactly once: a
// picture that cannot be loaded leaves an empty place and is counted as failed.
//
// Entities handed back (SI_EntitySender, kind 9) that the observer can reuse wait in its reuse
// cache by name until they are taken or the cache is emptied (when a scene ends, so that what one
// screen handed back, with its pictures, does not stay for the rest of the run); entities listed
// in an SI_EntityDelete (kind 6) are let go. Main thread only.
class EntityObserveProcess : public RegistryCallFunctoion, public EntityObserve, public TextureDelivery {
public:
    // `pool` is the resource pool that holds the observer (requests are posted back to it);
    // `textures` is its texture loader (may be null: nothing is loaded then). Both outlive it.
    EntityObserveProcess(int observeID, GfxSubjectProcess* pool, TextureLoader* textures);
    ~EntityObserveProcess() override;

    void processObserve(SubjectInfo* info) override;
    // Serves a request or a batch of the kind this observer builds.
    virtual void loadEntity(SubjectInfo* info) = 0;
    // A texture this observer asked for has arrived (null: it could not be loaded).
    void textureLoader(int waitingID, TextureInfo* texture) override;

    // How many requests are waiting for pictures.
    int getPendingCount() const { return static_cast<int>(pending.size()); }
    // How many entities of that name wait in the reuse cache.
    int getCachedCount(const std::string& name) const;
    // Lets every entity waiting in the reuse cache go.
    void releaseReuseCache();

protected:
    // A picture an entity being built shows once its texture is there.
    struct Picture {
        NormalEntity* target;   // part of the entity being built
        EntityInfo* info;       // part of the request
    };
    // Makes an entity (autoreleased) and lists its pictures.
    using Build = std::function<Entity*(std::vector<Picture>& pictures)>;

    // Whether an entity handed back goes into this observer's reuse cache.
    virtual bool isReusable(const Entity* entity) const = 0;

    // Serves the item `key` of `message` (a single request: key -1): from the reuse cache if an
    // entity of `name` waits there, else built by `build` from loaded textures, the missing ones
    // being requested.
    void serveItem(SubjectInfoRegistry* message, int key, const std::string& name, const Build& build);
    // After its items are served: the message is answered in this pass when complete, or waits.
    void settle(SubjectInfoRegistry* message);
    // Keeps `message` here until its pictures are there: the pass lets go of it.
    void keepPending(SubjectInfoRegistry* message);
    // Posts a waiting message back to the pool, handled, so that its callback runs.
    void completePending(SubjectInfoRegistry* message);
    // A new waiting id.
    int nextWaitingID() { return ++lastWaitingID; }
    TextureLoader* getTextures() const { return textures; }
    // The waiting message with that register id, or null.
    SubjectInfoRegistry* findPending(int registerID) const { return pending.getData(registerID); }
    // Whether every item of the request or batch has its result.
    static bool isComplete(SubjectInfoRegistry* message);
    // Keeps `entity` as the result of item `key` (-1: the single request's).
    static void storeResult(SubjectInfoRegistry* message, int key, Entity* entity, bool failed);
    // An entity of that name from the reuse cache (autoreleased), or null.
    Entity* takeCached(const std::string& name);

private:
    struct PictureWait {
        int messageID;
        int key;
        Picture picture;
    };
    struct Building {
        SubjectInfoRegistry* message;   // being served, or waiting here
        gfx::RefPtr<Entity> entity;     // being built
        int missing;                    // pictures still to come
        bool failed;
    };
    // How a waiting message is let go when the observer ends: back to the message pool, no callback.
    struct ReleasePending {
        void operator()(SubjectInfoRegistry* message) const;
    };
    using ItemKey = std::pair<int, int>;   // (message register id, item key)

    void cacheReturned(SubjectInfo* info);
    void releaseListed(SubjectInfo* info);
    // Shows the picture's texture (or leaves the place empty) and tells whether it was there.
    static bool fillPicture(const Picture& picture, TextureInfo* texture);
    void finishBuilding(const ItemKey& item);

    GfxSubjectProcess* pool;
    TextureLoader* textures;
    MapWrap<std::string, VectorWrap<Entity, ReleaseEntity<Entity>>> reuseCache;   // by name
    MapWrap<int, SubjectInfoRegistry, ReleasePending> pending;                      // by register id
    std::map<int, PictureWait> waits;                                               // by waiting id
    std::map<ItemKey, Building> buildings;
    int lastWaitingID = 0;
};

} // namespace qv
