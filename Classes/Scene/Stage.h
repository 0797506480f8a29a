#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 4, the battle: the battle music, and the stage's UI manager, which brings its screens.
// The back key pauses a running battle as its pause button does, and so does going to the
// background (the battle stops at once and comes back under the pause menu).
class Stage : public GameScene {
public:
    static Stage* create();

    virtual void initScene();
    virtual void destroyScene() {}

    void createLayer() override;
    void loadResource() override;
    void onBackKey() override;
    void onEnterBackground() override;

private:
    Stage();
    ~Stage() override;
};

} // namespace qv
