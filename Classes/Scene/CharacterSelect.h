#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 3, the character select of survival: the menus' music; its screen is the layout characterselectui.
class CharacterSelect : public GameScene {
public:
    static CharacterSelect* create();

    virtual void initScene();
    virtual void destroyScene() {}

    void createLayer() override;
    void loadResource() override;

private:
    CharacterSelect();
    ~CharacterSelect() override;
};

} // namespace qv
