/*
 * Builds the HUD, listeners and helpers that let a test drive the board without a battle. SetUp
 * brings the game to the main menu, lays the nodes on the scene and adds both listeners;
 * startBoard then makes the table, waits for its pictures and hands it those nodes. From there a
 * test places blocks, sends round codes or drags a finger, and each such input steps frames so the
 * processes can react. What the slot actions are asked to do collects in a shared list, which the
 * query helpers at the end filter by code and by frame.
 */
#include "BoardTestSupport.h"

#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"
#include "Scene/Stage/Board/SI_SlotCheckActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SI_SlotDropActionInfo.h"
#include "Scene/Stage/Board/SI_SlotGuageResource.h"
#include "Scene/Stage/Board/SI_SlotMoveActionInfo.h"
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

#include <utility>

namespace qv::test {

namespace {

// The gauges as the battle screen lays them out: frame corner, bar picture, frame picture.
struct GuageLook {
    gfx::Point frame;
    const char* bar;
    const char* trough;
};
// Entry i belongs to block kind i + 1, the same order as guageBars and guageAnchors, so reordering
// one means reordering all three.
constexpr GuageLook kGuages[4] = {
    {{6, 50}, "gauge_attack.png", "gauge_frame_attack.png"},
    {{198, 50}, "gauge_magic.png", "gauge_frame_magic.png"},
    {{6, 10}, "gauge_guard.png", "gauge_frame_guard.png"},
    {{198, 10}, "gauge_skill.png", "gauge_frame_skill.png"},
};
// The index is the block kind: 'A' at 1 is attack and 'S' at 4 is skill, with '.' in front for no
// block.
constexpr const char* kLetters = ".AMGS";

} // namespace

ActionProbe::ActionProbe() : GameCommandProcess(CP_SlotActionControl::kKind, kFlagNone, 6)
{
}

int ActionProbe::updateCommandSource(float)
{
    // Requests heard between two updates share a number, which is how firstRemovedCells tells one
    // wave of removals from the next.
    ++*frames;
    return 0;
}

void ActionProbe::subjectDispatch(SubjectInfo* info)
{
    // Other kinds of message carry no command code, so they leave before the cast.
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // Starts with no slots and no marks, so a command of a type not listed below is still recorded
    // by its frame and code.
    Request request{*frames, command->code, nullptr, nullptr, 0, {}};
    if (auto* check = messageAs<SI_SlotCheckActionInfo>(command)) {
        request.slot = check->slot;
    } else if (auto* removal = messageAs<SI_SlotDeleteActionInfo>(command)) {
        request.slot = removal->slot;
        // The block's ID is copied now because the slot may hold another block, or none, by the
        // time the test looks. A removal for an empty slot is kept with no IDs.
        if (removal->slot != nullptr && removal->slot->getSlotEntity() != nullptr) {
            request.entityIDs.insert(removal->slot->getSlotEntity()->getEntityID());
        }
    } else if (auto* refill = messageAs<SI_SlotDropActionInfo>(command)) {
        request.slot = refill->slot;
    } else if (auto* swap = messageAs<SI_SlotMoveActionInfo>(command)) {
        request.slot = swap->dragSlot;
        request.other = swap->otherSlot;
    } else if (auto* marks = messageAs<SI_SendSlotMultiType>(command)) {
        request.multipleType = marks->multipleType;
        request.entityIDs = marks->entityIDs;
    }
    requests->push_back(std::move(request));
}

void BoardTest::SetUp()
{
    launchToMainMenu(offscreen);
    // A fatal assertion inside launchToMainMenu only leaves that function, so SetUp has to stop
    // itself before it touches the scene.
    if (HasFatalFailure()) {
        return;
    }
    hud = addSceneRoot({384, 568});

    gfx::RefPtr<gfx::Sprite> frame(gfx::Sprite::create("board_frame.png"));
    frame->setPosition({192, 236});
    hud->addChild(frame.get());
    boardNode.reset(gfx::Sprite::create("puzzlebox.png"));
    boardNode->setAnchorPoint({0, 0});
    boardNode->setPosition({kBoardX, kBoardY});
    hud->addChild(boardNode.get());
    for (std::size_t i = 0; i < guageBars.size(); ++i) {
        gfx::RefPtr<gfx::Sprite> trough(gfx::Sprite::create(kGuages[i].trough));
        trough->setAnchorPoint({0, 0});
        trough->setPosition(kGuages[i].frame);
        hud->addChild(trough.get());
        guageBars[i].reset(gfx::Sprite::create(kGuages[i].bar));
        guageBars[i]->setAnchorPoint({0, 0});
        // Measured from the corner of the gauge's frame: the attack frame stands at (6, 50), so
        // its bar starts at (40, 59) on the HUD.
        guageBars[i]->setPosition({34, 9});
        trough->addChild(guageBars[i].get());
        guageAnchors[i].reset(gfx::Node::create());
        guageAnchors[i]->setPosition({16, 16});
        trough->addChild(guageAnchors[i].get());
    }
    timeUp.reset(gfx::Sprite::create("caption_timeup.png"));
    timeUp->setPosition({192, 236});
    timeUp->setVisible(false);
    hud->addChild(timeUp.get());

    auto* probe = new ActionProbe;
    // The shared lists are taken before the pool gets the processes, so they stay readable even if
    // a process ends first.
    actions = probe->requests;
    SI_GameCommandProcess::addGameCommand(probe);
    centre = new CodeProbe(kBattleCenterKind);
    centreCodes = centre->codes;
    SI_GameCommandProcess::addGameCommand(centre);
}

void BoardTest::TearDown()
{
    hud->removeFromParent();
    GameTest::TearDown();
}

void BoardTest::startBoard(int poolSize)
{
    table = new CP_SlotTableControl(poolSize);
    // The callback is registered before the table joins the pool, so loading cannot finish
    // unheard.
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(&loaded, nullptr, nullptr, &BoardLoaded::reciverLoaded), table);
    SI_GameCommandProcess::addGameCommand(table);
    ASSERT_TRUE(game->runUntil([&] { return loaded.count > 0; }, 5 * kFramesPerSecond)) << "the board never loaded";
    sendTableResource();
    // Lets the resource messages arrive before the test does anything with the board.
    game->stepFrame();
}

