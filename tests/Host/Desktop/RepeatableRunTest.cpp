// A repeatable run keeps the input it is to record, and only that: a run that is not recorded
// (a long autoplayed one) keeps no touch, so it does not grow with every touch, and asking it for
// a replay is refused with the reason rather than written empty.
#include "Host/Desktop/RepeatableRun.h"
#include "GameTestSupport.h"

#include <filesystem>

namespace qv::test {
namespace {

class RepeatableRunTest : public GameTest {
protected:
    // Prepares `run` on the launched game, taps the screen three times and ends the run into a
    // replay file: whether it was written, with the refusal in `error`.
    bool tapAndFinish(RepeatableRun& run, const std::string& replayPath, std::string* error)
    {
        EXPECT_TRUE(run.prepare(game->getBackend(), writable.path() + "/", error)) << *error;
        for (int i = 0; i < 3; ++i) {
            game->getBackend().tap(gfx::Point(100, 100));
        }
        game->getBackend().stepFrames(2);
        return run.finish(game->getBackend(), replayPath, error);
    }
};

TEST_F(RepeatableRunTest, KeepsTheInputOnlyOfARunToBeRecorded)
{
    const std::string kept = writable.path() + "/kept.replay";
    const std::string none = writable.path() + "/none.replay";
    std::string error;
    {
        RepeatableRun recorded(5, kStartSeconds);
        ASSERT_TRUE(tapAndFinish(recorded, kept, &error)) << error;
    }
    const std::optional<ReplayFile> replay = ReplayFile::read(kept, &error);
    ASSERT_TRUE(replay.has_value()) << error;
    EXPECT_EQ(replay->events.size(), 6u) << "three taps, each down and up";

    RepeatableRun unrecorded(5, kStartSeconds, false);
    EXPECT_FALSE(tapAndFinish(unrecorded, none, &error));
    EXPECT_EQ(error, "the run kept no input; there is nothing to replay");
    EXPECT_FALSE(std::filesystem::exists(none));
}

} // namespace
} // namespace qv::test
