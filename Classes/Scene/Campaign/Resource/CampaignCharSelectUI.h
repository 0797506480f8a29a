#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Campaign/Resource/EquipInfo.h"
#include "Scene/Global/Resource/MoneyView.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qv {

class AvataDataInfo;
class InvenDataInfo;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The campaign character screen (layout campaigncharselectui): the player's characters one at a
// time, turned with "left:" and "right:", with their numbers, the weapon and the armour they wear
// and the inventory of up to fifteen free items. Touching a free item opens the item popup
// (EquipUI), touching a worn item takes it off; "levelup:" levels the character up for gold
// after the player has agreed to the price; "next:" spends a heart and starts the chosen map's
// battle with the shown character; "back:" returns to the campaign map; "shop:" opens the item
// shop, whose drawn items join the inventory; the money plates open the coin shop and the heart
// screen.
//
// The characters and the items belong to the character and item tables; the screen keeps their
// pictures and icons, and follows the tables' answers to sales, equips and new items.
class CampaignCharSelectUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x50002;
    static constexpr const char* kLayout = "campaigncharselectui.layout";
    static constexpr int kInvenCells = 15;
    static constexpr int kCodeSpendHeart = 0x200000F;   // to the player record: a battle starts
    static constexpr int kLevelUpSound = 14;
    static constexpr int kLevelUpRepeats = 5;            // the ring plays this many times more
    static constexpr float kLevelUpFrameSeconds = 0.05f;
    static constexpr float kWinFrameSeconds = 0.3f;
    static constexpr std::uint8_t kWhiteOpacity = 150;

    static CampaignCharSelectUI* create();
    // The screen entity read from its layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    // The level bonus of a value at level `level`: value x 0.1 x level.
    static double levelBonus(int value, int level);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // A touch on a free item opens the item popup; on a worn item's slot, takes it off. Never
    // consumes the touch.
    bool beginTouch(GfxSingleTouchInfo* touch) override;
    // Money, hearts, and the item table's answers (sale, equip, unequip, a new item).
    void subjectDispatch(SubjectInfo* info) override;
    // Plays the level-up ring and the win pose while they run.
    void updateUI(float dt) override;
    // With every button's menu.
    void setTouchEnabled(bool enabled) override;

    // --- Opening ------------------------------------------------------------------------------
    void requestUIInfo();
    void reciverUIInfo(void* requester, void* message);
    void requestLevelUpResource();
    void reciverLevelUpResource(void* requester, void* message);
    void requestCharEntity();
    void reciverCharEntity(void* requester, void* message);
    void requestItemResource();
    void reciverItemResource(void* requester, void* message);
    void requestWinAction();
    void reciverWinAction(void* requester, void* message);

    // --- Display ------------------------------------------------------------------------------
    // Shows the character at position `n` of the list (wrapping round at both ends).
    void selectChar(int n);
    void charInfoView();
    void showEquip();
    void invenSortPosition();
    void showInvenItem();
    void shopView();

    // --- Buttons and touches ------------------------------------------------------------------
    void pressedLeft(gfx::Ref* sender);
    void pressedRight(gfx::Ref* sender);
    void pressedLevelUp(gfx::Ref* sender);
    void pressedNext(gfx::Ref* sender);
    void pressedBack(gfx::Ref* sender);
    // The item shop, the coin shop (gold and cube plates) and the heart screen, as pop-ups.
    void pressedShop(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    void pressedCube(gfx::Ref* sender);
    void pressedHeart(gfx::Ref* sender);
    // The OK of "not enough gold" opens the coin shop, that of "no hearts" the heart screen.
    void reciverCoinUI(void* requester, void* message);
    void reciverHeartUI(void* requester, void* message);
    void requestEquipUI();
    void reciverEquipUI(void* requester, void* message);
    void requestAttackUnEquip();
    void requestArmorUnEquip();
    void requestLevelUpCheck();
    void reciverLevelUpCheck(void* requester, void* message);
    void sendSelectCharacter();
    void requestStageSelectUI();
    void reciverStageSelectUI(void* requester, void* message);

    // --- Level-up effect ----------------------------------------------------------------------
    void startLevelUpEffect1();
    void startLevelUpEffect2(void* requester, void* message);
    void startLevelUpEffect3();
    void startLevelUpEffect4();
    void reciverLevelUp(void* requester, void* message);
    void reciverWinActionFinish(void* requester, void* message);

    // --- What the screen shows, for its callers and tests -------------------------------------
    const AvataDataInfo* getSelected() const { return selected; }
    int getSelectedPosition() const { return selectedPosition; }
    int getCharacterCount() const { return static_cast<int>(characters.size()); }
    const EquipInfo* getEquipInfo(const std::string& character) const;
    // The free items' icons by inventory index.
    const std::map<int, gfx::RefPtr<Entity>>& getFreeIcons() const { return freeIcons; }
    // From the player's yes to the end of the burst and the win pose.
    bool isLevelUpRunning() const { return levelUpRunning; }

private:
    CampaignCharSelectUI() = default;

    // Asks the item table to take `worn` off the shown character.
    void requestUnEquip(const InvenDataInfo* worn);
    // The shown character's slot `weapon` (or armour) as the slot sprite, icon, marks and bonus.
    void showSlot(bool weapon);
    // Takes `icon` off whatever shows it.
    static void takeOff(const gfx::RefPtr<Entity>& icon);
    // The icon back among the free icons (its item is free again).
    void returnToFree(InvenDataInfo* item, gfx::RefPtr<Entity>& icon);
    // The item's icon goes into the slot of `equip` its kind says, the item worn there before
    // (if any) back among the free ones.
    void setEquipInfo(EquipInfo& equip, InvenDataInfo* item, gfx::RefPtr<Entity> icon);
    void requestItemIcons(const std::vector<InvenDataInfo*>& items, void (CampaignCharSelectUI::*reciver)(void*, void*));
    void reciverAddedIcon(void* requester, void* message);
    // A drawn item joins the inventory once its icon has loaded; null adds nothing.
    void itemAdded(InvenDataInfo* item);
    void itemSold(int invenIndex, int cubes, int gold);
    void itemEquipped(int invenIndex, int character);
    void itemUnEquipped(int invenIndex, int character);
    void refreshCharacter();
    EquipInfo* equipOf(int character);
    void finishLevelUpIfIdle();
    void idlePlay();

    // Layout members.
    std::array<gfx::RefPtr<gfx::Sprite>, kInvenCells> invenCells;
    gfx::RefPtr<gfx::LabelBMFont> name, level, hp, addHp, def, addDef, addAttack, addArmor;
    gfx::RefPtr<gfx::LabelBMFont> attack, attackValue, addAttackValue, magic, magicValue, addMagicValue;
    gfx::RefPtr<gfx::LabelBMFont> defence, defenceValue, addDefenceValue, special, specialValue, addSpecialValue;
    gfx::RefPtr<gfx::LabelBMFont> specialName;
    gfx::RefPtr<gfx::MenuItemImage> levelUp, back, shop, next, left, right;
    gfx::RefPtr<gfx::Sprite> weaponSlot, armorSlot;
    gfx::RefPtr<gfx::Node> charPos;
    gfx::RefPtr<gfx::Sprite> iconAttack, iconMagic, iconGuard, iconSkill;
    MoneyView money;

    // The tables' data (not owned).
    std::vector<AvataDataInfo*> characters;
    std::map<int, InvenDataInfo*> inventory;
    const std::map<int, InvenDataInfo*>* freeItems = nullptr;
    int selectedPosition = -1;
    AvataDataInfo* selected = nullptr;
    InvenDataInfo* touchedItem = nullptr;

    // The screen's pictures.
    std::map<std::string, gfx::RefPtr<Entity>> pictures;  // by character name
    Entity* shownPicture = nullptr;
    std::map<int, gfx::RefPtr<Entity>> freeIcons;         // by inventory index
    std::map<std::string, EquipInfo> equipment;           // by character name
    EquipInfo* currentEquip = nullptr;
    std::vector<gfx::RefPtr<AnimationEntity>> winActions; // in character order
    AnimationEntity* playingWin = nullptr;

    // The level-up effect.
    gfx::RefPtr<AnimationEntity> levelUpAnimation;
    gfx::RefPtr<Entity> levelUpBurst;
    gfx::RefPtr<gfx::LayerColor> whiteLayer;
    int levelUpRepeat = -1;   // plays left of the ring; -1 when idle
    int levelUpPrice = 0;     // of the level before the level-up
    bool levelUpRunning = false;
    bool levelUpSent = false;  // the level-up has gone to the table
    bool burstRunning = false;
    bool shown = false;       // the data and pictures have come
};

} // namespace qv
