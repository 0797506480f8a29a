#pragma once

#include "Data/Records/AvataDataInfo.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/MoneyView.h"

#include <array>
#include <map>
#include <string>

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The character-select screen of survival (layout characterselectui): every character of the
// game, browsed with "left:" and "right:", shown with its numbers at level 4 (the level survival
// is fought at). A character not bought yet stands as a black silhouette under a padlock with its
// price; buying it asks the character table, which charges the price from the player's gold (and
// refuses when there is too little), and a bought character's padlock shatters into seven shards
// while the character takes its colours. "next:" starts a survival battle with a bought character
// for one heart; "back:" returns to the main menu. The money plates open the coin shop and the
// heart shop, and so do the boxes that say there is too little gold or no heart left.
//
// The screen hides itself until the characters' pictures have loaded. It takes no touches while
// a pop-up or message box is up, nor from the confirmed purchase until the shatter has ended.
class CharacterSelectUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x30001;
    static constexpr const char* kLayout = "characterselectui.layout";
    // The level the numbers are shown at.
    static constexpr int kShownLevel = 4;
    // To the player record: a heart is spent on a battle.
    static constexpr int kCodeHeartSpend = 0x200000F;
    static constexpr int kShardCount = 7;
    // Where a character's picture stands on the panel (its feet).
    static constexpr float kStandX = 192.0f;
    static constexpr float kStandY = 308.0f;

    static CharacterSelectUI* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    // The load step: hidden, blank money texts, the characters and the money asked for.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // The entry step: the right arrow turned round, the shards and the effects hidden, and where
    // the shards and the padlock stand remembered.
    void onEnter() override;
    // The player record's money broadcast.
    void subjectDispatch(SubjectInfo* info) override;
    // Off whatever is asked while a purchase plays out; otherwise as asked, for the screen, its
    // buttons and the five menus.
    void setTouchEnabled(bool enabled) override;

    void infoReicver(void* requester, void* message);
    void resoruceReciver(void* requester, void* message);
    void cubeText();
    // Shows the character at `position` (a negative one is the last, one past the end the first).
    void selectCharacter(int position);
    void idlePlay(gfx::Node* picture);

    void pressedLeft(gfx::Ref* sender);
    void pressedRight(gfx::Ref* sender);
    void pressedUnLock(gfx::Ref* sender);
    void pressedNext(gfx::Ref* sender);
    void pressedBack(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    void pressedCube(gfx::Ref* sender);
    void pressedHeart(gfx::Ref* sender);
    // The answers of the boxes that offer a shop: its OK opens it.
    void reciverCoinUI(void* requester, void* message);
    void reciverHeartUI(void* requester, void* message);

    void reciverBuyCharacterMSGBox(void* requester, void* message);
    void sendBuyCharacter();
    void reciverBuyCharacter(void* requester, void* message);
    void unLockPlay();
    void unLockCharTintPlay();
    void unLockFinish();
    void sendSelectCharacter();

    int getSelectedPosition() const { return selectedPosition; }
    const AvataDataInfo* getSelectedCharacter() const { return selected; }
    int getGold() const { return money.getGold(); }
    int getCubes() const { return money.getCubes(); }
    bool isUnlocking() const { return unlocking; }
    // The picture shown for the character `name`, or null.
    Entity* getPicture(const std::string& name) const;

private:
    CharacterSelectUI() = default;

    int characterCount() const;
    void setLabel(gfx::LabelBMFont* label, const std::string& text);
    // A confirm box saying `key` whose OK runs `reciver`.
    void offer(const char* key, void (CharacterSelectUI::*reciver)(void*, void*));

    gfx::RefPtr<gfx::LabelBMFont> nameText, levelText, physicalAttack,
        physicalAttackNeed, magicAttack, magicAttackNeed, defence, defenceNeed, attackText, needText, unlockText,
        criticalHit;
    gfx::RefPtr<gfx::MenuItemImage> left, right, back, next, unlock;
    gfx::RefPtr<gfx::Sprite> unlockView, bg, vsEffect;
    std::array<gfx::RefPtr<gfx::Sprite>, kShardCount> pieces;
    gfx::RefPtr<gfx::LayerColor> effect2;

    MoneyView money{MoneyView::kHeartCountMember, true};

    const VectorWrap<AvataDataInfo>* characters = nullptr;  // the character table's, not owned
    std::map<std::string, gfx::RefPtr<Entity>> pictures;  // by character name
    Entity* shownPicture = nullptr;                       // one of `pictures`
    int selectedPosition = 0;
    const AvataDataInfo* selected = nullptr;              // one of `characters`
    std::array<gfx::Point, kShardCount> pieceStarts;
    gfx::Point unlockViewStart;
    bool unlocking = false;
};

} // namespace qv
