// Reads arbitrary bytes as a layout, with the fixture pictures and bitmap font there to be found
// and every class nobody registered read as a plain layer: no input may crash, leak or read out
// of bounds, and every read gives either a tree or an error. No font table is installed, so a
// TrueType label fails before it draws (a huge text would only measure the fuzzer's patience).
#include "Engine/Base/Log.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Layout/LayerLoader.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/LayoutReader.h"

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    gfx::Director* director = gfx::Director::getInstance();
    if (director->getServices() == nullptr) {
        // Every refused input would log its error; only critical lines are shown.
        gfx::setLogOutput(gfx::LogOutput{[](void*, gfx::LogPriority priority, const char* message) {
            if (priority == gfx::LogPriority::Critical) {
                std::fprintf(stderr, "%s\n", message);
            }
        }});
        director->setServices(gfx::Services::create(
            QV_LAYOUT_FIXTURES, (std::filesystem::temp_directory_path() / "fuzz_layout_reader").string()));
        director->getServices()->fileUtils->setSearchPaths({"iphonehd"});
    }

    gfx::LayoutLoaderLibrary library;
    library.setFallbackLoader(std::make_unique<gfx::LayerLoader>());
    gfx::LayoutReader reader(library);
    gfx::RefPtr<gfx::Node> root =
        reader.readText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.layout");
    if (root == nullptr && reader.getError().empty()) {
        std::abort(); // a failure must say why
    }
    if (root != nullptr) {
        root->cleanup(); // the timeline's actions would keep the tree alive
    }
    root.reset();
    director->mainLoop(0); // the frame's autorelease pool frees what the read made
    return 0;
}
