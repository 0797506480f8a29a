#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Director/KeypadDelegate.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Platform/Tz_FacebookDelegate.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/MoneyView.h"

#include <optional>
#include <string>

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The main menu (layout mainui), the game's hub: the player's cubes, gold and hearts with the
// time to the next heart (kept current by the player record's money broadcasts), the music,
// sound-effect and board-hint switches, the ways into campaign and survival, the help pop-up, the platform
// services (social network, game centre, the magic cube web page), the coin shop and the heart
// shop on the money plates, and the two rewards it may
// offer when it opens: the daily reward (DailyUI) and the one-time star cube. The player record
// decides whether each is due and pays it once; the screen only asks and shows.
//
// The screen hides itself until the menu data arrives. While a pop-up or a message box is up, or
// after a button has sent the player elsewhere, it takes no touches, and then the back key does
// nothing; otherwise the back key ends the game. It is the social bridge's delegate while it
// lives.
class MainUI : public GfxBuilderUI, public Tz_FacebookDelegate, public gfx::KeypadDelegate {
public:
    static constexpr int kScreenID = 0x20001;
    static constexpr const char* kLayout = "mainui.layout";
    // Codes to the data tables: the mode becomes active (campaign table 6, survival table 5), and
    // the star cube is taken (player record).
    static constexpr int kCodeModeActive = 0x20002;
    static constexpr int kCodeStarCube = 0x200000D;
    // The alert box's answers that call back.
    static constexpr int kAlertBehaviour = 0x240;

    static MainUI* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    // The load step: hidden, blank texts, the sound switches and the menu data asked for.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // The entry step: the title's glows start turning.
    void onEnter() override;
    // The player record's money broadcast.
    void subjectDispatch(SubjectInfo* info) override;
    // With every button, and the four mode menus (survival only while it is unlocked); turning on
    // shows the sound switches as they are again.
    void setTouchEnabled(bool enabled) override;

    void sendUIInfo();
    void uiInfoReciver(void* requester, void* message);
    void sendSoundInfo();
    // Hands the hint switch (with the sound switches as they are) to the sound table.
    void sendHintInfo();
    void soundInfoReciver(void* requester, void* message);
    void showSoundBtn();
    void requestStarCube();
    void reciverStarCube(void* requester, void* message);
    void requestDailyUI();
    void requestHelpUI();
    void requestHeartUI();
    void requestCoinShopUI();

    void pressedEffectOn(gfx::Ref* sender);
    void pressedEffectOff(gfx::Ref* sender);
    void pressedMusicOn(gfx::Ref* sender);
    void pressedMusicOff(gfx::Ref* sender);
    void pressedHintOn(gfx::Ref* sender);
    void pressedHintOff(gfx::Ref* sender);
    void pressedGamecenter(gfx::Ref* sender);
    void pressedMagicube(gfx::Ref* sender);
    void pressedHelp(gfx::Ref* sender);
    void pressedCube(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    void pressedHeart(gfx::Ref* sender);
    void pressedCampaignPlayer(gfx::Ref* sender);
    void pressedSurviver(gfx::Ref* sender);
    void pressedMultiPlayer(gfx::Ref* sender);
    void pressedFacebook(gfx::Ref* sender);

    // The back key ends the game while the menu takes touches; the menu key does nothing.
    void onBackKey() override;

    // The social network's results: each gives the screen its touches back.
    void resultConnectionOk(const std::string& text) override;
    void resultConnectionFailed(const std::string& text) override;
    void resultFeedOk(const std::string& text) override;
    void resultFeedFailed(const std::string& text) override;

    int getCubes() const { return money.getCubes(); }
    int getGold() const { return money.getGold(); }
    int getHeartCount() const { return money.getHeartCount(); }
    bool isHeartsFull() const { return money.isHeartsFull(); }
    bool isMusicOn() const { return musicOn; }
    bool isEffectsOn() const { return effectsOn; }
    bool isHintsOn() const { return hintsOn; }
    bool isSurvivalUnlocked() const { return survivalUnlocked; }

private:
    MainUI();
    ~MainUI() override;

    // Plays the button sound, switches the touches off and changes to the scene of `sceneType`,
    // telling the table `modeTable` that its mode is now the active one.
    void startMode(int sceneType, int modeTable);
    // Flips one switch (a sound switch or the hint switch) and hands the switches to the sound
    // table with `send`.
    void switchSound(bool& which, bool on, void (MainUI::*send)());
    // Writes the two sound switches to the sound table, and the hint switch when `hint` has it.
    void writeSoundTable(std::optional<bool> hint);

    gfx::RefPtr<gfx::Sprite> titleFx1, titleFx2, surviverLock;
    gfx::RefPtr<gfx::ControlButton> effectOnButton, effectOffButton, musicOnButton, musicOffButton, hintOnButton,
        hintOffButton, gameCenterButton, magicCubeButton, helpButton;
    gfx::RefPtr<gfx::MenuItemImage> campaign, surviver, multiplayer, facebook;
    MoneyView money{"heartcounttext:", true};

    int starCube = 0;
    bool offerStarCube = false;
    std::string storeUrl;
    std::string magicCubeUrl;
    bool musicOn = false;
    bool effectsOn = false;
    bool hintsOn = true;  // the sound table's default when a save has none
    bool survivalUnlocked = false;
};

} // namespace qv
