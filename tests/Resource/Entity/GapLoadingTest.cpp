/*
 * Tests the way from a gap file and its gid picture files on disk to a playable, drawable entity.
 * A test writes the files with the byte writers, posts a loader message to the gap observer and
 * steps frames until the requester has been called. It then reads animations, picture places and
 * texture counts, and some tests send the entity back to be cached or deleted. Faulty files must
 * still produce one answer with an entity, marked as failed, so the requester is not left waiting.
 */
#include "GapFileWriter.h"
#include "LoadingTestSupport.h"

#include "Engine/Render/SdlRenderer.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Gap/GapEntity.h"
#include "Resource/Entity/Gap/GapEntityObserve.h"
#include "Resource/Entity/Loading/TextureLoadFile.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// Colours are packed as red, green, blue, alpha from the highest byte down, as getPixel returns
// them.
constexpr unsigned kRed = 0xff0000ffu;
constexpr unsigned kGreen = 0x00ff00ffu;
constexpr unsigned kBlue = 0x0000ffffu;

GapEntityObserve* gapObserver()
{
    return static_cast<GapEntityObserve*>(ResourcePool::getPointer()->getObserve(ResourcePool::kGapEntityObserve));
}

std::string resourcePath(const std::string& relative)
{
    return TestFolders::get().resourceRoot() + relative;
}

Bytes png(int w, int h, unsigned rgba)
{
    // The scratch file is shared by the calls; the bytes are handed back as a value, so the next
    // call may overwrite it.
    return pngBytes(resourcePath("scratch.png"), w, h, rgba);
}

// Two animations: the first of two frames (frame 0 shows clips 0 and 1 of image file 0, frame 1
// clip 0 of image file 1), the second of one frame with clip 1 of image file 0 again.
GapDescription walk(char version)
{
    GapDescription gap;
    gap.version = version;
    // An object reads x, y, image file, clip, so {20, 10, 0, 1} is clip 1 of body at (20, 10).
    // Four objects in all make the four pictures the tests expect, and clip 1 of body occurs
    // twice.
    gap.animations = {
        {1, {{{{10, 5, 0, 0}, {20, 10, 0, 1}}, {}}, {{{0, 0, 1, 0}}, {}}}},
        {2, {{{{-4, -4, 0, 1}}, {{0, 0, 8, 8}}}}},
    };
    // Objects refer to these names by index; the loader looks for them as .gid files in the gap
    // file's own folder.
    gap.images = {"body", "fx"};
    return gap;
}

// body.gid: an 8 x 6 red and a 4 x 4 green image; fx.gid: one 3 x 3 blue image.
void writeWalkImages(const std::string& folder)
{
    writeBytes(resourcePath(folder + "body.gid"), GidDescription{{png(8, 6, kRed), png(4, 4, kGreen)}}.bytes());
    writeBytes(resourcePath(folder + "fx.gid"), GidDescription{{png(3, 3, kBlue)}}.bytes());
}

// Goes through hidden frames as well as the current ones, so the total does not depend on how far
// the entity has played.
int pictureCount(const GapEntity* gap)
{
    int pictures = 0;
    for (int a = 0; a < gap->getAnimationCount(); ++a) {
        const AnimationEntity* animation = gap->getAnimation(a);
        for (int f = 0; f < animation->getTimeLineCount(); ++f) {
            for (Entity* place : *animation->getTimeLine(f)) {
                pictures += static_cast<NormalEntity*>(place)->hasPicture() ? 1 : 0;
            }
        }
    }
    return pictures;
}

NormalEntity* placeOf(const GapEntity* gap, int animation, int frame, int object)
{
    return static_cast<NormalEntity*>(gap->getAnimation(animation)->getTimeLine(frame)->getData(object));
}

class GapLoadingTest : public LoadingTest {
protected:
    // Asks observer 4 for the gap file `name`.
    void request(const std::string& name)
    {
        auto* message = new SI_NormalEntityLoader(requester.getRegisterID());
        message->setResource(name);
        message->addObserveID(ResourcePool::kGapEntityObserve);
        requester.post(message);
    }

