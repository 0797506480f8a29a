// A battle recorded while the scripted player plays it, then played back from its replay file on
// a fresh game: the same hit points turn by turn, the same result, the same save byte for byte.
// The menus that lead to the stage are entered the same way at the same frame in both runs; every
// touch of the battle comes from the recording.
#include "Host/Desktop/ReplayFile.h"
#include "Stage/Resource/StageTestSupport.h"

#include "Data/Pool/InternalDataPool.h"

#include <fstream>
#include <iterator>

namespace qv::test {
namespace {

constexpr int kBattleBound = 6 * 60;   // seconds of game time

class ReplayedBattleTest : public StageTest {
protected:
    struct Run {
        std::vector<std::pair<float, float>> hitPoints;   // each change of (mine, theirs)
        bool won = false;
        std::string save;
    };

    void look(Run& run) const
    {
        if (CP_MatchControl* match = matchControl()) {
            const std::pair<float, float> now{match->getMyHp(), match->getOtherHp()};
            if (run.hitPoints.empty() || run.hitPoints.back() != now) {
                run.hitPoints.push_back(now);
            }
        }
        if (MatchUI* screen = battle()) {
            run.won = screen->isWon();
        }
    }
    bool resultShown() const { return menu() != nullptr && menu()->isResult(); }

    // Ends the game (the exit path writes the save) and takes its save away.
    void endAndTakeSave(Run& run)
    {
        game.reset();
        const std::string folder = writable.path() + "/puzzle";
        std::ifstream file(folder + "/" + InternalDataPool::kSaveFileName, std::ios::binary);
        run.save.assign(std::istreambuf_iterator<char>(file), {});
        file.close();
        std::filesystem::remove_all(folder);
    }
};

TEST_F(ReplayedBattleTest, EndsTheSameWithTheSameSave)
{
    Run recorded;
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    const std::int64_t stageFrame = game->getBackend().getFrameNumber();
    ReplayFile replay;
    replay.version = ReplayFile::currentVersion();
    game->getBackend().setInputRecorder([&](const gfx::InputEvent& event) { replay.events.push_back(event); });
    reachBattleScreen();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(playUntil([&] { return resultShown(); }, kBattleBound, false, [&] { look(recorded); }));
    replay.frames = static_cast<int>(game->getBackend().getFrameNumber());
    endAndTakeSave(recorded);
    ASSERT_GT(replay.events.size(), 10u);

    std::string error;
    const std::optional<ReplayFile> read = ReplayFile::fromText(replay.toText(), &error);
    ASSERT_TRUE(read) << error;

    // reachVersusReady enters the stage once the main menu has come and the versus screen is
    // ready: the same frame in a run with the same seed and no input before it.
    Run played;
    reachVersusReady(false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(game->getBackend().getFrameNumber(), stageFrame);
    game->getBackend().playInput(read->events);
    while (game->getBackend().getFrameNumber() < read->frames) {
        game->stepFrame();
        look(played);
    }
    EXPECT_EQ(game->getBackend().getPendingInput(), 0u);
    EXPECT_TRUE(resultShown());
    endAndTakeSave(played);

    EXPECT_GT(recorded.hitPoints.size(), 2u);
    EXPECT_EQ(played.hitPoints, recorded.hitPoints);
    EXPECT_EQ(played.won, recorded.won);
    ASSERT_FALSE(recorded.save.empty());
    EXPECT_EQ(played.save, recorded.save);
}

} // namespace
} // namespace qv::test
