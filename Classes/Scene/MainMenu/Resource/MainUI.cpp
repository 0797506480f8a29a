/*
 * Runs the main menu screen, which stays hidden until the player record has answered. Loading the
 * layout sends two questions: the sound table's answer sets the sound and hint switches, and the
 * player record's answer fills the money, hearts, links and survival lock, may open the daily
 * reward or the star cube offer, and then shows the menu. Button handlers that lead to another
 * screen, a box or a connection switch all touches off, and something else must switch them on
 * again. Later money broadcasts arrive through subjectDispatch.
 */
#include "Scene/MainMenu/Resource/MainUI.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_MainMenuUIInfo.h"
#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"
#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_Utils.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/HelpUI.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/MainMenu/Resource/DailyUI.h"
#include "Scene/MainMenu/Resource/MainUILoader.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/Project.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/eGameScene_TransType.h"
#include "Scene/eGameScene_Type.h"

namespace qv {

namespace {

constexpr float kGlowTurnSeconds = 10.0f;
constexpr const char* kMultiplayerText = "MSG_15";
constexpr const char* kStarCubeText = "MSG_16";

} // namespace

MainUI* MainUI::create()
{
    auto* screen = new MainUI();
    screen->autorelease();
    return screen;
}

MainUI::MainUI()
{
    if (gfx::KeypadDispatcher* keys = gfx::Director::getInstance()->getKeypadDispatcher()) {
        keys->addDelegate(this);
    }
    // Connection and feed results come back to this object, and they are what switches the touches
    // on again after pressedFacebook.
    Tz_Facebook::shared()->setDelegate(this);
}

MainUI::~MainUI()
{
    // The shared Facebook object outlives this screen, so it must let go of the pointer taken in
    // the constructor before the screen is gone.
    Tz_Facebook::shared()->resignDelegate(this);
}

BuilderUIEntity* MainUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<MainUILoader>(kScreenID, "MainUI", kLayout);
}

bool MainUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    // The money plates and labels are offered to MoneyView first and its verdict is returned as it
    // stands, so a money member of the wrong kind is not tried against the names below.
    if (target == this && money.isMember(name)) {
        return money.assignMember(name, node);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "titlefx1:", titleFx1);
    GFX_LAYOUT_MEMBER(target, name, node, "titlefx2:", titleFx2);
    GFX_LAYOUT_MEMBER(target, name, node, "effecton:", effectOnButton);
    GFX_LAYOUT_MEMBER(target, name, node, "effectoff:", effectOffButton);
    GFX_LAYOUT_MEMBER(target, name, node, "musicon:", musicOnButton);
    GFX_LAYOUT_MEMBER(target, name, node, "musicoff:", musicOffButton);
    GFX_LAYOUT_MEMBER(target, name, node, "hinton:", hintOnButton);
    GFX_LAYOUT_MEMBER(target, name, node, "hintoff:", hintOffButton);
    GFX_LAYOUT_MEMBER(target, name, node, "gamecenter:", gameCenterButton);
    GFX_LAYOUT_MEMBER(target, name, node, "magicube:", magicCubeButton);
    GFX_LAYOUT_MEMBER(target, name, node, "help:", helpButton);
    GFX_LAYOUT_MEMBER(target, name, node, "campaign:", campaign);
    GFX_LAYOUT_MEMBER(target, name, node, "surviver:", surviver);
    GFX_LAYOUT_MEMBER(target, name, node, "multiplayer:", multiplayer);
    GFX_LAYOUT_MEMBER(target, name, node, "facebook:", facebook);
    GFX_LAYOUT_MEMBER(target, name, node, "surviverlock:", surviverLock);
    return false;
}

gfx::LayoutHandler MainUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedCampaign:", &MainUI::pressedCampaignPlayer);
    GFX_LAYOUT_SELECTOR(target, name, "pressedSurviver:", &MainUI::pressedSurviver);
    GFX_LAYOUT_SELECTOR(target, name, "pressedMultiplayer:", &MainUI::pressedMultiPlayer);
    GFX_LAYOUT_SELECTOR(target, name, "pressedFacebook:", &MainUI::pressedFacebook);
    return nullptr;
}

