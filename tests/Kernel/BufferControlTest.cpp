/*
 * Checks how BufferControl decodes integers, strings and sub-ranges from a byte buffer, and what
 * it does when a request asks for more than is there. A table runs one read per case and compares
 * value, failure flag and position, while the separate tests chain calls on one reader to see its
 * state carry over. That state is the position and a failure flag that stays set until a new
 * buffer is loaded. A failed read returns zero or an empty string, so isFailed is what tells it
 * from real data.
 */
#include "Kernel/BufferControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {
namespace {

using Bytes = std::vector<unsigned char>;

// The expected value is 64 bits wide so that signed and unsigned results both fit: readDword on
// four 0xFF bytes gives 4294967295, while readShort on two of them gives -1.
struct ReadCase {
    const char* name;
    Bytes bytes;
    std::function<std::int64_t(BufferControl&)> read;
    std::int64_t expected;
    bool failed;
    std::size_t position;  // after the read
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ReadCase. Failures then print the case name.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class BufferControlReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BufferControlReadTest, ReadsLittleEndianAndFailsShortReads)
{
    const ReadCase& c = GetParam();
    BufferControl reader(c.bytes);
    EXPECT_EQ(c.read(reader), c.expected);
    EXPECT_EQ(reader.isFailed(), c.failed);
    EXPECT_EQ(reader.getPosition(), c.position);
}

// Bytes 01 02 03 04 give 1 + 2*256 + 3*65536 + 4*16777216 = 0x04030201, and the plain and Reverse
// reads agree on that order. A short read moves to the buffer's end, so a dword on three bytes
// leaves position 3. The case names become test names, so they must be unique and use only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, BufferControlReadTest,
    ::testing::Values(
        ReadCase{"ReverseInt", {0x01, 0x02, 0x03, 0x04}, [](BufferControl& r) { return r.readReverseInt(); },
                 0x04030201, false, 4},
        ReadCase{"Int", {0x01, 0x02, 0x03, 0x04}, [](BufferControl& r) { return r.readInt(); }, 0x04030201,
                 false, 4},
        ReadCase{"NegativeInt", {0xFE, 0xFF, 0xFF, 0xFF}, [](BufferControl& r) { return r.readInt(); }, -2,
                 false, 4},
        ReadCase{"Dword", {0xFF, 0xFF, 0xFF, 0xFF}, [](BufferControl& r) { return r.readDword(); },
                 0xFFFFFFFFll, false, 4},
        ReadCase{"ReverseDword", {0x78, 0x56, 0x34, 0x12}, [](BufferControl& r) { return r.readReverseDword(); },
                 0x12345678, false, 4},
        ReadCase{"Short", {0xFF, 0xFF}, [](BufferControl& r) { return r.readShort(); }, -1, false, 2},
        ReadCase{"Word", {0xFF, 0xFF}, [](BufferControl& r) { return r.readWord(); }, 65535, false, 2},
        ReadCase{"ReverseShort", {0x00, 0x80}, [](BufferControl& r) { return r.readReverseShort(); }, -32768,
                 false, 2},
        ReadCase{"ReverseWord", {0x34, 0x12}, [](BufferControl& r) { return r.readReverseWord(); }, 0x1234, false,
                 2},
        ReadCase{"Byte", {0xF0}, [](BufferControl& r) { return r.readByte(); }, 0xF0, false, 1},
        ReadCase{"DwordOnThreeBytes", {0x01, 0x02, 0x03}, [](BufferControl& r) { return r.readDword(); }, 0,
                 true, 3},
        ReadCase{"ReverseIntOnThreeBytes", {0x01, 0x02, 0x03},
                 [](BufferControl& r) { return r.readReverseInt(); }, 0, true, 3},
        ReadCase{"ShortOnOneByte", {0x01}, [](BufferControl& r) { return r.readShort(); }, 0, true, 1},
        ReadCase{"ByteAtTheEnd", {}, [](BufferControl& r) { return r.readByte(); }, 0, true, 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

TEST(BufferControlTest, FailureIsStickyAndEveryLaterReadIsZero)
{
    BufferControl reader(Bytes{0x01, 0x02, 0x03, 0x04, 0x05});
    // Leaves position 2 of 5, so the four-byte read that follows is one byte short.
    EXPECT_EQ(reader.readShort(), 0x0201);
    EXPECT_EQ(reader.readDword(), 0u) << "only three bytes remain";
    EXPECT_TRUE(reader.isFailed());
    EXPECT_TRUE(reader.isEnd());
    EXPECT_EQ(reader.readByte(), 0) << "a short read consumes the rest";
    EXPECT_TRUE(reader.isFailed());

    reader.initBufferControl(Bytes{0x07});
    EXPECT_FALSE(reader.isFailed()) << "a new buffer starts clean";
    EXPECT_EQ(reader.readByte(), 7);
}

// Length 0 succeeds with an empty string and an oversized length fails with the same text, so each
// case checks the flag too.
TEST(BufferControlTest, StringsAreBoundedByWhatRemains)
{
    struct Case {
        std::size_t length;
        std::string expected;
        bool failed;
    };
    const Case cases[] = {
        {4, "abcd", false},
        {0, "", false},
        {3, "abc", false},
        {10, "", true},   // longer than the buffer
        {5, "", true},    // one byte too many
    };
    for (const Case& c : cases) {
        BufferControl reader(Bytes{'a', 'b', 'c', 'd'});
        EXPECT_EQ(reader.readString(c.length), c.expected) << c.length;
        EXPECT_EQ(reader.isFailed(), c.failed) << c.length;
    }

    BufferControl reader(Bytes{'a', 'b', 'c', 'd'});
    reader.readString(2);
    EXPECT_EQ(reader.readString(3), "") << "only two bytes remain after the first read";
    EXPECT_TRUE(reader.isFailed());
}

TEST(BufferControlTest, BufferCopiesAreBoundedAndDoNotMove)
{
    // The range is half-open and counted from the buffer's start: 2..2 is a valid empty copy, 5..2
    // is reversed, and 3..5 ends past the four bytes.
    struct Case {
        std::size_t from;
        std::size_t to;
        bool valid;
    };
    const Case cases[] = {
        {0, 4, true}, {1, 3, true}, {2, 2, true}, {5, 2, false}, {3, 5, false}, {0, 100, false},
    };
    const Bytes source{1, 2, 3, 4};
    for (const Case& c : cases) {
        BufferControl reader(source);
        // Starting away from zero shows that the range ignores the position and that the copy
        // leaves it alone, on failure as well.
        reader.setSeek(1);
        auto copy = reader.readBuffer(c.from, c.to);
        ASSERT_EQ(copy.has_value(), c.valid) << c.from << ".." << c.to;
        EXPECT_EQ(reader.isFailed(), !c.valid) << c.from << ".." << c.to;
        EXPECT_EQ(reader.getPosition(), 1u);
        if (copy) {
            EXPECT_EQ(*copy, Bytes(source.begin() + static_cast<long>(c.from), source.begin() + static_cast<long>(c.to)));
        }
    }
}

TEST(BufferControlTest, SeekPastTheEndClampsAndFails)
{
    BufferControl reader(Bytes{1, 2, 3});
    reader.setSeek(3);
    EXPECT_TRUE(reader.isEnd());
    EXPECT_FALSE(reader.isFailed()) << "the end itself is a valid position";
    reader.setSeek(9);
    EXPECT_EQ(reader.getPosition(), 3u);
    EXPECT_TRUE(reader.isFailed());
}

} // namespace
} // namespace qv
