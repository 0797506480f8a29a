/*
 * Sets up a battle in stages and drives it with posted messages, stepping the game so that they
 * are delivered. SetUp builds the nodes and registers probes under the kinds the battle talks to.
 * startBattle must come next, since it makes the battle control and hands it those nodes;
 * startFight then builds both character controls and the collision control from that battle's
 * avatars and data. Only after that can turns be played. Waits are counted in frames with a limit,
 * so a stalled load fails the test instead of hanging it.
 */
#include "BattleTestSupport.h"

#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/FXAnimationInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Tables/SlotInfo.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Scene.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Scene/Stage/Battle/SI_BattleResource.h"
#include "Scene/Stage/Battle/SI_CharacterAction.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

#include <string>
#include <tuple>

namespace qv::test {

// The two names are taken by value and moved in. Fields not passed here keep their defaults: both
// levels 1, no weapon or armour, and no match control maker.
BattleSetup battleOf(std::string me, std::string other, int mode, int battleCount)
{
    BattleSetup setup;
    setup.me = std::move(me);
    setup.other = std::move(other);
    setup.mode = mode;
    setup.battleCount = battleCount;
    return setup;
}

// Answers within the call itself: the local message passes through the data tables and then
// straight into reciverBattleInfo, with no frame in between. A failed assertion returns early, so
// the battle then gets no answer.
void ScriptedBattleControl::requestBattleInfo()
{
    InternalDataPool* data = InternalDataPool::vObject.load();
    ASSERT_NE(data, nullptr);
    GameDataObserve* characters = data->getGameData(eInternalData_CharacterInfo);
    GameDataObserve* slots = data->getGameData(eInternalData_SlotInfo);
    ASSERT_NE(characters, nullptr);
    ASSERT_NE(slots, nullptr);
    // The player's pick goes to the character table first, because the battle info below names
    // only the opponent.
    SI_CharacterSelect select(0);
    select.name = setup.me;
    characters->processObserve(&select);
    // What the mode tables would have written, then the tables that fill the rest.
    SI_BattleInfo answer(0);
    answer.mode = setup.mode;
    answer.battleCount = setup.battleCount;
    answer.opponentName = setup.other;
    // Both tables work on the same message, so each must have seen it before it is handed on.
    characters->processObserve(&answer);
    slots->processObserve(&answer);
    reciverBattleInfo(nullptr, &answer);
}

void ScriptedBattleControl::requestCampaignData()
{
    SI_CampaignDataInfo answer(0);
    answer.myLevel = setup.myLevel;
    answer.opponentLevel = setup.otherLevel;
    // The message points into this control's own setup, so the item lives as long as the control
    // does. An unset item is sent as null.
    answer.attackItem = setup.weapon ? &*setup.weapon : nullptr;
    answer.defenceItem = setup.armour ? &*setup.armour : nullptr;
    reciverCampaignData(nullptr, &answer);
}

void TurnBlocks::reciverTurn(void*, void* message)
{
    auto* turn = messageCast<SI_MatchTurnInfo>(message);
    // An empty bar counts as kind 0, which stays distinct from the -1 that kinds holds until an
    // answer arrives. A player's block of kind 2 against an empty bar gives {2, 0}.
    const auto kindOf = [](const Entity* block) {
        return block == nullptr ? 0 : CP_BattleBarControl::getType(block->getEntityName());
    };
    kinds = {kindOf(turn->myBlock), kindOf(turn->otherBlock)};
}

void BattleTest::SetUp()
{
    launchToMainMenu(offscreen, language);
    // A fatal failure inside launchToMainMenu only leaves that function, so it has to be checked
    // here before any node is built.
    if (HasFatalFailure()) {
        return;
    }
    screen = addSceneRoot({384, 568});

    stage.reset(gfx::Node::create());
    stage->setPosition(kStageHome);
    screen->addChild(stage.get());
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        // The index starts at 0 but the picture names at 1: battlebg1.png to battlebg5.png.
        backgrounds[i].reset(gfx::Sprite::create("battlebg" + std::to_string(i + 1) + ".png"));
        backgrounds[i]->setVisible(false);
        stage->addChild(backgrounds[i].get());
    }
    cover.reset(gfx::LayerColor::create(gfx::Color4B(0, 0, 0, 160), 384, 568));
    screen->addChild(cover.get());
    bar.reset(gfx::Sprite::create("battlebar.png"));
    // Anchored at its bottom-left corner, so that kBarPosition means that corner and not the
    // sprite's middle.
    bar->setAnchorPoint({0, 0});
    bar->setPosition(kBarPosition);
    screen->addChild(bar.get());
    myHpBar.reset(gfx::Sprite::create("hp_bar_player.png"));
    otherHpBar.reset(gfx::Sprite::create("hp_bar_enemy.png"));
    menuItem.reset(gfx::Node::create());
    for (auto [node, position] : {std::pair<gfx::Node*, gfx::Point>{myHpBar.get(), kMyHpBarPosition},
                                  std::pair<gfx::Node*, gfx::Point>{otherHpBar.get(), kOtherHpBarPosition},
                                  std::pair<gfx::Node*, gfx::Point>{menuItem.get(), kMenuItemPosition}}) {
        node->setAnchorPoint({0, 0});
        node->setPosition(position);
        screen->addChild(node);
    }

