#pragma once

#include "Scene/GameScene.h"

namespace qv {

// Scene type 2, the main menu: it tells the data pool that a run of stages is over (code 0x40016)
// and plays the menus' music; its screen is MainUI (layout mainui) over the title backdrop.
class MainMenu : public GameScene {
public:
    static MainMenu* create();

    // The data pool's code that resets the stage table.
    static constexpr int kStageResetCode = 0x40016;

    virtual void initScene();
    virtual void destroyScene() {}

    void createLayer() override;
    void loadResource() override;

private:
    MainMenu();
    ~MainMenu() override;
};

} // namespace qv
