#include "DataPoolFixture.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {
namespace {

// The whole game's data: every table over the packaged data, with a save of a late game (one of
// the realistic saves the save loader's fuzzing starts from).
class SaveRoundTripTest : public DataPoolTest {
protected:
    SaveRoundTripTest()
    {
        useShippedData();
        writeSave(readFile(std::string(QV_SAVE_SAMPLES_DIR) + "lategame.sm"));
    }
};

TEST_F(SaveRoundTripTest, BackgroundSaveAndShutdownOfAllTablesWriteOnceEach)
{
    startPool();
    saveControl.writes = 0;
    pool->saveObserve();
    EXPECT_EQ(saveControl.writes, 1);
    pool.reset();
    EXPECT_EQ(saveControl.writes, 2);
}

TEST_F(SaveRoundTripTest, ASaveWrittenTodayLoadsTheSameTomorrow)
{
    startPool();
    pool->saveObserve();
    const std::string first = readSave();
    restartPool();
    pool->saveObserve();
    EXPECT_EQ(readSave(), first);
    // A record no table knows comes back as it was written.
    EXPECT_NE(first.find("<zzfuturerecord version=\"2\">\n    <entry id=\"1\">kept as written</entry>\n</zzfuturerecord>"),
              std::string::npos);
    const GameInfomation* player = pool->getGameInfomation();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->getCube(), 132);
    EXPECT_EQ(player->getGold(), 48210);
    EXPECT_TRUE(player->isStarCubeTaken());
}

} // namespace
} // namespace qv::test