    // Each tuple holds the address of a fixture pointer, so the assignment in the loop fills the
    // member itself and tests can later read what that probe received.
    for (auto [probe, kind] : {std::tuple{&centre, CP_BattleControl::kBattleCenterKind},
                               std::tuple{&roundControl, CP_BattleControl::kRoundControlKind},
                               std::tuple{&cheatBlocks, CP_BattleControl::kCheatBlockKind},
                               std::tuple{&matchControl, CP_CharacterControl::kMatchControlKind}}) {
        *probe = new CodeProbe(kind);
        SI_GameCommandProcess::addGameCommand(*probe);
    }
}

void BattleTest::TearDown()
{
    screen->removeFromParent();
    GameTest::TearDown();
}

void BattleTest::startBattle(const BattleSetup& setup, int poolSize)
{
    battle = new ScriptedBattleControl(setup, poolSize);
    // The callback is attached before the battle is added, so the loaded signal cannot come before
    // someone listens.
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &BattleLoaded::reciverLoaded), battle);
    SI_GameCommandProcess::addGameCommand(battle);
    ASSERT_TRUE(game->runUntil([&] { return loaded.count > 0; }, 5 * kFramesPerSecond)) << "the battle never loaded";

    auto* resource = new SI_BattleResource(0);
    resource->screen = screen;
    resource->sprites = {bar, myHpBar, otherHpBar};
    resource->menuItem = menuItem;
    resource->stage = stage;
    resource->cover = cover;
    resource->backgrounds = backgrounds;
    GameCommandPool::sendSubjectInfo(resource);
    // Delivers the resource message, so the battle has its nodes before the avatars start to
    // update.
    game->stepFrame();
    // In a battle the match control advances the avatars; without one the scheduler does.
    if (!setup.makeMatchControl) {
        battle->getMyAvata()->scheduleUpdate();
        battle->getOtherAvata()->scheduleUpdate();
    }
    // The bars load their effects.
    ASSERT_TRUE(game->runUntil([&] { return myBar() != nullptr && myBar()->getBlockEffect() != nullptr &&
                                            otherBar()->getBreakEffect() != nullptr; },
                               2 * kFramesPerSecond))
        << "the bars never loaded";
}

// Both controls must exist before the collision control, which takes pointers to them. The maker
// is called with avatars and data swapped for the second side, so each control sees its own
// fighter as "mine".
void BattleTest::startFight(const ControlMaker& maker)
{
    ASSERT_NE(battle, nullptr) << "start the battle first";
    AvataEntity* mine = battle->getMyAvata();
    AvataEntity* theirs = battle->getOtherAvata();
    const AvataDataInfoCopy& myData = *battle->getMyData();
    const AvataDataInfoCopy& otherData = *battle->getOtherData();
    myControl = maker(true, mine, theirs, myData, otherData);
    otherControl = maker(false, theirs, mine, otherData, myData);
    collusion = new CP_FXCollusionControl(mine, theirs, myControl, otherControl);
    SI_GameCommandProcess::addGameCommand(myControl);
    SI_GameCommandProcess::addGameCommand(otherControl);
    SI_GameCommandProcess::addGameCommand(collusion);
    ASSERT_TRUE(game->runUntil([&] { return myControl->getAttackMain() != nullptr && otherControl->getAttackMain() != nullptr; },
                               2 * kFramesPerSecond))
        << "the fighters' effects never loaded";
}

