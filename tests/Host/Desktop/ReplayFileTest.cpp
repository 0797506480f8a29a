// The replay file: what is written reads back exactly, and a file with anything out of place, or
// of another version of the game, is refused with a message naming the fault.
#include "Host/Desktop/ReplayFile.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

using Kind = gfx::InputEvent::Kind;

// One replay that reaches every header field and eight kinds of input. The damage cases search its
// text for literals such as "504 back", "12 began" and "40 cancelled", so changing a frame number
// or the order of events here means changing that table too.
ReplayFile sample()
{
    ReplayFile replay;
    // Reading compares this with the running game's version, so a fixed string here would get the
    // sample refused.
    replay.version = ReplayFile::currentVersion();
    replay.seed = -12345;
    replay.clockSeconds = 1930989600;
    replay.frameSize = gfx::Size(320, 480);
    replay.language = gfx::Language::Korean;
    // Bytes a line-based reader would trip over: newlines, a zero, high bytes.
    replay.startSave = std::string("<?xml?>\n<a b=\"1\"/>\r\n\0\xff\x80", 22);
    replay.frames = 900;
    // The coordinates test the text form of a float: 1e-7 would come back as 0 if written with six
    // fixed decimals. Two events share frame 13, so equal frames must be accepted; only a step
    // back is refused.
    replay.events = {gfx::InputEvent{12, Kind::TouchBegan, 0, gfx::Point(383.123456f, 0.1f)},
                     gfx::InputEvent{13, Kind::TouchMoved, 0, gfx::Point(1e-7f, 1135.99f)},
                     gfx::InputEvent{13, Kind::TouchEnded, 0, gfx::Point(-2.5f, 3)},
                     gfx::InputEvent{40, Kind::TouchCancelled, 7, gfx::Point(1, 2)},
                     gfx::InputEvent::of(Kind::BackKey), gfx::InputEvent::of(Kind::MenuKey),
                     gfx::InputEvent::of(Kind::Background), gfx::InputEvent::of(Kind::Foreground)};
    // The four events made from a kind alone get their frames here: indices 4 to 7 become 504 to
    // 507. That keeps them after the touch at 40 and below the 900 frames of the run.
    for (std::size_t i = 4; i < replay.events.size(); ++i) {
        replay.events[i].frame = 500 + static_cast<std::int64_t>(i);
    }
    return replay;
}

TEST(ReplayFile, ReadsBackWhatItWroteExactly)
{
    const ReplayFile written = sample();
    std::string error;
    const std::optional<ReplayFile> read = ReplayFile::fromText(written.toText(), &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->version, written.version);
    EXPECT_EQ(read->seed, written.seed);
    EXPECT_EQ(read->clockSeconds, written.clockSeconds);
    EXPECT_EQ(read->frameSize, written.frameSize);
    EXPECT_EQ(read->language, written.language);
    EXPECT_EQ(read->startSave, written.startSave);
    EXPECT_EQ(read->frames, written.frames);
    EXPECT_EQ(read->events, written.events);   // the points to the last bit

    // A run with neither a save nor any input must also survive the trip, and the missing save
    // must come back as absent, not as an empty string.
    ReplayFile firstStart = written;
    firstStart.startSave.reset();
    firstStart.events.clear();
    const std::optional<ReplayFile> empty = ReplayFile::fromText(firstStart.toText(), &error);
    ASSERT_TRUE(empty) << error;
    EXPECT_FALSE(empty->startSave);
    EXPECT_TRUE(empty->events.empty());
}

TEST(ReplayFile, RefusesAReplayOfAnotherVersionNamingBoth)
{
    // Writing takes the version as it stands; the refusal comes on reading, and its message must
    // name both the file's version and the game's.
    ReplayFile other = sample();
    other.version = "0.0.1-other";
    std::string error;
    EXPECT_FALSE(ReplayFile::fromText(other.toText(), &error));
    EXPECT_NE(error.find("version 0.0.1-other"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string("version ") + ReplayFile::currentVersion()), std::string::npos) << error;
}

// One way to spoil the sample. `from` need only be the start of a line, since everything from
// there to the line's end is replaced.
struct Damage {
    const char* name;
    const char* from;   // a line of the sample's text
    const char* to;     // what it becomes ("" removes the line)
    const char* fault;  // part of the message
};

class DamagedReplay : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReplay, IsRefusedWithTheLineAndTheFault)
{
    std::string text = sample().toText();
    const std::size_t at = text.find(GetParam().from);
    // If the sample no longer holds `from`, stop here: replacing at npos would throw.
    ASSERT_NE(at, std::string::npos);
    const std::size_t end = text.find('\n', at);
    // With an empty `to` the newline goes as well, so "seed " removes the whole line instead of
    // leaving a blank one.
    text.replace(at, end - at + (std::string(GetParam().to).empty() ? 1 : 0), GetParam().to);
    std::string error;
    EXPECT_FALSE(ReplayFile::fromText(text, &error)) << text;
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
    // Searching backwards from position 0 can only match at the very start, so the message has to
    // begin with "line ".
    EXPECT_EQ(error.rfind("line ", 0), 0u) << error;
}

// "BeyondTheRun" pins the limit: the run has 900 frames, so an event at frame 900 is already too
// late. "FramesBackwards" puts frame 2 after an event at 13. "OddSave" has three digits, while
// "SaveNotHex" has an even count but wrong letters. The lambda turns each `name` into a test name,
// so names must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedReplay,
    ::testing::Values(Damage{"NotAReplay", "puzzlebattle replay", "some other file", "not a replay"},
                      Damage{"NoSeed", "seed ", "", "\"seed\""},
                      Damage{"SeedNotANumber", "seed ", "seed 12a", "seed is not a number"},
                      Damage{"NegativeClock", "clock ", "clock -5", "clock"},
                      Damage{"NoHeight", "frame ", "frame 320", "\"frame\""},
                      Damage{"ZeroWidth", "frame ", "frame 0 480", "width and a height"},
                      Damage{"UnknownLanguage", "language ", "language fra", "eng, kor or jpn"},
                      Damage{"NoFrames", "frames ", "frames 0", "above 0"},
                      Damage{"OddSave", "save ", "save abc", "hexadecimal"},
                      Damage{"SaveNotHex", "save ", "save zz", "hexadecimal"},
                      Damage{"UnknownInput", "504 back", "504 jump", "an input"},
                      Damage{"TouchWithoutPoint", "12 began", "12 began 0 383", "finger number and a point"},
                      Damage{"TouchPointNotANumber", "12 began", "12 began 0 nan 4", "finger number and a point"},
                      Damage{"KeyWithMore", "504 back", "504 back 1", "nothing more"},
                      Damage{"FramesBackwards", "40 cancelled", "2 cancelled 7 1 2", "backwards"},
                      Damage{"BeyondTheRun", "507 foreground", "900 foreground", "beyond"},
                      Damage{"TruncatedHeader", "frames ", "", "\"frames\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayFile, ReadingAMissingFileSaysSo)
{
    std::string error;
    EXPECT_FALSE(ReplayFile::read("/nonexistent/folder/run.replay", &error));
    EXPECT_NE(error.find("cannot open the replay /nonexistent/folder/run.replay"), std::string::npos) << error;
}

} // namespace
} // namespace qv
