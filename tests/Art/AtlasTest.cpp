// The atlas pages as packed: every picture a folder's index lists lies on a page of that folder
// with exactly the pixels of its own file, the margin around it repeats its edge (so filtering at
// the edge never reaches a neighbour), and every picture of a list is on a page wherever it is
// packaged, each picture on one list only (a folder's index holds one place for a name).

#include <gtest/gtest.h>

#include "Engine/Resources/Image.h"
#include "ResourceTree.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;
using qv::test::ResourceTree;

namespace {

// One line of a folder's atlases.txt after the picture's name: the page file, relative to that
// folder, then the picture's rectangle on it in pixels. The rectangle leaves out the one-pixel
// margin around it.
struct Placement {
    std::string page;
    int x, y, width, height;
};

// Splits each line at whitespace into six fields, so "a.png p.png 1 1 10 20" puts a 10 by 20
// picture at (1, 1) of p.png. A line that does not parse, a blank one included, fails the test but
// reading goes on; a repeated name keeps its last placement.
std::map<std::string, Placement> readIndex(const fs::path& file)
{
    std::map<std::string, Placement> index;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string name;
        Placement at{};
        EXPECT_TRUE(static_cast<bool>(fields >> name >> at.page >> at.x >> at.y >> at.width >> at.height))
            << file.string() << ": " << line;
        index[name] = at;
    }
    return index;
}

// Paths relative to the resource root: each resolution folder, then the same resolution under each
// language. They are not checked for existence, so callers do that.
std::vector<fs::path> pictureFolders()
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

TEST(AtlasTest, EveryListedPictureIsOnItsPagePixelForPixelWithItsEdgeRepeated)
{
    const fs::path root = QV_RESOURCES_DIR;
    int checked = 0;
    for (const fs::path& folder : pictureFolders()) {
        const fs::path indexFile = root / folder / "atlases.txt";
        if (!fs::exists(indexFile)) {
            continue;
        }
        // Pages are decoded once and kept for this folder only, since page names are relative to
        // it and may recur in another.
        std::map<std::string, std::unique_ptr<gfx::Image>> pages;
        for (const auto& [name, at] : readIndex(indexFile)) {
            // A reference into the map, so the page decoded below stays there for the next
            // picture.
            std::unique_ptr<gfx::Image>& page = pages[at.page];
            if (page == nullptr) {
                page = gfx::Image::decodeFile((root / folder / at.page).string());
            }
            const std::unique_ptr<gfx::Image> own = gfx::Image::decodeFile((root / folder / name).string());
            ASSERT_NE(page, nullptr) << (folder / at.page).string();
            ASSERT_NE(own, nullptr) << (folder / name).string();
            ASSERT_EQ(own->getWidth(), at.width) << (folder / name).string();
            ASSERT_EQ(own->getHeight(), at.height) << (folder / name).string();
            // These four bounds leave room for the margin, so the loops below never ask for a
            // pixel off the page. On a page 64 wide, x = 1 and width = 62 just fit: the margins
            // are columns 0 and 63.
            ASSERT_GE(at.x, 1);
            ASSERT_GE(at.y, 1);
            ASSERT_LE(at.x + at.width, page->getWidth() - 1);
            ASSERT_LE(at.y + at.height, page->getHeight() - 1);
            // Mismatches are counted so that a bad picture gives one failure, not one for each
            // pixel.
            int wrong = 0;
            for (int y = -1; y <= at.height; ++y) {
                for (int x = -1; x <= at.width; ++x) {
                    // Inside, the picture itself; on the margin, its nearest edge pixel.
                    const int ownX = std::clamp(x, 0, at.width - 1);
                    const int ownY = std::clamp(y, 0, at.height - 1);
                    wrong += page->getPixel(at.x + x, at.y + y) != own->getPixel(ownX, ownY) ? 1 : 0;
                }
            }
            EXPECT_EQ(wrong, 0) << (folder / name).string() << " differs on " << (folder / at.page).string();
            ++checked;
        }
    }
    // Folders without an index are skipped, so without this the test would pass with nothing
    // compared.
    EXPECT_GT(checked, 0) << "no atlas was packed";
}

TEST(AtlasTest, EveryListedPictureIsOnAPageWhereverItIsPackagedAndOnOneListOnly)
{
    const fs::path root = QV_RESOURCES_DIR;
    std::map<std::string, std::string> listOf;   // picture name -> the list naming it
    for (const fs::directory_entry& entry : fs::directory_iterator(QV_ATLAS_LISTS)) {
        const std::string list = entry.path().filename().string();
        // CMakeLists.txt has the same extension as the lists and would otherwise be read as
        // picture names.
        if (entry.path().extension() != ".txt" || list == "CMakeLists.txt") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            line = line.substr(0, line.find('#'));
            // On a blank line the search gives npos, and adding 1 wraps to 0, so the whole line is
            // erased. "vs.png  # note" becomes "vs.png"; leading blanks would stay in the name.
            line.erase(line.find_last_not_of(" \t\r") + 1);
            if (!line.empty()) {
                // emplace keeps the first list, so the message can name both; a name repeated
                // within one list fails too.
                const auto [at, added] = listOf.emplace(line, list);
                EXPECT_TRUE(added) << line << " is on " << at->second << " and on " << list;
            }
        }
    }
    ASSERT_GT(listOf.count("puzzlebox.png"), 0u) << "the battle list was not read";
    ASSERT_GT(listOf.count("vs.png"), 0u) << "the versus list was not read";
    for (const fs::path& folder : pictureFolders()) {
        // A missing index counts as an empty one here, so listed pictures packaged in such a
        // folder are reported.
        const std::map<std::string, Placement> index =
            fs::exists(root / folder / "atlases.txt") ? readIndex(root / folder / "atlases.txt")
                                                      : std::map<std::string, Placement>{};
        for (const auto& [name, list] : listOf) {
            if (fs::exists(root / folder / name)) {
                EXPECT_EQ(index.count(name), 1u) << (folder / name).string() << " of " << list << " is not on a page";
            }
        }
    }
}

} // namespace
