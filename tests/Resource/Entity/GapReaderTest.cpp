/*
 * Checks the GAP and GID readers against files built in memory. Descriptions are filled in and
 * turned into bytes, the parser runs on those bytes, and the records it gives back are compared
 * with what went in. Malformed input comes from the same builders: a good file has its end cut or
 * replaced or a table value overwritten, or a short run of bytes is written by hand. A faulty GAP
 * file fails as a whole and leaves no records, whereas a GID file with a bad offset still yields
 * its other images.
 */
#include "GapFileWriter.h"

#include "Resource/Entity/Gap/GapInfo.h"
#include "Resource/Entity/Gap/JobGIDParser.h"
#include "Resource/Entity/Gap/JobGapParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using Object = GapDescription::Object;

// Two animations over two image files, with every kind of record, in the layout of `version`.
GapDescription everyRecord(char version)
{
    // Image 0 is used by two objects, both with clip 3, and image 1 by one object with clip 2; the
    // expected clip lists {3, 3} and {2} follow from that. The last value 200 tells an unsigned
    // byte from a signed one, which would read as -56.
    GapDescription gap;
    gap.version = version;
    gap.animations = {
        {7, {{{{10, 20, 0, 3, 0, 200}, {-5, 6, 1, 2, 9, 1}}, {{1, 2, 3, 4}}}, {{{0, 0, 0, 3, 1, 0}}, {}}}},
        {9, {{{}, {{-1, -2, 30, 40}, {5, 5, 6, 6}}}}},
    };
    gap.effects = {0xFFFFFFC0u, 0x12345678u};
    gap.draws = {{1, -2, 0xDEADBEEFu}};
    gap.drawExtends = {{3, 4, 5, -6, 77u}};
    gap.images = {"hero", "sub/fx"};
    return gap;
}

struct VersionCase {
    char version;
    bool lastValueIsByte;   // the object's last value and the effect and draw counts
    bool extended;          // extended draw records
    bool imageNames;        // image indices and names
};

class GapVersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(GapVersionTest, EveryRecordIsReadInTheLayoutOfItsVersion)
{
    const VersionCase& c = GetParam();
    GapInfo info;
    // The lines below follow the pointers that getData returns, so the parse and the list sizes
    // are asserted first and a failure ends the test there.
    ASSERT_TRUE(JobGapParser::parseGap(everyRecord(c.version).bytes(), "anim/walk.gap", info));

    EXPECT_EQ(info.name, "anim/walk.gap");
    ASSERT_EQ(info.animations.size(), 2u);
    const AniInfo* first = info.animations.getData(0);
    EXPECT_EQ(first->number, 7);
    ASSERT_EQ(first->frames.size(), 2u);
    ASSERT_EQ(first->frames.getData(0)->objects.size(), 2u);
    const ObjectInfo* object = first->frames.getData(0)->objects.getData(0);
    EXPECT_EQ(object->x, 10);
    EXPECT_EQ(object->y, 20);
    EXPECT_EQ(object->clipIndex, 3);
    EXPECT_EQ(object->stored, 255) << "v = 0 is stored as 255";
    EXPECT_EQ(object->lastValue, 200);
    const ObjectInfo* second = first->frames.getData(0)->objects.getData(1);
    EXPECT_EQ(second->x, -5);
    // The v of the file is lowered by one and kept in a byte: 9 gives 8, and 0 wraps round to 255.
    EXPECT_EQ(second->stored, 8);
    // Layouts without image names carry no image index either, so the 1 in the description reads
    // back as 0.
    EXPECT_EQ(second->imageIndex, c.imageNames ? 1 : 0);

    const FrameInfo* rectangles = info.animations.getData(1)->frames.getData(0);
    EXPECT_TRUE(rectangles->objects.empty());
    ASSERT_EQ(rectangles->collisionAreas.size(), 2u);
    EXPECT_EQ(rectangles->collisionAreas.getData(0)->x1, -1);
    EXPECT_EQ(rectangles->collisionAreas.getData(0)->y2, 40);

