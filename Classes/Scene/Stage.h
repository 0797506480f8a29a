#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 4, the battle: the battle music; its screens come with the stage's UI manager.
class Stage : public GameScene {
public:
    static Stage* create();

    virtual void initScene();
    virtual void destroyScene() {}

    void createLayer() override;
    void loadResource() override;

private:
    Stage();
    ~Stage() override;
};

} // namespace qv
