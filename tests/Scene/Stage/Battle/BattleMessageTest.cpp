// The battle's turn messages keep what the bars write into them when the message pool copies
// them (a delayed or recycled message is delivered as a clone).
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/SI_ShowBlock.h"
#include "Scene/Stage/Battle/SI_SlotToWinFouse.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(BattleMessageTest, ACloneCarriesEveryFieldTheBarsAndTheMatchControlRead)
{
    auto* front = reinterpret_cast<Entity*>(0x10);
    auto* back = reinterpret_cast<Entity*>(0x20);

    SI_MatchTurnInfo turn(0);
    turn.myBlock = front;
    turn.otherBlock = back;
    turn.round = 3;
    turn.lastRound = true;
    SI_MatchTurnInfo turnCopy(0);
    turnCopy.fromClone(&turn);
    EXPECT_EQ(turnCopy.myBlock, front);
    EXPECT_EQ(turnCopy.otherBlock, back);
    EXPECT_EQ(turnCopy.round, 3);
    EXPECT_TRUE(turnCopy.lastRound);
    EXPECT_EQ(turnCopy.code, SI_MatchTurnInfo::kCode);

    SI_ShowBlock show(0);
    show.myBlock = back;
    show.otherBlock = front;
    SI_ShowBlock showCopy(0);
    showCopy.fromClone(&show);
    EXPECT_EQ(showCopy.myBlock, back);
    EXPECT_EQ(showCopy.otherBlock, front);

    SI_SlotToWinFouse win(0);
    win.side = SI_SlotToWinFouse::kSideMine;
    win.blockType = 4;
    SI_SlotToWinFouse winCopy(0);
    winCopy.fromClone(&win);
    EXPECT_EQ(winCopy.side, SI_SlotToWinFouse::kSideMine);
    EXPECT_EQ(winCopy.blockType, 4);
    EXPECT_EQ(winCopy.commandKind, SI_SlotToWinFouse::kMatchControlKind);
}

} // namespace
} // namespace qv::test
