/*
 * Reads a picture's format and declared size from its encoded bytes, and checks that damaged bytes
 * give an empty optional. Helpers build the bytes for chosen dimensions, and headerOf passes them
 * to PictureHeader::read. The limits are tested on headers built directly, apart from any parsing.
 */
#include "Engine/Resources/PictureHeader.h"

#include "Support/PictureBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace gfx {
namespace {

using test::jpegHeader;
using test::pngHeader;
using test::tiffHeader;

// The size is passed along because the bytes contain zeros, so a terminator could not mark their
// end.
std::optional<PictureHeader> headerOf(const std::string& bytes)
{
    return PictureHeader::read(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

TEST(PictureHeaderTest, ReadsTheDeclaredDimensionsOfEachFormat)
{
    struct Case {
        const char* what;
        std::string bytes;
        PictureHeader::Format format;
        int width;
        int height;
    };
    // A PNG side is an unsigned 32-bit number, so 0xFFFFFFFF is clamped to 0x7fffffff instead of
    // turning negative; withinLimits then refuses it. The TIFF height of 100000 does not fit in 16
    // bits, so it needs the wider field.
    const Case cases[] = {
        {"PNG", pngHeader(300, 20), PictureHeader::Format::Png, 300, 20},
        {"PNG beyond an int", pngHeader(0xFFFFFFFFu, 1), PictureHeader::Format::Png, 0x7fffffff, 1},
        {"JPEG", jpegHeader(640, 480), PictureHeader::Format::Jpeg, 640, 480},
        {"JPEG with fill bytes before the frame", jpegHeader(7, 9, true), PictureHeader::Format::Jpeg, 7, 9},
        {"TIFF, little-endian", tiffHeader(1024, 77, false), PictureHeader::Format::Tiff, 1024, 77},
        {"TIFF, big-endian", tiffHeader(5, 100000, true), PictureHeader::Format::Tiff, 5, 100000},
    };
    for (const Case& c : cases) {
        const std::optional<PictureHeader> header = headerOf(c.bytes);
        ASSERT_TRUE(header.has_value()) << c.what;
        EXPECT_EQ(header->format, c.format) << c.what;
        EXPECT_EQ(header->width, c.width) << c.what;
        EXPECT_EQ(header->height, c.height) << c.what;
    }
}

// Headers that end early, point outside the file or are of no known format give nothing, and
// no byte beyond the end is read (the sanitizer run checks that).
TEST(PictureHeaderTest, DamagedOrUnknownHeadersGiveNothing)
{
    std::string tiffPastTheEnd = tiffHeader(4, 4, false);
    // Bytes 4 to 7 hold the directory's offset, lowest byte first here, so it changes from 8 to
    // 127.
    tiffPastTheEnd[4] = '\x7f';  // the first directory far beyond the file
    std::string tiffManyEntries = tiffHeader(4, 4, false);
    // The directory at byte 8 opens with a two-byte entry count, and both bytes are overwritten.
    tiffManyEntries[8] = '\xff';  // 65535 entries in a file of three
    tiffManyEntries[9] = '\xff';
    // Start of image, then start of scan with its length. The explicit 6 keeps the zero byte and
    // what follows it.
    const std::string jpegScanFirst = std::string("\xFF\xD8\xFF\xDA\x00\x02", 6);
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A PNG's width fills bytes 16 to 19, so a cut at 18 leaves half of it.
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not a picture"},
        {"PNG signature alone", pngHeader(4, 4).substr(0, 8)},
        {"PNG cut inside the dimensions", pngHeader(4, 4).substr(0, 18)},
        {"JPEG start alone", "\xFF\xD8"},
        {"JPEG cut inside the frame", jpegHeader(4, 4).substr(0, jpegHeader(4, 4).size() - 13)},
        {"JPEG image data before any frame", jpegScanFirst},
        {"TIFF directory past the end", tiffPastTheEnd},
        {"TIFF with more entries than bytes", tiffManyEntries},
        {"TIFF without dimensions", tiffHeader(0, 0, false)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(headerOf(c.bytes).has_value()) << c.what;
    }
}

TEST(PictureHeaderTest, LimitsBoundEachSideAndThePixelCount)
{
    struct Case {
        int width;
        int height;
        bool within;
    };
    // 4096 x 4096 and 8192 x 2048 both make 16,777,216 pixels and pass; 4097 x 4097 makes
    // 16,785,409 and fails on the count, with both sides allowed. 8193 x 1 fails on its side
    // alone, and a zero side is refused too.
    const Case cases[] = {
        {1, 1, true},          {2048, 2048, true},    {8192, 2048, true},     {4096, 4096, true},
        {8193, 1, false},      {1, 8193, false},      {4097, 4097, false},    {0, 10, false},
        {10, 0, false},        {30000, 30000, false}, {0x7fffffff, 1, false},
    };
    for (const Case& c : cases) {
        const PictureHeader header{PictureHeader::Format::Png, c.width, c.height};
        EXPECT_EQ(header.withinLimits(), c.within) << c.width << " x " << c.height;
    }
}

} // namespace
} // namespace gfx
