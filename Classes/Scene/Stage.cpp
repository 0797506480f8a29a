/*
 * Sets up the battle scene: the constructor starts the music through initScene, while layers and
 * background wait for createLayer and loadResource.
 */
#include "Scene/Stage.h"

#include "Data/SI_SoundBGM.h"


namespace qv {

Stage* Stage::create()
{
    auto* scene = new Stage();
    scene->autorelease();
    return scene;
}

Stage::Stage() : GameScene(eGameScene_Stage)
{
    initScene();
}

Stage::~Stage()
{
    destroyScene();
}

void Stage::initScene()
{
    SI_SoundBGM::playSound(1, 0, true);
}

void Stage::createLayer()
{
    createUILayers();
}

void Stage::loadResource()
{
    requestBackground("mainbg.png");
}

} // namespace qv
