// The item shop in the whole game, headless: a draw for cubes and one for gold land in the
// inventory and the save and cost their price once, too little money offers the coin shop, a
// full bag draws and charges nothing; and pictures of it in each language.
#include "PopupTestSupport.h"

#include "Data/Tables/ItemInfo.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/ItemShopUI.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

class ItemShopUITest : public PopupTest {
protected:
    static ItemInfo& items()
    {
        return *static_cast<ItemInfo*>(InternalDataPool::getPointer()->getGameData(eInternalData_ItemInfo));
    }
    // The inventory entries the save file on disk holds now.
    int savedEntries() const
    {
        std::ifstream file(std::filesystem::path(savePath()) / "puzzle" / InternalDataPool::kSaveFileName);
        std::stringstream text;
        text << file.rdbuf();
        const std::string saved = text.str();
        int count = 0;
        for (std::size_t at = saved.find("<invendata"); at != std::string::npos; at = saved.find("<invendata", at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(ItemShopUITest, ADrawForCubesOrGoldLandsInTheInventoryAndTheSaveAndCostsItsPriceOnce)
{
    struct Case {
        const char* name;
        const char* button;
        int extraGold;
        const char* question;
        int cubesAfter;
        int goldAfter;
    };
    // The player starts with 10 cubes and 1000 gold; a cube draw costs 10, a gold draw 1600.
    const Case cases[] = {
        {"cubes, exactly the price", "cubebuy:", 0, "Use 10 Cubes?", 0, 1000},
        {"gold", "goldbuy:", 1000, "Use 1600 Gold?", 10, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        ASSERT_TRUE(player().addGold(c.extraGold));
        const std::size_t itemsBefore = items().getFreeItems().size();
        const int savedBefore = savedEntries();
        ASSERT_NE(open<ItemShopUI>(), nullptr);
        EXPECT_EQ(labelText(ItemShopUI::kScreenID, "cubetext:"), "10");
        EXPECT_EQ(labelText(ItemShopUI::kScreenID, "goldtext:"), "1600");

        tap(ItemShopUI::kScreenID, c.button);
        EXPECT_EQ(boxText(), c.question);
        answerBox("yes:");
        game->stepFrames(2);
        EXPECT_EQ(player().getCube(), c.cubesAfter);
        EXPECT_EQ(player().getGold(), c.goldAfter);
        EXPECT_EQ(items().getFreeItems().size(), itemsBefore + 1);
        EXPECT_EQ(savedEntries(), savedBefore + 1);

        // The box opens and shows the item, then the shop closes.
        EXPECT_TRUE(game->runUntil([&] { return game->findScreen(ItemShopUI::kScreenID) == nullptr; },
                                   8 * kFramesPerSecond));
        EXPECT_EQ(player().getCube(), c.cubesAfter) << "paid once";
        EXPECT_EQ(player().getGold(), c.goldAfter);
    }
}

TEST_F(ItemShopUITest, TooLittleMoneyOffersTheCoinShopAndDrawsNothing)
{
    struct Case {
        const char* name;
        const char* button;
        int cubesSpent;
        const char* text;
    };
    const Case cases[] = {{"cubes", "cubebuy:", 1, "MSG_4"}, {"gold", "goldbuy:", 0, "MSG_6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launchNewPlayer();
        ASSERT_TRUE(player().spendCube(c.cubesSpent));
        const std::size_t itemsBefore = items().getFreeItems().size();
        ASSERT_NE(open<ItemShopUI>(), nullptr);
        tap(ItemShopUI::kScreenID, c.button);
        EXPECT_EQ(boxText(), localized(c.text));
        answerBox("confirm:");
        EXPECT_NE(waitForShown<CoinShopUI>(), nullptr);
        EXPECT_EQ(items().getFreeItems().size(), itemsBefore);
        EXPECT_EQ(player().getCube(), 10 - c.cubesSpent);
        EXPECT_EQ(player().getGold(), 1000);
    }
}

TEST_F(ItemShopUITest, AFullBagDrawsAndChargesNothing)
{
    while (items().getFreeItems().size() < ItemInfo::kMaxFreeItems) {
        ASSERT_NE(items().addInvenItem(ItemInfo::CURRENCY_GOLD), nullptr);
    }
    ASSERT_NE(open<ItemShopUI>(), nullptr);
    tap(ItemShopUI::kScreenID, "cubebuy:");
    answerBox("yes:");
    EXPECT_EQ(boxText(), localized("MSG_9"));
    EXPECT_EQ(game->findScreen(ItemShopUI::kScreenID), nullptr);
    EXPECT_EQ(player().getCube(), 10);
    EXPECT_EQ(items().getFreeItems().size(), ItemInfo::kMaxFreeItems);
}

TEST_F(ItemShopUITest, PicturesInEachLanguage)
{
    for (const auto& [language, name] : kLanguages) {
        SCOPED_TRACE(name);
        launchNewPlayer(offscreenIn(language));
        ASSERT_NE(open<ItemShopUI>(), nullptr);
        game->stepFrames(kFramesPerSecond / 2);
        const std::unique_ptr<gfx::Image> frame = game->captureFrame();
        ASSERT_NE(frame, nullptr);
        keepPicture(*frame, std::string("itemshopui_") + name + ".png");
    }
}

} // namespace
} // namespace qv::test
