/*
 * Tests finding and decoding a picture file directly, without messages, jobs or frames. Each
 * loader is given a name, the resource folders and a last path to try; loadTexture then runs in
 * place, and only after it are the chosen path, the image and the error read.
 */
#include "EntityTestSupport.h"

#include "Resource/Entity/Loading/TextureLoadFile.h"
#include "Support/PictureBytes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv::test {
namespace {

TEST(TextureLoadFileTest, ThePlacesAreAllAmongThePackagedResources)
{
    const ResourceFolders folders{"/res/", "kor/", "ipad/"};
    // The order matters because the first place that holds the file wins: device folder, language
    // folder, both together, then the path passed in.
    EXPECT_EQ(TextureLoadFile::candidatePaths("a.png", folders, "/res/search/a.png"),
              (std::vector<std::string>{"/res/ipad/a.png", "/res/kor/a.png", "/res/kor/ipad/a.png", "/res/search/a.png"}));
    EXPECT_EQ(TextureLoadFile::candidatePaths("a.png", folders, "").back(), "a.png") << "the name itself";
}

TEST(TextureLoadFileTest, ANameInCapitalsIsLookedUpInLowerCaseAndDecodedAsPNG)
{
    const TestFolders& test = TestFolders::get();
    // Found in the second place (resource root and language folder); a later place also holds one.
    test.writePicture("eng/mixedcase.png", 4, 3);
    // A decoy in the third place: its width of 9 instead of 4 would show that the wrong file was
    // taken.
    test.writePicture("eng/iphonehd/mixedcase.png", 9, 9);
    TextureLoadFile file("MixedCase.PNG", test.resourceFolders(), "");
    file.loadTexture();
    EXPECT_EQ(file.getChosenPath(), test.resourceRoot() + "eng/mixedcase.png");
    // Ownership of the image passes to the caller.
    std::unique_ptr<gfx::Image> image = file.takeImage();
    ASSERT_NE(image, nullptr) << file.getError();
    EXPECT_EQ(image->getWidth(), 4);
    EXPECT_EQ(gfx::Image::formatFromPath(file.getChosenPath()), gfx::Image::Format::Png);
}

TEST(TextureLoadFileTest, AMissingOrUndecodableFileGivesNoImageAndSaysWhy)
{
    const TestFolders& test = TestFolders::get();
    TextureLoadFile missing("nowhere-at-all.png", test.resourceFolders(), "");
    missing.loadTexture();
    EXPECT_EQ(missing.takeImage(), nullptr);
    EXPECT_FALSE(missing.getError().empty());

    // This file exists, so the search succeeds and the decoding fails; the error must still name
    // it.
    test.writeFile("res/iphonehd/garbage.png", "not a picture at all");
    TextureLoadFile garbage("garbage.png", test.resourceFolders(), "");
    garbage.loadTexture();
    EXPECT_EQ(garbage.takeImage(), nullptr);
    EXPECT_NE(garbage.getError().find("garbage.png"), std::string::npos) << garbage.getError();
}

// A picture put into the writable folder does not replace the game's own, and one that declares
// absurd dimensions is refused from its header with the reason.
TEST(TextureLoadFileTest, TheWritableFolderNeverOverridesAPictureAndHugeOnesAreRefused)
{
    const TestFolders& test = TestFolders::get();
    test.writePicture("iphonehd/own.png", 5, 5);
    // These bytes are no picture, so choosing this file would fail the image check as well as the
    // path check.
    test.writeFile("writable/puzzle/iphonehd/own.png", "planted");
    TextureLoadFile own("own.png", test.resourceFolders(), "");
    own.loadTexture();
    EXPECT_EQ(own.getChosenPath(), test.resourceRoot() + "iphonehd/own.png");
    ASSERT_NE(own.takeImage(), nullptr) << own.getError();

    // Only a header is written. It declares 1.6 billion pixels, about 6.4 GB at four bytes each,
    // so the refusal has to come before memory is reserved for them.
    test.writeFile("res/iphonehd/huge.png", gfx::test::pngHeader(40000, 40000));
    TextureLoadFile huge("huge.png", test.resourceFolders(), "");
    huge.loadTexture();
    EXPECT_EQ(huge.takeImage(), nullptr);
    EXPECT_NE(huge.getError().find("40000 x 40000"), std::string::npos) << huge.getError();
}

} // namespace
} // namespace qv::test
