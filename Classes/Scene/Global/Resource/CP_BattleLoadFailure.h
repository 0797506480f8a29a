#pragma once

#include "Engine/Base/Ref.h"
#include "Scene/Global/Resource/CP_MessageBox.h"

namespace qv {

// What the player sees when a battle cannot be set up (no character to fight with or against, a
// board without its block kinds): a one-button box with the "MSG_19" text over the stage, and on
// OK the way back to the main menu, where the versus screen would otherwise wait on "Loading..."
// for ever. One box at a time: a second failure of the same battle replaces the first.
//
// `show` makes the box and adds it to the command pool, which owns it from then on (flags 6, so
// it also outlives a scene change that comes meanwhile). An engine object (the registry calls it
// back). Main thread only.
class CP_BattleLoadFailure : public gfx::Ref, public CP_MessageBox {
public:
    static constexpr int kKind = 0x40050;
    static constexpr const char* kTextKey = "MSG_19";

    // Shows the box; the caller has logged what failed.
    static void show();

    bool overlapPermission(GameCommandProcess*) override { return false; }
    // OK: the main menu, faded in through black.
    void reciverConfirm(void* requester, void* message);

private:
    CP_BattleLoadFailure();
};

} // namespace qv
