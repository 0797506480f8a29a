#pragma once

#include "Engine/Director/KeypadDelegate.h"
#include "Engine/Nodes/Scene.h"

namespace gfx {
class LabelTTF;
}

namespace qv {

// A scene that exercises the engine where a player can see it: a colour layer, sprites
// (turning, mirrored, additive, moving), labels and a menu with one button that counts its
// taps. The back key ends the program.
class EngineTestScene : public gfx::Scene, public gfx::KeypadDelegate {
public:
    static EngineTestScene* create();

    void onEnter() override;
    void onExit() override;
    void onBackKey() override;

private:
    EngineTestScene();
    void build();
    void buttonPressed();

    gfx::LabelTTF* mTapLabel = nullptr; // a child of the scene
    int mTaps = 0;
};

} // namespace qv
