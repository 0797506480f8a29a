/*
 * Sets up the battle scene: construction starts the music, loadResource adds the UI manager as a
 * command process, and the back key and the background event look the battle screen up by id each
 * time.
 */
#include "Scene/Stage.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Stage/Resource/CP_GameStageUIMgr.h"
#include "Scene/Stage/Resource/MatchUI.h"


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
    SI_GameCommandProcess::addGameCommand(new CP_GameStageUIMgr());
}

void Stage::onBackKey()
{
    // Once backToPopup has dealt with the key, the battle is not paused as well.
    if (backToPopup()) {
        return;
    }
    if (auto* battle = dynamic_cast<MatchUI*>(findScreen(MatchUI::kScreenID))) {
        battle->requestPause();
    }
}

void Stage::onEnterBackground()
{
    if (auto* battle = dynamic_cast<MatchUI*>(findScreen(MatchUI::kScreenID))) {
        battle->pauseForBackground();
    }
}

} // namespace qv
