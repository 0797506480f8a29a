#pragma once

#include "Engine/Director/Services.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Nodes/Scene.h"
#include "EngineTest.h"
#include "Layout/FixtureScreen.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gfx::test {

// Declared before the engine, so that it outlives every node the director frees at the end.
struct CensusHolder {
    Census census;
};

// Reads the fixture layouts of tests/data/layouts as the game reads its own: at 1 pixel per
// point, pictures from the "iphonehd" folder, fonts from the fixtures' font table, with the
// fixture screen and the probe node registered.
class LayoutTest : protected CensusHolder, public EngineTest {
protected:
    LayoutTest()
    {
        director->setFrameSize(LayoutReader::kCanvasSize);
        director->setDesignResolutionSize(LayoutReader::kCanvasSize, ResolutionPolicy::NoBorder);
        director->setServices(Services::create(QV_LAYOUT_FIXTURES, writable.path()));
        services()->fileUtils->setSearchPaths({"iphonehd"});
        services()->fonts->loadFontTable("fonts/fonttable.txt");
        library.registerLoader("FixtureScreen", std::make_unique<FixtureScreenLoader>(&census));
        library.registerLoader("Probe", std::make_unique<ProbeLoader>(&census));
    }

    Services* services() const { return director->getServices(); }

    // Reads `file` and expects a fixture screen with nothing left unbound.
    RefPtr<FixtureScreen> readScreen(const std::string& file)
    {
        RefPtr<Node> root = reader.read(file);
        EXPECT_NE(root, nullptr) << reader.getError();
        for (const LayoutBindingIssue& issue : reader.getBindingIssues()) {
            ADD_FAILURE() << issue.message;
        }
        auto* screen = dynamic_cast<FixtureScreen*>(root.get());
        EXPECT_NE(screen, nullptr);
        return RefPtr<FixtureScreen>(screen);
    }

    // Runs `root` in a scene, so that its menus and buttons take touches and its actions run.
    void show(Node* root)
    {
        Scene* scene = Scene::create();
        scene->addChild(root);
        director->runWithScene(scene);
        stepFrames(1);
    }

    // A finger put down and lifted on the middle of `node`, through the director's touch input.
    void tap(Node* node)
    {
        const Point frame = director->convertDesignToFrame(node->getWorldBoundingBox().getCenter());
        director->handleTouchesBegan({{1, frame}});
        director->handleTouchesEnded({{1, frame}});
    }

    TempFolder writable;
    LayoutLoaderLibrary library;
    LayoutReader reader{library};
};

} // namespace gfx::test
