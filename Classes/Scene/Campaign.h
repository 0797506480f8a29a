#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 5, the campaign map: the menus' music; its screen is the layout stageselectui.
class Campaign : public GameScene {
public:
    static Campaign* create();

    virtual void initScene();
    virtual void destroyScene() {}

    void createLayer() override;
    void loadResource() override;

private:
    Campaign();
    ~Campaign() override;
};

} // namespace qv
