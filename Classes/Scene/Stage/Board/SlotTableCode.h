#pragma once

namespace qv {

// The plain command codes (an SI_CommandProcess with only its code) that the board sends and
// answers, and the process kinds outside the board that they are addressed to.
enum eSlotTableCode : int {
    eSlotCode_BoardStopped = 0x4001C,   // table: every part of the board is at rest after the round
    eSlotCode_Fill = 0x4001E,           // battle HUD: fill the board
    eSlotCode_RoundStart = 0x4001F,     // round control: the round timer started
    eSlotCode_RoundFinish = 0x40020,    // round control: the round timer ran out
    eSlotCode_BattleReady = 0x40026,    // battle centre: the fight begins, hide the board
    eSlotCode_RoundReady = 0x40027,     // battle centre, HUD: a round begins, show the board
};

// The battle centre, which hears that the board has stopped and receives the earned blocks.
constexpr int kBattleCenterKind = 0x4000E;

} // namespace qv
