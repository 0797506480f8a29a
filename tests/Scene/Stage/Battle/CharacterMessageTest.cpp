/*
 * Checks that fromClone copies the fields of three battle messages: the action, the damage report
 * and the cheat check. Each part fills one message, clones it into a fresh one and compares;
 * nothing is sent, so no command pool or scene is needed.
 */
#include "Data/Records/AvataDataInfoCopy.h"
#include "Scene/Stage/Battle/CP_CharacterControl.h"
#include "Scene/Stage/Battle/SI_CharacterAction.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Battle/SI_SendDemage.h"

#include <gtest/gtest.h>

namespace qv::test {

namespace {

// A recycled or cloned message carries every field of its original, and goes where it belongs.
TEST(CharacterMessages, CloneCarriesEveryField)
{
    SI_CharacterAction action(0);
    action.commandIDs = {7};
    action.myBlockType = 4;
    action.otherBlockType = 3;
    action.myActionCode = 1;
    action.otherActionCode = 3;
    SI_CharacterAction actionCopy(0);
    actionCopy.fromClone(&action);
    EXPECT_EQ(actionCopy.code, SI_CharacterAction::kCode);
    EXPECT_EQ(actionCopy.commandKind, CP_CharacterControl::kKind);
    EXPECT_EQ(actionCopy.commandIDs, std::vector<int>{7});
    EXPECT_EQ(actionCopy.myBlockType, 4);
    EXPECT_EQ(actionCopy.otherBlockType, 3);
    EXPECT_EQ(actionCopy.myActionCode, 1);
    EXPECT_EQ(actionCopy.otherActionCode, 3);

    // Made-up addresses, compared but never dereferenced. They differ so that swapped sides would
    // show.
    auto* hit = reinterpret_cast<AvataEntity*>(0x10);
    auto* by = reinterpret_cast<AvataEntity*>(0x20);
    SI_SendDemage demage(0);
    demage.avata = hit;
    demage.otherAvata = by;
    // Negative and fractional, so a lost sign or a cut to int would show; -35.5 is exact in a
    // float, so plain equality works.
    demage.demage = -35.5f;
    demage.actionCode = 2;
    demage.blockType = 4;
    SI_SendDemage demageCopy(0);
    demageCopy.fromClone(&demage);
    EXPECT_EQ(demageCopy.commandKind, CP_CharacterControl::kMatchControlKind);
    EXPECT_EQ(demageCopy.avata, hit);
    EXPECT_EQ(demageCopy.otherAvata, by);
    EXPECT_EQ(demageCopy.demage, -35.5f);
    EXPECT_EQ(demageCopy.actionCode, 2);
    EXPECT_EQ(demageCopy.blockType, 4);

    AvataDataInfo source;
    // Both copies come from the same source and differ only by address. The checks below therefore
    // demand the same pointers, not equal data.
    const AvataDataInfoCopy mine(source);
    const AvataDataInfoCopy theirs(source);
    SI_CheatBlockCheck check(0);
    check.myData = &mine;
    check.otherData = &theirs;
    check.myNextBlock = 2;
    check.otherNextBlock = 4;
    // Only one of the two flags is set, so a clone that mixed them up would fail.
    check.otherConfused = true;
    SI_CheatBlockCheck checkCopy(0);
    checkCopy.fromClone(&check);
    EXPECT_EQ(checkCopy.code, SI_CheatBlockCheck::kCode);
    EXPECT_EQ(checkCopy.commandKind, SI_CommandProcess::kEveryCommandKind);
    EXPECT_EQ(checkCopy.myData, &mine);
    EXPECT_EQ(checkCopy.otherData, &theirs);
    EXPECT_EQ(checkCopy.myNextBlock, 2);
    EXPECT_EQ(checkCopy.otherNextBlock, 4);
    EXPECT_TRUE(checkCopy.otherConfused);
    EXPECT_FALSE(checkCopy.myConfused);
}

} // namespace

} // namespace qv::test
