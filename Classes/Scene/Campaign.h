#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 5, the campaign: the menus' music over the map; it opens on the campaign map
// (StageSelectUI), whose castles lead to the campaign character screen.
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
