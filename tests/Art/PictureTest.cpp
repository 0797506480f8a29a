// The packaged pictures: every name the code, the data or the layouts ask for is found by the
// game's look-up in every language at both resolutions, the two resolutions agree, and nothing
// drawn is cut off by a picture's edge unless the picture is meant to reach it.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <map>
#include <memory>
#include <regex>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "ResourceTree.h"

namespace fs = std::filesystem;
using qv::test::ResourceTree;

namespace {

struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceCloser>;

// The sides of a picture, as bits.
enum Side : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kAllSides = 15 };

std::string sideNames(unsigned sides)
{
    std::string names;
    for (const auto& [side, name] : {std::pair{kTop, "top"}, {kBottom, "bottom"}, {kLeft, "left"}, {kRight, "right"}}) {
        if ((sides & side) != 0) {
            names += names.empty() ? name : std::string(", ") + name;
        }
    }
    return names;
}

// Pictures meant to reach some of their edges: everything else keeps clear of all four, so no
// glow, shadow, outline or limb is cut off in a straight line.
struct EdgeRule {
    std::regex name;
    unsigned sides;
    std::string_view why;
};

const std::vector<EdgeRule>& edgeRules()
{
    static const std::vector<EdgeRule> rules = {
        {std::regex(R"((battlebg[0-9]+|mainbg|map_bg|title_bg)\.png)"), kAllSides, "fills the screen or the stage"},
        {std::regex(R"(fx-damage\.png)"), kAllSides, "a flash over the whole stage"},
        {std::regex(R"(puzzlebox\.png)"), kAllSides, "the board's cells, edge to edge"},
        {std::regex(R"(battlebar\.png)"), kLeft | kRight, "spans the screen's width"},
        {std::regex(R"((gauge_(attack|magic|guard|skill)|hp_bar_(player|enemy)|puzzlegage_(white|bright[0-9]+))\.png)"),
         kAllSides, "a bar the game shows cut to its fill, filling its trough"},
        {std::regex(R"(lock_piece[0-9]+\.png)"), kAllSides, "a shard cut from the big lock, meeting the other shards"},
        {std::regex(R"([a-z]+_(idle|attack|magic|defence|hit|win|lose)_[0-9]+\.png)"), kBottom,
         "a fighter's body frame: the feet stand on the bottom edge"},
    };
    return rules;
}

// The edges a picture may reach by the rules above.
unsigned allowedSides(const std::string& name)
{
    unsigned sides = 0;
    for (const EdgeRule& rule : edgeRules()) {
        if (std::regex_match(name, rule.name)) {
            sides |= rule.sides;
        }
    }
    return sides;
}

// Above this alpha (3 %) a pixel on the border is seen, on any background, as a cut.
constexpr int kVisibleAlpha = 8;

// The sides along which a picture has a visible pixel on its border row or column.
unsigned touchedSides(SDL_Surface* picture)
{
    Surface rgba(SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return kAllSides;
    }
    const auto alpha = [&](int x, int y) {
        return static_cast<const Uint8*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
    };
    unsigned sides = 0;
    const auto mark = [&](int x, int y, Side side) {
        if (alpha(x, y) > kVisibleAlpha) {
            sides |= side;
        }
    };
    for (int x = 0; x < rgba->w; ++x) {
        mark(x, 0, kTop);
        mark(x, rgba->h - 1, kBottom);
    }
    for (int y = 0; y < rgba->h; ++y) {
        mark(0, y, kLeft);
        mark(rgba->w - 1, y, kRight);
    }
    return sides;
}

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

TEST_F(PictureTest, NothingDrawnTouchesAPicturesEdgeUnlessItIsMeantTo)
{
    std::vector<bool> ruleUsed(edgeRules().size(), false);
    for (const fs::path& folder : pictureFolders()) {
        for (const fs::path& file : tree.filesIn(folder)) {
            if (file.extension() != ".png" || isFontPage(file)) {
                continue;  // a font page packs its glyphs to the edge
            }
            const std::string name = file.filename().string();
            for (size_t i = 0; i < edgeRules().size(); ++i) {
                ruleUsed[i] = ruleUsed[i] || std::regex_match(name, edgeRules()[i].name);
            }
            Surface picture(IMG_Load((tree.root() / file).string().c_str()));
            ASSERT_TRUE(picture) << file.string() << ": " << IMG_GetError();
            const unsigned cut = touchedSides(picture.get()) & ~allowedSides(name);
            EXPECT_EQ(cut, 0u) << file.string() << " is drawn up to its " << sideNames(cut) << " edge";
        }
    }
    // A rule that matches nothing has outlived its pictures and would excuse the next one by accident.
    for (size_t i = 0; i < edgeRules().size(); ++i) {
        EXPECT_TRUE(ruleUsed[i]) << "no packaged picture is " << edgeRules()[i].why;
    }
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