gfx::LayoutHandler MainUI::onResolveControlSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedEffecton:", &MainUI::pressedEffectOn);
    GFX_LAYOUT_SELECTOR(target, name, "pressedEffectoff:", &MainUI::pressedEffectOff);
    GFX_LAYOUT_SELECTOR(target, name, "pressedMusicon:", &MainUI::pressedMusicOn);
    GFX_LAYOUT_SELECTOR(target, name, "pressedMusicoff:", &MainUI::pressedMusicOff);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHinton:", &MainUI::pressedHintOn);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHintoff:", &MainUI::pressedHintOff);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGamecenter:", &MainUI::pressedGamecenter);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHelp:", &MainUI::pressedHelp);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube:", &MainUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold:", &MainUI::pressedGold);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHeart:", &MainUI::pressedHeart);
    // The layout's name for the magic cube button is spelled this way.
    GFX_LAYOUT_SELECTOR(target, name, "pressedMagicbue:", &MainUI::pressedMagicube);
    return nullptr;
}

void MainUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    // uiInfoReciver makes the screen visible again, so the player does not see blank amounts or an
    // undecided survival lock.
    setVisible(false);
    auto* sound = new SI_SoundInfo(getRegisterID());
    requestTableData(this, sound, {eInternalData_SoundInfo}, &MainUI::soundInfoReciver);
    sendUIInfo();
    money.clear();
}

void MainUI::onEnter()
{
    GfxBuilderUI::onEnter();
    // Opposite signs make the two glows turn against each other, each through 360 degrees in 10
    // seconds, or 36 degrees a second. Since a full turn ends where it began, the endless repeat
    // shows no jump.
    const std::pair<gfx::Sprite*, float> glows[] = {{titleFx1.get(), 360.0f}, {titleFx2.get(), -360.0f}};
    for (const auto& [glow, turn] : glows) {
        if (glow != nullptr) {
            glow->setBlendMode(gfx::BlendMode::Additive);
            glow->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(kGlowTurnSeconds, turn)));
        }
    }
}

void MainUI::sendUIInfo()
{
    auto* question = new SI_MainMenuUIInfo(getRegisterID());
    requestTableData(this, question, {eInternalData_GameInfomation}, &MainUI::uiInfoReciver);
}

// Copies the answer into the screen before anything uses it. Touches are set again because the
// survival button depends on survivalUnlocked, which has just changed. The help button serves as
// the gauge because showSoundBtn leaves it alone, whereas a hidden sound button is disabled even
// while the menu is on. If the menu was on it stays on and survival opens when unlocked; if it was
// off, it stays off.
void MainUI::uiInfoReciver(void*, void* message)
{
    const auto* answer = messageCast<SI_MainMenuUIInfo>(message);
    offerStarCube = answer->offerStarCube;
    starCube = answer->starCube;
    storeUrl = answer->storeUrl;
    magicCubeUrl = answer->magicCubeUrl;
    survivalUnlocked = answer->survivalUnlocked;
    if (surviverLock != nullptr) {
        surviverLock->setVisible(!survivalUnlocked);
    }
    if (answer->newDay) {
        requestDailyUI();
    }
    // The buttons all switch together; the help button says how they stand now.
    setTouchEnabled(helpButton != nullptr && helpButton->isEnabled());
    if (offerStarCube) {
        requestStarCube();
    }
    money.showHearts(answer->heartCount, answer->heartsFull, answer->refillText);
    money.shopView(answer->cubes, answer->gold);
    // Shown last, when the labels and the lock already hold the answer's values.
    setVisible(true);
}

void MainUI::sendSoundInfo()
{
    // No hint value is sent, so a music or effects change leaves the hint field of the message
    // empty.
    writeSoundTable(std::nullopt);
}

void MainUI::sendHintInfo()
{
    writeSoundTable(hintsOn);
}

// Music and effects go along with each write, even when only the hints changed, so both fields
// must hold the current state before this is called. The answer returns to soundInfoReciver, which
// takes over what the table says.
void MainUI::writeSoundTable(std::optional<bool> hint)
{
    auto* sound = new SI_SoundInfo(getRegisterID());
    sound->write = true;
    sound->musicOn = musicOn;
    sound->effectsOn = effectsOn;
    sound->hintsOn = hint;
    requestTableData(this, sound, {eInternalData_SoundInfo}, &MainUI::soundInfoReciver);
}

void MainUI::soundInfoReciver(void*, void* message)
{
    const auto* answer = messageCast<SI_SoundInfo>(message);
    musicOn = answer->musicOn;
    effectsOn = answer->effectsOn;
    // An answer without a hint value keeps the current one: with hintsOn false and nothing in the
    // answer, it stays false.
    if (answer->hintsOn.has_value()) {
        hintsOn = *answer->hintsOn;
    }
    showSoundBtn();
}

