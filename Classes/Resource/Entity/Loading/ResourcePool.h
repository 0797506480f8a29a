#pragma once

#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Singleton.h"
#include "Resource/Entity/Loading/ResourceFolders.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"

#include <map>
#include <memory>
#include <string>

namespace qv {

class SubjectInfoRegistry;
class TextureLoader;

// The loading of pictures, animations and layout screens. The game posts loader messages to it,
// addressed to the observer that builds what it wants, and gets the finished entity back through
// the message's callback on the main thread. Pictures are decoded on the job pool's workers and
// become textures on the main thread; textures are shared by name and counted (TextureLoader,
// owned here); entities handed back with SI_EntitySender wait in a reuse cache until a scene ends.
//
// Observers (ids, the `addObserveID` of a request):
//   1 TextureObserve          bare textures (SI_TextureLoader, SI_TextureReturn)
//   2 NomalEntityObserve      sprites (SI_NormalEntityLoader, SI_NormalEntityLoaderContain)
//   3 AnimationEntityObserve  frame animations (SI_AnimationEntityLoader, ..LoaderContain)
//   4 GapEntityObserve        animations from the game's own animation files (SI_NormalEntityLoader,
//                             ..LoaderContain, naming the file)
//   5 UIEntityObserve         layout screens (SI_BuilderUIEntityLoader)
// Main thread only, except posting.
class ResourcePool : public Singleton<ResourcePool>, public GfxSubjectProcess {
public:
    enum ObserveID : int {
        kTextureObserve = 1,
        kNomalEntityObserve = 2,
        kAnimationEntityObserve = 3,
        kGapEntityObserve = 4,
        kUIEntityObserve = 5,
    };

    // The folders, the texture loader and the observers.
    virtual void initPool();
    // The observers first (their pending requests and reuse caches), then the texture loader.
    virtual void destroyPool();

    // Registers the message kinds of entities and loading with the message pool (the recycled
    // sort requests among them) once; the pool's construction calls it.
    static void addSubjectInfoMakers();
    // Posts `info` to the resource pool; without one it is given back. Whether it was posted.
    static bool sendSubjectInfo(SubjectInfoRegistry* info);

    // Lets go every entity waiting for reuse in the observers' caches, and with them their
    // textures (the scenes call it as one ends).
    void releaseReuseCaches();

    TextureLoader* getTextureLoader() const { return textureLoader.get(); }
    const ResourceFolders& getResourceFolders() const { return folders; }
    // The folders requests made from now on look in (tests point them at their own files).
    void setResourceFolders(ResourceFolders resourceFolders) { folders = std::move(resourceFolders); }

    // How a layout screen request that carries no creation function is built: by the function
    // registered for its layout name (the system layouts "messagebox_confirm", "messagebox_alter"
    // and "notice", registered by the scenes' side at start).
    void addLayoutCreator(const std::string& layoutName, SI_BuilderUIEntityLoader::CreateFunction create);
    SI_BuilderUIEntityLoader::CreateFunction findLayoutCreator(const std::string& layoutName) const;

private:
    friend class Singleton<ResourcePool>;
    ResourcePool();
    ~ResourcePool() override;

    ResourceFolders folders;
    std::unique_ptr<TextureLoader> textureLoader;
    std::map<std::string, SI_BuilderUIEntityLoader::CreateFunction> layoutCreators;  // by layout name
};

} // namespace qv