    // Requests `name` and waits for its one answer.
    GapEntity* load(const std::string& name)
    {
        const int before = requester.calls;
        request(name);
        // EXPECT rather than ASSERT, since a gtest ASSERT needs a function returning void.
        EXPECT_TRUE(stepFramesUntil([&] { return requester.calls > before; })) << name << " was never answered";
        // Three more frames give a second answer time to turn up before the count is checked.
        stepFrames(3);
        EXPECT_EQ(requester.calls, before + 1) << name << " answered more than once";
        Entity* entity = requester.entities.at(requester.entities.size() - 1);
        EXPECT_NE(entity, nullptr);
        EXPECT_EQ(entity != nullptr ? entity->getEntityType() : 0, kEntityTypeGap);
        return static_cast<GapEntity*>(entity);
    }
};

struct VersionCase {
    char version;
    int pictures;   // before '4' the objects name no image file
};

// LoadingTest brings the gtest base already, so the parameter comes from the bare interface;
// TestWithParam would add a second Test base.
class GapVersionLoadingTest : public GapLoadingTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(GapVersionLoadingTest, AWellFormedPairBuildsAnEntityThatPlays)
{
    const VersionCase& c = GetParam();
    // A folder per version keeps the texture and cache names apart, so one version's pictures
    // cannot stand in for another's.
    const std::string folder = std::string("gaps/v") + c.version + "/";
    writeBytes(resourcePath(folder + "walk.gap"), walk(c.version).bytes());
    writeWalkImages(folder);

    GapEntity* gap = load(folder + "walk.gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(requester.offMainThread, 0);
    // Before version 4 the pictures cannot be found, which counts as a failure although the
    // animations are complete.
    EXPECT_EQ(requester.failures, c.pictures == 0 ? 1 : 0);
    EXPECT_EQ(gap->getEntityName(), folder + "walk.gap");
    ASSERT_NE(gap->getGapInfo(), nullptr);
    ASSERT_EQ(gap->getAnimationCount(), 2);
    EXPECT_EQ(gap->getAnimation(0)->getTimeLineCount(), 2);
    EXPECT_EQ(gap->getAnimation(1)->getTimeLineCount(), 1);
    EXPECT_FLOAT_EQ(gap->getAnimation(0)->getTimeLine(1)->duration, 0.05f);
    EXPECT_EQ(gap->getAnimation(0)->getTimeLine(0)->size(), 2u);
    EXPECT_EQ(pictureCount(gap), c.pictures);

    // Hung from its top left at (x, -y), whether or not it shows a picture.
    const NormalEntity* second = placeOf(gap, 0, 0, 1);
    EXPECT_EQ(second->getLocalPosition(), gfx::Point(20, -10));
    EXPECT_EQ(second->getAnchorPoint(), gfx::Point(0, 1));
    if (c.pictures > 0) {
        EXPECT_EQ(second->getContentSize(), gfx::Size(4, 4)) << "clip 1 of body.gid";
        EXPECT_EQ(placeOf(gap, 0, 1, 0)->getContentSize(), gfx::Size(3, 3)) << "clip 0 of fx.gid";
        // A texture is named after its gid file and clip number, and places showing the same clip
        // add to one count.
        EXPECT_EQ(textureCount(folder + "body_1.gid"), 2) << "two places show clip 1 of body";
    }

    // Every animation plays at once: 0.05 s a frame.
    gap->update(0.03f);
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 0);
    gap->update(0.03f);
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 1);
    // This brings the total to 0.12 s: animation 0 wraps at 0.10 s for its first loop, and the
    // single 0.05 s frame of animation 1 has ended twice.
    gap->update(0.06f);
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 0);
    EXPECT_EQ(gap->getAnimation(0)->getLoopCount(), 1);
    EXPECT_EQ(gap->getAnimation(1)->getLoopCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, GapVersionLoadingTest,
                         ::testing::Values(VersionCase{'0', 0}, VersionCase{'1', 0}, VersionCase{'2', 0}, VersionCase{'3', 0},
                                           VersionCase{'4', 4}),
                         [](const auto& info) { return std::string("Version") + info.param.version; });