// Each setting has two buttons, and exactly one of them is visible and enabled. With musicOn true,
// the "musicon:" button shows and takes presses while "musicoff:" is hidden and disabled. A button
// missing from the layout is skipped.
void MainUI::showSoundBtn()
{
    const std::pair<gfx::ControlButton*, bool> switches[] = {{effectOnButton.get(), effectsOn},
                                                             {effectOffButton.get(), !effectsOn},
                                                             {musicOnButton.get(), musicOn},
                                                             {musicOffButton.get(), !musicOn},
                                                             {hintOnButton.get(), hintsOn},
                                                             {hintOffButton.get(), !hintsOn}};
    for (const auto& [button, shown] : switches) {
        if (button != nullptr) {
            button->setVisible(shown);
            button->setEnabled(shown);
        }
    }
}

void MainUI::subjectDispatch(SubjectInfo* info)
{
    // The result is ignored because a message that is not the money broadcast needs nothing from
    // this screen.
    money.takeMoney(*info);
}

// Switches the whole menu as one. The loop treats both buttons of each sound pair alike, so
// enabling also wakes the hidden ones.
void MainUI::setTouchEnabled(bool enabled)
{
    GfxBuilderUI::setTouchEnabled(enabled);
    for (gfx::ControlButton* button :
         {effectOnButton.get(), effectOffButton.get(), musicOnButton.get(), musicOffButton.get(), hintOnButton.get(),
          hintOffButton.get(), gameCenterButton.get(), magicCubeButton.get(), helpButton.get()}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
    money.setTouchEnabled(enabled);
    setMenuTouchEnabled(campaign.get(), enabled);
    // Survival needs both conditions: enabling the menu while the mode is locked still leaves this
    // button off.
    setMenuTouchEnabled(surviver.get(), enabled && survivalUnlocked);
    setMenuTouchEnabled(multiplayer.get(), enabled);
    setMenuTouchEnabled(facebook.get(), enabled);
    // Puts the hidden half of each pair back to disabled. This must not run when disabling, as it
    // would enable the visible halves again.
    if (enabled) {
        showSoundBtn();
    }
}

void MainUI::requestStarCube()
{
    // The box reports its answer to reciverStarCube, which does the rest of the offer.
    CP_MessageBox::showBox<CP_MessageBoxAlter>(InternalDataPool::localizedText(kStarCubeText), kAlertBehaviour, this,
                                               &MainUI::reciverStarCube);
}

void MainUI::reciverStarCube(void*, void* message)
{
    // The message delivered here is the box itself, which carries the player's answer.
    const auto* box = static_cast<CP_MessageBox*>(message);
    // Any answer other than yes ends here, so the player record is not told that the offer was
    // taken.
    if (box->answer != CP_MessageBox::kAnswerYes) {
        return;
    }
    Tz_Utils::shared()->openUrl(storeUrl);
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, kCodeStarCube, getRegisterID());
}

void MainUI::requestDailyUI()
{
    PopupUI::openPopup(DailyUI::createUI(), getRegisterID());
}

void MainUI::requestHelpUI()
{
    PopupUI::openPopup(HelpUI::createUI(), getRegisterID());
}

void MainUI::requestHeartUI()
{
    money.openHeartScreen(getRegisterID());
}

void MainUI::requestCoinShopUI()
{
    MoneyView::openCoinShop(getRegisterID());
}

// Changes one setting and stores it. `which` refers to the member itself, so it already has the
// new value when the buttons are redrawn and when `send` writes the table; calling `send` earlier
// would store the old value. The buttons change at once, without waiting for the table's answer.
void MainUI::switchSound(bool& which, bool on, void (MainUI::*send)())
{
    playButtonSound();
    which = on;
    showSoundBtn();
    (this->*send)();
}

// The "on" button is the one seen while music is on, so pressing it turns music off: musicOn goes
// from true to false, "musicoff:" takes its place, and false is written. The effect and hint
// handlers follow the same pattern.
void MainUI::pressedMusicOn(gfx::Ref*)
{
    switchSound(musicOn, false, &MainUI::sendSoundInfo);
}

void MainUI::pressedMusicOff(gfx::Ref*)
{
    switchSound(musicOn, true, &MainUI::sendSoundInfo);
}

