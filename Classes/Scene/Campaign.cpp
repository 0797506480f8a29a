/*
 * Sets up the campaign scene: its music starts on construction, and the background and the map
 * screen are requested when resources load.
 */
#include "Scene/Campaign.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"


namespace qv {

Campaign* Campaign::create()
{
    auto* scene = new Campaign();
    scene->autorelease();
    return scene;
}

Campaign::Campaign() : GameScene(eGameScene_Campaign)
{
    // Virtual, but called from a constructor it runs this class's version.
    initScene();
}

Campaign::~Campaign()
{
    destroyScene();
}

void Campaign::initScene()
{
    SI_SoundBGM::playSound(0, 0, true);
}

void Campaign::createLayer()
{
    createUILayers();
}

void Campaign::loadResource()
{
    requestBackground("map_bg.png");
    requestUILayout(StageSelectUI::kLayout, &StageSelectUI::createUI);
}

} // namespace qv