// A broken or hostile pair: each still answers its request once with an entity.
struct FaultCase {
    const char* name;
    Bytes gap;           // empty: no gap file at all
    int animations;
    int pictures;
};

class GapFaultLoadingTest : public GapLoadingTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(GapFaultLoadingTest, IsAnsweredOnceWithAnEntityAndMarkedFailed)
{
    const FaultCase& c = GetParam();
    // Files are looked up in lower case.
    const std::string folder = TextureLoadFile::lowerCase(std::string("faults/") + c.name + "/");
    if (!c.gap.empty()) {
        writeBytes(resourcePath(folder + "a.gap"), c.gap);
    }
    // The one image file every well-named object points at; a picture a refused name would reach.
    writeBytes(resourcePath(folder + "body.gid"), GidDescription{{png(8, 6, kRed), png(4, 4, kGreen)}}.bytes());
    // Two levels up from the case's folder is the resource root, so a followed
    // ../../clientSaveData would find this file and the picture count would be 2 instead of 1.
    writeBytes(resourcePath("clientsavedata.gid"), GidDescription{{png(2, 2, kRed)}}.bytes());
    LogCapture log;

    GapEntity* gap = load(folder + "a.gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->getAnimationCount(), c.animations);
    EXPECT_EQ(pictureCount(gap), c.pictures);
    EXPECT_EQ(requester.failures, 1);
    EXPECT_EQ(gapObserver()->getLoadCount(), 0) << "nothing left waiting";
    EXPECT_GE(log.count("a.gap") + log.count(".gid"), 1) << "the failure is logged";
}

// Builds two objects: the first takes the image and clip under test, the second shows clip 0 of
// image 0 as a control. When one picture is left, the fault has stayed with its own object.
GapDescription oneObjectOf(const std::vector<std::string>& images, int image, int clip, char version = '4')
{
    GapDescription gap;
    gap.version = version;
    gap.animations = {{0, {{{{1, 1, image, clip}, {2, 2, 0, 0}}, {}}}}};
    gap.images = images;
    return gap;
}

Bytes nameLength(std::int64_t length)
{
    Bytes bytes = oneObjectOf({}, 0, 0).bytes();
    // With no names the file ends in a four-byte name count of zero. It is replaced by a count of
    // 1, the length under test and four letters, so 0x7FFFFFFF promises far more than follows.
    bytes.resize(bytes.size() - 4);
    const Bytes tail = ByteWriter().intValue(1).intValue(length).text("body").bytes;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

Bytes cutInsideAnObject()
{
    Bytes bytes = oneObjectOf({"body"}, 0, 0).bytes();
    // Keeps 13 bytes, of which the first five are the GAP4 mark and the animation count; the end
    // falls inside the first object.
    bytes.resize(4 + 1 + 2 + 1 + 5);
    return bytes;
}

// The first four cases leave no animations; ManyAnimationsInFourBytes, for one, announces 255 and
// then ends. The others keep their animation and lose pictures alone: with one name, index 5
// refers to nothing, and clip 7 is past the two in body.gid.
INSTANTIATE_TEST_SUITE_P(
    Faults, GapFaultLoadingTest,
    ::testing::Values(
        FaultCase{"MissingGap", {}, 0, 0}, FaultCase{"NameLengthOverflow", nameLength(0x7FFFFFFF), 0, 0},
        FaultCase{"CutInsideAnObject", cutInsideAnObject(), 0, 0},
        FaultCase{"ManyAnimationsInFourBytes", ByteWriter().text("GAP4").byte(255).bytes, 0, 0},
        // The first object's picture is refused or missing; the second shows clip 0 of body.gid.
        FaultCase{"NameClimbsOut", oneObjectOf({"body", "../../clientSaveData"}, 1, 0).bytes(), 1, 1},
        FaultCase{"AbsoluteName", oneObjectOf({"body", "/etc/x"}, 1, 0).bytes(), 1, 1},
        FaultCase{"ImageIndexBeyondTheNames", oneObjectOf({"body"}, 5, 0).bytes(), 1, 1},
        FaultCase{"ObjectsBeforeVersionFour", oneObjectOf({}, 0, 0, '3').bytes(), 1, 0},
        FaultCase{"MissingGid", oneObjectOf({"body", "nowhere"}, 1, 0).bytes(), 1, 1},
        FaultCase{"ClipBeyondTheGid", oneObjectOf({"body"}, 0, 7).bytes(), 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GapLoadingTest, DamagedImageFilesLeaveEmptyPlacesAndTheEntityStillComes)
{
    const std::string folder = "faults/gid/";
    const Bytes good = png(8, 6, kRed);
    const Bytes packed = GidDescription{{good, good, good}}.bytes();
    // Overwrites one entry of the offset table, which starts at byte 5 with four bytes an entry:
    // index 1 changes bytes 9 to 12. Entry i + 1 is where image i ends, so one bad value spoils
    // the image before it and may spoil the one after.
    auto withOffset = [&](int index, std::int64_t value) {
        Bytes bytes = packed;
        const Bytes replaced = ByteWriter().intValue(value).bytes;
        std::copy(replaced.begin(), replaced.end(), bytes.begin() + 5 + 4 * index);
        return bytes;
    };
    writeBytes(resourcePath(folder + "backwards.gid"), withOffset(1, 0));       // image 0 ends before it starts
    writeBytes(resourcePath(folder + "beyond.gid"), withOffset(2, 1 << 30));    // image 1 runs past the end
    writeBytes(resourcePath(folder + "garbage.gid"), GidDescription{{Bytes(40, 0x5a)}}.bytes());
    GapDescription gap;
    // The last object takes image 0 of beyond.gid, next to the damaged image 1, to show that a
    // fault costs one image and not its file.
    gap.animations = {{0, {{{{0, 0, 0, 0}, {0, 0, 1, 1}, {0, 0, 2, 0}, {0, 0, 1, 0}}, {}}}}};
    gap.images = {"backwards", "beyond", "garbage"};
    writeBytes(resourcePath(folder + "mixed.gap"), gap.bytes());

    GapEntity* entity = load(folder + "mixed.gap");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(requester.failures, 1);
    EXPECT_FALSE(placeOf(entity, 0, 0, 0)->hasPicture()) << "backwards image 0";
    EXPECT_FALSE(placeOf(entity, 0, 0, 1)->hasPicture()) << "image 1 past the end";
    EXPECT_FALSE(placeOf(entity, 0, 0, 2)->hasPicture()) << "not a picture";
    EXPECT_TRUE(placeOf(entity, 0, 0, 3)->hasPicture()) << "image 0 of beyond.gid is sound";
    // -1 means no texture is registered under the name at all.
    EXPECT_EQ(textureCount(folder + "garbage_0.gid"), -1) << "no texture for what could not be decoded";
}

// The writable folder holds what the game writes: a file put there does not replace the game's.
TEST_F(GapLoadingTest, ThePackagedFileIsReadAndNamesAreLookedUpInLowerCase)
{
    GapDescription packaged = walk('4');
    GapDescription planted = walk('4');
    // One animation fewer than the packaged file, so the count of the result tells which copy was
    // read.
    planted.animations.pop_back();
    writeBytes(resourcePath("gaps/case/walk.gap"), packaged.bytes());
    writeBytes(TestFolders::get().writable() + "puzzle/gaps/case/walk.gap", planted.bytes());
    writeWalkImages("gaps/case/");

    GapEntity* gap = load("Gaps/Case/WALK.gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(gap->getAnimationCount(), static_cast<int>(packaged.animations.size())) << "the packaged copy";
    EXPECT_EQ(requester.failures, 0);
    EXPECT_EQ(pictureCount(gap), 4) << "every picture of the packaged file; gid files found in lower case as well";
}

TEST_F(GapLoadingTest, ABatchIsAnsweredOnceAndItsEntitiesShareTheirTextures)
{
    writeBytes(resourcePath("gaps/batch/walk.gap"), walk('4').bytes());
    writeWalkImages("gaps/batch/");
    auto* batch = new SI_NormalEntityLoaderContain(requester.getRegisterID());
    for (const char* name : {"first", "second", "missing"}) {
        // In a batch the source's name becomes the entity's name; a single request names it after
        // its file.
        auto* source = new NormalEntityInfoSource();
        source->name = name;
        source->entityInfo.resourceName = std::string(name) == "missing" ? "gaps/batch/none.gap" : "gaps/batch/walk.gap";
        batch->addEntityInfo(source);
    }
    batch->addObserveID(ResourcePool::kGapEntityObserve);
    requester.post(batch);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));
    stepFrames(3);
    EXPECT_EQ(requester.calls, 1);
    EXPECT_FLOAT_EQ(requester.batchPercent, 1.0f);
    EXPECT_EQ(requester.failures, 1) << "the missing file";
    ASSERT_EQ(requester.entities.size(), 3u);
    EXPECT_EQ(requester.entities.at(0)->getEntityName(), "first");
    EXPECT_EQ(pictureCount(static_cast<GapEntity*>(requester.entities.at(1))), 4);
    // The missing file keeps its place in the order with an empty gap entity.
    EXPECT_EQ(static_cast<GapEntity*>(requester.entities.at(2))->getAnimationCount(), 0);
    EXPECT_EQ(textureCount("gaps/batch/body_1.gid"), 4);

    requester.entities.clear();
    stepFrame();
    EXPECT_EQ(textureCount("gaps/batch/body_1.gid"), -1) << "given back with the entities";
    EXPECT_EQ(textureCount("gaps/batch/fx_0.gid"), -1);
}

TEST_F(GapLoadingTest, AReturnedEntityIsReusedByNameWithoutReadingAgain)
{
    writeBytes(resourcePath("gaps/reuse/walk.gap"), walk('4').bytes());
    writeWalkImages("gaps/reuse/");
    GapEntity* gap = load("gaps/reuse/walk.gap");
    ASSERT_NE(gap, nullptr);
    // Moves animation 0 to frame 1, so that the rewind checked at the end has something to show.
    gap->update(0.06f);

    auto* sender = messageCast<SI_EntitySender>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntitySender::kKind, 0));
    sender->addEntity(gap);
    sender->addObserveID(ResourcePool::kGapEntityObserve);
    // The message has the entity by now; clearing the list before addEntity could have dropped the
    // last hold on it.
    requester.entities.clear();
    ResourcePool::sendSubjectInfo(sender);
    settle();
    EXPECT_EQ(gapObserver()->getCachedCount("gaps/reuse/walk.gap"), 1);

    request("gaps/reuse/walk.gap");
    stepFrame();
    EXPECT_EQ(JobPool::getPointer()->getPendingJobCount(), 0) << "no file read";
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; }));
    EXPECT_EQ(requester.entities.at(0), gap) << "the same entity";
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 0) << "from its first frame";
    // Handing the entity out takes it from the cache, so a second request cannot be given the same
    // one.
    EXPECT_EQ(gapObserver()->getCachedCount("gaps/reuse/walk.gap"), 0);
}

