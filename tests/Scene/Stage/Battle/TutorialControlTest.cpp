// The tutorial's hint over a board that is being played: the pictures one at a time, a tap for
// each, and no touch reaching the board while it shows.
#include "../Board/BoardTestSupport.h"

#include "Support/FramePictures.h"

#include "Engine/Resources/Image.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Scene/GameScenePool.h"
#include "Scene/Stage/Battle/CP_TutorialControl.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"
#include "Support/ListeningObserve.h"

#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// The observer of the scene pool that keeps the cover's notices.
constexpr int kCoverCodesID = 0x7F0002;

// Starts a real board, lets it settle and records the cover notices, so each test begins with a
// board at rest and an empty list of requests.
class TutorialControlTest : public BoardTest {
protected:
    static constexpr int kFadeFrames = 30;   // 0.5 s

    void SetUp() override
    {
        BoardTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the code below would go on with a half-built game.
        if (HasFatalFailure()) {
            return;
        }
        startBoard();
        setLayout(kQuietLayout);
        roundStart();
        ASSERT_TRUE(runUntilReady()) << "the quiet board never came to rest";
        // Drops what starting the board has requested, so swapCount() counts only moves made by
        // the test.
        forgetRequests();
        // Only the two cover codes are let through, so the list can be compared whole, and other
        // messages do not disturb it.
        GameScenePool::getPointer()->attachObserve(kCoverCodesID, recordMessageCodes(kCoverCodesID, cover, [](int code) {
            return code == CP_TutorialControl::kCodeCoverShow || code == CP_TutorialControl::kCodeCoverHide;
        }));
    }

    // Adds a hint of `pictures` and runs until its first picture is on the panel.
    CP_TutorialControl* showHint(std::vector<std::string> pictures)
    {
        auto* hint = new CP_TutorialControl(std::move(pictures));
        SI_GameCommandProcess::addGameCommand(hint);
        // The wait is bounded by one second of frames. EXPECT is used because ASSERT cannot stand
        // in a function that returns a value.
        EXPECT_TRUE(game->runUntil([&] { return hint->getShownPicture() != nullptr; }, kFramesPerSecond))
            << "the hint never showed";
        return hint;
    }
    // Press and lift at the same point, with no frame stepped in between.
    void tap()
    {
        touchDown(gfx::Point(200, 300));
        touchUp(gfx::Point(200, 300));
    }
    // Gives an empty name when no picture is up, so a comparison fails cleanly instead of
    // following a null pointer.
    std::string shownName(const CP_TutorialControl* hint) const
    {
        const Entity* shown = hint->getShownPicture();
        return shown != nullptr ? shown->getEntityName() : "";
    }
    std::size_t swapCount() const { return requestsOf(SI_SlotMoveActionInfo::kCode).size(); }

    std::shared_ptr<std::vector<int>> cover = std::make_shared<std::vector<int>>();
};

TEST_F(TutorialControlTest, EachTapShowsTheNextPictureOnThePanelAndTheLastTapEndsIt)
{
    CP_TutorialControl* hint = showHint({"howto1.png", "howto2.png", "howto3.png"});
    ASSERT_NE(hint->getTable(), nullptr);
    EXPECT_EQ(hint->getTable()->getEntityName(), CP_TutorialControl::kTablePicture);
    ASSERT_NE(hint->getTable()->getLayer(), nullptr);
    EXPECT_EQ(hint->getTable()->getLayer()->getLayerID(), kLayerExclusiveUI);
    ASSERT_NE(hint->getLabel(), nullptr);
    EXPECT_EQ(hint->getLabel()->getString(), CP_TutorialControl::kContinueText);
    EXPECT_EQ(hint->getLabel()->getParent(), hint->getTable());
    EXPECT_EQ(shownName(hint), "howto1.png");
    EXPECT_EQ(hint->getShownPicture()->getParent(), hint->getTable());

    // A tap while the picture still fades in does nothing.
    tap();
    EXPECT_TRUE(hint->isBusy());
    EXPECT_EQ(shownName(hint), "howto1.png");
    // Three pictures were given and the first is already up, so two are left; the early tap must
    // not have used one.
    EXPECT_EQ(hint->getPicturesLeft(), 2u);

    // Each picture needs its full fade before a tap counts. Two taps lead to the third picture,
    // and only the tap after that ends the hint.
    for (const char* next : {"howto2.png", "howto3.png"}) {
        game->stepFrames(kFadeFrames);
        tap();
        EXPECT_EQ(shownName(hint), next);
    }
    game->stepFrames(kFadeFrames);
    EXPECT_EQ(hint->getShownPicture()->getOpacity(), 255);
    EXPECT_TRUE(inCommandPool(hint));
    tap();
    // The hint is looked for in the pool only after two more frames, which leaves the game time to
    // take it out.
    game->stepFrames(2);
    EXPECT_FALSE(inCommandPool(hint)) << "the tap after the last picture ends the hint";
    game->stepFrames(10);
    // One show and one hide for the whole hint: changing pictures must not send the notices again.
    const std::vector<int> expected = {CP_TutorialControl::kCodeCoverShow, CP_TutorialControl::kCodeCoverHide};
    EXPECT_EQ(*cover, expected) << "the battle screen's cover comes and goes with the hint";
}