    ASSERT_EQ(info.effects.size(), 2u);
    const std::vector<int> allOnes(info.effects.getData(0)->fields, info.effects.getData(0)->fields + 10);
    // From the top the fields are 2, 2, 6, 5, 5, 2 and 4 bits wide, so 26 one bits give 3, 3, 63,
    // 31, 31, 3 and 15. The array has ten entries, and the last three stay 0.
    EXPECT_EQ(allOnes, (std::vector<int>{3, 3, 63, 31, 31, 3, 15, 0, 0, 0}));
    ASSERT_EQ(info.draws.size(), 1u);
    EXPECT_EQ(info.draws.getData(0)->b, -2);
    EXPECT_EQ(info.draws.getData(0)->c, 0xDEADBEEFu);
    EXPECT_EQ(info.drawExtends.size(), c.extended ? 1u : 0u);
    if (c.imageNames) {
        // Names are taken relative to the directory of the GAP file: with anim/walk.gap, hero
        // becomes anim/hero.
        EXPECT_EQ(info.imageFiles, (std::vector<std::string>{"anim/hero", "anim/sub/fx"}));
        // A clip is listed once for each object that uses it; duplicates are not merged.
        EXPECT_EQ(info.clipsPerImage.at(0), (std::vector<int>{3, 3}));
        EXPECT_EQ(info.clipsPerImage.at(1), (std::vector<int>{2}));
    } else {
        EXPECT_TRUE(info.imageFiles.empty());
        EXPECT_TRUE(info.clipsPerImage.empty());
    }
}

// Version '9' is expected to read exactly like '4'. The generated suffix, such as Version0, may
// hold just letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Versions, GapVersionTest,
                         ::testing::Values(VersionCase{'0', true, false, false}, VersionCase{'1', false, false, false},
                                           VersionCase{'2', false, false, false}, VersionCase{'3', false, true, false},
                                           VersionCase{'4', false, true, true}, VersionCase{'9', false, true, true}),
                         [](const auto& info) { return std::string("Version") + info.param.version; });