void MainUI::pressedEffectOn(gfx::Ref*)
{
    switchSound(effectsOn, false, &MainUI::sendSoundInfo);
}

void MainUI::pressedEffectOff(gfx::Ref*)
{
    switchSound(effectsOn, true, &MainUI::sendSoundInfo);
}

void MainUI::pressedHintOn(gfx::Ref*)
{
    // Hints go through sendHintInfo because sendSoundInfo would leave the new value out of the
    // message.
    switchSound(hintsOn, false, &MainUI::sendHintInfo);
}

void MainUI::pressedHintOff(gfx::Ref*)
{
    switchSound(hintsOn, true, &MainUI::sendHintInfo);
}

// Leaves the menu for a game mode. Touches go off before the scene is requested, so a second press
// cannot ask for another scene while this one is on its way. The mode's table is told that it is
// the active one.
void MainUI::startMode(int sceneType, int modeTable)
{
    playButtonSound();
    setTouchEnabled(false);
    SI_SceneLoader::requestScene(sceneType, eGameScene_TransFade, getRegisterID());
    InternalDataPool::sendTableCode(modeTable, kCodeModeActive, getRegisterID());
}

void MainUI::pressedCampaignPlayer(gfx::Ref*)
{
    startMode(eGameScene_Campaign, eInternalData_CampaignInfo);
}

void MainUI::pressedSurviver(gfx::Ref*)
{
    // Survival passes through character select first, so the scene type alone does not name the
    // mode; the table code does.
    startMode(eGameScene_CharacterSelect, eInternalData_SurvivalInfo);
}

void MainUI::pressedMultiPlayer(gfx::Ref*)
{
    playNoticeSound();
    // This box has no receiver, so no handler of this screen hears its answer.
    CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText(kMultiplayerText),
                                                 CP_MessageBox::kBehaviourNone);
    setTouchEnabled(false);
}

void MainUI::pressedFacebook(gfx::Ref*)
{
    playButtonSound();
    // The touches stay off until one of the result callbacks at the end arrives, whether the
    // connection succeeded or not.
    setTouchEnabled(false);
    Tz_Facebook::shared()->requestConnect();
}

void MainUI::pressedGamecenter(gfx::Ref*)
{
    playButtonSound();
    Tz_GameCenter::shared()->requestGameCenterRunning();
}

void MainUI::pressedMagicube(gfx::Ref*)
{
    playButtonSound();
    // The address is the one from the player record's latest answer.
    Tz_Utils::shared()->openUrl(magicCubeUrl);
}

void MainUI::pressedHelp(gfx::Ref*)
{
    playButtonSound();
    setTouchEnabled(false);
    requestHelpUI();
}

void MainUI::pressedCube(gfx::Ref*)
{
    playButtonSound();
    requestCoinShopUI();
    setTouchEnabled(false);
}

void MainUI::pressedGold(gfx::Ref* sender)
{
    // Cubes and gold are bought in the same coin shop, so both plates lead there.
    pressedCube(sender);
}

void MainUI::pressedHeart(gfx::Ref*)
{
    playButtonSound();
    requestHeartUI();
    setTouchEnabled(false);
}

void MainUI::onBackKey()
{
    // A pop-up or a box that has just come may not have switched the menu off yet: the key is
    // theirs as soon as the exclusive layer holds them.
    GameScenePool* scenes = GameScenePool::getPointer();
    // A missing pool, scene or layer leaves `exclusive` null, which counts as holding no pop-up;
    // then the touch flag alone decides whether the key leaves the game.
    const GameScene* scene = scenes != nullptr ? scenes->getCurrentScene() : nullptr;
    const LayerPrcess* exclusive = scene != nullptr ? scene->getLayer(kLayerExclusiveUI) : nullptr;
    if (isTouchEnabled() && (exclusive == nullptr || exclusive->getEntities().empty())) {
        exitProject();
    }
}

void MainUI::resultConnectionOk(const std::string&)
{
    // Success and failure end alike, for connections and feeds, since the menu only needs its
    // touches back. Going through setTouchEnabled keeps a locked survival button and the hidden
    // sound buttons off.
    setTouchEnabled(true);
}

void MainUI::resultConnectionFailed(const std::string&)
{
    setTouchEnabled(true);
}

void MainUI::resultFeedOk(const std::string&)
{
    setTouchEnabled(true);
}

void MainUI::resultFeedFailed(const std::string&)
{
    setTouchEnabled(true);
}

} // namespace qv