void BoardTest::sendTableResource()
{
    auto* resource = new SI_SlotTalbeResource(0);
    resource->uiOwner = hud;
    resource->boardNode = boardNode;
    resource->timeUpNode = timeUp;
    for (std::size_t i = 0; i < guageBars.size(); ++i) {
        resource->guageBars[i] = guageBars[i];
        resource->guageAnchors[i] = guageAnchors[i];
    }
    GameCommandPool::sendSubjectInfo(resource);
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        auto* guage = new SI_SlotGuageResource(0);
        // Each gauge process has its own kind, the slot kind plus the block kind, so each message
        // names the one gauge its bar and anchor are for.
        guage->commandKind = CP_SlotControl::kKind + kind;
        guage->uiOwner = hud;
        guage->bar = guageBars[static_cast<std::size_t>(kind - 1)];
        guage->anchor = guageAnchors[static_cast<std::size_t>(kind - 1)];
        GameCommandPool::sendSubjectInfo(guage);
    }
}

void BoardTest::sendCode(int code)
{
    GameCommandPool::sendSubjectInfo(new SI_CommandProcess(code, 0));
}

void BoardTest::fill()
{
    sendCode(eSlotCode_Fill);
    // sendCode only posts the message; this frame delivers it, so the board has been told by the
    // time the caller goes on. The two round helpers do the same.
    game->stepFrame();
}

void BoardTest::roundStart()
{
    sendCode(eSlotCode_RoundStart);
    game->stepFrame();
}

void BoardTest::roundFinish()
{
    sendCode(eSlotCode_RoundFinish);
    game->stepFrame();
}

// The search starts at attack, so '.' and any letter outside AMGS both give eSlotBlock_None; a
// mistyped letter in a layout therefore leaves an empty cell instead of failing.
int BoardTest::kindOf(char letter)
{
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        if (kLetters[kind] == letter) {
            return kind;
        }
    }
    return eSlotBlock_None;
}

char BoardTest::letterOf(int kind)
{
    return kind >= eSlotBlock_None && kind <= eSlotBlock_Skill ? kLetters[kind] : '?';
}

