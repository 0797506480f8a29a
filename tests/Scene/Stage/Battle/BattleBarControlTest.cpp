// The two block bars: blocks come in at the front and are played from the front, the row stays
// within its half of the bar, the turn questions get each side's front block, a defence breaks
// one, a drain takes the magic blocks, and the cheat block replaces the front one.
#include "BattleTestSupport.h"

#include "Engine/Audio/RecordingAudioEngine.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/CP_BattleBarControl.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Battle/SI_MagicDrainInfo.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Battle/SI_ShowBlock.h"
#include "Scene/Stage/Battle/SI_SlotToWinFouse.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {
namespace {

// These numbers are used three ways: as the kind handed to sendBlocks, as the key of a mini slot
// pool, and as the result of getType, where 0 means no kind. The loops from kAttack to kSkill need
// them to stay consecutive.
constexpr int kAttack = 1;
constexpr int kMagic = 2;
constexpr int kGuard = 3;
constexpr int kSkill = 4;

class BattleBarControlTest : public BattleTest {
protected:
    void SetUp() override
    {
        BattleTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // battle would be started on a half-built game.
        if (!HasFatalFailure()) {
            startBattle();
        }
    }

    CP_BattleBarControl* barOf(bool mine) const { return mine ? myBar() : otherBar(); }

    // The kinds of a bar's blocks, front first.
    static std::vector<int> kinds(const CP_BattleBarControl* bar)
    {
        std::vector<int> found;
        for (const Entity* block : bar->getBlocks()) {
            // Read back from the picture name, so a block whose name getType does not recognise
            // appears as 0.
            found.push_back(CP_BattleBarControl::getType(block->getEntityName()));
        }
        return found;
    }