// The callback writes into a local answer while frames run, so the result is ready when the wait
// ends.
std::pair<int, int> BattleTest::takeTurnBlocks()
{
    TurnBlocks answer;
    auto* turn = new SI_MatchTurnInfo(matchControl->getRegisterID());   // the match control asks
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(&answer, nullptr, nullptr, &TurnBlocks::reciverTurn), turn);
    GameCommandPool::sendSubjectInfo(turn);
    // EXPECT is used because ASSERT cannot return from a function with a result. With no answer
    // within a second, the caller gets {-1, -1}.
    EXPECT_TRUE(game->runUntil([&] { return answer.kinds.first != -1; }, kFramesPerSecond)) << "no answer to the turn";
    return answer.kinds;
}

// Block types other than the skill are their own action codes. A skill takes the type of the
// character's "skill" effect, or 0 if the data has none.
int BattleTest::actionCodeOf(bool mine, int blockType) const
{
    if (blockType != CP_CharacterControl::kBlockSkill) {
        return blockType;
    }
    const AvataDataInfoCopy* data = mine ? battle->getMyData() : battle->getOtherData();
    const FXAnimationInfo* skill = data->effects.getData("skill");
    return skill != nullptr ? skill->getType() : 0;
}

// Posts one message per fighter, each seen from its own side. With an attack against magic,
// myControl gets attack as its own block and magic as the other's, and otherControl gets the
// reverse.
void BattleTest::playTurn(int myBlock, int otherBlock)
{
    const int myCode = actionCodeOf(true, myBlock);
    const int otherCode = actionCodeOf(false, otherBlock);
    for (auto [control, own, theirs, ownCode, theirCode] :
         {std::tuple{myControl, myBlock, otherBlock, myCode, otherCode},
          std::tuple{otherControl, otherBlock, myBlock, otherCode, myCode}}) {
        auto* action = new SI_CharacterAction(0);
        action->commandKind = CP_CharacterControl::kKind;
        // Both character controls share one kind, so the command ID is what directs each message
        // to its own fighter.
        action->commandIDs.push_back(control->commandID);
        action->myBlockType = own;
        action->otherBlockType = theirs;
        action->myActionCode = ownCode;
        action->otherActionCode = theirCode;
        GameCommandPool::sendSubjectInfo(action);
    }
    // A single step after both posts lets the two fighters start in the same frame.
    game->stepFrame();
}

// Takes two frames, as each sendCode steps one: the character controls are told first, the
// collision control a frame later.
void BattleTest::nextTurn()
{
    sendCode(CP_CharacterControl::kCodeNextTurn, CP_CharacterControl::kKind);
    sendCode(CP_CharacterControl::kCodeNextTurn, CP_FXCollusionControl::kKind);
}

void BattleTest::reset()
{
    sendCode(CP_CharacterControl::kCodeReset, CP_CharacterControl::kKind);
}

// The kind selects the bar, and one message carries the whole count. The frame stepped at the end
// delivers it before the next call.
void BattleTest::sendBlocks(bool mine, int blockType, int count, bool focus, bool cheat)
{
    auto* blocks = new SI_SlotToBarControl(0);
    blocks->commandKind = mine ? CP_BattleMyBarControl::kKind : CP_BattleOtherBarControl::kKind;
    blocks->blockType = blockType;
    blocks->count = count;
    blocks->focus = focus;
    blocks->extraBlock = cheat;
    GameCommandPool::sendSubjectInfo(blocks);
    game->stepFrame();
}

void BattleTest::sendCode(int code, int commandKind)
{
    auto* command = new SI_CommandProcess(code, 0);
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
    game->stepFrame();
}

// Null before startBattle has made a battle; startBattle's own wait also allows for a bar that is
// not there yet.
CP_BattleBarControl* BattleTest::myBar() const
{
    return battle != nullptr ? battle->getMyBar() : nullptr;
}

CP_BattleBarControl* BattleTest::otherBar() const
{
    return battle != nullptr ? battle->getOtherBar() : nullptr;
}

} // namespace qv::test
