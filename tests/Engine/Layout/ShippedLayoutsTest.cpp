// Every layout the build packages, and every fixture layout, reads with the screens' own loaders
// at both resolutions and in every language, and leaves no member or selector unbound: a layout
// that names a member its screen does not know, binds a node of the wrong kind, or gives a
// button a selector the screen cannot resolve fails here, before any player sees a dead button.
#include "Engine/Director/Services.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Layout/LayoutReader.h"
#include "EngineTest.h"
#include "Layout/FixtureScreen.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUILoader.h"
#include "Scene/Campaign/Resource/EquipUILoader.h"
#include "Scene/Campaign/Resource/StageSelectUILoader.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUILoader.h"
#include "Scene/Global/Resource/CoinShopUILoader.h"
#include "Scene/Global/Resource/HeartUILoader.h"
#include "Scene/Global/Resource/HelpUILoader.h"
#include "Scene/Global/Resource/ItemShopUILoader.h"
#include "Scene/Global/Resource/MessageBoxAlterLoader.h"
#include "Scene/Global/Resource/MessageBoxConfirmLoader.h"
#include "Scene/Global/Resource/NoticeBoxLoader.h"
#include "Scene/MainMenu/Resource/DailyUILoader.h"
#include "Scene/MainMenu/Resource/MainUILoader.h"
#include "Scene/Stage/Resource/MatchUILoader.h"
#include "Scene/Stage/Resource/QuestUILoader.h"
#include "Scene/Stage/Resource/StageUILoader.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

// The loaders of every screen class a layout may have at its root: the game's screens and the
// fixtures' one. Each screen adds its line here, and its library to this suite in CMakeLists.txt.
void registerScreenLoaders(LayoutLoaderLibrary& library, test::Census* census)
{
    library.registerLoader("FixtureScreen", std::make_unique<test::FixtureScreenLoader>(census));
    library.registerLoader("CharacterSelectUI", std::make_unique<qv::CharacterSelectUILoader>());
    library.registerLoader("CoinShopUI", std::make_unique<qv::CoinShopUILoader>());
    library.registerLoader("DailyUI", std::make_unique<qv::DailyUILoader>());
    library.registerLoader("HeartUI", std::make_unique<qv::HeartUILoader>());
    library.registerLoader("HelpUI", std::make_unique<qv::HelpUILoader>());
    library.registerLoader("ItemShopUI", std::make_unique<qv::ItemShopUILoader>());
    library.registerLoader("MainUI", std::make_unique<qv::MainUILoader>());
    library.registerLoader("MessageBoxAlter", std::make_unique<qv::MessageBoxAlterLoader>());
    library.registerLoader("MessageBoxConfirm", std::make_unique<qv::MessageBoxConfirmLoader>());
    library.registerLoader("NoticeBox", std::make_unique<qv::NoticeBoxLoader>());
    library.registerLoader("StageUI", std::make_unique<qv::StageUILoader>());
    library.registerLoader("MatchUI", std::make_unique<qv::MatchUILoader>());
    library.registerLoader("QuestUI", std::make_unique<qv::QuestUILoader>());
    library.registerLoader("StageSelectUI", std::make_unique<qv::StageSelectUILoader>());
    library.registerLoader("CampaignCharSelectUI", std::make_unique<qv::CampaignCharSelectUILoader>());
    library.registerLoader("EquipUI", std::make_unique<qv::EquipUILoader>());
}

// A folder of resources with layouts in it, laid out as the packaged resources are.
struct LayoutSource {
    std::string root;
    bool layoutsInResolutionFolders; // packaged: <res>/ and <lang>/<res>/; fixtures: the root
};

const LayoutSource kSources[] = {
    {QV_RESOURCES_DIR, true},
    {QV_LAYOUT_FIXTURES, false},
};

struct Resolution {
    const char* folder;
    float scale;
};

struct Setting {
    Resolution resolution;
    const char* language;
};

void PrintTo(const Setting& setting, std::ostream* out)
{
    *out << setting.resolution.folder << " in " << setting.language;
}

// The base names of the layout files in `folder`, sorted; none when it does not exist.
std::vector<std::string> layoutsIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".layout") {
            names.push_back(entry.path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

struct CensusHolder {
    test::Census census;
};

class ShippedLayoutsTest : protected CensusHolder, public test::EngineTest, public ::testing::WithParamInterface<Setting> {
protected:
    // The engine set up as the game sets it up for `source` at the test's resolution and language.
    void useResources(const LayoutSource& source)
    {
        const Setting& setting = GetParam();
        director->setContentScaleFactor(setting.resolution.scale);
        director->setDesignResolutionSize(LayoutReader::kCanvasSize, ResolutionPolicy::NoBorder);
        director->setServices(Services::create(source.root, writable.path()));
        Services* services = director->getServices();
        const std::string resolution = setting.resolution.folder;
        services->fileUtils->setSearchPaths({resolution, std::string(setting.language) + "/" + resolution, "sound"});
        services->fonts->setLanguage(setting.language);
        if (services->fileUtils->isFileExist("fonts/fonttable.txt")) {
            services->fonts->loadFontTable("fonts/fonttable.txt");
        }
    }

    std::vector<std::string> layoutsOf(const LayoutSource& source) const
    {
        if (!source.layoutsInResolutionFolders) {
            return layoutsIn(source.root);
        }
        const std::string resolution = GetParam().resolution.folder;
        std::vector<std::string> names = layoutsIn(std::filesystem::path(source.root) / resolution);
        for (const std::string& name :
             layoutsIn(std::filesystem::path(source.root) / GetParam().language / resolution)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(name);
            }
        }
        return names;
    }

    test::TempFolder writable;
};

TEST_P(ShippedLayoutsTest, EveryLayoutReadsWithNothingLeftUnbound)
{
    int read = 0;
    for (const LayoutSource& source : kSources) {
        useResources(source);
        LayoutLoaderLibrary library;
        registerScreenLoaders(library, &census);
        LayoutReader reader(library);
        for (const std::string& layout : layoutsOf(source)) {
            SCOPED_TRACE(source.root + ": " + layout);
            // By base name through the search paths, as the game asks for its layouts.
            EXPECT_NE(reader.read(layout), nullptr) << reader.getError();
            for (const LayoutBindingIssue& issue : reader.getBindingIssues()) {
                ADD_FAILURE() << issue.message;
            }
            ++read;
        }
        stepFrames(1); // frees the trees before the next source's services replace these
    }
    EXPECT_GE(read, 5) << "the fixture layouts and the three system layouts at least";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ShippedLayoutsTest,
    ::testing::Values(Setting{{"iphonehd", 1}, "eng"}, Setting{{"iphonehd", 1}, "kor"}, Setting{{"iphonehd", 1}, "jpn"},
                      Setting{{"ipad", 2}, "eng"}, Setting{{"ipad", 2}, "kor"}, Setting{{"ipad", 2}, "jpn"}),
    [](const auto& info) { return std::string(info.param.resolution.folder) + "_" + info.param.language; });

} // namespace
} // namespace gfx
