// The board drawn mid-game, headless and offscreen: blocks in their cells, a run flashing away
// with its x2 marks, the lights on their way, and gauges part full. The frames are kept as PNG
// pictures beside the test (board_before_removal.png, board_mid_removal.png) for a person to look
// at; the test checks what a player would see change and what must stay.
#include "BoardActionTestSupport.h"
#include "Support/FramePictures.h"

#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Resources/Image.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace qv::test {
namespace {

class BoardPictureTest : public BoardActionTest {
protected:
    BoardPictureTest() { offscreen = true; }
};

TEST_F(BoardPictureTest, MidGameTheBoardShowsItsBlocksARemovalWithMarksAndPartFullGauges)
{
    // The HUD over the menu's backdrop, on the battle screen's own hall.
    gfx::Director::getInstance()->getRunningScene()->reorderChild(hud.get(), 1000);
    gfx::RefPtr<gfx::Sprite> hall(gfx::Sprite::create("mainbg.png"));
    ASSERT_NE(hall, nullptr);
    hall->setPosition({192, 284});
    hud->addChild(hall.get(), -1);
    setGuageMaxima({10, 10, 10, 10});
    startBoard();
    std::vector<std::string> rows = kQuietLayout;
    rows[static_cast<std::size_t>(kSlotRows - 1 - 2)] = "MMMMGS";   // a four-run of magic in row 2, crossing three in column 1
    setLayout(rows);
    sendPoints(eSlotBlock_Attack, 5, 1);
    sendPoints(eSlotBlock_Guard, 3, 1);
    sendPoints(eSlotBlock_Skill, 8, 1);
    ASSERT_TRUE(game->runUntil([&] { return guage(eSlotBlock_Skill)->isAtRest(); }, 2 * kFramesPerSecond));

    const std::unique_ptr<gfx::Image> before = game->captureFrame();
    ASSERT_NE(before, nullptr);
    keepPicture(*before, "board_before_removal.png");

    roundStart();
    ASSERT_TRUE(game->runUntil([&] { return slot(0, 2)->getState() == eSlot_Open; }, kFramesPerSecond));
    game->stepFrames(16);   // the flashes, the marks and the first lights are under way
    const std::unique_ptr<gfx::Image> during = game->captureFrame();
    ASSERT_NE(during, nullptr);
    keepPicture(*during, "board_mid_removal.png");

    // The run's cells change as their blocks flash away under the marks; a block far from it
    // is drawn as it was.
    for (int column = 0; column < 4; ++column) {
        EXPECT_NE(pixelAt(*before, cellCentre(column, 2)), pixelAt(*during, cellCentre(column, 2))) << "column " << column;
    }
    EXPECT_EQ(pixelAt(*before, cellCentre(5, 5)), pixelAt(*during, cellCentre(5, 5)));
    // Blocks of two kinds look apart.
    EXPECT_NE(pixelAt(*before, cellCentre(0, 0)), pixelAt(*before, cellCentre(1, 0))) << "guard and skill look apart";
    // The attack gauge is half full: its bar shows on the left half and not on the right.
    const float barWidth = guage(eSlotBlock_Attack)->getBar()->getTexture()->getContentSize().width;
    const gfx::Point barStart(6 + 34, 50 + 9 + 7);
    const unsigned filled = pixelAt(*before, gfx::Point(barStart.x + barWidth * 0.25f, barStart.y));
    const unsigned empty = pixelAt(*before, gfx::Point(barStart.x + barWidth * 0.75f, barStart.y));
    EXPECT_NE(filled, empty);
}

} // namespace
} // namespace qv::test
