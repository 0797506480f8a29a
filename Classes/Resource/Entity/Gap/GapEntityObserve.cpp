/*
 * Turns requests for gap entities into finished GapEntity objects, in stages that pass between the
 * main thread and job workers. Each request or batch source not found in the cache becomes a load;
 * its parsed file is built into an entity with empty places, and the pictures for those places
 * arrive later. Two maps tie the stages together: loads by load id, and waits by waiting id, whose
 * records name their load. A load counts its open places, and the answer that closes the last one
 * delivers the entity.
 */
#include "Resource/Entity/Gap/GapEntityObserve.h"

#include "Engine/Base/Log.h"
#include "Job/JobPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Entities/TimeLine.h"
#include "Resource/Entity/Gap/GapEntity.h"
#include "Resource/Entity/Gap/GapInfo.h"
#include "Resource/Entity/Gap/JobGIDParser.h"
#include "Resource/Entity/Gap/JobGapParser.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

namespace qv {

GapEntityObserve::GapEntityObserve(GfxSubjectProcess* pool, TextureLoader* textures, const ResourceFolders& folders)
    : EntityObserveProcess(kObserveID, pool, textures), folders(folders)
{
}

GapEntityObserve::~GapEntityObserve()
{
    loads.clear();
    waits.clear();
}

bool GapEntityObserve::isReusable(const Entity* entity) const
{
    return entity->getEntityType() == kEntityTypeGap;
}

void GapEntityObserve::loadEntity(SubjectInfo* info)
{
    if (auto* request = messageAs<SI_NormalEntityLoader>(info)) {
        // The two names fill in for each other: the entity info's name chooses the file and the
        // request's own name is the cache and entity name. A request "hero" whose entity info says
        // "npc/a" reads npc/a and looks up "hero"; with either one empty, the other serves for
        // both.
        const std::string& gapFile =
            request->entityInfo.resourceName.empty() ? request->resourceName : request->entityInfo.resourceName;
        serveGap(request, -1, request->resourceName.empty() ? gapFile : request->resourceName, gapFile);
        settle(request);
    } else if (auto* batch = messageAs<SI_NormalEntityLoaderContain>(info)) {
        for (auto& [key, source] : batch->sources) {
            const std::string& gapFile = source->entityInfo.resourceName;
            serveGap(batch, key, source->name.empty() ? gapFile : source->name, gapFile);
        }
        // Settled once, after the whole loop: a cache hit only stores its result, and a load that
        // ends inside serveGap completes the message only if it is already pending.
        settle(batch);
    }
}

void GapEntityObserve::serveGap(SubjectInfoRegistry* message, int key, const std::string& name, const std::string& gapFile)
{
    if (Entity* cached = takeCached(name)) {
        storeResult(message, key, cached, false);
        return;
    }
    // The load must be recorded in full before requestGap: without a job pool the entity is built
    // and delivered inside that call, which finds the load by this id. The load is then erased, so
    // `load` must not be touched afterwards.
    const int loadID = ++lastLoadID;
    GapEntityLoaderInfo& load = loads[loadID];
    load.resourceName = name;
    load.gapFile = gapFile;
    load.key = key;
    load.registerID = message->getRegisterID();
    load.message = message;
    requestGap(loadID, gapFile);
}

void GapEntityObserve::requestGap(int loadID, const std::string& name)
{
    JobPool* jobs = JobPool::getPointer();
    if (jobs == nullptr) {
        // Nothing will read the file (shut-down): answered as an unreadable file.
        auto info = std::make_unique<GapInfo>();
        info->name = name;
        buildEntity(loadID, std::move(info), false);
        return;
    }
    auto* job = new JobGapParser(getRegisterID(), loadID, name, folders);
    job->setFunctor(RegistryCallFunctor::createFunctor(this, this, job, &GapEntityObserve::loadGap));
    jobs->pushJob(job);
}

void GapEntityObserve::loadGap(void*, void* job)
{
    // The cast holds because requestGap sets this callback on JobGapParser jobs only.
    auto* parser = static_cast<JobGapParser*>(job);
    buildEntity(parser->getLoadID(), parser->takeGapInfo(), parser->isReadable());
}

void GapEntityObserve::buildEntity(int loadID, std::unique_ptr<GapInfo> info, bool readable)
{
    auto found = loads.find(loadID);
    if (found == loads.end() || info == nullptr) {
        return;
    }
    GapEntityLoaderInfo& load = found->second;
    load.entity.reset(GapEntity::create());
    load.entity->setEntityName(load.resourceName);
    // An unreadable file does not stop the build. Its info has no animations, so no place is
    // missing and the bare entity is delivered below, marked as failed.
    if (!readable) {
        load.failed = true;
        logFailureOnce(load.gapFile, "the file is missing or not a readable animation file");
    }
    GidGroups groups;
    buildAnimations(loadID, load, *info, groups);
    load.entity->setLocalPosition(0, 0);
    // The info moves into the entity after buildAnimations has read it and before requestGID,
    // which can already answer places; objectOf then looks the objects up through the entity.
    load.entity->setGapInfo(std::move(info));
    if (load.missing == 0) {
        deliver(loadID);
        return;
    }
    // `groups` can be empty here although places are missing, when all their textures are already
    // loading for someone else. Then no gid job starts and the texture loader's answers alone
    // finish the load.
    requestGID(loadID, groups);
}

void GapEntityObserve::buildAnimations(int loadID, GapEntityLoaderInfo& load, const GapInfo& info, GidGroups& groups)
{
    // The index counts records in file order and is not AniInfo::number. The same pair of indices
    // later finds the frame in the entity and its record in the GapInfo, so both must keep the
    // same order and no record may be skipped.
    int animationIndex = 0;
    for (const AniInfo* aniInfo : info.animations) {
        AnimationEntity* animation = AnimationEntity::create();
        int frameIndex = 0;
        for (const FrameInfo* frameInfo : aniInfo->frames) {
            auto* frame = new TimeLine();
            // The duration is the same for every frame: an animation of 10 frames runs for half a
            // second.
            frame->duration = kFrameSeconds;
            animation->addTimeLine(frame);
            for (const ObjectInfo* object : frameInfo->objects) {
                placeObject(loadID, load, info, *frame, *object, animationIndex, frameIndex, groups);
            }
            ++frameIndex;
        }
        animation->setLocalPosition(0, 0);
        animation->setAnchorPoint(gfx::Point(0, 0));
        load.entity->addAnimation(animation);
        ++animationIndex;
    }
}

void GapEntityObserve::placeObject(int loadID, GapEntityLoaderInfo& load, const GapInfo& info, TimeLine& frame,
                                   const ObjectInfo& object, int animationIndex, int frameIndex, GidGroups& groups)
{
    NormalEntity* place = NormalEntity::create();
    showPicture(place, object, nullptr);
    // Taken before the place is added, so it equals the object's position in the file's frame: the
    // third object gets 2. Objects without a picture are added too; leaving them out would shift
    // the indices of those behind them.
    const int objectIndex = static_cast<int>(frame.size());
    frame.addEntity(place);
    // An index equal to the number of names is already out of range, and a refused name is stored
    // as "". Files that carry no names fail here for each object, yet the entity is still built.
    const bool hasSource = object.imageIndex < info.imageFiles.size() && !info.imageFiles[object.imageIndex].empty();
    if (!hasSource || getTextures() == nullptr) {
        load.failed = true;
        logFailureOnce(load.gapFile, "an object names no usable image file");
        return;
    }
    const std::string& imageFile = info.imageFiles[object.imageIndex];
    const std::string textureName = JobGIDParser::textureName(imageFile, object.clipIndex);
    if (TextureInfo* texture = getTextures()->copyToTexture(textureName)) {
        showPicture(place, object, texture);
        return;
    }
    const int waitingID = nextWaitingID();
    waits[waitingID] = GapEntityTextureLoaderInfo{textureName, imageFile,      object.imageIndex,
                                                  object.clipIndex, animationIndex, frameIndex,
                                                  objectIndex, loadID,          load.entity->getEntityID()};
    // Matched by one decrement in textureLoader. Every path after this must end in one answer for
    // the waiting id, or the entity is never delivered.
    ++load.missing;
    // A texture already on its way is only joined. The rest are grouped by image file, so one load
    // starts one job per gid however many places need it.
    if (getTextures()->isLoading(textureName)) {
        getTextures()->requestTexture(waitingID, getObserveID(), textureName);
    } else {
        groups[imageFile].push_back(waitingID);
    }
}

void GapEntityObserve::requestGID(int loadID, const GidGroups& groups)
{
    JobPool* jobs = JobPool::getPointer();
    for (const auto& [imageFile, waitingIDs] : groups) {
        if (jobs == nullptr) {
            for (int waitingID : waitingIDs) {
                // The last of these calls can deliver the entity and erase the load. The loop
                // stays valid because `groups` belongs to buildEntity and not to the load.
                textureLoader(waitingID, nullptr);
            }
            continue;
        }
        std::vector<int> clips;
        for (int waitingID : waitingIDs) {
            // Repeats are kept: places showing clips 2, 5 and 2 ask for two copies of image 2 and
            // one of image 5.
            clips.push_back(waits[waitingID].clipIndex);
        }
        auto* job = new JobGIDParser(getRegisterID(), loadID, imageFile, std::move(clips), waitingIDs, folders);
        job->setFunctor(RegistryCallFunctor::createFunctor(this, this, job, &GapEntityObserve::loadGID));
        jobs->pushJob(job);
    }
}

void GapEntityObserve::loadGID(void*, void* job)
{
    auto* parser = static_cast<JobGIDParser*>(job);
    JobGIDParser::Images& images = parser->getImages();
    for (int waitingID : parser->getWaitingIDs()) {
        auto found = waits.find(waitingID);
        if (found == waits.end()) {
            continue;
        }
        // A copy, because textureLoader erases the record while its fields may still be needed.
        const GapEntityTextureLoaderInfo wait = found->second;
        // A place of the same clip already asked for its picture: they share it.
        if (TextureInfo* loaded = getTextures()->copyToTexture(wait.textureName)) {
            textureLoader(waitingID, loaded);
            continue;
        }
        if (getTextures()->isLoading(wait.textureName)) {
            getTextures()->requestTexture(waitingID, getObserveID(), wait.textureName);
            continue;
        }
        std::unique_ptr<TextureLoadBuffer> image;
        // Each buffer is moved out and removed, so none is handed over twice. The spare copy of a
        // repeated clip is used only if the texture is neither loaded nor loading when the next
        // place gets here.
        if (auto copies = images.find(wait.clipIndex); copies != images.end() && !copies->second.empty()) {
            image = std::move(copies->second.back());
            copies->second.pop_back();
        }
        if (image == nullptr) {
            logFailureOnce(wait.imageFile + ".gid", "the packed image file is missing or lacks an image");
            textureLoader(waitingID, nullptr);
        } else if (!getTextures()->requestTexture(waitingID, getObserveID(), wait.textureName, std::move(image))) {
            // A refused request is answered here with no texture, which keeps the missing count
            // falling.
            textureLoader(waitingID, nullptr);
        }
    }
}

void GapEntityObserve::textureLoader(int waitingID, TextureInfo* texture)
{
    auto found = waits.find(waitingID);
    // An answer for an unknown waiting id still brings a texture, which is given back here.
    // Erasing the record below also means that a second answer for one id cannot lower the count
    // twice.
    if (found == waits.end()) {
        if (texture != nullptr) {
            texture->returnTexture();
        }
        return;
    }
    const GapEntityTextureLoaderInfo wait = found->second;
    waits.erase(found);
    auto load = loads.find(wait.loadID);
    if (load == loads.end()) {
        if (texture != nullptr) {
            texture->returnTexture();
        }
        return;
    }
    if (!fillPlace(wait, texture)) {
        load->second.failed = true;
    }
    if (--load->second.missing == 0) {
        deliver(wait.loadID);
    }
}

const ObjectInfo* GapEntityObserve::objectOf(const GapEntityTextureLoaderInfo& wait) const
{
    // The load must exist, since at() throws otherwise. textureLoader has found it before it calls
    // fillPlace, the one caller.
    const GapEntity* entity = loads.at(wait.loadID).entity.get();
    const GapInfo* info = entity->getGapInfo();
    const AniInfo* animation = info != nullptr ? info->animations.getData(wait.animationIndex) : nullptr;
    const FrameInfo* frame = animation != nullptr ? animation->frames.getData(wait.frameIndex) : nullptr;
    return frame != nullptr ? frame->objects.getData(wait.objectIndex) : nullptr;
}

// The texture is either shown in the place or given back, so the caller has nothing to release in
// either case.
bool GapEntityObserve::fillPlace(const GapEntityTextureLoaderInfo& wait, TextureInfo* texture)
{
    if (texture == nullptr) {
        return false;
    }
    const AnimationEntity* animation = loads.at(wait.loadID).entity->getAnimation(wait.animationIndex);
    const TimeLine* frame = animation != nullptr ? animation->getTimeLine(wait.frameIndex) : nullptr;
    Entity* place = frame != nullptr ? frame->getData(wait.objectIndex) : nullptr;
    const ObjectInfo* object = objectOf(wait);
    if (place == nullptr || object == nullptr) {
        texture->returnTexture();
        return false;
    }
    showPicture(place, *object, texture);
    return true;
}

void GapEntityObserve::showPicture(Entity* place, const ObjectInfo& object, TextureInfo* texture)
{
    // Pictures hang from their top left corner; the file's y grows downwards.
    EntityInfo info;
    info.texture = texture;
    info.x = static_cast<float>(object.x);
    // An object at file y 30 is placed at -30, so larger file values end up lower on the screen.
    info.y = static_cast<float>(-object.y);
    info.anchorX = 0;
    info.anchorY = 1;
    if (texture != nullptr) {
        // The cast relies on placeObject having made the place as a NormalEntity.
        static_cast<NormalEntity*>(place)->createEntity(&info);
        return;
    }
    place->setAnchorPoint(gfx::Point(info.anchorX, info.anchorY));
    place->setLocalPosition(info.x, info.y);
}

void GapEntityObserve::deliver(int loadID)
{
    auto found = loads.find(loadID);
    if (found == loads.end()) {
        return;
    }
    // The copy keeps a reference to the entity after the map record is gone. Erasing first means
    // that code run by the calls below no longer finds this load.
    const GapEntityLoaderInfo load = found->second;
    loads.erase(found);
    storeResult(load.message, load.key, load.entity.get(), load.failed);
    // A message still being served is settled by its server.
    if (findPending(load.registerID) == load.message && isComplete(load.message)) {
        completePending(load.message);
    }
}

void GapEntityObserve::logFailureOnce(const std::string& file, const char* reason)
{
    // insert reports true only for a file not seen before. The key is the file alone, so a gap
    // file with 20 objects lacking images is logged once, with the first reason met.
    if (failedFiles.insert(file).second) {
        gfx::logError("animation file %s: %s", file.c_str(), reason);
    }
}

} // namespace qv
