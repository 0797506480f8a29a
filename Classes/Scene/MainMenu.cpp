#include "Scene/MainMenu.h"

#include "Data/Messages/SI_SoundBGM.h"
#include "Data/Pool/InternalDataPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/Global/Resource/SaveProblemNotice.h"
#include "Scene/MainMenu/Resource/MainUI.h"

namespace qv {

MainMenu* MainMenu::create()
{
    auto* scene = new MainMenu();
    scene->autorelease();
    return scene;
}

MainMenu::MainMenu() : GameScene(eGameScene_MainMenu)
{
    initScene();
}

MainMenu::~MainMenu()
{
    destroyScene();
}

void MainMenu::initScene()
{
    // Back at the menu, the stage table forgets the last run.
    if (InternalDataPool* data = InternalDataPool::getPointer()) {
        auto* reset = messageCast<SI_Message>(
            SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_Message::kKind, data->getRegisterID()));
        reset->code = kStageResetCode;
        data->addSubjectInfo(reset);
        // A run that cannot save says so when the player first reaches the menu.
        showSaveProblemNotice(*data);
    }
    SI_SoundBGM::playSound(0, 0, true);
}

void MainMenu::createLayer()
{
    createUILayers();
}

void MainMenu::loadResource()
{
    requestBackground("title_bg.png");
    requestUILayout(MainUI::kLayout, &MainUI::createUI);
}

} // namespace qv
