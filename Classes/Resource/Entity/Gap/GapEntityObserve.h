#pragma once

#include "Engine/Base/RefPtr.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"
#include "Resource/Entity/Loading/ResourceFolders.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qv {

class GapEntity;
class GapInfo;
class TimeLine;
struct ObjectInfo;

// The resource pool's observer 4: entities from the game's own animation files. A request is an
// SI_NormalEntityLoader (or a batch of them) whose picture name is the gap file; the reuse cache
// is looked up by the request's (the source's) own name. The gap file is read on a job worker;
// the entity is then built with one frame animation per animation of the file, and every object
// whose texture is not loaded yet leaves an empty place. The images of each packed image file
// (gid) those places need are taken out on a worker, decoded like any picture, and fill their
// places; when the last one is there the entity is delivered, as a sprite is.
//
// Every request is answered once, with a GapEntity: an unreadable gap file gives one without
// animations, and an object whose picture cannot be had (no image file, a missing or damaged gid,
// an undecodable image) stays an empty place; such a request is marked failed and the file is
// logged once. Main thread only.
class GapEntityObserve : public EntityObserveProcess {
public:
    static constexpr int kObserveID = 4;
    // How long each frame of a gap animation shows.
    static constexpr float kFrameSeconds = 0.05f;

    // `folders` (the pool's) must outlive the observer.
    GapEntityObserve(GfxSubjectProcess* pool, TextureLoader* textures, const ResourceFolders& folders);
    ~GapEntityObserve() override;

    void loadEntity(SubjectInfo* info) override;
    void textureLoader(int waitingID, TextureInfo* texture) override;

    // Reads the gap file `name` for the load `loadID` on a job worker; `loadGap` follows.
    void requestGap(int loadID, const std::string& name);
    // The callbacks of the gap and gid jobs (requester: this observer; message: the job).
    void loadGap(void* requester, void* job);
    void loadGID(void* requester, void* job);

    // How many entities are being read or built.
    int getLoadCount() const { return static_cast<int>(loads.size()); }

protected:
    bool isReusable(const Entity* entity) const override;

private:
    // One request (or one source of a batch) being served.
    struct GapEntityLoaderInfo {
        std::string resourceName;     // the entity's name
        std::string gapFile;
        int key = -1;                 // the batch key; -1 for a single request
        int registerID = 0;           // the request message's
        SubjectInfoRegistry* message = nullptr;   // being served, or waiting here
        gfx::RefPtr<GapEntity> entity;   // being built
        int missing = 0;              // places still waiting for a picture
        bool failed = false;
    };
    // One empty place waiting for its picture.
    struct GapEntityTextureLoaderInfo {
        std::string textureName;
        std::string imageFile;
        int imageIndex = 0;
        int clipIndex = 0;
        int animationIndex = 0;
        int frameIndex = 0;
        int objectIndex = 0;
        int loadID = 0;
        int entityID = 0;
    };
    // Waiting places by image file: the clips to take out of it and the places they fill.
    using GidGroups = std::map<std::string, std::vector<int>>;

    void serveGap(SubjectInfoRegistry* message, int key, const std::string& name, const std::string& gapFile);
    // Builds the entity of `loadID` from `info` (taken), then delivers it or asks for its images.
    void buildEntity(int loadID, std::unique_ptr<GapInfo> info, bool readable);
    // Adds one animation per animation record; the places still to fill go into `groups`.
    void buildAnimations(int loadID, GapEntityLoaderInfo& load, const GapInfo& info, GidGroups& groups);
    // One frame place for `object`: its picture when loaded, else a waiting record (or, without
    // a picture source, an empty place for good).
    void placeObject(int loadID, GapEntityLoaderInfo& load, const GapInfo& info, TimeLine& frame,
                     const ObjectInfo& object, int animationIndex, int frameIndex, GidGroups& groups);
    void requestGID(int loadID, const GidGroups& groups);
    // Shows `texture` in the waiting place (an empty place stays without one).
    bool fillPlace(const GapEntityTextureLoaderInfo& wait, TextureInfo* texture);
    static void showPicture(Entity* place, const ObjectInfo& object, TextureInfo* texture);
    const ObjectInfo* objectOf(const GapEntityTextureLoaderInfo& wait) const;
    // Stores the finished entity of `loadID` in its request and forgets the load.
    void deliver(int loadID);
    void logFailureOnce(const std::string& file, const char* reason);

    const ResourceFolders& folders;
    std::map<int, GapEntityLoaderInfo> loads;           // by load id
    std::map<int, GapEntityTextureLoaderInfo> waits;    // by waiting id
    std::set<std::string> failedFiles;                  // logged already
    int lastLoadID = 0;
};

} // namespace qv
