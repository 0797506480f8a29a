#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Support/EntityEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace qv::test {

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
