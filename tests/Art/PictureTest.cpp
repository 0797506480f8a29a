// The packaged pictures: every name the code, the data or the layouts ask for is found by the
// game's look-up in every language at both resolutions, and the two resolutions agree.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>

#include "AssetNames.h"
#include "ResourceTree.h"

namespace fs = std::filesystem;
using qv::test::ResourceTree;

namespace {

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceCloser>;

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_NE(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG, 0) << IMG_GetError(); }
    static void TearDownTestSuite() { IMG_Quit(); }

    // Every folder pictures are packaged in: the shared resolution folders and the language ones.
    static std::vector<fs::path> pictureFolders()
    {
        std::vector<fs::path> folders;
        for (const char* res : ResourceTree::kResolutions) {
            folders.emplace_back(res);
            for (const char* lang : ResourceTree::kLanguages) {
                folders.push_back(fs::path(lang) / res);
            }
        }
        return folders;
    }

    // Asserts that `name`, asked for by `who`, resolves for the language at both resolutions.
    void expectResolves(const std::string& name, const std::string& lang, const std::string& who) const
    {
        for (const char* res : ResourceTree::kResolutions) {
            EXPECT_TRUE(tree.resolve(name, lang, res)) << who << " names " << name << ", missing for " << lang << "/" << res;
        }
    }

    // A bitmap font's page is packed for its resolution, so it is not a scaled twin.
    static bool isFontPage(const fs::path& file) { return file.filename().string().rfind("font_", 0) == 0; }

    ResourceTree tree{QV_RESOURCES_DIR};
};

TEST_F(PictureTest, FixedNamesResolveInEveryLanguageAtBothResolutions)
{
    for (const std::string& name : qv::test::fixedPictureNames()) {
        for (const char* lang : ResourceTree::kLanguages) {
            expectResolves(name, lang, "the game's code");
        }
    }
}

TEST_F(PictureTest, NamesInTheDataFilesResolveForTheirLanguage)
{
    for (const char* lang : ResourceTree::kLanguages) {
        for (const fs::path& file : tree.dataFiles(lang)) {
            for (const std::string& name : ResourceTree::pictureNames(tree.root() / file)) {
                expectResolves(name, lang, file.string());
            }
        }
    }
}

TEST_F(PictureTest, NamesInTheLayoutsResolveForEveryLanguageThatReadsThem)
{
    for (const char* res : ResourceTree::kResolutions) {
        // A shared layout is read in every language; a language's own layout only in it.
        for (const fs::path& file : tree.layoutFiles(res)) {
            for (const std::string& name : ResourceTree::pictureNames(tree.root() / file)) {
                for (const char* lang : ResourceTree::kLanguages) {
                    expectResolves(name, lang, file.string());
                }
            }
        }
        for (const char* lang : ResourceTree::kLanguages) {
            for (const fs::path& file : tree.layoutFiles(fs::path(lang) / res)) {
                for (const std::string& name : ResourceTree::pictureNames(tree.root() / file)) {
                    expectResolves(name, lang, file.string());
                }
            }
        }
    }
}

TEST_F(PictureTest, NoSharedPictureHidesATranslatedOne)
{
    // The look-up tries the shared resolution folder first, so a shared copy of a worded
    // picture would be shown in every language.
    for (const char* res : ResourceTree::kResolutions) {
        for (const char* lang : ResourceTree::kLanguages) {
            for (const fs::path& file : tree.filesIn(fs::path(lang) / res)) {
                if (file.filename() == "atlases.txt") {
                    continue;  // each folder's own index of its atlas pages, read from that folder
                }
                EXPECT_FALSE(fs::exists(tree.root() / res / file.filename()))
                    << res << "/" << file.filename().string() << " hides " << file.string();
            }
        }
    }
}

TEST_F(PictureTest, TranslatedPicturesExistInEveryLanguage)
{
    for (const char* res : ResourceTree::kResolutions) {
        for (const char* lang : ResourceTree::kLanguages) {
            for (const fs::path& file : tree.filesIn(fs::path(lang) / res)) {
                if (file.extension() != ".png" || isFontPage(file)) {
                    continue;  // each language's bitmap font page has its own name
                }
                for (const char* other : ResourceTree::kLanguages) {
                    EXPECT_TRUE(fs::exists(tree.root() / other / res / file.filename()))
                        << file.string() << " has no " << other << " version";
                }
            }
        }
    }
}

TEST_F(PictureTest, FileNamesAreLowerCase)
{
    // The game lower-cases every picture name before looking it up.
    for (const fs::path& folder : pictureFolders()) {
        for (const fs::path& file : tree.filesIn(folder)) {
            const std::string name = file.filename().string();
            EXPECT_EQ(name, qv::test::lowerCase(name)) << file.string();
        }
    }
}

TEST_F(PictureTest, EveryPictureDecodesAndIpadIsTwiceIphonehd)
{
    size_t checked = 0;
    std::map<fs::path, std::pair<int, int>> sizes;
    for (const fs::path& folder : pictureFolders()) {
        for (const fs::path& file : tree.filesIn(folder)) {
            if (file.extension() != ".png") {
                continue;
            }
            Surface picture(IMG_Load((tree.root() / file).string().c_str()));
            ASSERT_TRUE(picture) << file.string() << ": " << IMG_GetError();
            EXPECT_GT(picture->w, 0);
            sizes[file] = {picture->w, picture->h};
            ++checked;
        }
    }
    for (const auto& [file, size] : sizes) {
        const std::string relative = file.generic_string();
        const auto at = relative.find("iphonehd/");
        if (at == std::string::npos || isFontPage(file)) {
            continue;
        }
        fs::path twin = relative.substr(0, at) + "ipad/" + relative.substr(at + 9);
        auto other = sizes.find(twin);
        if (other == sizes.end()) {
            ADD_FAILURE() << file.string() << " has no ipad version";
            continue;
        }
        EXPECT_EQ(other->second.first, size.first * 2) << twin.string() << " is not twice as wide as " << file.string();
        EXPECT_EQ(other->second.second, size.second * 2) << twin.string() << " is not twice as high as " << file.string();
    }
    EXPECT_GT(checked, 0u) << "no pictures packaged under " << QV_RESOURCES_DIR;
}

TEST_F(PictureTest, EveryIpadPictureHasAnIphonehdVersion)
{
    for (const char* lang : {"", "eng", "kor", "jpn"}) {
        for (const fs::path& file : tree.filesIn(fs::path(lang) / "ipad")) {
            EXPECT_TRUE(fs::exists(tree.root() / lang / "iphonehd" / file.filename())) << file.string();
        }
    }
}

} // namespace
