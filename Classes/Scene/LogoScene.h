#pragma once

#include "Scene/GameScene.h"

namespace qv {

// The first scene (type 1): the game's logo fades in over 1.5 s and out over 1.5 s in the
// middle of the screen, then the main menu scene follows (no transition).
class LogoScene : public GameScene {
public:
    static LogoScene* create();

    static constexpr const char* kLogoPicture = "logo.png";
    static constexpr float kFadeSeconds = 1.5f;

    virtual void initLogoScene() {}
    virtual void destroyLogoScene() {}

    void createLayer() override;
    // Asks for the logo's sprite.
    void loadResource() override;
    // The logo's sprite has come: into the UI layer, then the fades.
    void reciverLogo(void* requester, void* message);

private:
    LogoScene();
    ~LogoScene() override;

    void logoFinished();
};

} // namespace qv