    // Hands a turn question to both bars, as the command pool delivers it, and returns what they
    // wrote into it.
    template <typename Question>
    std::unique_ptr<Question> ask() const
    {
        // Both bars get the same object and each fills in its own side. The calls are direct, so
        // the answer is there without stepping a frame. Asking is not always harmless:
        // SI_MatchTurnInfo takes the front blocks out, while SI_ShowBlock leaves them in place.
        auto question = std::make_unique<Question>(0);
        myBar()->subjectDispatch(question.get());
        otherBar()->subjectDispatch(question.get());
        return question;
    }
};

// Sends one attack, two magic and one skill block, which must stand as skill, magic, magic,
// attack: the newest is at the front. Turns are then played until both bars are empty.
TEST_F(BattleBarControlTest, BlocksComeInAtTheFrontAndTheLastOneIsPlayedFirst)
{
    for (bool mine : {true, false}) {
        SCOPED_TRACE(mine ? "player's bar" : "opponent's bar");
        sendBlocks(mine, kAttack, 1);
        sendBlocks(mine, kMagic, 2);
        sendBlocks(mine, kSkill, 1);
        EXPECT_EQ(kinds(barOf(mine)), (std::vector<int>{kSkill, kMagic, kMagic, kAttack}));
        for (const Entity* block : barOf(mine)->getBlocks()) {
            EXPECT_EQ(block->getParent(), bar.get());
        }
    }
    // The rows are copied first because each turn removes a block from the live list. Only the
    // addresses are compared later, as a played block has by then left the bar.
    const std::vector<Entity*> myRow(myBar()->getBlocks().begin(), myBar()->getBlocks().end());
    const std::vector<Entity*> otherRow(otherBar()->getBlocks().begin(), otherBar()->getBlocks().end());
    for (std::size_t turn = 0; turn < myRow.size(); ++turn) {
        const auto taken = ask<SI_MatchTurnInfo>();
        EXPECT_EQ(taken->myBlock, myRow[turn]) << "turn " << turn;
        EXPECT_EQ(taken->otherBlock, otherRow[turn]) << "turn " << turn;
    }
    EXPECT_TRUE(myBar()->getBlocks().empty());
    EXPECT_TRUE(otherBar()->getBlocks().empty());
    const auto empty = ask<SI_MatchTurnInfo>();
    EXPECT_EQ(empty->myBlock, nullptr);
    EXPECT_EQ(empty->otherBlock, nullptr);
    // Played blocks have to return to the pool of their own kind; the guard pool, from which
    // nothing was taken, must hold as well.
    for (int kind = kAttack; kind <= kSkill; ++kind) {
        EXPECT_TRUE(battle->getMiniSlotPool(kind)->isAllBack()) << "kind " << kind;
    }
}

TEST_F(BattleBarControlTest, EachKindOfBlockSoundsAsItComesIn)
{
    const std::pair<int, const char*> cases[] = {
        {kAttack, "sword_i.wav"}, {kMagic, "magic_i.wav"}, {kGuard, "guard_i.wav"}, {kSkill, "special_i.wav"}};
    for (const auto& [kind, sound] : cases) {
        SCOPED_TRACE(sound);
        const auto& calls = game->getBackend().getAudio().getCalls();
        // The call list grows over the whole test, so its length is noted here and only later
        // entries are looked at.
        const std::size_t heard = calls.size();
        // Even kinds go to the player's bar and odd ones to the opponent's, so both bars are
        // covered without a second loop.
        sendBlocks(kind % 2 == 0, kind, 2);
        game->stepFrame();   // the sounds reach the audio
        std::vector<std::string> played;
        for (std::size_t i = heard; i < calls.size(); ++i) {
            if (calls[i].what == "playEffect") {
                played.push_back(calls[i].name);
            }
        }
        EXPECT_EQ(played, (std::vector<std::string>{sound, sound})) << "one sound a block";
    }
}

// Works out each block's place independently and compares it with the bar, for rows that fit and
// rows that have to overlap.
TEST_F(BattleBarControlTest, TheRowStaysWithinItsHalfOfTheBar)
{
    const float barWidth = bar->getContentSize().width;
    for (int count : {1, 3, 8, 9, 14, 30}) {
        for (bool mine : {true, false}) {
            SCOPED_TRACE(std::to_string(count) + (mine ? " blocks, player's bar" : " blocks, opponent's bar"));
            sendBlocks(mine, kGuard, count);
            const auto& row = barOf(mine)->getBlocks();
            ASSERT_EQ(row.size(), static_cast<std::size_t>(count));
            // One block's size stands for the whole row, which works because every block sent here
            // is of the same kind.
            const gfx::Size block = row.back()->getBoundingBox().size;
            const float n = static_cast<float>(count);
            // Blocks stand side by side while they fit in half the bar; beyond that the step
            // shrinks. With a half of 200 and blocks 30 wide, 3 blocks keep a step of 30, but 9
            // would need 270, so the step becomes 30 - (300 - 200) / 9, about 18.9. The last
            // centre is then at 15 + 5 + 8 * 18.9, about 171, and its edge at about 186, inside
            // 205.
            const float step = barWidth * 0.5f < block.width * n
                                   ? block.width - (block.width * (n + 1) - barWidth * 0.5f) / n
                                   : block.width;
            for (std::size_t i = 0; i < row.size(); ++i) {
                const float offset = block.width * 0.5f + 5 + static_cast<float>(i) * step;
                // The opponent's row is the mirror image, measured from the right end of the bar.
                const float x = mine ? offset : barWidth - offset;
                EXPECT_FLOAT_EQ(row[i]->getPosition().x, x) << "block " << i;
                EXPECT_FLOAT_EQ(row[i]->getPosition().y, block.height * 0.5f + 5) << "block " << i;
            }
            // The far edge of the last block stays inside the bar's half (with its margin).
            const float last = row.back()->getPosition().x;
            if (mine) {
                // The 5 is the margin the row starts with, which shifts a row that exactly fills
                // its half by as much. The 0.01 only absorbs float rounding.
                EXPECT_LE(last + block.width * 0.5f, barWidth * 0.5f + 5 + 0.01f);
            } else {
                EXPECT_GE(last - block.width * 0.5f, barWidth * 0.5f - 5 - 0.01f);
            }
            std::vector<Entity*> drained;
            barOf(mine)->popMagicEntity(drained);   // no magic: nothing moves
            EXPECT_TRUE(drained.empty());
            // Empties the bar for the next count. Blocks left over would be added to the next row
            // and break its size check.
            while (barOf(mine)->popMiniSlot() != nullptr) {
            }
        }
    }
}

// Compares the two questions that only look at the front, one answering with the block itself and
// the other with its kind, then checks the lift of a shown block and the answers of empty bars.
TEST_F(BattleBarControlTest, TheTurnQuestionsGetEachSidesFrontBlock)
{
    sendBlocks(true, kMagic, 1);
    sendBlocks(true, kGuard, 1);
    sendBlocks(false, kSkill, 2);
    Entity* myFront = myBar()->getFrontBlock();
    Entity* otherFront = otherBar()->getFrontBlock();

    const auto shown = ask<SI_ShowBlock>();
    EXPECT_EQ(shown->myBlock, myFront);
    EXPECT_EQ(shown->otherBlock, otherFront);
    EXPECT_EQ(myBar()->getBlocks().size(), 2u) << "showing takes nothing out";

    auto check = ask<SI_CheatBlockCheck>();
    EXPECT_EQ(check->myNextBlock, kGuard);
    EXPECT_EQ(check->otherNextBlock, kSkill);

    // The resting places are noted before the lift, since the expected positions are offsets from
    // them.
    const gfx::Point rest = myFront->getPosition();
    const gfx::Point otherRest = otherFront->getPosition();
    myBar()->requestShowBlock(myFront);
    otherBar()->requestShowBlock(otherFront);
    game->stepFrames(kFramesPerSecond / 5);
    // The bounding box grows with the scale, so dividing by it gives back the natural width: a box
    // of 45 at scale 1.5 means 30, and a sideways shift of 9. The same width is applied to the
    // opponent's block, which assumes both pictures are equally wide.
    const float width = myFront->getBoundingBox().size.width / myFront->getScaleX();
    EXPECT_FLOAT_EQ(myFront->getScaleX(), 1.5f);
    EXPECT_NEAR(myFront->getPosition().x, rest.x + width * 0.3f, 0.01f);
    EXPECT_NEAR(myFront->getPosition().y, rest.y + 60, 0.01f);
    EXPECT_NEAR(otherFront->getPosition().x, otherRest.x - width * 0.3f, 0.01f) << "lifted towards the middle";
    EXPECT_NEAR(otherFront->getPosition().y, otherRest.y + 60, 0.01f);

    while (myBar()->popMiniSlot() != nullptr) {
    }
    while (otherBar()->popMiniSlot() != nullptr) {
    }
    const auto none = ask<SI_ShowBlock>();
    EXPECT_EQ(none->myBlock, nullptr);
    EXPECT_EQ(none->otherBlock, nullptr);
    check = ask<SI_CheatBlockCheck>();
    // An empty bar reports kind 0, the counterpart of the null block above.
    EXPECT_EQ(check->myNextBlock, 0);
    EXPECT_EQ(check->otherNextBlock, 0);
}

// The code names the side the defence comes from, and the block breaks on the opposite side: a
// defence from the right costs the player's bar a block. Each case also checks that the break
// leaves no state behind that would colour the next removal.
TEST_F(BattleBarControlTest, ADefenceBreaksTheFrontBlockOfTheAttackersBar)
{
    struct Case {
        const char* name;
        bool mine;
        int code;
    };
    const Case cases[] = {
        {"the opponent's defence breaks a block of the player's bar", true, CP_CharacterControl::kCodeDefenceBreakFromRight},
        {"the player's defence breaks a block of the opponent's bar", false, CP_CharacterControl::kCodeDefenceBreakFromLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sendBlocks(c.mine, kAttack, 1);
        sendBlocks(c.mine, kMagic, 1);
        // Taken before the code is sent, because the front block is gone afterwards and the shards
        // must appear where it stood.
        const gfx::Point where = barOf(c.mine)->getFrontBlock()->getPosition();
        sendCode(c.code, c.mine ? CP_BattleMyBarControl::kKind : CP_BattleOtherBarControl::kKind);
        // The magic block was sent last and so stood in front; it is the one that breaks, leaving
        // the attack block.
        EXPECT_EQ(kinds(barOf(c.mine)), std::vector<int>{kAttack});
        EXPECT_EQ(kinds(barOf(!c.mine)), std::vector<int>{}) << "the other bar is left alone";
        Entity* shards = barOf(c.mine)->getBreakEffect();
        ASSERT_NE(shards, nullptr);
        EXPECT_EQ(shards->getParent(), bar.get());
        EXPECT_EQ(shards->getPosition(), where);
        EXPECT_LT(shards->getScaleX(), 2.0f) << "the break grows from nothing";
        EXPECT_EQ(barOf(c.mine)->getBlockEffect()->getParent(), nullptr) << "a break shows no puff";
        // The flag must be down again once the block is out, or the plain removal below would show
        // shards instead of a puff.
        EXPECT_FALSE(barOf(c.mine)->isBreak());
        game->stepFrames(kFramesPerSecond);
        EXPECT_EQ(shards->getParent(), nullptr) << "the shards go when they have faded";

        // A plain removal puffs instead.
        barOf(c.mine)->popMiniSlot();
        EXPECT_EQ(barOf(c.mine)->getBlockEffect()->getParent(), bar.get());
        EXPECT_FLOAT_EQ(barOf(c.mine)->getBlockEffect()->getScaleX(), 1.5f);
        // A break on an empty bar does nothing, and the next removal is no break.
        sendCode(c.code, c.mine ? CP_BattleMyBarControl::kKind : CP_BattleOtherBarControl::kKind);
        // With no block to remove, a flag left raised here would wrongly turn the next ordinary
        // removal into a break.
        EXPECT_FALSE(barOf(c.mine)->isBreak());
        EXPECT_TRUE(barOf(c.mine)->getBlocks().empty());
        game->stepFrames(kFramesPerSecond);
    }
}

// The opponent's row stands as attack, magic, guard, magic, and the player's as attack, skill. The
// drain runs in two steps, as two messages: one collects the magic blocks from the first bar, the
// other appends them to the second.
TEST_F(BattleBarControlTest, ADrainMovesTheMagicBlocksToTheBackOfTheOtherBar)
{
    sendBlocks(false, kMagic, 1);
    sendBlocks(false, kGuard, 1);
    sendBlocks(false, kMagic, 1);
    sendBlocks(false, kAttack, 1);
    sendBlocks(true, kSkill, 1);
    sendBlocks(true, kAttack, 1);
    const gfx::Point myFrontAt = myBar()->getFrontBlock()->getPosition();

    // The Wizard's drain: the opponent's bar gives up its magic blocks, the player's takes them.
    SI_MagicDrainInfo take(0, CP_BattleOtherBarControl::kKind);
    // With push left at its default the bar gives blocks up; setting it, as for the second
    // message, makes the bar take them in.
    otherBar()->subjectDispatch(&take);
    ASSERT_EQ(take.taken.size(), 2u);
    // The order is copied now because takeAll moves the blocks out of this list, and it is needed
    // to check that they arrive in the same sequence.
    const std::vector<Entity*> drained(take.taken.begin(), take.taken.end());
    EXPECT_EQ(kinds(otherBar()), (std::vector<int>{kAttack, kGuard}));
    SI_MagicDrainInfo give(0, CP_BattleMyBarControl::kKind);
    give.push = true;
    give.taken.takeAll(take.taken);
    myBar()->subjectDispatch(&give);
    EXPECT_EQ(kinds(myBar()), (std::vector<int>{kAttack, kSkill, kMagic, kMagic}));
    EXPECT_EQ(myBar()->getFrontBlock()->getPosition(), myFrontAt) << "the front block stays put";
    EXPECT_EQ(myBar()->getBlocks()[3], drained[1]);
    EXPECT_GT(myBar()->getBlocks()[3]->getPosition().x, myBar()->getBlocks()[2]->getPosition().x);

    // A bar without magic gives nothing and keeps its order.
    SI_MagicDrainInfo none(0, CP_BattleOtherBarControl::kKind);
    otherBar()->subjectDispatch(&none);
    EXPECT_EQ(none.taken.size(), 0u);
    EXPECT_EQ(kinds(otherBar()), (std::vector<int>{kAttack, kGuard}));
    // Drops whatever the message still lists before the blocks go back, so that it keeps no hold
    // on them.
    give.taken.clear();
    // Every block comes back to its pool in the end.
    while (myBar()->popMiniSlot() != nullptr) {
    }
    // The two drained blocks came in through the opponent's bar and leave through the player's,
    // and the shared magic pool must still count them as returned.
    EXPECT_TRUE(battle->getMiniSlotPool(kMagic)->isAllBack());
}

// The last argument of sendBlocks marks the cheat block. On guard, guard, attack it must give
// skill, guard, attack: the row keeps its length of 3 and the newcomer takes the old front block's
// exact place.
TEST_F(BattleBarControlTest, TheCheatBlockReplacesThePlayersFrontBlockOrComesInOnAnEmptyBar)
{
    sendBlocks(true, kAttack, 1, false, true);
    EXPECT_EQ(kinds(myBar()), std::vector<int>{kAttack}) << "an empty bar takes the block";

    sendBlocks(true, kGuard, 2);
    Entity* old = myBar()->getFrontBlock();
    // Read before the swap, since the old block is taken off the bar by it.
    const gfx::Point at = old->getPosition();
    sendBlocks(true, kSkill, 1, false, true);
    EXPECT_EQ(kinds(myBar()), (std::vector<int>{kSkill, kGuard, kAttack}));
    EXPECT_NE(myBar()->getFrontBlock(), old);
    EXPECT_EQ(myBar()->getFrontBlock()->getPosition(), at);
    EXPECT_EQ(old->getParent(), nullptr) << "the old block went back to the pool";

    sendBlocks(false, kSkill, 1, false, true);
    EXPECT_TRUE(otherBar()->getBlocks().empty()) << "the opponent's bar takes no cheat block";
}

// Listens to the commands that reach the match control and collects the requests for a win pose.
// Two guard blocks sent with focus must give one pose, not two, and a block sent without focus
// none.
TEST_F(BattleBarControlTest, AFocusAsksForTheSidesWinPose)
{
    std::vector<std::pair<int, int>> poses;   // side, block kind
    matchControl->onCommand = [&](SI_CommandProcess* command) {
        // Other kinds of command give null here and are passed over, so the list holds win poses
        // alone.
        if (auto* win = messageAs<SI_SlotToWinFouse>(command)) {
            poses.emplace_back(win->side, win->blockType);
        }
    };
    sendBlocks(true, kMagic, 1, true);
    sendBlocks(false, kGuard, 2, true);
    sendBlocks(true, kAttack, 1, false);
    game->stepFrame();
    EXPECT_EQ(poses, (std::vector<std::pair<int, int>>{{SI_SlotToWinFouse::kSideMine, kMagic},
                                                       {SI_SlotToWinFouse::kSideOther, kGuard}}));
    EXPECT_EQ(std::count(centre->codes->begin(), centre->codes->end(), CP_BattleMyBarControl::kCodeFocus), 1)
        << "only the player's bar tells the battle centre";
}

// Both bars draw on the same magic pool, which has to create blocks when it runs out. None is
// returned during the test, so the number created must equal the number standing: 3 * kPoolSize on
// one bar plus 10 on the other.
TEST_F(BattleBarControlTest, ABarHoldsFarMoreBlocksThanThePoolsWereLoadedWith)
{
    sendBlocks(false, kMagic, 3 * CP_BattleControl::kPoolSize);
    sendBlocks(true, kMagic, 10);
    EXPECT_EQ(otherBar()->getBlocks().size(), 3u * CP_BattleControl::kPoolSize);
    // Checked one by one because the right row length alone would not reveal empty entries.
    for (const Entity* block : otherBar()->getBlocks()) {
        ASSERT_NE(block, nullptr);
    }
    EXPECT_EQ(battle->getMiniSlotPool(kMagic)->getCreatedCount(), 3 * CP_BattleControl::kPoolSize + 10);
}

// Takes the battle apart in order: the bars go first and hand their blocks to the battle's pools,
// then the battle goes and gives up the pools themselves. One block is kept out throughout, to be
// returned when there is no pool left for it.
TEST_F(BattleBarControlTest, LeavingTheBattleGivesEveryBlockBack)
{
    sendBlocks(true, kAttack, 3);
    sendBlocks(false, kSkill, 2);
    Entity* held = battle->popMiniSlot(kGuard);   // a block still out when the battle goes
    ASSERT_NE(held, nullptr);
    for (CP_BattleBarControl* side : {myBar(), otherBar()}) {
        SI_GameCommandProcess::removeGameCommand(side);
    }
    // Removal is carried out by the command pool's next pass, so the blocks are only back after
    // this frame.
    game->stepFrame();
    for (int kind = kAttack; kind <= kSkill; ++kind) {
        SCOPED_TRACE(kind);
        // The guard pool cannot be complete, as the held block was taken from it.
        if (kind != kGuard) {
            EXPECT_TRUE(battle->getMiniSlotPool(kind)->isAllBack());
        }
    }
    EXPECT_EQ(bar->getChildrenCount(), 0u) << "no block or effect is left on the bar";
    const gfx::RefPtr<CP_BattleControl> keep(battle);   // the registry lets it go after its exit
    SI_GameCommandProcess::removeGameCommand(battle);
    game->stepFrame();
    EXPECT_EQ(battle->getMiniSlotPool(kAttack), nullptr);
    // The pools have gone back to the resource pool: a late block goes straight there too.
    battle->pushMiniSlot(held);
    // Gives the resource pool frames in which to deal with the late block; the test passes if that
    // runs through without trouble.
    game->stepFrames(2);
}

// Needs no battle, as getType is static and works on the name alone.
TEST(BattleBarTypeTest, ABlocksKindIsReadFromItsPictureName)
{
    // The last two rows fix which word wins when a name holds two. "magic_attack" gives 1 although
    // magic comes first, and "guard_magic" gives 3 although magic comes last, so attack and guard
    // both go ahead of magic wherever they stand. A name with no kind word, such as
    // "fx_miniblock.png", gives 0.
    const std::pair<const char*, int> cases[] = {
        {"miniblock_attack.png", 1}, {"miniblock_magic.png", 2},   {"miniblock_guard.png", 3},
        {"old_defence.png", 3},      {"miniblock_skill.png", 4},   {"fx_miniblock.png", 0},
        {"", 0},                     {"magic_attack.png", 1},      {"guard_magic.png", 3},
    };
    for (const auto& [name, kind] : cases) {
        EXPECT_EQ(CP_BattleBarControl::getType(name), kind) << name;
    }
}

} // namespace
} // namespace qv::test