TEST_F(TutorialControlTest, AHintOfOnePictureEndsAtTheFirstTapAfterItsFade)
{
    CP_TutorialControl* hint = showHint({"howto4.png"});
    tap();
    EXPECT_TRUE(inCommandPool(hint)) << "the picture was still fading in";
    game->stepFrames(kFadeFrames);
    tap();
    game->stepFrames(2);
    EXPECT_FALSE(inCommandPool(hint));
}

TEST_F(TutorialControlTest, TheBoardTakesNoTouchWhileAHintShows)
{
    CP_TutorialControl* hint = showHint({"howto4.png"});
    // With the fade over, the lift at the end of the drag counts as a tap.
    game->stepFrames(kFadeFrames);
    drag(cellCentre(2, 2), cellCentre(3, 2));
    game->stepFrame();
    EXPECT_EQ(swapCount(), 0u) << "the drag went to the hint";
    EXPECT_FALSE(inCommandPool(hint)) << "and its lift ended it";
    game->stepFrames(2);

    // The same drag as before, now with the hint gone. That it makes a swap shows that the earlier
    // count of 0 came from the hint and not from a move the board would refuse.
    drag(cellCentre(2, 2), cellCentre(3, 2));
    game->stepFrame();
    EXPECT_EQ(swapCount(), 1u) << "with the hint gone the board plays again";
}

// Drawn offscreen: the hint over the board, kept beside the test as tutorial_hint.png.
class TutorialPictureTest : public TutorialControlTest {
protected:
    // Set in the constructor because GoogleTest calls SetUp() only afterwards, so the flag is
    // already there when the game is started.
    TutorialPictureTest() { offscreen = true; }
};

TEST_F(TutorialPictureTest, TheHintCoversTheMiddleOfTheBoardWithItsPanel)
{
    // Taken before the hint is added, as the picture to compare with.
    const std::unique_ptr<gfx::Image> board = game->captureFrame();
    ASSERT_NE(board, nullptr);
    CP_TutorialControl* hint = showHint({"howto1.png", "howto2.png"});
    // Lets the picture fade in fully, so the samples below are not taken from a half-transparent
    // page.
    game->stepFrames(kFadeFrames);
    const std::unique_ptr<gfx::Image> shown = game->captureFrame();
    ASSERT_NE(shown, nullptr);
    keepPicture(*shown, "tutorial_hint.png");

    const gfx::Point middle = hint->getTable()->getPosition();
    const gfx::Size panel = hint->getTable()->getContentSize();
    int changed = 0;
    // Samples four points on the panel's diagonal, measured from its middle. On a panel 100 wide
    // and 200 high, the share -0.3 lies 30 left of the middle and 60 off it in height. All shares
    // stay within half the size, so every point falls on the panel.
    for (const float share : {-0.3f, -0.1f, 0.1f, 0.3f}) {
        const gfx::Point at(middle.x + panel.width * share, middle.y + panel.height * share);
        changed += pixelAt(*board, at) != pixelAt(*shown, at) ? 1 : 0;
    }
    // All four points have to differ, so a panel covering only part of that diagonal would fail.
    EXPECT_EQ(changed, 4) << "the page stands over the board";
}

} // namespace
} // namespace qv::test
