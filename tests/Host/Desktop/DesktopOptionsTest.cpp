// The desktop program's command line: the options of recorded, played-back and autoplayed runs,
// and the combinations that cannot work refused with what is wrong.
#include "Host/Desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

std::optional<DesktopOptions> parse(std::vector<const char*> args, std::string* error)
{
    // Puts a program name in front, as in a real argv, so the cases can list just the options. The
    // vector is taken by value, which leaves the caller's list unchanged.
    args.insert(args.begin(), "puzzlebattle");
    return DesktopOptions::parse(static_cast<int>(args.size()), args.data(), error);
}

TEST(DesktopOptions, ReadsTheOptionsOfRepeatableAndAutoplayedRuns)
{
    std::string error;
    // The seed's value begins with a dash, so the parser must take "-7" as the value of --seed and
    // not as another option. The --headless option is left out on purpose of the list, as the
    // check below expects autoplay to imply it.
    const auto autoplay = parse({"--autoplay", "--seed", "-7", "--battles", "200", "--mode", "survival", "--revive",
                                 "--buy-hearts", "--grow", "--report", "r.json", "--save-dir", "/tmp/x", "--record", "run.replay"},
                                &error);
    ASSERT_TRUE(autoplay) << error;
    EXPECT_TRUE(autoplay->autoplay);
    EXPECT_TRUE(autoplay->headless) << "autoplay runs headless";
    EXPECT_EQ(autoplay->seed, -7);
    EXPECT_EQ(autoplay->battles, 200);
    EXPECT_TRUE(autoplay->survival);
    EXPECT_TRUE(autoplay->buyRevival);
    EXPECT_TRUE(autoplay->buyHearts);
    EXPECT_TRUE(autoplay->grow);
    EXPECT_EQ(autoplay->report, "r.json");
    EXPECT_EQ(autoplay->saveFolder, "/tmp/x");
    EXPECT_EQ(autoplay->record, "run.replay");

    // Limiting the number of frames is allowed with a replay, unlike --frame with a size, which
    // the table below expects to be refused.
    const auto replay = parse({"--replay", "run.replay", "--frames", "100"}, &error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->replay, "run.replay");
    EXPECT_FALSE(replay->headless) << "a replay may play in a window";
}

// One command line that must be refused: the name becomes part of the test's name, and the fault
// is a fragment of the expected message, so the rest of the wording may change freely.
struct Refused {
    const char* name;
    std::vector<const char*> args;
    const char* fault;
};

class RefusedOptions : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptions, SayWhatIsWrong)
{
    // Starts empty, so the fragment found below must have been written by the refused parse.
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, &error));
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

// Covers options that conflict, options that need another one, and bad values. "12x" must fail
// although it begins with digits, and an empty name and a missing one share a message. The lambda
// at the end names the tests after their cases; GoogleTest requires those names to be unique and
// made of letters and digits, so a new case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(
    Combinations, RefusedOptions,
    ::testing::Values(Refused{"RecordAndReplay", {"--record", "a", "--replay", "b"}, "cannot go together"},
                      Refused{"ReplayWithASeed", {"--replay", "b", "--seed", "3"}, "recording's seed"},
                      Refused{"ReplayWithAFrame", {"--replay", "b", "--frame", "320x480"}, "recording's seed"},
                      Refused{"ReplayWithALanguage", {"--replay", "b", "--lang", "kor"}, "recording's seed"},
                      Refused{"AutoplayAndReplay", {"--autoplay", "--replay", "b"}, "cannot go together"},
                      Refused{"ReportWithoutAutoplay", {"--report", "r.json"}, "needs --autoplay"},
                      Refused{"NoBattles", {"--autoplay", "--battles", "0"}, "above 0"},
                      Refused{"UnknownMode", {"--autoplay", "--mode", "arcade"}, "survival or campaign"},
                      Refused{"SeedNotANumber", {"--seed", "12x"}, "whole number"},
                      Refused{"EmptyRecordName", {"--record", ""}, "file or folder name"},
                      Refused{"SaveDirWithoutName", {"--save-dir"}, "file or folder name"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qv
