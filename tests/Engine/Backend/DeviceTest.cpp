/*
 * Checks how a locale string becomes a language, how a language becomes a three-letter code, and
 * how a language set in the configuration reaches the device and the font service. The first test
 * runs a table through free functions. The second asks an SDL device directly, then a headless
 * backend and the services found through the Director.
 */
#include "Engine/Director/Device.h"

#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Backend/SdlDevice.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(Device, LanguagesMapToTheGamesCodesAndFolders)
{
    struct Case {
        const char* locale;
        Language language;
        const char* folder;
    };
    // The mapping does not reverse for each row: "fr" gives Other, whose code is "eng", and "eng"
    // reads back as English.
    const Case cases[] = {
        {"ko", Language::Korean, "kor"},      {"ko_KR", Language::Korean, "kor"}, {"ja-JP", Language::Japanese, "jpn"},
        {"en", Language::English, "eng"},     {"en_GB", Language::English, "eng"}, {"fr", Language::Other, "eng"},
        {"", Language::Other, "eng"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageFromLocale(c.locale), c.language) << c.locale;
        EXPECT_STREQ(languageCode(c.language), c.folder) << c.locale;
    }
    // These two numbers are pinned, so reordering the enum fails here.
    EXPECT_EQ(int(Language::Korean), 7);
    EXPECT_EQ(int(Language::Japanese), 8);
    EXPECT_EQ(languageFromCode("kor"), Language::Korean);
    EXPECT_EQ(languageFromCode("jpn"), Language::Japanese);
    EXPECT_EQ(languageFromCode("eng"), Language::English);
    EXPECT_EQ(languageFromCode("fra"), std::nullopt);
}

TEST(Device, ALanguageChosenForTheProgramIsTheOneTheGameAndTheFontsSee)
{
    EXPECT_EQ(SdlDevice(Language::Japanese).getLanguage(), Language::Japanese);

    const test::TempFolder folder;
    HeadlessBackend::Config config;
    config.resourceRoot = folder.path();
    config.writablePath = folder.path("save");
    config.language = Language::Korean;
    HeadlessBackend backend(config);
    EXPECT_EQ(backend.getDevice().getLanguage(), Language::Korean);
    EXPECT_EQ(Director::getInstance()->getServices()->fonts->getLanguage(), "kor");
}

} // namespace
} // namespace gfx
