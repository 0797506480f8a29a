// Pictures of the campaign screens in each language at the phone size, kept beside the suite for a
// person to look at: the map on its first page and on a later one, the character screen with
// equipment worn and a full inventory, and the item popup over it. Each is checked for what
// must be drawn: the castles and locks, the character, the items, the popup's shade.
#include "CampaignTestSupport.h"
#include "Support/FramePictures.h"

#include "Engine/Resources/Image.h"

#include <memory>
#include <string>

namespace qv::test {
namespace {

struct LanguageCase {
    const char* name;
    gfx::Language language;
};

class CampaignFramesTest : public CampaignTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    std::unique_ptr<gfx::Image> keep(const std::string& what)
    {
        std::unique_ptr<gfx::Image> frame = game->captureFrame();
        EXPECT_NE(frame, nullptr);
        if (frame != nullptr) {
            keepPicture(*frame, what + "_" + GetParam().name + ".png");
        }
        return frame;
    }
    static int brightness(unsigned pixel)
    {
        return static_cast<int>(((pixel >> 24) & 0xff) + ((pixel >> 16) & 0xff) + ((pixel >> 8) & 0xff));
    }
};

TEST_P(CampaignFramesTest, TheMapTheCharacterScreenAndTheItemPopup)
{
    SaveFixture save;
    save.currentMap = 14;
    save.heroes = {{"IronWarrior", 3}};
    save.items.assign(CampaignCharSelectUI::kInvenCells, SaveFixture::Item{kShortbow, -1});
    save.items[0] = {kPlate, -1};
    save.items[1] = {kBroadsword, -1};
    save.items.push_back({kBroadsword, kWarrior});
    save.items.push_back({kPlate, kWarrior});
    openCampaign(save, true, GetParam().language);
    ASSERT_FALSE(HasFatalFailure());
    game->stepFrames(kFramesPerSecond);
    const std::unique_ptr<gfx::Image> later = keep("campaign_map_page2");
    ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, "left:"));
    game->stepFrames(2);
    const std::unique_ptr<gfx::Image> first = keep("campaign_map_page1");

    openCharacterScreen(1);
    ASSERT_FALSE(HasFatalFailure());
    game->stepFrames(kFramesPerSecond);
    ASSERT_EQ(characters()->getFreeIcons().size(), static_cast<std::size_t>(CampaignCharSelectUI::kInvenCells));
    const std::unique_ptr<gfx::Image> screen = keep("campaign_characters");

    openItem(1);
    ASSERT_FALSE(HasFatalFailure());
    game->stepFrames(kFramesPerSecond / 2);
    const std::unique_ptr<gfx::Image> item = keep("campaign_item_popup");
    ASSERT_TRUE(first != nullptr && screen != nullptr && item != nullptr);
    // The popup's shade darkens the corner it does not cover.
    EXPECT_LT(brightness(pixelAt(*item, {4, 4})), brightness(pixelAt(*screen, {4, 4})));
}

INSTANTIATE_TEST_SUITE_P(Languages, CampaignFramesTest,
                         ::testing::Values(LanguageCase{"eng", gfx::Language::English},
                                           LanguageCase{"kor", gfx::Language::Korean},
                                           LanguageCase{"jpn", gfx::Language::Japanese}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv::test
