// Setting a battle up: levels and equipment scale the two characters, the starting hit points
// follow the mode and the fight count, the fighters stand on a background chosen from five, and
// the fighting stage slides in for a fight and out after it.
#include "BattleTestSupport.h"

#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Tables/CharacterInfo.h"
#include "Kernel/Globals.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"

#include <algorithm>
#include <memory>

namespace qv::test {
namespace {

// The mode tables' control code: the main menu has started the mode.
constexpr int kModeStartedCode = 0x20002;

// Most of these tests work out the expected values by scaling the table's records themselves and
// compare them with what the battle control holds, so no hit points or damage figures are written
// down here.
class BattleControlTest : public BattleTest {
protected:
    // The table's record of `name`, scaled to `level` as a battle scales it.
    static std::unique_ptr<AvataDataInfoCopy> scaled(const std::string& name, int level)
    {
        // levelUp() changes the record it is called on, so it is given a copy. Scaling the table's
        // record would raise it again with each call and spoil the later comparisons.
        auto copy = std::make_unique<AvataDataInfoCopy>(*record(name));
        copy->levelUp(level);
        return copy;
    }
    static const AvataDataInfo* record(const std::string& name)
    {
        // Returns the table's own record, unscaled; it belongs to the table and serves as the base
        // that levels are measured against.
        auto* characters = static_cast<CharacterInfo*>(
            InternalDataPool::vObject.load()->getGameData(eInternalData_CharacterInfo));
        return characters->getCharacter(name);
    }
    // A battle control outside the command pool, asked its questions by the test.
    static gfx::RefPtr<ScriptedBattleControl> unpooled(const BattleSetup& setup)
    {
        // Adopting takes over the reference that `new` creates, so the control is freed when the
        // test's pointer goes out of scope. No command pool is there to own it or to step it.
        return gfx::RefPtr<ScriptedBattleControl>::adopt(new ScriptedBattleControl(setup));
    }
    static ItemDataInfo item(const char* upType, float value)
    {
        // Fills in just the two fields these tests depend on: which value the item raises and by
        // how much.
        ItemDataInfo equipment;
        equipment.upType = upType;
        equipment.upValue = value;
        return equipment;
    }
};

TEST_F(BattleControlTest, OutsideCampaignThePlayerIsLevelFourAndTheOpponentTheFightCount)
{
    struct Case {
        const char* name;
        int mode;
        int battleCount;
        bool myHpScaled;   // otherwise the hit points stay as the data pool gave them
    };
    // The player's hit points depend on the fight count: the first fight starts from the level
    // four value, while later fights take what the data pool gave, which here is the table's
    // unscaled figure.
    const Case cases[] = {
        {"arcade, first fight", StageInfo::MODE_ARCADE, 1, true},
        {"arcade, third fight", StageInfo::MODE_ARCADE, 3, false},
        {"survival, first fight", StageInfo::MODE_SURVIVAL, 1, true},
        {"survival, seventh fight", StageInfo::MODE_SURVIVAL, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto control = unpooled(battleOf("DawnPriest", "FrostWizard", c.mode, c.battleCount));
        // Called by the test itself, since no pool runs this control; the answers must be in place
        // when it returns.
        control->requestBattleInfo();
        const auto me = scaled("DawnPriest", CP_BattleControl::kDefaultLevel);
        // Outside campaign the fight count serves as the opponent's level, so the opponent of the
        // seventh survival fight is scaled to level 7.
        const auto other = scaled("FrostWizard", c.battleCount);
        ASSERT_NE(control->getMyData(), nullptr);
        EXPECT_EQ(control->getMyData()->hp, me->hp);
        EXPECT_EQ(control->getMyData()->defence, me->defence);
        EXPECT_EQ(control->getMyData()->demage.physical, me->demage.physical);
        EXPECT_EQ(control->getMyData()->demage.magic, me->demage.magic);
        EXPECT_EQ(control->getMyData()->demage.skill, me->demage.skill);
        EXPECT_EQ(control->getOtherData()->hp, other->hp);
        EXPECT_EQ(control->getOtherData()->demage.physical, other->demage.physical);
        // Guards the check that follows: if level four left the hit points unchanged, the scaled
        // and unscaled cases could not be told apart.
        EXPECT_GT(me->hp, record("DawnPriest")->hp) << "level four must raise the hit points";
        EXPECT_FLOAT_EQ(control->getMyHp(), c.myHpScaled ? static_cast<float>(me->hp)
                                                        : static_cast<float>(record("DawnPriest")->hp));
        // Unlike the player, the opponent starts each fight with the full hit points of its level.
        EXPECT_FLOAT_EQ(control->getOtherHp(), static_cast<float>(other->hp));
        EXPECT_EQ(control->getMode(), c.mode);
        EXPECT_EQ(control->getBattleCount(), c.battleCount);
        EXPECT_EQ(control->getSlotData().size(), 4u);
    }
}

TEST_F(BattleControlTest, TheDataPoolNamesTheModeTheFightAndBothFighters)
{
    // What the menus tell the data pool: survival starts, a character is picked, the versus screen
    // takes the first opponent.
    InternalDataPool* data = InternalDataPool::vObject.load();
    // The messages go through the pool's queue here and carry the IDs of the tables they are meant
    // for, as those from the menus do.
    auto* started = new SI_Message(0);
    started->code = kModeStartedCode;
    started->addObserveID(eInternalData_SurvivalInfo);
    data->addSubjectInfo(started);
    auto* picked = new SI_CharacterSelect(0);
    picked->name = "StarMagician";
    picked->addObserveID(eInternalData_CharacterInfo);
    data->addSubjectInfo(picked);
    auto* versus = new SI_StageUIInfo(0);
    // The versus message goes to all three mode tables and the character table, so the sender need
    // not know which mode is running.
    for (int table : {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_CharacterInfo}) {
        versus->addObserveID(table);
    }
    data->addSubjectInfo(versus);
    // The queued messages are delivered as frames pass; the current opponent must not be read
    // before that.
    game->stepFrames(2);
    const auto* survival = static_cast<StageInfo*>(data->getGameData(eInternalData_SurvivalInfo));
    ASSERT_NE(survival, nullptr);
    const std::string opponent = survival->getCurrentOpponent();
    ASSERT_FALSE(opponent.empty());

    // The plain control and not the scripted one, so the mode, the fight count and both fighters
    // have to come from the data pool.
    battle = new CP_BattleControl;
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &BattleLoaded::reciverLoaded), battle);
    SI_GameCommandProcess::addGameCommand(battle);
    // Loading takes a number of frames here, so the test waits for the callback and gives up after
    // five seconds.
    ASSERT_TRUE(game->runUntil([&] { return loaded.count > 0; }, 5 * kFramesPerSecond)) << "the battle never loaded";
    EXPECT_EQ(battle->getMode(), StageInfo::MODE_SURVIVAL);
    EXPECT_EQ(battle->getBattleCount(), 1);
    EXPECT_EQ(battle->getMyData()->name, "StarMagician");
    EXPECT_EQ(battle->getOtherData()->name, opponent);
    EXPECT_EQ(battle->getMyData()->hp, scaled("StarMagician", CP_BattleControl::kDefaultLevel)->hp);
    // In the first fight of a run the player starts with full hit points for the level, so the two
    // figures agree.
    EXPECT_FLOAT_EQ(battle->getMyHp(), static_cast<float>(battle->getMyData()->hp));
    // The first fight means an opponent of level 1.
    EXPECT_EQ(battle->getOtherData()->hp, scaled(opponent, 1)->hp);
    for (int kind = 1; kind <= 4; ++kind) {
        ASSERT_NE(battle->getMiniSlotPool(kind), nullptr) << "kind " << kind;
        // Block kinds run from 1 to 4, and each has a pool of its own that must be full once the
        // battle has loaded.
        EXPECT_EQ(battle->getMiniSlotPool(kind)->getPooledCount(), CP_BattleControl::kPoolSize) << "kind " << kind;
    }
    EXPECT_TRUE(battle->getMyAvata()->isLoaded());
    EXPECT_TRUE(battle->getOtherAvata()->isLoaded());
}

TEST_F(BattleControlTest, CampaignScalesBothToTheirLevelsAndDressesThePlayer)
{
    struct Case {
        const char* name;
        std::optional<ItemDataInfo> weapon;
        std::optional<ItemDataInfo> armour;
        int physical, magic, skill, defence;   // added to the scaled values
    };
    // The four numbers are what the items add on top of the scaled values. With a physical weapon
    // of 3 and defence armour of 2, physical damage rises by 3 and defence by 2. The last row
    // gives a weapon the upType "defence", which must add nothing.
    const Case cases[] = {
        {"nothing worn", std::nullopt, std::nullopt, 0, 0, 0, 0},
        {"physical weapon", item("physical", 7), std::nullopt, 7, 0, 0, 0},
        {"magic weapon", item("magic", 9), std::nullopt, 0, 9, 0, 0},
        {"special armour", std::nullopt, item("special", 5), 0, 0, 5, 0},
        {"defence armour", std::nullopt, item("defence", 4), 0, 0, 0, 4},
        {"both", item("physical", 3), item("defence", 2), 3, 0, 0, 2},
        {"a weapon raising nothing it can", item("defence", 6), std::nullopt, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fight count of 3 must not matter in campaign: the levels come from the answer (6 and
        // 9), and the player starts with full hit points although this is not the first fight.
        BattleSetup setup = battleOf("ShadowRanger", "MirrorSorcerer", StageInfo::MODE_CAMPAIGN, 3);
        setup.myLevel = 6;
        setup.otherLevel = 9;
        setup.weapon = c.weapon;
        setup.armour = c.armour;
        const auto control = unpooled(setup);
        control->requestBattleInfo();
        const auto me = scaled("ShadowRanger", 6);
        const auto other = scaled("MirrorSorcerer", 9);
        ASSERT_NE(control->getMyData(), nullptr);
        EXPECT_EQ(control->getMyData()->demage.physical, me->demage.physical + c.physical);
        EXPECT_EQ(control->getMyData()->demage.magic, me->demage.magic + c.magic);
        EXPECT_EQ(control->getMyData()->demage.skill, me->demage.skill + c.skill);
        EXPECT_EQ(control->getMyData()->defence, me->defence + c.defence);
        // None of the items may touch the hit points, so they equal those of the level alone.
        EXPECT_EQ(control->getMyData()->hp, me->hp);
        EXPECT_EQ(control->getOtherData()->hp, other->hp);
        // The weapon and armour belong to the player; the opponent keeps the plain values of level
        // 9.
        EXPECT_EQ(control->getOtherData()->defence, other->defence);
        EXPECT_FLOAT_EQ(control->getMyHp(), static_cast<float>(me->hp));
        EXPECT_FLOAT_EQ(control->getOtherHp(), static_cast<float>(other->hp));
    }
}

TEST_F(BattleControlTest, ACampaignAnswerWithoutALevelScalesToLevelOne)
{
    BattleSetup setup = battleOf("ShadowRanger", "MirrorSorcerer", StageInfo::MODE_CAMPAIGN, 1);
    // Zero and a negative level are both tried, and each must count as level 1.
    setup.myLevel = 0;
    setup.otherLevel = -1;   // no map was chosen
    const auto control = unpooled(setup);
    control->requestBattleInfo();
    ASSERT_NE(control->getOtherData(), nullptr);
    EXPECT_EQ(control->getMyData()->hp, scaled("ShadowRanger", 1)->hp);
    EXPECT_EQ(control->getOtherData()->hp, scaled("MirrorSorcerer", 1)->hp);
    // Scaling with a level below 1 could pull values under the table's own; the skill damage must
    // not drop beneath that base.
    EXPECT_GE(control->getOtherData()->demage.skill, record("MirrorSorcerer")->demage.skill);
}

TEST_F(BattleControlTest, TheFightersStandOnOneOfTheFiveBackgroundsFacingEachOther)
{
    startBattle(battleOf("BronzeGradiater", "CrimsonPikeman"));
    gfx::Sprite* chosen = battle->getBackground();
    ASSERT_NE(chosen, nullptr);
    // The list holds counted pointers, so the chosen sprite is wrapped in one for the comparison.
    // A count of 1 shows it is one of the stage's backgrounds and listed once.
    EXPECT_EQ(std::count(backgrounds.begin(), backgrounds.end(), gfx::RefPtr<gfx::Sprite>(chosen)), 1);
    for (const gfx::RefPtr<gfx::Sprite>& background : backgrounds) {
        // Exactly the chosen background may be visible; the other four have to be hidden, or they
        // could cover it.
        EXPECT_EQ(background->isVisible(), background.get() == chosen);
    }
    EXPECT_EQ(chosen->getZOrder(), CP_BattleControl::kBackgroundDepth);
    AvataEntity* mine = battle->getMyAvata();
    AvataEntity* theirs = battle->getOtherAvata();
    ASSERT_TRUE(mine->isLoaded() && theirs->isLoaded());
    // The fighters are children of the chosen background, so they move with it when the stage
    // slides.
    EXPECT_EQ(mine->getParent(), chosen);
    EXPECT_EQ(theirs->getParent(), chosen);
    EXPECT_EQ(mine->getPosition(), CP_BattleControl::kMyAvataPosition);
    EXPECT_EQ(theirs->getPosition(), CP_BattleControl::kOtherAvataPosition);
    // Checked first because the next comparison would also hold if both the current and the idle
    // animation were null.
    ASSERT_NE(mine->getCurrentAnimation(), nullptr);
    EXPECT_EQ(mine->getCurrentAnimation(), mine->getAnimation("idle"));
    EXPECT_EQ(theirs->getCurrentAnimation(), theirs->getAnimation("idle"));
    EXPECT_EQ(loaded.count, 1) << "the loaded callback runs once";
    // The two bars are processes of their own and need to be in the command pool to be stepped and
    // to receive blocks.
    EXPECT_TRUE(inCommandPool(battle->getMyBar()));
    EXPECT_TRUE(inCommandPool(battle->getOtherBar()));
}

TEST_F(BattleControlTest, TheStageSlidesInForAFightAndOutAfterIt)
{
    startBattle();
    sendCode(CP_BattleControl::kCodeBattleReady, CP_BattleControl::kKind);
    game->stepFrame();
    // After the ready code the centre first hears that the stage is sliding; the fight start must
    // wait until the slide has ended.
    EXPECT_EQ(*centre->codes, std::vector<int>{CP_BattleControl::kCodeStageSliding});
    // The second code marks the end of the slide. The position and the cover are checked after it
    // because both are still changing until then.
    ASSERT_TRUE(game->runUntil([&] { return centre->codes->size() == 2; }, 2 * kFramesPerSecond));
    EXPECT_EQ(centre->codes->back(), CP_BattleControl::kCodeFightStart);
    EXPECT_EQ(*cheatBlocks->codes, std::vector<int>{CP_BattleControl::kCodeBattleReady});
    // The stage moves vertically: its x stays that of its home place, and its y ends at half the
    // screen's height.
    EXPECT_EQ(stage->getPosition(), gfx::Point(kStageHome.x, static_cast<float>(gScreenHeight) * 0.5f));
    EXPECT_EQ(cover->getOpacity(), 0);
    // The round control is told at the end of the slide out, so it must have heard nothing up to
    // here.
    EXPECT_TRUE(roundControl->codes->empty());

    sendCode(CP_BattleControl::kCodeBattleFinish, CP_BattleControl::kKind);
    ASSERT_TRUE(game->runUntil([&] { return !roundControl->codes->empty(); }, 2 * kFramesPerSecond));
    // The next round is announced once the stage is back, so by then it must stand at home again
    // with the cover fully opaque.
    EXPECT_EQ(*roundControl->codes, std::vector<int>{CP_BattleControl::kCodeNextRound});
    EXPECT_EQ(stage->getPosition(), kStageHome);
    EXPECT_EQ(cover->getOpacity(), 255);
}

TEST_F(BattleControlTest, BlockSpritesAreLentAndTakenBackAndTheLastPoolGrows)
{
    startBattle(BattleSetup{}, 1);
    struct Case {
        const char* name;
        std::string ask;   // a picture name; empty asks by kind
        int kind;
        int expected;      // the kind of the sprite lent; 0 for none
    };
    // A picture name is matched to its kind whether it is the small bar picture or the board
    // picture: "miniblock_guard.png" gives kind 3 and "slot_magic.png" kind 2. An unknown kind or
    // name must give null, not some other sprite.
    const Case cases[] = {
        {"attack by kind", "", 1, 1},
        {"guard by its bar picture", "miniblock_guard.png", 0, 3},
        {"magic by its board picture", "slot_magic.png", 0, 2},
        {"no such kind", "", 7, 0},
        {"no such picture", "nothing.png", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity* lent = c.ask.empty() ? battle->popMiniSlot(c.kind) : battle->popMiniSlot(c.ask);
        if (c.expected == 0) {
            EXPECT_EQ(lent, nullptr);
            // Nothing was lent, so there is nothing to give back.
            continue;
        }
        ASSERT_NE(lent, nullptr);
        EXPECT_EQ(battle->getSlotType(lent->getEntityName()), c.expected);
        // Whoever borrows a sprite may fade or scale it, so a loan has to start fully opaque and
        // at normal size.
        EXPECT_EQ(lent->getOpacity(), 255);
        EXPECT_FLOAT_EQ(lent->getScaleX(), 1.0f);
        // Given back at once, which lets the pool report below that all its sprites are home.
        battle->pushMiniSlot(lent);
        EXPECT_TRUE(battle->getMiniSlotPool(c.expected)->isAllBack());
    }
    // Pools of one sprite: the second loan of a kind is a new sprite, not none.
    Entity* first = battle->popMiniSlot(4);
    // Kind 4 was not asked for in the loop above, so its pool still holds its one sprite: the
    // first loan empties it and this one forces a new sprite to be made.
    Entity* second = battle->popMiniSlot(4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    battle->pushMiniSlot(first);
    battle->pushMiniSlot(second);
    // One sprite from the start and one made on demand give 2. The added sprite goes back into the
    // same pool as the first, so the pool counts as complete again.
    EXPECT_EQ(battle->getMiniSlotPool(4)->getCreatedCount(), 2);
    EXPECT_TRUE(battle->getMiniSlotPool(4)->isAllBack());
}

} // namespace
} // namespace qv::test
