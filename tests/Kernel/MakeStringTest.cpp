/*
 * Checks that _fnMakeString returns the complete formatted text for long, multi-byte and empty
 * results, and prints nothing while doing so.
 */
#include "Kernel/MakeString.h"

#include <gtest/gtest.h>

#include <string>

namespace qv {
namespace {

TEST(MakeStringTest, FormatsResultsOfAnyLengthWithoutPrinting)
{
    const std::string longName(1990, 'x');
    ::testing::internal::CaptureStdout();
    const std::string text = _fnMakeString("%s_%d.gid", longName.c_str(), 12345);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");

    // The 1990 name characters plus the ten of "_12345.gid" make 2000.
    EXPECT_EQ(text.size(), 2000u);
    EXPECT_EQ(text, longName + "_12345.gid");
}

TEST(MakeStringTest, KeepsMultiByteTextWhole)
{
    // Korean text is three bytes a character in UTF-8: 200 characters are 600 bytes.
    std::string korean;
    for (int i = 0; i < 200; ++i) {
        korean += "\xED\x95\x9C";
    }
    EXPECT_EQ(_fnMakeString("%s!", korean.c_str()), korean + "!");
}

TEST(MakeStringTest, ShortAndEmptyResults)
{
    // A precision of two pads with zeros, so 3 becomes "03".
    EXPECT_EQ(_fnMakeString("%.2d:%.2d", 3, 7), "03:07");
    EXPECT_EQ(_fnMakeString("%s", ""), "");
}

} // namespace
} // namespace qv
