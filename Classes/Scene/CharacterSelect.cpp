/*
 * Starts the music when the scene is built, supplies the UI layers on entry, and requests the
 * background and the screen's layout once the transition has finished.
 */
#include "Scene/CharacterSelect.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Scene/CharacterSelect/Resource/CharacterSelectUI.h"


namespace qv {

CharacterSelect* CharacterSelect::create()
{
    auto* scene = new CharacterSelect();
    scene->autorelease();
    return scene;
}

CharacterSelect::CharacterSelect() : GameScene(eGameScene_CharacterSelect)
{
    // In a constructor this virtual call runs CharacterSelect's own initScene, not a further
    // override.
    initScene();
}

CharacterSelect::~CharacterSelect()
{
    destroyScene();
}

void CharacterSelect::initScene()
{
    SI_SoundBGM::playSound(0, 0, true);
}

void CharacterSelect::createLayer()
{
    createUILayers();
}

void CharacterSelect::loadResource()
{
    requestBackground("title_bg.png");
    requestUILayout(CharacterSelectUI::kLayout, &CharacterSelectUI::createUI);
}

} // namespace qv
