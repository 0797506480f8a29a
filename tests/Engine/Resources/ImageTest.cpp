/*
 * Checks Image's PNG decoding and saving, its failure results and its guess of a format from a
 * file name. No picture file is needed: writeSamplePng makes a small one through the engine's own
 * savePng, and expectSample recognises it after any decode. So the decoding tests depend on saving
 * as well, and a fault in either shows in them.
 */
#include "Engine/Resources/Image.h"

#include "PixelMatchers.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace gfx {
namespace {

using test::pixelIs;

// The stream iterators copy every byte unchanged, and binary mode keeps line ends as they are. A
// file that cannot be opened yields an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A PNG written by the engine itself: 3 x 2, opaque red except a half-transparent green pixel.
std::string writeSamplePng(const test::TempFolder& folder, const std::string& name)
{
    std::unique_ptr<Image> image = Image::filled(3, 2, 0xFF0000FF);
    // This is the last pixel of the 3 x 2 picture, so swapped axes or a wrong row length would
    // misplace it.
    image->setPixel(2, 1, 0x00FF0080);
    const std::string path = folder.path(name);
    std::string error;
    EXPECT_TRUE(image->savePng(path, &error)) << error;
    return path;
}

// Must match the picture writeSamplePng makes; change the two together. Premultiplied by its alpha
// of 0x80, the green pixel would read 0x00800080 instead.
void expectSample(const Image& image)
{
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_TRUE(pixelIs(image, 0, 0, 0xFF0000FF, 0));
    EXPECT_TRUE(pixelIs(image, 2, 1, 0x00FF0080, 0)) << "straight alpha, not premultiplied";
}

TEST(Image, DecodesAPngFromFileAndFromMemory)
{
    const test::TempFolder folder;
    const std::string path = writeSamplePng(folder, "sample.png");

    std::string error;
    const std::unique_ptr<Image> fromFile = Image::decodeFile(path, Image::Format::Png, &error);
    // Fatal, since the next line dereferences the image.
    ASSERT_NE(fromFile, nullptr) << error;
    expectSample(*fromFile);

    const std::string bytes = readAll(path);
    // Format::Unknown gives no hint, so the bytes alone must be enough.
    const std::unique_ptr<Image> fromMemory = Image::decodeMemory(bytes.data(), bytes.size(), Image::Format::Unknown, &error);
    ASSERT_NE(fromMemory, nullptr) << error;
    expectSample(*fromMemory);

    // The decoder goes by the bytes' signature, so a wrong hint does no harm.
    EXPECT_NE(Image::decodeFile(path, Image::Format::Jpeg), nullptr);
}

TEST(Image, FailuresGiveNullAndAReason)
{
    const test::TempFolder folder;
    // The name ends in .png although the contents are plain text, so the extension must not be
    // enough to succeed.
    const std::string garbage = folder.write("garbage.png", "this is not a picture");
    struct Case {
        const char* what;
        std::string path;
        Image::Format format;
    };
    const Case cases[] = {
        {"missing file", folder.path("missing.png"), Image::Format::Png},
        {"not a picture", garbage, Image::Format::Unknown},
        {"not a picture, said to be PNG", garbage, Image::Format::Png},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(Image::decodeFile(c.path, c.format, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    // Zero bytes of input must give null like any other undecodable data.
    EXPECT_EQ(Image::decodeMemory("", 0, Image::Format::Unknown, &error), nullptr);
}

TEST(Image, FormatFollowsTheFileNameInAnyCase)
{
    struct Case {
        const char* path;
        Image::Format format;
    };
    // The letter case is ignored and both spellings of JPEG and TIFF count. A name without an
    // extension ("gid") or with one that is no picture type gives Unknown.
    const Case cases[] = {
        {"block.png", Image::Format::Png},   {"BLOCK.PNG", Image::Format::Png},  {"photo.jpg", Image::Format::Jpeg},
        {"photo.JPEG", Image::Format::Jpeg}, {"scan.tif", Image::Format::Tiff},  {"scan.tiff", Image::Format::Tiff},
        {"gid", Image::Format::Unknown},     {"data.sm", Image::Format::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Image::formatFromPath(c.path), c.format) << c.path;
    }
}

TEST(Image, SavedPngReadsBackTheSame)
{
    const test::TempFolder folder;
    // Decoding with neither hint nor error pointer works too. The pixels then go through a second
    // save and load, so a loss in either step would show against the sample.
    const std::unique_ptr<Image> first = Image::decodeFile(writeSamplePng(folder, "a.png"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->savePng(folder.path("b.png")));
    const std::unique_ptr<Image> second = Image::decodeFile(folder.path("b.png"));
    ASSERT_NE(second, nullptr);
    expectSample(*second);
    // savePng does not create folders; it returns false, here with no error string to fill.
    EXPECT_FALSE(first->savePng(folder.path("no/such/folder/c.png")));
}

} // namespace
} // namespace gfx
