/*
 * Tests the player record: cubes, gold, hearts with their refill timer, the star cube, the daily
 * reward and the shop offers. A test writes the packaged data and, if it needs one, a save record,
 * sets the clock, and only then starts a pool with this single table. It acts through control
 * codes, messages or direct calls, and checks the live values, the answers left in the message and
 * the saved attributes. The wall clock moves only when a test moves it, while pool->update()
 * advances the running heart timer by the seconds it is given.
 */
#include "DataPoolFixture.h"

#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Messages/SI_AddGoldInfo.h"
#include "Data/Messages/SI_CoinShopUIInfo.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_HeartUIInfo.h"
#include "Data/Messages/SI_MainMenuUIInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Kernel/SI_Message.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace qv::test {
namespace {

// The reference that start() returns belongs to the running pool, so it must not be used after
// pool.reset() or restartPool().
class GameInfomationTest : public DataPoolTest {
protected:
    // The base constructor has already set UTC and 10:00 on 5 March 2013. A test that wants other
    // heart values writes the file again before start().
    GameInfomationTest() { writeGameInformation(30, 5); }

    // gameinformation.sm with a heart every `heartMinutes` up to `heartMax`; a new player has 10
    // cubes, 1000 gold and 5 hearts.
    void writeGameInformation(int heartMinutes, int heartMax, const std::string& extraGameInfo = "")
    {
        // Zero leaves the attribute out instead of writing "0", which is how a test gets data
        // without a refill time.
        const std::string hearttime = heartMinutes > 0 ? " hearttime=\"" + std::to_string(heartMinutes) + "\"" : "";
        writeData(GameInfomation::kDataFile,
                  kDeclaration + "<baseinfo cube=\"10\" gold=\"1000\" heartcount=\"5\"/>\n" +
                      "<goldinfo><offer strbuyinfo=\"$0.99\" buyinfo=\"0.99\" count=\"5000\" aid=\"a1\" pid=\"p.gold5000\"/>"
                      "<offer strbuyinfo=\"$1.99\" buyinfo=\"1.99\" count=\"12000\" aid=\"a2\" pid=\"p.gold12000\"/></goldinfo>\n"
                      "<cubeinfo><offer strbuyinfo=\"$0.99\" buyinfo=\"0.99\" count=\"10\" aid=\"c1\" pid=\"p.cube10\"/>"
                      "<offer strbuyinfo=\"$1.99\" buyinfo=\"1.99\" count=\"22\" aid=\"c2\" pid=\"p.cube22\"/>"
                      "<offer strbuyinfo=\"$4.99\" buyinfo=\"4.99\" count=\"60\" aid=\"c3\" pid=\"p.cube60\"/></cubeinfo>\n"
                      "<gameinfo retrycube=\"3\" starcube=\"5\" appstore=\"https://store.example/app\" "
                      "magiccubeurl=\"https://puzzle.example/cube\" heartmax=\"" +
                      std::to_string(heartMax) + "\"" + hearttime + " heartbuycube=\"5\"" + extraGameInfo + "/>\n");
    }
    // Must come before start(), which reads the save. Attributes that are not given take the base
    // values: a record with only heartcount still loads 10 cubes and 1000 gold.
    void writeRecord(const std::string& attributes)
    {
        writeSave(kDeclaration + "<gameinfomation " + attributes + "/>\n");
    }
    GameInfomation& start()
    {
        startPool({eInternalData_GameInfomation});
        return *pool->getGameInfomation();
    }
    // Posts a control code to the player record.
    bool sendCode(int code)
    {
        // The message lives on the stack and is delivered at once, so its handled flag is already
        // the answer here: true when the code took effect, false when it was refused, as for a
        // second star cube.
        SI_Message message(pool->getRegisterID());
        message.code = code;
        message.addObserveID(eInternalData_GameInfomation);
        deliver(message);
        return message.handled;
    }
    // Asks the running pool for its record, not the file as readSave() does, so a pool must exist.
    // The text "<missing>" keeps an absent attribute apart from an empty one.
    std::string savedAttribute(const std::string& name) const
    {
        const XMLColum* record = pool->findSaveRecord(GameInfomation::kRecord);
        const XMLValue* value = record != nullptr ? record->getAttributeValue(name) : nullptr;
        return value != nullptr ? value->getValue() : "<missing>";
    }
};

TEST_F(GameInfomationTest, NewPlayerStartsFromTheBaseValuesAndTheRecordIsWrittenAtOnce)
{
    GameInfomation& player = start();
    EXPECT_EQ(player.getCube(), 10);
    EXPECT_EQ(player.getGold(), 1000);
    EXPECT_EQ(player.getHeartCount(), 5);
    EXPECT_FALSE(player.isHeartTimerRunning());
    EXPECT_FALSE(player.isNewDay());
    const std::string saved = readSave();
    // Compares only the beginning of the record, which fixes the order of its first three
    // attributes and leaves the later ones open.
    EXPECT_NE(saved.find("<gameinfomation cube=\"10\" gold=\"1000\" isstarcube=\"false\""), std::string::npos) << saved;
    EXPECT_EQ(saveControl.writes, 1);
}

// What the hearts are after a start, from the time stamp of their last save.
TEST_F(GameInfomationTest, OfflineRefillCountsRealElapsedTime)
{
    // The saved seconds are progress towards the next heart, the expected seconds that progress
    // after loading, and the refill text the minutes and seconds still to wait.
    struct Case {
        const char* name;
        const char* zone;
        const char* hearttime;
        int now[5];  // year, month, day, hour, minute
        int heartMinutes;
        int count;
        int savedSeconds;
        int expectedCount;
        float expectedSeconds;
        bool running;
        const char* refillText;
    };
    // Whole hearts come from the elapsed time alone, and the saved seconds are added to what is
    // left over. In the second row 90 minutes are 5400 seconds: two hearts of 2400, 600 left, plus
    // 100 saved makes 700, so 1700 seconds or 28:20 remain. When the stamp is in the future or
    // unreadable, no time is credited and the saved count and seconds stand.
    const Case cases[] = {
        {"full after 90 minutes", "UTC0", "2013-03-05 10:00:00", {2013, 3, 5, 11, 30}, 30, 2, 100, 5, 0, false, ""},
        {"two of three hearts", "UTC0", "2013-03-05 10:00:00", {2013, 3, 5, 11, 30}, 40, 2, 100, 4, 700, true, "28:20"},
        {"across a month end", "UTC0", "2013-03-31 23:00:00", {2013, 4, 1, 0, 30}, 30, 1, 0, 4, 0, true, "30:00"},
        {"across a year end", "UTC0", "2013-12-31 23:50:00", {2014, 1, 1, 0, 20}, 30, 1, 0, 2, 0, true, "30:00"},
        {"one day in February", "UTC0", "2013-02-28 12:00:00", {2013, 3, 1, 12, 0}, 600, 0, 0, 2, 240 * 60, true,
         "360:00"},
        {"clock moved back", "UTC0", "2013-03-05 12:00:00", {2013, 3, 5, 10, 0}, 30, 2, 100, 2, 100, true, "28:20"},
        {"impossible time stamp", "UTC0", "2013-13-45 99:00:00", {2013, 3, 5, 10, 0}, 30, 2, 100, 2, 100, true,
         "28:20"},
        {"empty time stamp", "UTC0", "", {2013, 3, 5, 10, 0}, 30, 2, 100, 2, 100, true, "28:20"},
        // Clocks go forward at 02:00: 01:30 to 03:30 is one real hour.
        {"daylight saving starts", "CET-1CEST,M3.5.0,M10.5.0/3", "2013-03-31 01:30:00", {2013, 3, 31, 3, 30}, 30, 1,
         0, 3, 0, true, "30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The zone has to be set before setLocalNow(), because mktime converts the local time with
        // the zone in force. The daylight saving row depends on it: one real hour gives two
        // hearts, not the four that two clock hours would suggest.
        setTimeZone(c.zone);
        writeGameInformation(c.heartMinutes, 5);
        writeRecord("cube=\"1\" gold=\"2\" hearttime=\"" + std::string(c.hearttime) + "\" heartcount=\"" +
                    std::to_string(c.count) + "\" heartdeltatime=\"" + std::to_string(c.savedSeconds) + "\"");
        setLocalNow(c.now[0], c.now[1], c.now[2], c.now[3], c.now[4]);
        GameInfomation& player = start();
        EXPECT_EQ(player.getHeartCount(), c.expectedCount);
        EXPECT_FLOAT_EQ(player.getHeartSeconds(), c.expectedSeconds);
        EXPECT_EQ(player.isHeartTimerRunning(), c.running);
        EXPECT_EQ(player.getRefillText(), c.refillText);
        // End the pool before the next round writes its record; the shutdown save would otherwise
        // overwrite that record.
        pool.reset();
    }
}

TEST_F(GameInfomationTest, HeartTimeStampIsLocalTimeOfNineteenCharacters)
{
    // One-digit month, day, hour, minute and second show that every field after the year is padded
    // to two digits.
    setLocalNow(2013, 3, 5, 9, 7, 3);
    start();
    pool->saveObserve();
    EXPECT_EQ(savedAttribute("hearttime"), "2013-03-05 09:07:03");
}

TEST_F(GameInfomationTest, HeartsRefillWhileTheGameRuns)
{
    writeRecord("heartcount=\"3\" hearttime=\"2013-03-05 10:00:00\" heartdeltatime=\"0\"");
    GameInfomation& player = start();
    // Drops the messages sent during the start, so that the count below covers just this minute.
    output->clear();
    // The clock stays at 10:00 throughout, so any refill here comes from the frame times passed to
    // update().
    for (int frame = 0; frame < 60 * 60; ++frame) {  // one minute of frames
        pool->update(1.0f / 60);
    }
    EXPECT_EQ(player.getHeartCount(), 3);
    // One broadcast to each pool per second while a heart refills.
    EXPECT_NEAR(static_cast<double>(output->scenesOf<SI_GameMoenyInfo>().size()), 60.0, 1.0);
    // Together with the minute above this makes 1801 seconds, one more than a heart needs, so
    // rounding in the summed frame times cannot hold the heart back.
    pool->update(29 * 60.0f + 1);
    EXPECT_EQ(player.getHeartCount(), 4);
    EXPECT_TRUE(player.isHeartTimerRunning());
    // An hour is time enough for two hearts, but the count stops at the maximum of 5.
    pool->update(60 * 60.0f);
    EXPECT_EQ(player.getHeartCount(), 5);
    pool->update(0.1f);
    EXPECT_FALSE(player.isHeartTimerRunning());
    EXPECT_TRUE(output->scenesOf<SI_GameMoenyInfo>().back()->heartsFull);
}

TEST_F(GameInfomationTest, HeartMinutesMissingFromTheDataCountAsOne)
{
    writeGameInformation(0, 5);
    // Three minutes lie between the stamp and the clock, so at one minute a heart the count goes
    // from 1 to 4.
    writeRecord("heartcount=\"1\" hearttime=\"2013-03-05 09:57:00\" heartdeltatime=\"0\"");
    GameInfomation& player = start();
    EXPECT_EQ(player.getHeartCount(), 4);
    pool->update(60.0f);
    EXPECT_EQ(player.getHeartCount(), 5);
}

TEST_F(GameInfomationTest, RefillTextNeverGoesNegative)
{
    // 59 minutes: one heart, and 29 minutes plus 100 saved seconds into the next 30-minute heart.
    writeRecord("heartcount=\"1\" hearttime=\"2013-03-05 09:01:00\" heartdeltatime=\"100\"");
    // 59 minutes are 3540 seconds; one heart takes 1800 and leaves 1740, and the saved 100 make
    // 1840. That is 40 seconds past the next heart, so the time to wait would be negative and is
    // shown as zero.
    GameInfomation& player = start();
    EXPECT_GT(player.getHeartSeconds(), 30 * 60.0f);
    EXPECT_EQ(player.getRefillText(), "00:00");
}

TEST_F(GameInfomationTest, TamperedRecordLoadsClamped)
{
    writeSave(readTestData("saves/tampered_values.sm"));
    GameInfomation& player = start();
    EXPECT_EQ(player.getCube(), 0);
    EXPECT_EQ(player.getGold(), INT_MAX);
    EXPECT_EQ(player.getHeartCount(), 5);
    EXPECT_FALSE(player.isStarCubeTaken());
    EXPECT_FALSE(player.isNewDay());  // day 45 is no day
    // The clamped value stands in the save record too, not only in the running table.
    EXPECT_EQ(savedAttribute("cube"), "0");
}

TEST_F(GameInfomationTest, RecordValuesAreBoundedOneByOne)
{
    struct Case {
        const char* attributes;
        int cube;
        int gold;
        int hearts;
    };
    // Numbers are read from the front: "12abc" gives 12, "abc" gives 0 and a leading space is
    // skipped. A value too large for an int becomes INT_MAX, and hearts are held between 0 and 5.
    for (const Case& c : {Case{"cube=\"-50\" gold=\"-1\"", 0, 0, 5}, Case{"cube=\"abc\" gold=\"12abc\"", 0, 12, 5},
                          Case{"heartcount=\"9\"", 10, 1000, 5}, Case{"heartcount=\"-3\"", 10, 1000, 0},
                          Case{"cube=\"99999999999\" heartcount=\" 2\"", INT_MAX, 1000, 2}}) {
        writeRecord(c.attributes);
        GameInfomation& player = start();
        EXPECT_EQ(player.getCube(), c.cube) << c.attributes;
        EXPECT_EQ(player.getGold(), c.gold) << c.attributes;
        EXPECT_EQ(player.getHeartCount(), c.hearts) << c.attributes;
        pool.reset();
    }
}

TEST_F(GameInfomationTest, SpendsAreCheckedAgainstTheBalance)
{
    struct Case {
        int balance;
        int price;
        bool success;
        int after;
    };
    // The rows sit on both sides of the limit: a balance equal to the price is enough, a price of
    // zero succeeds even with nothing, and a negative price is refused.
    for (const Case& c : {Case{4, 5, false, 4}, Case{5, 5, true, 0}, Case{6, 5, true, 1}, Case{5, -1, false, 5},
                          Case{0, 0, true, 0}}) {
        // Both currencies get the same balance, so one expected result serves the gold call and
        // the cube message.
        writeRecord("cube=\"" + std::to_string(c.balance) + "\" gold=\"" + std::to_string(c.balance) + "\"");
        GameInfomation& player = start();
        EXPECT_EQ(player.spendGold(c.price), c.success) << c.balance << " " << c.price;
        EXPECT_EQ(player.getGold(), c.after);

        SI_AddCubeInfo spend(pool->getRegisterID());
        spend.cube = -c.price;
        deliver(spend);
        // With a price of -1 the message carries plus one cube, which is a credit and not a spend,
        // so the row's expected values do not apply to it.
        if (c.price >= 0) {
            EXPECT_EQ(spend.success, c.success) << c.balance << " " << c.price;
            EXPECT_EQ(spend.cubeAfter, c.after);
        }
        EXPECT_EQ(savedAttribute("cube"), std::to_string(player.getCube()));
        pool.reset();
    }
}

TEST_F(GameInfomationTest, CreditsStopAtTheLargestBalanceAndAreNeverNegative)
{
    writeRecord("gold=\"" + std::to_string(INT_MAX - 10) + "\"");
    GameInfomation& player = start();
    SI_AddGoldInfo reward(pool->getRegisterID());
    // The sum would pass INT_MAX by 90. The balance stops at the limit and the reward still counts
    // as paid.
    reward.gold = 100;
    deliver(reward);
    EXPECT_TRUE(reward.success);
    EXPECT_EQ(reward.goldAfter, INT_MAX);
    EXPECT_EQ(savedAttribute("gold"), std::to_string(INT_MAX));
    EXPECT_FALSE(player.addCube(-5));
    EXPECT_EQ(player.getCube(), 10);
}

TEST_F(GameInfomationTest, ABalanceSentByAScreenIsNotTaken)
{
    GameInfomation& player = start();
    SI_GameMoenyInfo money(pool->getRegisterID());
    // The table does not adopt the sent amounts; it overwrites them with its own balance, so the
    // sender gets the true values back.
    money.write = true;
    money.cube = 999;
    money.gold = 999;
    deliver(money);
    EXPECT_EQ(player.getCube(), 10);
    EXPECT_EQ(money.cube, 10);
    EXPECT_EQ(money.gold, 1000);
}

TEST_F(GameInfomationTest, StarCubeIsPaidOnce)
{
    GameInfomation& player = start();
    EXPECT_TRUE(sendCode(GameInfomation::kCodeStarCube));
    EXPECT_FALSE(sendCode(GameInfomation::kCodeStarCube));
    EXPECT_EQ(player.getCube(), 15);
    EXPECT_EQ(savedAttribute("isstarcube"), "true");
    // The saved isstarcube flag has to carry the refusal over the restart. The old player
    // reference is gone by then, so the balance is read from the new pool.
    restartPool();
    EXPECT_FALSE(sendCode(GameInfomation::kCodeStarCube));
    EXPECT_EQ(pool->getGameInfomation()->getCube(), 15);
}

TEST_F(GameInfomationTest, DailyRewardIsPaidOnceADay)
{
    // The last reward was taken on day 4 and the clock stands at the 5th, so one is due.
    writeRecord("cube=\"0\" day=\"4\"");
    GameInfomation& player = start();
    ASSERT_TRUE(player.isNewDay());
    EXPECT_TRUE(sendCode(GameInfomation::kCodeDailyReward));
    EXPECT_FALSE(sendCode(GameInfomation::kCodeDailyReward));
    EXPECT_EQ(player.getCube(), 1);
    EXPECT_EQ(savedAttribute("day"), "5");

    // The day changes while the pool keeps running; the menu question must report the new reward
    // without a restart.
    setLocalNow(2013, 3, 6, 8, 0);
    SI_MainMenuUIInfo menu(pool->getRegisterID());
    deliver(menu);
    EXPECT_TRUE(menu.newDay);
    EXPECT_TRUE(sendCode(GameInfomation::kCodeDailyReward));
    EXPECT_EQ(player.getCube(), 2);
}

TEST_F(GameInfomationTest, RewardStaysDueUntilTakenAcrossASave)
{
    writeRecord("day=\"4\"");
    start();
    // Saving must leave the old day in the record. If it wrote today's date, the restart would
    // find no reward due and the player would lose it.
    pool->saveObserve();
    EXPECT_EQ(savedAttribute("day"), "4");
    restartPool();
    EXPECT_TRUE(pool->getGameInfomation()->isNewDay());
}

TEST_F(GameInfomationTest, EveryFifthMainMenuVisitOffersTheStarCubeWhileNotTaken)
{
    start();
    std::vector<bool> offers;
    for (int visit = 1; visit <= 10; ++visit) {
        SI_MainMenuUIInfo menu(pool->getRegisterID());
        deliver(menu);
        offers.push_back(menu.offerStarCube);
        EXPECT_EQ(menu.cubes, 10);
        EXPECT_EQ(menu.starCube, 5);
        EXPECT_EQ(menu.storeUrl, "https://store.example/app");
    }
    EXPECT_EQ(offers, (std::vector<bool>{false, false, false, false, true, false, false, false, false, true}));
    // The next five visits are numbers 11 to 15, so they include the fifteenth, which would bring
    // an offer had the cube not been taken.
    sendCode(GameInfomation::kCodeStarCube);
    for (int visit = 0; visit < 5; ++visit) {
        SI_MainMenuUIInfo menu(pool->getRegisterID());
        deliver(menu);
        EXPECT_FALSE(menu.offerStarCube);
    }
}

TEST_F(GameInfomationTest, SpendingTheLastHeartStartsTheTimerAndAWinFillsTheHearts)
{
    writeRecord("heartcount=\"1\"");
    GameInfomation& player = start();
    EXPECT_TRUE(sendCode(GameInfomation::kCodeHeartSpend));
    EXPECT_EQ(player.getHeartCount(), 0);
    EXPECT_TRUE(player.isHeartTimerRunning());
    EXPECT_EQ(savedAttribute("heartcount"), "0");
    EXPECT_FALSE(sendCode(GameInfomation::kCodeHeartSpend));
    EXPECT_EQ(player.getHeartCount(), 0);

    // The first pool must be gone before the new record is written, since its shutdown save goes
    // to the same file.
    pool.reset();
    writeRecord("heartcount=\"4\"");
    GameInfomation& winner = start();
    sendCode(GameInfomation::kCodeBattleWon);
    EXPECT_EQ(winner.getHeartCount(), 5);
    EXPECT_FALSE(winner.isHeartTimerRunning());
    EXPECT_TRUE(output->scenesOf<SI_GameMoenyInfo>().back()->heartsFull);
}

TEST_F(GameInfomationTest, HeartRefillIsChargedOnlyWhenItRefills)
{
    struct Case {
        int hearts;
        int cubes;
        bool refilled;
        int cubesAfter;
    };
    // A refill costs 5 cubes. Full hearts cost nothing, 4 cubes are too few, and exactly 5 are
    // enough and leave none.
    for (const Case& c : {Case{5, 20, false, 20}, Case{2, 4, false, 4}, Case{2, 5, true, 0}, Case{0, 20, true, 15}}) {
        writeRecord("cube=\"" + std::to_string(c.cubes) + "\" heartcount=\"" + std::to_string(c.hearts) + "\"");
        GameInfomation& player = start();
        EXPECT_EQ(sendCode(GameInfomation::kCodeHeartRefill), c.refilled) << c.hearts << " " << c.cubes;
        EXPECT_EQ(player.getCube(), c.cubesAfter);
        EXPECT_EQ(player.getHeartCount(), c.refilled ? 5 : c.hearts);
        pool.reset();
    }
}

TEST_F(GameInfomationTest, ReturningToTheForegroundCountsTheTimeAway)
{
    writeRecord("heartcount=\"2\"");
    GameInfomation& player = start();
    pool->saveObserve();  // going to the background
    // Moves the clock without any update(), so only the foreground code can credit the time. 65
    // minutes give two hearts of 30 minutes and leave 5 minutes of progress.
    nowSeconds += 65 * 60;
    sendCode(GameInfomation::kCodeForeground);
    EXPECT_EQ(player.getHeartCount(), 4);
    EXPECT_EQ(player.getHeartSeconds(), 5 * 60.0f);
}

TEST_F(GameInfomationTest, BackgroundSaveAndShutdownEachWriteOnce)
{
    GameInfomation& player = start();
    player.addGold(1);
    // Forgets the writes made by the start and by addGold(), so that the next two checks count
    // only the background save and the shutdown save.
    saveControl.writes = 0;
    pool->saveObserve();
    EXPECT_EQ(saveControl.writes, 1);
    pool.reset();
    EXPECT_EQ(saveControl.writes, 2);
}

TEST_F(GameInfomationTest, OneMessageIsOneWrite)
{
    start();
    saveControl.writes = 0;
    sendCode(GameInfomation::kCodeTutorialDone);
    EXPECT_EQ(saveControl.writes, 1);
    EXPECT_EQ(savedAttribute("tutorial"), "true");
}

TEST_F(GameInfomationTest, ShopQuestionsGetTheOffers)
{
    start();
    SI_CoinShopUIInfo coins(pool->getRegisterID());
    deliver(coins);
    // The counts are asserted, not just expected, because the lines below index into the lists.
    ASSERT_EQ(coins.goldOffers.size(), 2u);
    ASSERT_EQ(coins.cubeOffers.size(), 3u);
    EXPECT_EQ(coins.goldOffers[1]->count, 12000);
    EXPECT_EQ(coins.cubeOffers[0]->priceText, "$0.99");
    EXPECT_EQ(coins.cubeOffers[2]->pid, "p.cube60");

    SI_HeartUIInfo hearts(pool->getRegisterID());
    deliver(hearts);
    EXPECT_EQ(hearts.refillPrice, 5);
    ASSERT_NE(hearts.cubeOffer, nullptr);
    // All three cube offers, 10, 22 and 60, cover the price of 5, and the last in the file's order
    // is chosen, not the smallest.
    EXPECT_EQ(hearts.cubeOffer->count, 60);  // the last offer that covers the price
}

} // namespace
} // namespace qv::test
