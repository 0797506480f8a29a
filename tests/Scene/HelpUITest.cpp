// The help pop-up in the whole game, headless: opened over the main menu as a screen would open
// it, its eight pages turned forward and back by tapping the arrows, and closed by its button;
// and pictures of it in each language.
#include "Support/FramePictures.h"
#include "Support/GameTest.h"

#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Scene/Global/Resource/HelpUI.h"

#include <string>

namespace qv::test {
namespace {

class HelpUITest : public GameTest {
protected:
    // Opens the pop-up as a screen's help button does and waits until it is shown.
    HelpUI* open()
    {
        EXPECT_TRUE(PopupUI::openPopup(HelpUI::createUI(), 0));
        if (!game->runUntilScreen(HelpUI::kScreenID, kFramesPerSecond)) {
            ADD_FAILURE() << "the help pop-up was not shown";
            return nullptr;
        }
        return dynamic_cast<HelpUI*>(game->findScreen(HelpUI::kScreenID));
    }

    std::string pageText() const
    {
        auto* label = dynamic_cast<gfx::LabelBMFont*>(game->findMember(HelpUI::kScreenID, "pagetext:"));
        return label != nullptr ? label->getString() : "";
    }

    // The pages shown, as their numbers ("3" when only page 3 is visible).
    std::string visiblePages() const
    {
        std::string shown;
        for (int page = 1; page <= HelpUI::kPageCount; ++page) {
            gfx::Node* sprite = game->findMember(HelpUI::kScreenID, "page" + std::to_string(page) + ":");
            if (sprite != nullptr && sprite->isVisible()) {
                shown += std::to_string(page);
            }
        }
        return shown;
    }

    void tap(const char* member)
    {
        ASSERT_TRUE(game->tapMember(HelpUI::kScreenID, member)) << member;
        game->stepFrame();
    }
};

TEST_F(HelpUITest, TurnsItsEightPagesForwardAndBackWithinTheirEndsAndCloses)
{
    reachMainMenu();
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(pageText(), "1/8");
    EXPECT_EQ(visiblePages(), "1");

    tap("prev:");
    EXPECT_EQ(pageText(), "1/8") << "the first page has none before it";
    for (int page = 2; page <= HelpUI::kPageCount; ++page) {
        tap("next:");
        EXPECT_EQ(pageText(), std::to_string(page) + "/8");
        EXPECT_EQ(visiblePages(), std::to_string(page));
    }
    tap("next:");
    EXPECT_EQ(pageText(), "8/8") << "the last page has none after it";
    tap("prev:");
    EXPECT_EQ(pageText(), "7/8");
    EXPECT_EQ(visiblePages(), "7");

    tap("exit:");
    EXPECT_TRUE(game->runUntil([&] { return game->findScreen(HelpUI::kScreenID) == nullptr; }, kFramesPerSecond))
        << "the pop-up takes itself away";
}

TEST_F(HelpUITest, TheNextArrowIsTheArrowPictureTurnedRound)
{
    reachMainMenu();
    ASSERT_NE(open(), nullptr);
    for (const char* member : {"prev:", "next:"}) {
        gfx::Node* button = game->findMember(HelpUI::kScreenID, member);
        ASSERT_NE(button, nullptr);
        for (const gfx::RefPtr<gfx::Node>& child : button->getChildren()) {
            if (auto* sprite = dynamic_cast<gfx::Sprite*>(child.get())) {
                EXPECT_EQ(sprite->isFlipX(), std::string(member) == "next:") << member;
            }
        }
    }
}

TEST_F(HelpUITest, PicturesInEachLanguageDimTheScreenBelow)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        launch(offscreenIn(language));
        reachMainMenu();
        game->stepFrames(kFramesPerSecond);   // the scene's transition and its backdrop
        const std::unique_ptr<gfx::Image> before = game->captureFrame();
        keepPicture(*before, std::string("helpui_under_") + name + ".png");
        ASSERT_NE(open(), nullptr);
        tap("next:");
        const std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(before, nullptr);
        ASSERT_NE(frame, nullptr);
        keepPicture(*frame, std::string("helpui_") + name + ".png");
        // A corner outside the panel: the backdrop shows through the shade, darker.
        const unsigned under = pixelAt(*before, {4, 4});
        const unsigned shaded = pixelAt(*frame, {4, 4});
        auto brightness = [](unsigned rgba) { return ((rgba >> 24) & 0xff) + ((rgba >> 16) & 0xff) + ((rgba >> 8) & 0xff); };
        EXPECT_LT(brightness(shaded), brightness(under));
    }
}

} // namespace
} // namespace qv::test
