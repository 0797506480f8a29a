// layoutshot: draws a layout file as the game would show it, headless, into a PNG picture, so
// that a layout can be reviewed by looking at it. Pictures and fonts are found as the game
// finds them (resolution folder, then language and resolution folder); the classes of the
// game's screens, which the tool does not know, are drawn as plain layers.
#include "LayoutShotOptions.h"

#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Layout/LayerLoader.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/LayoutReader.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Resources/Image.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<layoutshot::LayoutShotOptions> options =
        layoutshot::LayoutShotOptions::parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "layoutshot: %s\n%s", error.c_str(), layoutshot::LayoutShotOptions::usage());
        return 2;
    }

    const float scale = float(options->scale);
    gfx::HeadlessBackend::Config config;
    config.frameSize = gfx::LayoutReader::kCanvasSize * scale;
    config.resourceRoot = options->resources.empty() ? QV_RESOURCES_DIR : options->resources;
    config.writablePath = (std::filesystem::temp_directory_path() / "layoutshot").string(); // nothing is saved
    config.language = options->language;
    config.offscreen = true;
    gfx::HeadlessBackend backend(config);

    gfx::Director* director = gfx::Director::getInstance();
    director->setContentScaleFactor(scale);
    director->setDesignResolutionSize(gfx::LayoutReader::kCanvasSize, gfx::ResolutionPolicy::NoBorder);
    const std::string resolution = options->resolutionFolder();
    director->getServices()->fileUtils->setSearchPaths(
        {resolution, std::string(gfx::languageCode(options->language)) + "/" + resolution, "sound"});

    gfx::LayoutLoaderLibrary library;
    library.setFallbackLoader(std::make_unique<gfx::LayerLoader>());
    gfx::LayoutReader reader(library);
    gfx::RefPtr<gfx::Node> root = reader.read(std::filesystem::absolute(options->layout).string());
    if (root == nullptr) {
        std::fprintf(stderr, "layoutshot: %s\n", reader.getError().c_str());
        return 1;
    }
    gfx::Scene* scene = gfx::Scene::create();
    scene->addChild(root.get());
    director->runWithScene(scene);

    // The first frame shows the layout as read; each further one plays its timeline on.
    backend.stepFrames(int(std::lround(options->seconds / director->getAnimationInterval())));
    const std::unique_ptr<gfx::Image> frame = backend.stepFrameAndCapture();
    if (frame == nullptr || !frame->savePng(options->picture, &error)) {
        std::fprintf(stderr, "layoutshot: cannot write %s: %s\n", options->picture.c_str(),
                     frame == nullptr ? "no frame was drawn" : error.c_str());
        return 1;
    }
    std::printf("layoutshot: drew %s into %s (%d x %d pixels)\n", options->layout.c_str(), options->picture.c_str(),
                frame->getWidth(), frame->getHeight());
    return 0;
}