TEST_F(GapLoadingTest, ADeletionGivesBackTheTexturesOfEveryAnimation)
{
    writeBytes(resourcePath("gaps/delete/walk.gap"), walk('4').bytes());
    writeWalkImages("gaps/delete/");
    GapEntity* gap = load("gaps/delete/walk.gap");
    ASSERT_NE(gap, nullptr);
    EXPECT_EQ(textureCount("gaps/delete/fx_0.gid"), 1);

    // The requester still holds the entity here, so it is the deletion message, not the entity's
    // end, that gives the textures back. Sending it with SI_EntitySender instead would have put it
    // in the cache.
    auto* deletion = messageCast<SI_EntityDelete>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntityDelete::kKind, 0));
    deletion->addEntity(gap);
    deletion->addObserveID(ResourcePool::kGapEntityObserve);
    ResourcePool::sendSubjectInfo(deletion);
    settle();
    EXPECT_EQ(textureCount("gaps/delete/fx_0.gid"), -1) << "animation 0's second frame";
    EXPECT_EQ(textureCount("gaps/delete/body_1.gid"), -1) << "both animations";
    EXPECT_EQ(gapObserver()->getCachedCount("gaps/delete/walk.gap"), 0);
}

// Draws `entity` at (20, 80) in a 100 x 100 frame (design points are pixels, y up).
std::unique_ptr<gfx::Image> drawn(GapEntity* entity)
{
    std::string error;
    std::unique_ptr<gfx::SdlRenderer> renderer = gfx::SdlRenderer::createOffscreen(100, 100, &error);
    EXPECT_NE(renderer, nullptr) << error;
    if (renderer == nullptr) {
        return nullptr;
    }
    renderer->setView({100, 100}, {100, 100});
    renderer->beginFrame({0, 0, 0, 255});
    entity->visit(*renderer, gfx::AffineTransform::translation(20, 80));
    // The capture has to be asked for before endFrame and can be taken after it.
    renderer->captureNextFrame();
    renderer->endFrame();
    return renderer->takeCapturedFrame();
}