void BoardTest::setLayout(const std::vector<std::string>& rows)
{
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kSlotRows));
    for (int row = 0; row < kSlotRows; ++row) {
        // Rows are listed from the top but slots count from the bottom: with six rows, row 0 reads
        // rows[5].
        const std::string& letters = rows[static_cast<std::size_t>(kSlotRows - 1 - row)];
        ASSERT_EQ(letters.size(), static_cast<std::size_t>(kSlotColumns)) << letters;
        for (int column = 0; column < kSlotColumns; ++column) {
            CP_SlotControl* cell = slot(column, row);
            if (Entity* old = cell->getSlotEntity()) {
                // The slot lets go of its old block before the block returns to the table's pool,
                // where a later cell may draw it again.
                cell->setSlotEntity(nullptr);
                table->slotEntitypush(old);
            }
            const int kind = kindOf(letters[static_cast<std::size_t>(column)]);
            if (kind == eSlotBlock_None) {
                continue;
            }
            cell->setSlotEntity(table->slotEntityPop(kind));
            cell->sendSlotStopOk();
            // Set last, so the slot ends up ready whatever the calls above did to its state.
            cell->setState(eSlot_Ready);
        }
    }
}

// The result can be passed back to setLayout or compared with a layout literal, since both list
// the top row first.
std::vector<std::string> BoardTest::layout() const
{
    std::vector<std::string> rows;
    for (int row = kSlotRows - 1; row >= 0; --row) {
        std::string letters;
        for (int column = 0; column < kSlotColumns; ++column) {
            const CP_SlotControl* cell = slot(column, row);
            letters += cell->getSlotEntity() == nullptr ? '.' : letterOf(cell->getSlotEntityType());
        }
        rows.push_back(letters);
    }
    return rows;
}

gfx::Point BoardTest::cellCentre(int column, int row)
{
    return gfx::Point(static_cast<float>(slotLeft(column) + kSlotSize / 2),
                      static_cast<float>(slotBottom(row) + kSlotSize / 2));
}

void BoardTest::touchDown(gfx::Point at)
{
    // All three touch helpers use finger id 1, so the game sees one continuous touch, and each
    // event gets a frame of its own.
    game->getBackend().touchBegan(1, at);
    game->stepFrame();
}

void BoardTest::touchMove(gfx::Point at)
{
    game->getBackend().touchMoved(1, at);
    game->stepFrame();
}

void BoardTest::touchUp(gfx::Point at)
{
    game->getBackend().touchEnded(1, at);
    game->stepFrame();
}

void BoardTest::drag(gfx::Point from, gfx::Point to, int steps)
{
    touchDown(from);
    for (int step = 1; step <= steps; ++step) {
        // With 4 steps the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the last is at `to`
        // before the finger lifts. A drag takes steps + 2 frames.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        touchMove(gfx::Point(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
    }
    touchUp(to);
}

bool BoardTest::everySlot(eSlot_State state) const
{
    for (int row = 0; row < kSlotRows; ++row) {
        for (int column = 0; column < kSlotColumns; ++column) {
            if (slot(column, row)->getState() != state) {
                return false;
            }
        }
    }
    return true;
}

bool BoardTest::runUntilReady(int maxFrames)
{
    // Looks only at the present states, so a board that has not yet begun to react to a drag also
    // passes. After a swap, wait for its first request before calling this.
    return game->runUntil([&] { return everySlot(eSlot_Ready); }, maxFrames);
}

std::vector<ActionProbe::Request> BoardTest::requestsOf(int code) const
{
    std::vector<ActionProbe::Request> found;
    for (const ActionProbe::Request& request : *actions) {
        if (request.code == code) {
            found.push_back(request);
        }
    }
    return found;
}

// Covers what was heard since the last forgetRequests. If removals came at frames 120, 120, 120
// and 157, the result is the three cells of frame 120 and the later cascade is left out. A slot
// named twice counts once, and no removals give an empty set.
std::set<std::pair<int, int>> BoardTest::firstRemovedCells() const
{
    std::set<std::pair<int, int>> cells;
    const std::vector<ActionProbe::Request> removals = requestsOf(SI_SlotDeleteActionInfo::kCode);
    for (const ActionProbe::Request& request : removals) {
        if (request.frame == removals.front().frame) {
            cells.emplace(request.slot->getColumn(), request.slot->getRow());
        }
    }
    return cells;
}

} // namespace qv::test