TEST(GapReaderTest, TheEffectWordSplitsIntoItsSevenFieldsFromTheTop)
{
    // The groups of the literal follow the field borders: 10 is 2, 01 is 1, 000011 is 3, 00101 is
    // 5, 10000 is 16, 11 is 3 and 1010 is 10.
    EffectInfo effect;
    // 10 01 000011 00101 10000 11 1010 000000
    effect.makeEffectInfo(0b10'01'000011'00101'10000'11'1010'000000u);
    EXPECT_EQ(std::vector<int>(effect.fields, effect.fields + 10), (std::vector<int>{2, 1, 3, 5, 16, 3, 10, 0, 0, 0}));
}

// A version '4' file of one object whose image-name part is replaced by `tail`.
Bytes withNames(const Bytes& tail)
{
    GapDescription gap;
    gap.animations = {{0, {{{Object{}}, {}}}}};
    Bytes bytes = gap.bytes();
    // This relies on the name list being the last part of the file. With no images it is a
    // four-byte count, and `tail` takes its place.
    bytes.resize(bytes.size() - 4);   // the image count of an empty name list
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// Each count fits in its byte, so the file is well formed and merely large: 2 animations of 255
// frames with 255 objects make 130050 objects. The reader has to refuse it for the total.
Bytes manyObjects()
{
    GapDescription gap;
    GapDescription::Frame full;
    full.objects.assign(255, Object{});
    GapDescription::Animation animation{0, std::vector<GapDescription::Frame>(255, full)};
    gap.animations = {animation, animation};
    return gap.bytes();
}

struct BrokenCase {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and made of
    // letters, digits and underscores.
    const char* name;
    Bytes bytes;
};

class GapBrokenFileTest : public ::testing::TestWithParam<BrokenCase> {};

// The records are checked as well as the result, because a reader that stops halfway must not
// leave behind the animations it had already read.
TEST_P(GapBrokenFileTest, IsUnreadableAndLeavesNoRecords)
{
    GapInfo info;
    EXPECT_FALSE(JobGapParser::parseGap(GetParam().bytes, "broken.gap", info));
    EXPECT_TRUE(info.animations.empty());
    EXPECT_TRUE(info.effects.empty());
    EXPECT_TRUE(info.draws.empty());
    EXPECT_TRUE(info.imageFiles.empty());
    EXPECT_TRUE(info.clipsPerImage.empty());
}

// Works on its own copy, so the caller's bytes stay whole. `length` must not exceed the size,
// because resize would then append zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

// Declared counts and lengths have to be held against the bytes that remain before they are used.
// Three bytes of text cannot fill a name of 0x7FFFFFFF bytes, and 20 bytes cannot hold 255 frames
// when each needs at least its object count.
INSTANTIATE_TEST_SUITE_P(
    Faults, GapBrokenFileTest,
    ::testing::Values(
        BrokenCase{"NameLengthBeyondTheFile", withNames(ByteWriter().intValue(1).intValue(0x7FFFFFFF).text("abc").bytes)},
        BrokenCase{"NegativeNameLength", withNames(ByteWriter().intValue(1).intValue(-1).bytes)},
        BrokenCase{"MoreNamesThanBytes", withNames(ByteWriter().intValue(0x7FFFFFFF).bytes)},
        BrokenCase{"NegativeNameCount", withNames(ByteWriter().intValue(-5).bytes)},
        // Lead, version, 1 animation, number, 1 frame, 1 object, then half an object.
        BrokenCase{"CutInsideAnObject", ByteWriter().text("GAP4").byte(1).byte(0).byte(1).byte(1).shortValue(3).byte(1).bytes},
        BrokenCase{"CutInsideTheTrailer", cut(everyRecord('3').bytes(), everyRecord('3').bytes().size() - 3)},
        BrokenCase{"ManyAnimationsInFourBytes", ByteWriter().text("GAP4").byte(255).bytes},
        BrokenCase{"ManyFramesDeclared", ByteWriter().text("GAP2").byte(1).byte(0).byte(255).zeros(20).bytes},
        BrokenCase{"TooManyObjects", manyObjects()},
        BrokenCase{"VersionBelowZero", ByteWriter().text("GAP").byte('0' - 1).byte(0).shortValue(0).shortValue(0).bytes},
        BrokenCase{"Empty", Bytes{}}),
    [](const auto& info) { return std::string(info.param.name); });

// An unfit name does not make the file unreadable. It keeps its slot as an empty string, so later
// indices do not shift: ok/fine is name 5 and is found at position 5.
TEST(GapReaderTest, ImageNamesThatAreNotPlainRelativeNamesGiveNoPictureSource)
{
    // The explicit length 3 carries the zero byte into the string; built from the literal alone,
    // the string would end after the a.
    const std::vector<std::string> names = {"../../clientSaveData", "/etc/x", std::string("a\0b", 3), "dir\\x", "", "ok/fine"};
    ByteWriter tail;
    tail.intValue(static_cast<std::int64_t>(names.size()));
    for (const std::string& name : names) {
        tail.intValue(static_cast<std::int64_t>(name.size())).text(name);
    }
    GapInfo info;
    ASSERT_TRUE(JobGapParser::parseGap(withNames(tail.bytes), "gap/a.gap", info));
    EXPECT_EQ(info.imageFiles, (std::vector<std::string>{"", "", "", "", "", "gap/ok/fine"}));
}

// Five small images, each its own bytes.
std::vector<Bytes> fiveImages()
{
    // Image j ends in j zeros, which gives sizes of 6, 7, 8, 9 and 10 bytes, so a wrong start, end
    // or index shows up in the comparison.
    std::vector<Bytes> images;
    for (int j = 0; j < 5; ++j) {
        images.push_back(ByteWriter().text("image").byte('0' + j).zeros(static_cast<std::size_t>(j)).bytes);
    }
    return images;
}

// The extracted images as (index, bytes) in map order, copies one after the other.
std::vector<std::pair<int, Bytes>> extracted(const JobGIDParser::Images& images)
{
    std::vector<std::pair<int, Bytes>> out;
    for (const auto& [index, copies] : images) {
        for (const auto& copy : copies) {
            EXPECT_EQ(copy->getName(), "fx/pack_" + std::to_string(index) + ".gid");
            // A read that gives no value turns into empty bytes, which match none of the five
            // images.
            const auto bytes = copy->getBuffer().readBuffer(0, copy->getBuffer().getLength());
            out.emplace_back(index, bytes.value_or(Bytes{}));
        }
    }
    return out;
}

// The order of the wanted list does not carry over to the result: {4, 1, 9} gives 1 before 4, as
// the map is sorted by index. A repeated index gives one copy for each mention.
TEST(GidReaderTest, TheWantedListDecidesWhichImagesAndHowManyCopies)
{
    const std::vector<Bytes> images = fiveImages();
    const Bytes file = GidDescription{images}.bytes();

    const auto all = extracted(JobGIDParser::parseGid(file, "fx/pack", {}));
    ASSERT_EQ(all.size(), 5u) << "an empty list takes every image";
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(all[static_cast<std::size_t>(j)], std::make_pair(j, images[static_cast<std::size_t>(j)]));
    }
    EXPECT_EQ(extracted(JobGIDParser::parseGid(file, "fx/pack", {2, 2})),
              (std::vector<std::pair<int, Bytes>>{{2, images[2]}, {2, images[2]}}));
    EXPECT_EQ(extracted(JobGIDParser::parseGid(file, "fx/pack", {4, 1, 9})),
              (std::vector<std::pair<int, Bytes>>{{1, images[1]}, {4, images[4]}}))
        << "unsorted, and an index the file lacks";

    // An image ends where the next one starts. A sole image has no next table value, so its end
    // has to come from the file length.
    const Bytes single = GidDescription{{images[3]}}.bytes();
    EXPECT_EQ(extracted(JobGIDParser::parseGid(single, "fx/pack", {0})), (std::vector<std::pair<int, Bytes>>{{0, images[3]}}))
        << "the last image runs to the end of the file";
}

// `file` with the table value of image `index` replaced by `value`.
Bytes withOffset(Bytes file, int index, std::int64_t value)
{
    const Bytes replaced = ByteWriter().intValue(value).bytes;
    std::copy(replaced.begin(), replaced.end(), file.begin() + 5 + 4 * index);
    return file;
}

TEST(GidReaderTest, ImagesWhoseBytesAreNotInsideTheFileInOrderAreSkipped)
{
    const std::vector<Bytes> images = fiveImages();
    const Bytes file = GidDescription{images}.bytes();
    // P(0) comes to 5 + 95 - 15 = 85. Images 0 and 1 are 6 and 7 bytes long, so P(1) is 91 and
    // P(2) is 98.
    const std::int64_t p0 = 5 + 19 * 5 - 15;
    // Images whose table values were left alone keep exactly their bytes; one that starts at a
    // moved value still lies inside the file, and the bytes it takes are whatever lies there.
    struct Case {
        const char* name;
        Bytes bytes;
        std::vector<int> kept;
        std::vector<int> intact;
    };
    // Table value i is the start of image i and also the end of image i - 1, so one bad value can
    // cost two images: 100000 at 3 drops images 2 and 3. With P(1) at 82, image 0 would run from
    // 85 to 82 and is dropped, while image 1 runs from 82 to 98 and is kept with 16 bytes instead
    // of its own 7.
    const std::vector<Case> cases = {
        {"P(1) < P(0): image 0 ends before it starts", withOffset(file, 1, p0 - 3), {1, 2, 3, 4}, {2, 3, 4}},
        {"an offset beyond the length", withOffset(file, 3, 100000), {0, 1, 4}, {0, 1, 4}},
        {"a negative offset", withOffset(file, 0, -1000), {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"the largest offset", withOffset(file, 4, 0x7FFFFFFF), {0, 1, 2}, {0, 1, 2}},
        {"a negative count", ByteWriter().text("GID").shortValue(-3).zeros(64).bytes, {}, {}},
        {"a table longer than the file", cut(file, 5 + 4 * 5 + 10), {}, {}},
        {"three bytes", ByteWriter().text("GID").bytes, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> kept;
        for (const auto& [index, bytes] : extracted(JobGIDParser::parseGid(c.bytes, "fx/pack", {}))) {
            kept.push_back(index);
            EXPECT_LE(bytes.size(), c.bytes.size()) << c.name;
            if (std::find(c.intact.begin(), c.intact.end(), index) != c.intact.end()) {
                EXPECT_EQ(bytes, images[static_cast<std::size_t>(index)]) << c.name << ", image " << index;
            }
        }
        EXPECT_EQ(kept, c.kept) << c.name;
    }
}

} // namespace
} // namespace qv::test
