#pragma once

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/Image.h"
#include "Job/JobPool.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Support/FrameStepping.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// The temporary folders of the test program: packaged resources and the writable folder.
class TestFolders {
public:
    static TestFolders& get()
    {
        static TestFolders folders;
        return folders;
    }

    std::string resourceRoot() const { return folder.path("res") + "/"; }
    std::string writable() const { return folder.path("writable") + "/"; }
    // The game's folders over them: English, single-size art.
    ResourceFolders resourceFolders() const { return ResourceFolders{resourceRoot(), "eng/", "iphonehd/"}; }

    // A `w` x `h` picture of one colour at `relative` under the resource root.
    std::string writePicture(const std::string& relative, int w = 8, int h = 6, unsigned rgba = 0xff0000ff) const
    {
        const std::string path = folder.write("res/" + relative, "");
        gfx::Image::filled(w, h, rgba)->savePng(path);
        return path;
    }
    std::string writeFile(const std::string& relative, const std::string& contents) const
    {
        return folder.write(relative, contents);
    }

private:
    TestFolders() { folder.write("writable/puzzle/.keep", ""); }

    gfx::test::TempFolder folder;
};

// The scene pool of these tests: it holds layers (as a scene does) and routes its messages the
// way the game's scene pool does: deletions to the layers that hold their entities, the rest by
// observer id (or to every layer from the topmost down). Clearing it is a scene change.
class TestScenePool : public GfxSubjectProcess {
public:
    static TestScenePool* create() { return new TestScenePool(); }

    // Takes `layer` (with a reference), after the layers already there.
    void addLayer(LayerPrcess* layer)
    {
        layer->addReference();
        layers.insertData(layer);
    }
    LayerPrcess* getLayer(int layerID) const
    {
        for (LayerPrcess* layer : layers) {
            if (layer->getLayerID() == layerID) {
                return layer;
            }
        }
        return nullptr;
    }
    // The scene goes: every layer is released, with the entities it still holds.
    void clearLayers() { layers.allDeleteData(); }

    void threadProcessUpdate(float dt) override
    {
        for (LayerPrcess* layer : layers) {
            layer->update(dt);
        }
        processSubjectInfo(dt);
    }

    void processSubject(SubjectInfo* info) override
    {
        if (info->kind == SI_EntityDelete::kKind) {
            messageCast<SI_EntityDelete>(info)->dispatchToOwnLayers();
        } else if (!info->observeIDs.empty()) {
            for (std::size_t i = 0; i < info->observeIDs.size() && !info->handled; ++i) {
                if (LayerPrcess* layer = getLayer(info->observeIDs[i])) {
                    layer->subjectDispatch(info);
                }
            }
        } else {
            for (auto it = layers.end(); it != layers.begin() && !info->handled;) {
                (*--it)->subjectDispatch(info);
            }
        }
        GfxSubjectProcess::processSubject(info);
    }

private:
    TestScenePool() { GameCommandPool::setScenePool(this); }
    ~TestScenePool() override
    {
        GameCommandPool::setScenePool(nullptr);
        clearLayers();
    }

    VectorWrap<LayerPrcess, ReleaseEntity<LayerPrcess>> layers;
};

// The pools of the game that entities and loading use, in start-up order (registry, messages,
// jobs when asked, resources, then the test's scene pool), over the test folders, driven by the
// director's frames; torn down in the game's order after the last test.
class EntityEnvironment : public ::testing::Environment {
public:
    explicit EntityEnvironment(bool withJobs) : withJobs(withJobs) {}

    void SetUp() override
    {
        gfx::Director* director = gfx::Director::getInstance();
        director->setServices(gfx::Services::create(TestFolders::get().resourceRoot(), TestFolders::get().writable()));
        RegistryPool::getPointer();
        SubjectInfoPool::getPointer();
        ResourcePool::addSubjectInfoMakers();
        SubjectInfoPool::getPointer()->createRegistry();
        if (withJobs) {
            JobPool::getPointer();
        }
        ResourcePool::getPointer()->setResourceFolders(TestFolders::get().resourceFolders());
        scene = TestScenePool::create();
    }
    void TearDown() override
    {
        // Whatever the tests made and nothing kept goes with one more frame, before the registry
        // ends what is still registered.
        stepFrame();
        scene->dropReference();
        scene = nullptr;
        if (withJobs) {
            JobPool::destroyPointer();
        }
        ResourcePool::destroyPointer();
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
        gfx::Director::destroyInstance();
    }

    static TestScenePool* scenePool() { return scene; }

private:
    bool withJobs;
    inline static TestScenePool* scene = nullptr;
};

// Steps frames until nothing is due in the registry and no message waits in the pools.
inline void settle()
{
    ASSERT_TRUE(stepFramesUntil([] {
        return RegistryPool::getPointer()->isIdleRegistry() && !ResourcePool::getPointer()->isExistSubjectInfo() &&
               !EntityEnvironment::scenePool()->isExistSubjectInfo();
    })) << "the pools never settled";
}

} // namespace qv::test