TEST_F(GapLoadingTest, TheEntityDrawsEveryAnimationsCurrentFrameHungFromTheTopLeft)
{
    writeBytes(resourcePath("gaps/draw/walk.gap"), walk('4').bytes());
    writeWalkImages("gaps/draw/");
    GapEntity* gap = load("gaps/draw/walk.gap");
    ASSERT_NE(gap, nullptr);

    std::unique_ptr<gfx::Image> frame = drawn(gap);
    ASSERT_NE(frame, nullptr);
    frame->savePng(::testing::TempDir() + "gap_entity.png");
    // Animation 0, frame 0: red 8 x 6 from (30, 75) down, green 4 x 4 from (40, 70) down;
    // animation 1: green from (16, 84) down. Output row = 100 - y.
    EXPECT_EQ(frame->getPixel(33, 28), kRed);
    // The green clip hangs from y 70 and fills rows 30 to 33 and columns 40 to 43, so the probe
    // lies inside it.
    EXPECT_EQ(frame->getPixel(42, 32), kGreen);
    EXPECT_EQ(frame->getPixel(18, 18), kGreen);
    EXPECT_EQ(frame->getPixel(60, 60), 0x000000ffu);

    // Frame 1 of animation 0 shows the blue clip at (20, 80) instead.
    gap->update(0.06f);
    frame = drawn(gap);
    ASSERT_NE(frame, nullptr);
    frame->savePng(::testing::TempDir() + "gap_entity_frame1.png");
    EXPECT_EQ(frame->getPixel(21, 21), kBlue);
    EXPECT_EQ(frame->getPixel(33, 28), 0x000000ffu) << "the red clip is gone";
    EXPECT_EQ(frame->getPixel(18, 18), kGreen) << "animation 1 still shows";

    const CollisionArea area = gap->getDrawArea();
    // The area is in the entity's own coordinates, without the (20, 80) of the drawing, and min
    // and max make the check independent of the order of its x bounds.
    EXPECT_EQ(std::min(area.x1, area.x2), -4) << "animation 1's green clip";
    EXPECT_EQ(std::max(area.x1, area.x2), 3) << "animation 0's blue clip";
}

} // namespace
} // namespace qv::test
