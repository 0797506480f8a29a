#pragma once

#include "../../Engine/TempFolder.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Layout/LayerLoader.h"
#include "Engine/Resources/Image.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/BuilderUIEntity.h"
#include "Resource/Entity/GfxBuilderUI.h"
#include "Resource/Entity/LayerPrcess.h"
#include "Resource/Entity/ResourcePool.h"
#include "Resource/Entity/SI_EntityDelete.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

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

    void SetUp() override;
    void TearDown() override;

    static TestScenePool* scenePool() { return scene; }

private:
    bool withJobs;
    inline static TestScenePool* scene = nullptr;
};

inline void stepFrame()
{
    gfx::Director::getInstance()->mainLoop(1.0f / 60.0f);
}

inline void stepFrames(int frames)
{
    for (int i = 0; i < frames; ++i) {
        stepFrame();
    }
}

// Steps frames until `done` holds or the bound runs out; whether `done` held.
inline bool stepFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        stepFrame();
        std::this_thread::yield();
    }
    return true;
}

// Steps frames until nothing is due in the registry and no message waits in the pools.
inline void settle()
{
    ASSERT_TRUE(stepFramesUntil([] {
        return RegistryPool::getPointer()->isIdleRegistry() && !ResourcePool::getPointer()->isExistSubjectInfo() &&
               !EntityEnvironment::scenePool()->isExistSubjectInfo();
    })) << "the pools never settled";
}

// A screen root for the layer tests: it records the touches the game's touch road hands it and
// takes them when told to.
class TestScreen : public GfxBuilderUI {
public:
    static TestScreen* create()
    {
        auto* screen = new TestScreen();
        screen->autorelease();
        return screen;
    }
    bool beginTouch(GfxSingleTouchInfo*) override
    {
        ++touches;
        return takesTouches;
    }

    int touches = 0;
    bool takesTouches = true;
};

class TestScreenLoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return TestScreen::create(); }
};

// A layout screen entity with a TestScreen root (autoreleased), at z-order `zOrder`.
inline BuilderUIEntity* makeTestScreenEntity(int screenID, int zOrder = 0)
{
    static const std::string layout =
        TestFolders::get().writeFile("res/testscreen.layout", "<layout version=\"1\"><TestScreen/></layout>");
    BuilderUIEntity* entity = BuilderUIEntity::create(screenID);
    EXPECT_TRUE(entity->createUILayout("TestScreen", layout, std::make_unique<TestScreenLoader>()));
    entity->setZOrder(zOrder);
    return entity;
}

inline TestScreen* rootOf(BuilderUIEntity* entity)
{
    return static_cast<TestScreen*>(entity->getRoot());
}

} // namespace qv::test
