#pragma once

// The board on its own, headless, in the whole game: the HUD's nodes stand on the running scene
// as the battle screen would lay them out (board node, gauge bars and their anchors, the
// "time up" sign), without the battle around it. A test starts the table, hands it the nodes,
// puts blocks where it wants them (or lets the board fill), starts and ends rounds, drags blocks
// through the touch road and steps frames.

#include "Support/GameTest.h"

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/eSlot_State.h"
#include "Support/CodeProbe.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv::test {

// A listener among the slot actions (process kind 0x40001), added before the table makes the
// real ones so it hears every request first: it records them, frame by frame, and takes none.
class ActionProbe : public GameCommandProcess {
public:
    struct Request {
        int frame;                  // the probe's frame count when the request arrived
        int code;
        CP_SlotControl* slot;       // the slot a check, removal or refill is for; the dragged slot of a swap
        CP_SlotControl* other;      // the other slot of a swap
        int multipleType;           // x2 / x3 marks
        std::set<int> entityIDs;    // the marked blocks; the removed block of a removal
    };

    ActionProbe();

    int updateCommandSource(float) override;
    void subjectDispatch(SubjectInfo* info) override;

    // Shared, because the registry may end the process before the test looks.
    std::shared_ptr<std::vector<Request>> requests = std::make_shared<std::vector<Request>>();
    std::shared_ptr<int> frames = std::make_shared<int>(0);
};

// Receives the table's loaded callback.
class BoardLoaded : public RegistryCallFunctoion {
public:
    void reciverLoaded(void*, void*) { ++count; }
    int count = 0;
};

class BoardTest : public GameTest {
public:
    // No runs, and no swap of two neighbours makes one: a board at rest that stays at rest.
    inline static const std::vector<std::string> kQuietLayout = {
        "AMGSAM",
        "GSAMGS",
        "AMGSAM",
        "GSAMGS",
        "AMGSAM",
        "GSAMGS",
    };

    // The block kind of a layout letter (A attack, M magic, G guard, S skill), and back.
    static int kindOf(char letter);
    static char letterOf(int kind);

protected:
    // Where the battle screen puts the board node (its bottom-left corner; anchor (0, 0)).
    static constexpr float kBoardX = 48;
    static constexpr float kBoardY = 92;

    void SetUp() override;
    void TearDown() override;

    // Set by a derived fixture before SetUp to draw the frames (for pictures of the board).
    bool offscreen = false;

    // Makes the table with pools of `poolSize` per kind, adds it, runs until every picture has
    // loaded and hands it the HUD's nodes.
    void startBoard(int poolSize = CP_SlotTableControl::kPoolSize);
    // The HUD's nodes to every process (the table and the delete action read them).
    void sendTableResource();
    // A plain command code to every process, delivered on the next frame.
    void sendCode(int code);
    void fill();
    void roundStart();
    void roundFinish();

    // Puts a block of the given kind in every cell and makes every slot ready. `rows` lists the
    // rows as the player sees them, the top row (5) first; a letter per column: A attack,
    // M magic, G guard, S skill, '.' no block (the slot's state is left as it was).
    void setLayout(const std::vector<std::string>& rows);
    // The board as letters, in the same form ('.' for an empty cell, '?' for an unknown kind).
    std::vector<std::string> layout() const;

    CP_SlotControl* slot(int column, int row) const { return table->getSlot(column, row); }
    // The centre of a cell in design points (which the touch road turns into layout points).
    static gfx::Point cellCentre(int column, int row);
    // One finger: down, `steps` moves spread evenly towards `to`, up; a frame after each.
    void drag(gfx::Point from, gfx::Point to, int steps = 1);
    void touchDown(gfx::Point at);
    void touchMove(gfx::Point at);
    void touchUp(gfx::Point at);

    // Whether every slot is in `state`.
    bool everySlot(eSlot_State state) const;
    // Steps until every slot is ready (at most `maxFrames`).
    bool runUntilReady(int maxFrames = 10 * kFramesPerSecond);

    // The requests of `code` the actions have heard, and the cells of those slots (column, row).
    std::vector<ActionProbe::Request> requestsOf(int code) const;
    // The cells named by the removal requests of the first frame that had any.
    std::set<std::pair<int, int>> firstRemovedCells() const;
    void forgetRequests() { actions->clear(); }

    CP_SlotTableControl* table = nullptr;   // owned by the command pool
    CodeProbe* centre = nullptr;       // likewise
    std::shared_ptr<std::vector<int>> centreCodes;
    std::shared_ptr<std::vector<ActionProbe::Request>> actions;
    BoardLoaded loaded;
    gfx::RefPtr<gfx::Node> hud;                         // holds every node below
    gfx::RefPtr<gfx::Sprite> boardNode;
    std::array<gfx::RefPtr<gfx::Sprite>, 4> guageBars;  // attack, magic, guard, skill
    std::array<gfx::RefPtr<gfx::Node>, 4> guageAnchors;
    gfx::RefPtr<gfx::Sprite> timeUp;
};

} // namespace qv::test
