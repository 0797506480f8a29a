/*
 * Decodes, refuses and saves pictures, through files and through bytes in memory. The good samples
 * are written by the engine's own PNG writer and read back, so writer and decoder are checked
 * against each other. The refused ones are plain text, bare headers with huge declared sizes, or
 * paths that are not regular files. A failure shows as a null picture, with the reason in an
 * optional string.
 */
#include "Engine/Resources/Image.h"

#include "Support/PictureBytes.h"
#include "Support/PixelMatchers.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace gfx {
namespace {

using test::pixelIs;

// Reads through stream buffer iterators, which skip no whitespace, in binary mode, so the bytes
// stay as they are on disk. A file that cannot be opened gives an empty string.
std::string readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A PNG written by the engine itself: 3 x 2, opaque red except a half-transparent green pixel.
std::string writeSamplePng(const test::TempFolder& folder, const std::string& name)
{
    // Colours are written as red, green, blue, alpha: 0x00FF0080 is full green at alpha 0x80.
    // Pixel (2, 1) is the last of the 3 x 2, so swapped axes or flipped rows would show.
    std::unique_ptr<Image> image = Image::filled(3, 2, 0xFF0000FF);
    image->setPixel(2, 1, 0x00FF0080);
    const std::string path = folder.path(name);
    std::string error;
    // ASSERT_TRUE needs a void function, so a failed save is only recorded here and the path is
    // still returned.
    EXPECT_TRUE(image->savePng(path, &error)) << error;
    return path;
}

// Premultiplied, the green pixel would read 0xFF * 0x80 / 0xFF = 0x80 in its green channel instead
// of 0xFF.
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
    ASSERT_NE(fromFile, nullptr) << error;
    expectSample(*fromFile);

    const std::string bytes = readAll(path);
    // No hint is given here, so the format has to be found from the bytes themselves.
    const std::unique_ptr<Image> fromMemory = Image::decodeMemory(bytes.data(), bytes.size(), Image::Format::Unknown, &error);
    ASSERT_NE(fromMemory, nullptr) << error;
    expectSample(*fromMemory);

    // The decoder goes by the bytes' signature, so a wrong hint does no harm.
    EXPECT_NE(Image::decodeFile(path, Image::Format::Jpeg), nullptr);
}

TEST(Image, FailuresGiveNullAndAReason)
{
    const test::TempFolder folder;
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
        // A new string for each row keeps one row's reason from passing the check for the next.
        std::string error;
        EXPECT_EQ(Image::decodeFile(c.path, c.format, &error), nullptr) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error;
    EXPECT_EQ(Image::decodeMemory("", 0, Image::Format::Unknown, &error), nullptr);
}

// The peak never falls during a process's life, so a large allocation still shows after it has
// been freed. Linux reports it in kilobytes.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A tiny file that declares a picture of gigabytes is refused from its header, with the
// dimensions in the reason, before the decoder allocates anything for its pixels: the process's
// peak memory does not grow by more than a small picture's worth.
TEST(Image, PicturesDeclaringHugeDimensionsAreRefusedBeforeAnyPixelMemory)
{
    const test::TempFolder folder;
    struct Case {
        const char* name;
        std::string bytes;
        const char* dimensions;
    };
    // At four bytes a pixel, 30000 x 30000 would need 3.6 GB. 1000000 x 1 would need only 4 MB, so
    // it shows that one overlong side is enough for a refusal.
    const Case cases[] = {
        {"huge.png", test::pngHeader(30000, 30000), "30000 x 30000"},
        {"wide.png", test::pngHeader(1000000, 1), "1000000 x 1"},
        {"huge.jpg", test::jpegHeader(60000, 60000), "60000 x 60000"},
        {"huge.tif", test::tiffHeader(50000, 50000, false), "50000 x 50000"},
    };
    // Taken after the header bytes are built, so that only the decoding attempts count.
    const long before = peakResidentKilobytes();
    for (const Case& c : cases) {
        const std::string path = folder.write(c.name, c.bytes);
        std::string error;
        EXPECT_EQ(Image::decodeFile(path, Image::formatFromPath(path), &error), nullptr) << c.name;
        EXPECT_NE(error.find(c.dimensions), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
        // Cleared so that the decode from memory must give the dimensions itself. It has no path
        // to name, so only they are looked for.
        error.clear();
        EXPECT_EQ(Image::decodeMemory(c.bytes.data(), c.bytes.size(), Image::Format::Unknown, &error), nullptr)
            << c.name;
        EXPECT_NE(error.find(c.dimensions), std::string::npos) << c.name << ": " << error;
    }
    // 64 * 1024 kilobytes is 64 MB, far below what the huge pictures would take if their pixels
    // were allocated.
    EXPECT_LT(peakResidentKilobytes() - before, 64 * 1024) << "kilobytes more at the peak";
}

// Pictures are read through the bounded reader: what is not a regular file is not read.
TEST(Image, OnlyRegularFilesAreDecoded)
{
    const test::TempFolder folder;
    std::filesystem::create_directories(folder.path("folder.png"));
    // Reading /dev/zero never reaches an end, so a reader without a check or a bound would hang
    // here. The link must be judged by what it points to.
    std::filesystem::create_symlink("/dev/zero", folder.path("endless.png"));
    for (const char* name : {"folder.png", "endless.png"}) {
        std::string error;
        EXPECT_EQ(Image::decodeFile(folder.path(name), Image::Format::Png, &error), nullptr) << name;
        EXPECT_NE(error.find("not"), std::string::npos) << name << ": " << error;
    }
}

TEST(Image, FormatFollowsTheFileNameInAnyCase)
{
    struct Case {
        const char* path;
        Image::Format format;
    };
    // No files are written for these names: the extension alone decides. A name without one and a
    // name with an unknown one both give Unknown.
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
    // The picture goes through two saves, so a loss in saving a decoded picture shows as well as
    // one in saving a filled one.
    const std::unique_ptr<Image> first = Image::decodeFile(writeSamplePng(folder, "a.png"));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->savePng(folder.path("b.png")));
    const std::unique_ptr<Image> second = Image::decodeFile(folder.path("b.png"));
    ASSERT_NE(second, nullptr);
    expectSample(*second);
    // Saving does not make missing folders; it returns false.
    EXPECT_FALSE(first->savePng(folder.path("no/such/folder/c.png")));
}

} // namespace
} // namespace gfx
