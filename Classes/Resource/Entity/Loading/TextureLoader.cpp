/*
 * Shares loaded textures by name and turns requests for missing ones into decoding jobs. The first
 * request for a name opens a waiting list and pushes a job; later ones only join the list. When
 * the job calls back, textureLoad makes the record, takes the list out of the map and delivers to
 * the receiver registered under each request's observer id. Counts tie the two halves together: a
 * delivery adds one, and the return that reaches 0 removes the texture from the engine's cache and
 * the record from the map.
 */
#include "Resource/Entity/Loading/TextureLoader.h"

#include "Engine/Base/Log.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/TextureCache.h"
#include "Job/JobPool.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Resource/Entity/Loading/JobTextureLoad.h"
#include "Resource/Entity/Loading/ResourceFolders.h"
#include "Resource/Entity/Loading/TextureLoadFile.h"

namespace qv {

namespace {

gfx::Services* engineServices()
{
    return gfx::Director::getInstance()->getServices();
}

} // namespace

TextureLoader::TextureLoader(const ResourceFolders& folders) : folders(folders) {}

TextureLoader::~TextureLoader()
{
    // Records still held (entities that outlive the pool at shut-down) end themselves when their
    // last count comes back.
    while (TextureInfo* record = pop()) {
        // A record still in use is cut off from this loader, so it keeps no pointer to a destroyed
        // object; an unused one is deleted here.
        if (record->getCount() > 0) {
            record->loader = nullptr;
        } else {
            delete record;
        }
    }
}

TextureInfo* TextureLoader::copyToTexture(const std::string& name)
{
    TextureInfo* record = getData(name);
    if (record != nullptr) {
        record->copyTexture();
    }
    return record;
}

void TextureLoader::returnToTexture(TextureInfo* texture)
{
    // Only the record now stored under its name is counted down; one that has been replaced or was
    // never inserted is ignored.
    if (texture == nullptr || getData(texture->getName()) != texture) {
        return;
    }
    // With two holders the first return goes from 2 to 1 and stops here; the second reaches 0 and
    // carries on.
    if (--texture->count > 0) {
        return;
    }
    // Copied, because the name is still needed while the record it comes from is being removed.
    const std::string name = texture->getName();
    if (gfx::Services* services = engineServices(); services != nullptr && services->textureCache != nullptr) {
        services->textureCache->removeTextureForKey(name);
    }
    deleteData(name);
}

void TextureLoader::returnToTexture(const std::string& name)
{
    returnToTexture(getData(name));
}

void TextureLoader::addExcute(int observerID, TextureDelivery* receiver)
{
    if (receiver == nullptr) {
        receivers.erase(observerID);
    } else {
        receivers[observerID] = receiver;
    }
}

bool TextureLoader::requestTexture(int waitingID, int observerID, const std::string& name)
{
    // Joining needs no path look-up, and the null info is harmless: the other overload finds the
    // waiting list before it looks at info.
    if (isLoading(name)) {
        return requestTexture(waitingID, observerID, name, nullptr);
    }
    const std::string lowerName = TextureLoadFile::lowerCase(name);
    std::string resolved;
    if (gfx::Services* services = engineServices(); services != nullptr && services->fileUtils != nullptr) {
        resolved = services->fileUtils->fullPathForFilename(lowerName);
    }
    return requestTexture(waitingID, observerID, name, std::make_unique<TextureLoadFile>(name, folders, resolved));
}

bool TextureLoader::requestTexture(int waitingID, int observerID, const std::string& name,
                                   std::unique_ptr<TextureLoadInfo> info)
{
    auto found = waiting.find(name);
    if (found != waiting.end()) {
        found->second.push_back(Request{waitingID, observerID});
        return true;
    }
    JobPool* jobs = JobPool::getPointer();
    // Checked before anything is entered in the waiting map; an entry without a job would make
    // isLoading true for good and later requests would wait in vain.
    if (jobs == nullptr || info == nullptr) {
        return false;
    }
    auto* job = new JobTextureLoad(getRegisterID(), std::move(info));
    job->setFunctor(RegistryCallFunctor::createFunctor(this, this, job, &TextureLoader::textureLoad));
    // Entered before the push, so the request is on the list before the job can finish.
    waiting[name].push_back(Request{waitingID, observerID});
    jobs->pushJob(job);
    return true;
}

TextureInfo* TextureLoader::makeTexture(const std::string& name, void* job)
{
    if (TextureInfo* loaded = getData(name)) {
        // Loaded meanwhile under the same name: the record in use stays, the new image goes.
        return loaded;
    }
    TextureLoadInfo* info = static_cast<JobTextureLoad*>(job)->getLoadInfo();
    std::unique_ptr<gfx::Image> image = info->takeImage();
    gfx::Services* services = engineServices();
    gfx::Texture* texture = nullptr;
    if (image != nullptr && services != nullptr && services->textureCache != nullptr) {
        texture = services->textureCache->addImage(std::move(image), name);
    }
    if (texture == nullptr) {
        // The insert succeeds only on a name's first failure, which keeps repeated requests from
        // logging again.
        if (failedNames.insert(name).second) {
            gfx::logError("picture %s could not be loaded: %s", name.c_str(),
                          info->getError().empty() ? "no texture cache" : info->getError().c_str());
        }
        return nullptr;
    }
    auto* record = new TextureInfo(name, texture, this);
    insertData(name, record);
    return record;
}

void TextureLoader::textureLoad(void*, void* job)
{
    const std::string name = static_cast<JobTextureLoad*>(job)->getLoadInfo()->getName();
    TextureInfo* texture = makeTexture(name, job);
    // A receiver may ask for the same picture again while it is served: that starts afresh.
    std::vector<Request> requests;
    // The entry leaves the map before any delivery, so a new request made by a receiver cannot
    // change the list being walked.
    if (auto found = waiting.find(name); found != waiting.end()) {
        requests.swap(found->second);
        waiting.erase(found);
    }
    if (texture != nullptr) {
        // Held across the deliveries, so a receiver that gives its count back at once cannot end
        // the record before the others have theirs.
        texture->copyTexture();
    }
    // With two requests, three counts are added in all: the hold above and one for each delivery.
    // The return at the end takes the hold back, leaving one per receiver.
    for (const Request& request : requests) {
        if (texture != nullptr) {
            texture->copyTexture();
        }
        deliver(request, texture);
    }
    if (texture != nullptr) {
        // This may be the last count, so the record must not be touched afterwards.
        returnToTexture(texture);
    }
}

void TextureLoader::deliver(const Request& request, TextureInfo* texture)
{
    // The observer may have been forgotten while the picture was decoding; its count is then given
    // back here, as nobody else would return it.
    auto found = receivers.find(request.observerID);
    if (found != receivers.end()) {
        found->second->textureLoader(request.waitingID, texture);
    } else if (texture != nullptr) {
        returnToTexture(texture);
    }
}

} // namespace qv
