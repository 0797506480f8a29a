/*
 * Lets the player pick a bought character, change its weapon and armour, pay for a level-up and
 * set off for the stage. Opening is a chain of requests, first the tables, then the standing
 * pictures, then the item icons, and the screen stays hidden and ignores touches on items until
 * the last answer. After that, item messages arriving in subjectDispatch keep the inventory, the
 * free icons and the worn pairs in step. Steps that wait for an answer or an effect switch touches
 * off; a failed load or the end of the level-up switches them on again.
 */
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"

#include "Data/Records/AvataDataInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/InvenDataInfo.h"
#include "Data/Messages/SI_AddInvenItem.h"
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"
#include "Data/Messages/SI_CharacterSelect.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_ItemEquipInfo.h"
#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Messages/SI_ItemUnEquipInfo.h"
#include "Data/Messages/SI_LevelUpInfo.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUILoader.h"
#include "Scene/Campaign/Resource/EquipUI.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/ArrowButton.h"
#include "Scene/Global/Resource/CharacterPicture.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/Global/Resource/PopupUI.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/UILayoutRequest.h"
#include "Scene/eGameScene_TransType.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

constexpr float kIdleSeconds = 0.5f;
// Taken off the x of four bonus labels once, at loading: a label laid out at 100 ends at 94.
constexpr float kAddValueShift = 6.0f;
// The bonus numbers lie one step above the marks, so a number is drawn over a mark that shares its
// parent.
constexpr int kMarkZOrder = 100;
constexpr int kBonusZOrder = 101;
constexpr int kWhiteZOrder = 100;
constexpr float kWhiteFadeSeconds = 1.0f;
constexpr float kBurstTurnDegreesPerSecond = 5.0f;
// Used twice in a row, once for growing and once for fading, so the burst lasts one second and
// turns by about 5 degrees in that time.
constexpr float kBurstSeconds = 0.5f;
// The frame files count from 1: lvup_fx1_1.png to lvup_fx1_4.png.
constexpr int kLevelUpFrames = 4;
constexpr const char* kLevelUpBurst = "lvup_fx2.png";
constexpr const char* kLevelUpRing = "lvup_fx1";

// The plus sign is part of the format, so 12 reads "+12.0" and a bonus of nothing reads "+0.0".
std::string decimal(double value)
{
    return formatDataText("+%.1f", {value});
}

// A label stays null when the layout has no member of its name; its text is then dropped, which
// lets callers fill every field without testing.
void setText(const gfx::RefPtr<gfx::LabelBMFont>& label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void setShown(const gfx::RefPtr<gfx::Sprite>& sprite, bool visible)
{
    if (sprite != nullptr) {
        sprite->setVisible(visible);
    }
}

// The item's bonus when it raises `upType`, otherwise nothing.
double upValueOf(const InvenDataInfo* item, const char* upType)
{
    // An empty slot passes null and adds 0.0, so the callers can sum without asking whether
    // anything is worn.
    return item != nullptr && item->item.upType == upType ? static_cast<double>(item->item.upValue) : 0.0;
}

// The frames of animation `entry` of `character`, each shown `seconds`, anchored at the feet.
AnimationEntityInfoSource* animationSource(const AvataDataInfo& character, const std::string& entry, float seconds)
{
    // An entry the character does not have gives a source without frames and not null, so a batch
    // still gets one source for each character and its keys match their positions.
    auto* source = new AnimationEntityInfoSource();
    source->name = entry;
    if (const AnimationInfo* animation = character.animations.getData(entry)) {
        for (const FrameDataInfo* frameData : animation->frames) {
            auto* frame = new EntityFrameInfo();
            frame->duration = seconds;
            auto* picture = new EntityInfo();
            picture->resourceName = frameData->file;
            picture->anchorX = 0.5f;
            picture->anchorY = 0.0f;
            frame->insertData(picture);
            source->frames.insertData(frame);
        }
    }
    return source;
}

} // namespace

CampaignCharSelectUI* CampaignCharSelectUI::create()
{
    auto* screen = new CampaignCharSelectUI();
    screen->autorelease();
    return screen;
}

// Neither argument is used; they are there because requestUILayout takes creators of this form.
BuilderUIEntity* CampaignCharSelectUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<CampaignCharSelectUILoader>(kScreenID, "CampaignCharSelectUI", kLayout);
}

// A tenth of the base value for each level: 120 at level 5 gives 60.0.
double CampaignCharSelectUI::levelBonus(int value, int characterLevel)
{
    return static_cast<double>(value) * 0.1 * static_cast<double>(characterLevel);
}

bool CampaignCharSelectUI::onAssignMember(gfx::Ref* target, const std::string& member, gfx::Node* node)
{
    // The money view is asked first about names bound to this screen, and only those it does not
    // know go on to the list below.
    if (target == this && money.isMember(member)) {
        return money.assignMember(member, node);
    }
    // The layout counts cells from 1 and the array from 0, so "inven1:" fills invenCells[0].
    for (std::size_t i = 0; i < invenCells.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, member, node, "inven" + std::to_string(i + 1) + ":", invenCells[i]);
    }
    GFX_LAYOUT_MEMBER(target, member, node, "name:", name);
    GFX_LAYOUT_MEMBER(target, member, node, "level:", level);
    GFX_LAYOUT_MEMBER(target, member, node, "hp:", hp);
    GFX_LAYOUT_MEMBER(target, member, node, "addhp:", addHp);
    GFX_LAYOUT_MEMBER(target, member, node, "def:", def);
    GFX_LAYOUT_MEMBER(target, member, node, "adddef:", addDef);
    GFX_LAYOUT_MEMBER(target, member, node, "addattack:", addAttack);
    GFX_LAYOUT_MEMBER(target, member, node, "addarmor:", addArmor);
    GFX_LAYOUT_MEMBER(target, member, node, "attack:", attack);
    GFX_LAYOUT_MEMBER(target, member, node, "attackvalue:", attackValue);
    GFX_LAYOUT_MEMBER(target, member, node, "addattackvalue:", addAttackValue);
    GFX_LAYOUT_MEMBER(target, member, node, "magic:", magic);
    GFX_LAYOUT_MEMBER(target, member, node, "magicvalue:", magicValue);
    GFX_LAYOUT_MEMBER(target, member, node, "addmagicvalue:", addMagicValue);
    GFX_LAYOUT_MEMBER(target, member, node, "defence:", defence);
    GFX_LAYOUT_MEMBER(target, member, node, "defencevalue:", defenceValue);
    GFX_LAYOUT_MEMBER(target, member, node, "adddefencevalue:", addDefenceValue);
    GFX_LAYOUT_MEMBER(target, member, node, "special:", special);
    GFX_LAYOUT_MEMBER(target, member, node, "specialvalue:", specialValue);
    GFX_LAYOUT_MEMBER(target, member, node, "addspecialvalue:", addSpecialValue);
    GFX_LAYOUT_MEMBER(target, member, node, "specialname:", specialName);
    GFX_LAYOUT_MEMBER(target, member, node, "levelup:", levelUp);
    GFX_LAYOUT_MEMBER(target, member, node, "back:", back);
    GFX_LAYOUT_MEMBER(target, member, node, "shop:", shop);
    GFX_LAYOUT_MEMBER(target, member, node, "next:", next);
    GFX_LAYOUT_MEMBER(target, member, node, "left:", left);
    GFX_LAYOUT_MEMBER(target, member, node, "right:", right);
    GFX_LAYOUT_MEMBER(target, member, node, "weapon:", weaponSlot);
    GFX_LAYOUT_MEMBER(target, member, node, "armor:", armorSlot);
    GFX_LAYOUT_MEMBER(target, member, node, "charpos:", charPos);
    GFX_LAYOUT_MEMBER(target, member, node, "iconattack:", iconAttack);
    GFX_LAYOUT_MEMBER(target, member, node, "iconmagic:", iconMagic);
    GFX_LAYOUT_MEMBER(target, member, node, "iconguard:", iconGuard);
    GFX_LAYOUT_MEMBER(target, member, node, "iconskill:", iconSkill);
    return false;
}

gfx::LayoutHandler CampaignCharSelectUI::onResolveMenuSelector(gfx::Ref* target, const std::string& selector)
{
    GFX_LAYOUT_SELECTOR(target, selector, "pressedBack:", &CampaignCharSelectUI::pressedBack);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedNext:", &CampaignCharSelectUI::pressedNext);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedLeft:", &CampaignCharSelectUI::pressedLeft);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedRight:", &CampaignCharSelectUI::pressedRight);
    // This name has a small u where the method has a capital one. It is compared as text with the
    // layout's name, so the two spellings cannot be swapped.
    GFX_LAYOUT_SELECTOR(target, selector, "pressedLevelup:", &CampaignCharSelectUI::pressedLevelUp);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedShop:", &CampaignCharSelectUI::pressedShop);
    return nullptr;
}

gfx::LayoutHandler CampaignCharSelectUI::onResolveControlSelector(gfx::Ref* target, const std::string& selector)
{
    GFX_LAYOUT_SELECTOR(target, selector, "pressedGold:", &CampaignCharSelectUI::pressedGold);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedCube:", &CampaignCharSelectUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, selector, "pressedHeart:", &CampaignCharSelectUI::pressedHeart);
    return nullptr;
}

void CampaignCharSelectUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    pointOtherWay(right.get());
    for (const gfx::RefPtr<gfx::Sprite>* mark : {&iconAttack, &iconMagic, &iconGuard, &iconSkill}) {
        if (*mark != nullptr) {
            (*mark)->setZOrder(kMarkZOrder);
        }
    }
    for (const gfx::RefPtr<gfx::LabelBMFont>* bonus : {&addAttack, &addArmor}) {
        if (*bonus != nullptr) {
            (*bonus)->setZOrder(kBonusZOrder);
        }
    }
    for (const gfx::RefPtr<gfx::LabelBMFont>* bonus : {&addAttackValue, &addMagicValue, &addDefenceValue, &addSpecialValue}) {
        if (*bonus != nullptr) {
            const gfx::Point at = (*bonus)->getPosition();
            (*bonus)->setPosition(gfx::Point(at.x - kAddValueShift, at.y));
        }
    }
    // The cell sprites only mark places: invenSortPosition takes their positions and parents for
    // the icons and leaves the sprites hidden.
    for (const gfx::RefPtr<gfx::Sprite>& cell : invenCells) {
        setShown(cell, false);
    }
    money.clear();
    // Outside a running game (the layout checks) there is nobody to ask.
    if (!gIsStart) {
        return;
    }
    // Hidden until reciverItemResource has sorted the icons; otherwise the layout would be seen
    // before its data is filled in.
    setVisible(false);
    whiteLayer.reset(gfx::LayerColor::create(gfx::Color4B{255, 255, 255, kWhiteOpacity},
                                             static_cast<float>(kLayoutWidth), static_cast<float>(kLayoutHeight)));
    // Added clear, as it covers the layout's whole area. startLevelUpEffect2 fades it in and
    // startLevelUpEffect3 clears it again.
    whiteLayer->setOpacity(0);
    addChild(whiteLayer.get(), kWhiteZOrder);
    requestUIInfo();
    requestLevelUpResource();
}

// --- Opening -------------------------------------------------------------------------------------

void CampaignCharSelectUI::requestUIInfo()
{
    // The pictures, icons and win poses are chosen from the lists this answer brings, so they are
    // requested from reciverUIInfo onwards and not here.
    requestTableData(this, new SI_CampaignCharSelectUIInfo(getRegisterID()),
                     {eInternalData_GameInfomation, eInternalData_CharacterInfo, eInternalData_ItemInfo},
                     &CampaignCharSelectUI::reciverUIInfo);
}

// The table's position counts all characters, the screen's only the bought ones. With A and C
// bought, B not, and table position 2, characters becomes A, C and selectedPosition 1. A position
// out of range, or one of a character not bought, leaves 0.
void CampaignCharSelectUI::reciverUIInfo(void*, void* message)
{
    auto* answer = messageCast<SI_CampaignCharSelectUIInfo>(message);
    money.shopView(answer->cubes, answer->gold);
    // Only the characters the player has take part in the campaign; the table's selected one
    // keeps its place among them.
    const AvataDataInfo* tableSelected =
        answer->selectedPosition >= 0 && answer->selectedPosition < static_cast<int>(answer->characters.size())
            ? answer->characters[static_cast<std::size_t>(answer->selectedPosition)]
            : nullptr;
    characters.clear();
    selectedPosition = 0;
    for (AvataDataInfo* character : answer->characters) {
        if (character == nullptr || !character->bought) {
            continue;
        }
        if (character == tableSelected) {
            selectedPosition = static_cast<int>(characters.size());
        }
        characters.push_back(character);
    }
    // The item records are held by pointer and not copied, which is why itemEquipped can read the
    // outcome of a request from equippedBy.
    inventory = answer->inventory;
    freeItems = answer->freeItems;
    // Each character gets an entry, empty at first. equipOf gives null for a name without one, and
    // reciverItemResource would then put a worn item among the free icons.
    equipment.clear();
    for (const AvataDataInfo* character : characters) {
        equipment[character->name] = EquipInfo{};
    }
    // Two chains start here. The pictures lead on to the item icons and to showing the screen; the
    // win poses load beside them and are not waited for.
    requestCharEntity();
    requestWinAction();
}

// Sends two batches to one receiver, the burst picture and the ring animation. Neither holds up
// the opening, because the effect steps do without whichever has not come.
void CampaignCharSelectUI::requestLevelUpResource()
{
    auto* burst = new SI_NormalEntityLoaderContain(getRegisterID());
    burst->addEntityInfo(kLevelUpBurst);
    postRequest(ResourcePool::getPointer(), this, burst, {ResourcePool::kNomalEntityObserve},
                &CampaignCharSelectUI::reciverLevelUpResource);

    auto* ring = new SI_AnimationEntityLoaderContain(getRegisterID());
    auto* source = new AnimationEntityInfoSource();
    source->name = kLevelUpRing;
    for (int frameNumber = 1; frameNumber <= kLevelUpFrames; ++frameNumber) {
        auto* frame = new EntityFrameInfo();
        frame->duration = kLevelUpFrameSeconds;
        auto* picture = new EntityInfo();
        picture->resourceName = std::string(kLevelUpRing) + "_" + std::to_string(frameNumber) + ".png";
        frame->insertData(picture);
        source->frames.insertData(frame);
    }
    ring->addEntityInfo(source);
    postRequest(ResourcePool::getPointer(), this, ring, {ResourcePool::kAnimationEntityObserve},
                &CampaignCharSelectUI::reciverLevelUpResource);
}

// The batch's class tells the two answers apart: an animation batch fills the ring, any other the
// burst. A missing result leaves its member null, which the effect steps test for.
void CampaignCharSelectUI::reciverLevelUpResource(void*, void* message)
{
    auto* batch = messageCast<SI_EntityLoaderContain>(message);
    if (batch->getResult(0) == nullptr) {
        return;
    }
    if (messageAs<SI_AnimationEntityLoaderContain>(batch) != nullptr) {
        levelUpAnimation.reset(dynamic_cast<AnimationEntity*>(batch->takeResult(0)));
        if (levelUpAnimation != nullptr) {
            // Each finished loop of the ring calls startLevelUpEffect2, which counts the loops.
            levelUpAnimation->setLoopCallback(makeReciverFunctor(this, &CampaignCharSelectUI::startLevelUpEffect2));
        }
    } else {
        levelUpBurst.reset(batch->takeResult(0));
    }
}

void CampaignCharSelectUI::requestCharEntity()
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (const AvataDataInfo* character : characters) {
        batch->addEntityInfo(standingPictureSource(*character));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CampaignCharSelectUI::reciverCharEntity);
}

// Hangs the pictures under charPos, hidden and anchored at the middle of their bottom edge, so
// that selectChar only has to switch visibility. A picture that did not load is left out, and the
// item icons are requested all the same, so one missing picture does not stop the opening.
void CampaignCharSelectUI::reciverCharEntity(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        if (batch->getResult(key) == nullptr) {
            continue;
        }
        gfx::RefPtr<Entity> picture(batch->takeResult(key));
        picture->setAnchorPoint(gfx::Point(0.5f, 0.0f));
        picture->setVisible(false);
        if (charPos != nullptr) {
            charPos->addChild(picture.get());
        }
        // selectChar looks the pictures up by character name, so the entity has to carry that
        // name.
        pictures[picture->getEntityName()] = picture;
    }
    requestItemResource();
}

void CampaignCharSelectUI::requestItemIcons(const std::vector<InvenDataInfo*>& items,
                                            void (CampaignCharSelectUI::*reciver)(void*, void*))
{
    // The inventory index travels as the entity's name: item 42 is requested as "42", and the
    // receivers turn it back with std::stoi to find the record.
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (const InvenDataInfo* item : items) {
        auto* source = new NormalEntityInfoSource;
        source->name = std::to_string(item->invenIndex);
        source->entityInfo.resourceName = item->item.file;
        batch->addEntityInfo(source);
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve}, reciver);
}

void CampaignCharSelectUI::requestItemResource()
{
    std::vector<InvenDataInfo*> items;
    for (const auto& [invenIndex, item] : inventory) {
        if (item != nullptr) {
            items.push_back(item);
        }
    }
    requestItemIcons(items, &CampaignCharSelectUI::reciverItemResource);
}

// The last step of opening. An icon whose item is worn by one of the listed characters goes into
// that character's slot, and the others become free icons. An icon that did not load or has no
// inventory record is left out.
void CampaignCharSelectUI::reciverItemResource(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        if (batch->getResult(key) == nullptr) {
            continue;
        }
        gfx::RefPtr<Entity> icon(batch->takeResult(key));
        const auto found = inventory.find(std::stoi(icon->getEntityName()));
        if (found == inventory.end() || found->second == nullptr) {
            continue;
        }
        InvenDataInfo* item = found->second;
        EquipInfo* equip = item->isFree() ? nullptr : equipOf(item->equippedBy);
        if (equip != nullptr) {
            setEquipInfo(*equip, item, icon);
        } else {
            freeIcons[item->invenIndex] = icon;
        }
    }
    // From here on beginTouch reacts. The calls below need the icons already sorted, since
    // selectChar shows the worn pair and invenSortPosition places the free ones.
    shown = true;
    setVisible(true);
    shopView();
    selectChar(selectedPosition);
    invenSortPosition();
}

void CampaignCharSelectUI::requestWinAction()
{
    auto* batch = new SI_AnimationEntityLoaderContain(getRegisterID());
    for (const AvataDataInfo* character : characters) {
        batch->addEntityInfo(animationSource(*character, "win", kWinFrameSeconds));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kAnimationEntityObserve},
                &CampaignCharSelectUI::reciverWinAction);
}

// winActions runs parallel to characters, so a pose that did not load is stored as null and not
// skipped. If the second of three were skipped, that character would play the third one's pose.
void CampaignCharSelectUI::reciverWinAction(void*, void* message)
{
    auto* batch = messageCast<SI_AnimationEntityLoaderContain>(message);
    winActions.clear();
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        gfx::RefPtr<AnimationEntity> win(dynamic_cast<AnimationEntity*>(batch->takeResult(key)));
        if (win != nullptr) {
            win->setOnce(true);
            // The end of the pose leads to reciverWinActionFinish, which brings the standing
            // picture back.
            win->setLoopCallback(makeReciverFunctor(this, &CampaignCharSelectUI::reciverWinActionFinish));
        }
        winActions.push_back(win);
    }
}

// --- Display ---------------------------------------------------------------------------------------

EquipInfo* CampaignCharSelectUI::equipOf(int character)
{
    // Messages and item records name a character by index, while equipment is keyed by name, so
    // the index is translated through characters. Null means the character is not on this screen.
    for (const AvataDataInfo* candidate : characters) {
        if (candidate->index == character) {
            const auto found = equipment.find(candidate->name);
            return found != equipment.end() ? &found->second : nullptr;
        }
    }
    return nullptr;
}

const EquipInfo* CampaignCharSelectUI::getEquipInfo(const std::string& character) const
{
    const auto found = equipment.find(character);
    return found != equipment.end() ? &found->second : nullptr;
}

// The caller's reference keeps the icon alive when its parent lets it go, so the same icon can be
// shown again elsewhere.
void CampaignCharSelectUI::takeOff(const gfx::RefPtr<Entity>& icon)
{
    if (icon != nullptr && icon->getParent() != nullptr) {
        icon->removeFromParent(false);
    }
}

// Empties the slot's icon but not its item pointer, which the caller replaces or clears. The icon
// is filed under the index in its name and gets no place yet: it appears in a cell at the next
// invenSortPosition.
void CampaignCharSelectUI::returnToFree(InvenDataInfo* item, gfx::RefPtr<Entity>& icon)
{
    if (item != nullptr) {
        item->equippedBy = InvenDataInfo::FREE;
    }
    if (icon != nullptr) {
        takeOff(icon);
        freeIcons[std::stoi(icon->getEntityName())] = icon;
    }
    icon.reset();
}

// Puts the item into the slot of its kind and sends a different item found there back to the free
// ones. An item that is neither weapon nor armour leaves both slots as they are.
void CampaignCharSelectUI::setEquipInfo(EquipInfo& equip, InvenDataInfo* item, gfx::RefPtr<Entity> icon)
{
    const bool weapon = item->item.isWeapon();
    if (!weapon && !item->item.isArmor()) {
        return;
    }
    InvenDataInfo*& slotItem = weapon ? equip.weapon : equip.armor;
    gfx::RefPtr<Entity>& slotIcon = weapon ? equip.weaponIcon : equip.armorIcon;
    // Without this test, setting the same item again would mark it FREE while it still sits in the
    // slot.
    if (slotItem != item) {
        returnToFree(slotItem, slotIcon);
    }
    slotItem = item;
    slotIcon = std::move(icon);
}

// Takes a position one step past either end and wraps it: with three characters, -1 selects 2 and
// 3 selects 0. With no characters nothing changes, so selected can be null and the button handlers
// have to test it.
void CampaignCharSelectUI::selectChar(int n)
{
    if (characters.empty()) {
        return;
    }
    const int count = static_cast<int>(characters.size());
    selectedPosition = n < 0 ? count - 1 : (n >= count ? 0 : n);
    if (shownPicture != nullptr) {
        // The idle movement may stop half way, with the picture at 0.97 of its height, so the
        // scale is put back before the picture is hidden.
        shownPicture->stopAllActions();
        shownPicture->setScale(1.0f);
        shownPicture->setVisible(false);
    }
    selected = characters[static_cast<std::size_t>(selectedPosition)];
    const auto found = pictures.find(selected->name);
    shownPicture = found != pictures.end() ? found->second.get() : nullptr;
    if (shownPicture != nullptr) {
        shownPicture->setVisible(true);
    }
    // Goes before idlePlay, which ends in charInfoView and adds the bonuses of currentEquip; the
    // other order would show the previous character's items.
    showEquip();
    idlePlay();
    showInvenItem();
}

void CampaignCharSelectUI::idlePlay()
{
    if (shownPicture != nullptr) {
        // Squashes the picture to 95 percent of its height and back, one second for the whole
        // movement. As the anchor is at the bottom edge, the feet stay still.
        shownPicture->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
            {gfx::ScaleTo::create(kIdleSeconds, 1.0f, 0.95f), gfx::ScaleTo::create(kIdleSeconds, 1.0f, 1.0f)})));
    }
    charInfoView();
}

// Each bonus is the level's share plus what the worn item raises. Physical damage 40 at level 3
// gives 12, and a weapon raising "physical" by 5 makes it "+17.0". The weapon is asked about
// physical and magic, the armour about defence and special.
void CampaignCharSelectUI::charInfoView()
{
    if (selected == nullptr) {
        return;
    }
    const AvataDataInfo& c = *selected;
    const InvenDataInfo* weapon = currentEquip != nullptr ? currentEquip->weapon : nullptr;
    const InvenDataInfo* armor = currentEquip != nullptr ? currentEquip->armor : nullptr;
    setText(name, c.displayName);
    setText(level, std::to_string(c.level));
    setText(hp, std::to_string(c.hp));
    setText(def, std::to_string(c.defence));
    setText(addHp, decimal(levelBonus(c.hp, c.level)));
    const std::string defenceBonus = decimal(levelBonus(c.defence, c.level) + upValueOf(armor, "defence"));
    setText(addDef, defenceBonus);
    setText(addDefenceValue, defenceBonus);
    setText(attack, "x" + std::to_string(c.needsSlot.physical));
    setText(attackValue, std::to_string(c.demage.physical));
    setText(addAttackValue, decimal(levelBonus(c.demage.physical, c.level) + upValueOf(weapon, "physical")));
    setText(magic, "x" + std::to_string(c.needsSlot.magic));
    setText(magicValue, std::to_string(c.demage.magic));
    setText(addMagicValue, decimal(levelBonus(c.demage.magic, c.level) + upValueOf(weapon, "magic")));
    setText(defence, "x" + std::to_string(c.needsSlot.defence));
    // There is no base value to show in this row, only the bonus, which is the same text as the
    // one beside def.
    setText(defenceValue, "-");
    setText(special, "x" + std::to_string(c.needsSlot.skill));
    setText(specialValue, std::to_string(c.demage.skill));
    setText(addSpecialValue, decimal(levelBonus(c.demage.skill, c.level) + upValueOf(armor, "special")));
    setText(specialName, c.skillName);
}

// The old pair is taken off before currentEquip moves on, since that pointer is what tells which
// icons are attached. This also runs when the character stays the same, so that showSlot can
// attach the icons afresh.
void CampaignCharSelectUI::showEquip()
{
    if (currentEquip != nullptr) {
        takeOff(currentEquip->weaponIcon);
        takeOff(currentEquip->armorIcon);
    }
    currentEquip = selected != nullptr ? &equipment[selected->name] : nullptr;
    showSlot(true);
    showSlot(false);
}

// Draws one slot, the weapon's or the armour's. The slot sprite is both the picture of an empty
// slot and the place for the icon, so it is hidden while an icon stands there. If the item or its
// icon is missing the slot looks empty, even when an item is worn whose picture did not load.
void CampaignCharSelectUI::showSlot(bool weapon)
{
    const gfx::RefPtr<gfx::Sprite>& slot = weapon ? weaponSlot : armorSlot;
    const gfx::RefPtr<gfx::LabelBMFont>& bonus = weapon ? addAttack : addArmor;
    const gfx::RefPtr<gfx::Sprite>& firstMark = weapon ? iconAttack : iconGuard;
    const gfx::RefPtr<gfx::Sprite>& secondMark = weapon ? iconMagic : iconSkill;
    const InvenDataInfo* item = nullptr;
    Entity* icon = nullptr;
    if (currentEquip != nullptr) {
        item = weapon ? currentEquip->weapon : currentEquip->armor;
        icon = (weapon ? currentEquip->weaponIcon : currentEquip->armorIcon).get();
    }
    if (item == nullptr || icon == nullptr || slot == nullptr) {
        setShown(slot, true);
        setShown(firstMark, false);
        setShown(secondMark, false);
        if (bonus != nullptr) {
            bonus->setVisible(false);
        }
        return;
    }
    slot->setVisible(false);
    icon->setPosition(slot->getPosition());
    // The icon may still be black from its time among the free items, where showInvenItem darkens
    // what the selected character cannot use.
    icon->setColor(gfx::Color3B{255, 255, 255});
    if (gfx::Node* parent = slot->getParent()) {
        parent->addChild(icon);
    }
    // A weapon is marked by its kind, an armour by what it raises.
    const bool first = weapon ? item->item.type == "attack" : item->item.upType == "defence";
    const bool second = weapon ? item->item.type == "magic" : item->item.upType == "special";
    setShown(firstMark, first);
    setShown(secondMark, second);
    if (bonus != nullptr) {
        bonus->setVisible(true);
        bonus->setString(decimal(item->item.upValue));
    }
}

// Fills the cells from the front, which closes the gaps left by sold or equipped items. Each icon
// is detached first; one that comes after the last cell, or whose cell is missing from the layout,
// stays detached, and beginTouch passes over it.
void CampaignCharSelectUI::invenSortPosition()
{
    std::size_t cell = 0;
    for (const auto& [invenIndex, icon] : freeIcons) {
        takeOff(icon);
        if (cell >= invenCells.size() || invenCells[cell] == nullptr) {
            ++cell;
            continue;
        }
        const gfx::RefPtr<gfx::Sprite>& place = invenCells[cell++];
        icon->setPosition(place->getPosition());
        if (gfx::Node* parent = place->getParent()) {
            parent->addChild(icon.get());
        }
    }
    showInvenItem();
}

// Black marks what the selected character cannot use. It is only a sign: beginTouch opens the
// popup for a black icon too. The tint depends on both selected and freeIcons, so it is renewed
// after a change to either.
void CampaignCharSelectUI::showInvenItem()
{
    for (const auto& [invenIndex, icon] : freeIcons) {
        const auto found = inventory.find(invenIndex);
        const bool usable = selected != nullptr && found != inventory.end() && found->second != nullptr &&
                            found->second->item.isJob(selected->index);
        icon->setColor(usable ? gfx::Color3B{255, 255, 255} : gfx::Color3B{0, 0, 0});
    }
}

void CampaignCharSelectUI::shopView()
{
    money.shopView();
}

// --- Touches and buttons ---------------------------------------------------------------------------

void CampaignCharSelectUI::setTouchEnabled(bool enabled)
{
    // The menus that hold the buttons have switches of their own, so the base class's switch has
    // to be followed by theirs and by the money view's.
    GfxBuilderUI::setTouchEnabled(enabled);
    for (gfx::MenuItemImage* button : {left.get(), right.get(), back.get(), shop.get(), next.get(), levelUp.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
    money.setTouchEnabled(enabled);
}

// Acts on the press alone and returns false on every path, so the touch is never claimed. Free
// icons are tested before the two slots, and the first icon hit ends the search.
bool CampaignCharSelectUI::beginTouch(GfxSingleTouchInfo* touch)
{
    if (!shown || !isTouchEnabled()) {
        return false;
    }
    // Icons and slots are compared in world coordinates, so the touch is converted once here, and
    // the icon test is given its parent's transform to world space.
    const gfx::Point world = convertToWorldSpace(gfx::Point(touch->x, touch->y));
    const int x = static_cast<int>(world.x);
    const int y = static_cast<int>(world.y);
    for (const auto& [invenIndex, icon] : freeIcons) {
        gfx::Node* parent = icon->getParent();
        if (parent != nullptr && icon->collisionPoint(x, y, parent->getNodeToWorldTransform())) {
            const auto found = inventory.find(invenIndex);
            touchedItem = found != inventory.end() ? found->second : nullptr;
            if (touchedItem != nullptr) {
                requestEquipUI();
            }
            return false;
        }
    }
    // The slot sprite is hidden while its icon is shown, but its box still marks the place, so the
    // box is tested and not the icon.
    if (weaponSlot != nullptr && weaponSlot->getWorldBoundingBox().containsPoint(world)) {
        requestAttackUnEquip();
    } else if (armorSlot != nullptr && armorSlot->getWorldBoundingBox().containsPoint(world)) {
        requestArmorUnEquip();
    }
    return false;
}

void CampaignCharSelectUI::requestEquipUI()
{
    // touchedItem has to be set before this, because reciverEquipUI reads it when the popup
    // arrives. Touches are off in the meantime, so another icon cannot take its place.
    requestUILayout(this, EquipUI::kLayout, &EquipUI::createUI, &CampaignCharSelectUI::reciverEquipUI);
    setTouchEnabled(false);
}

void CampaignCharSelectUI::reciverEquipUI(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    auto* entity = dynamic_cast<BuilderUIEntity*>(loader->getEntity());
    auto* popup = entity != nullptr ? dynamic_cast<EquipUI*>(entity->getRoot()) : nullptr;
    // Without a usable popup the touches are given back, and whatever was loaded stays with the
    // loader.
    if (popup == nullptr || touchedItem == nullptr || selected == nullptr) {
        setTouchEnabled(true);
        return;
    }
    // The popup also gets the item now worn in the same slot as the touched one, or null when that
    // slot is empty.
    InvenDataInfo* worn = nullptr;
    if (currentEquip != nullptr) {
        worn = touchedItem->item.isWeapon() ? currentEquip->weapon : currentEquip->armor;
    }
    // The popup is filled before it is opened, and leaves the loader only after it has been handed
    // on.
    popup->loadInvenDataInfo(touchedItem, worn, selected);
    PopupUI::openPopup(entity, getRegisterID());
    loader->takeEntity();
}

void CampaignCharSelectUI::requestAttackUnEquip()
{
    requestUnEquip(currentEquip != nullptr ? currentEquip->weapon : nullptr);
}

void CampaignCharSelectUI::requestArmorUnEquip()
{
    requestUnEquip(currentEquip != nullptr ? currentEquip->armor : nullptr);
}

// Only posts the request: nothing moves on the screen until itemUnEquipped handles the message. An
// empty slot or no selected character sends nothing.
void CampaignCharSelectUI::requestUnEquip(const InvenDataInfo* worn)
{
    // With fifteen items free there is no cell for one more.
    if (freeItems == nullptr || worn == nullptr || selected == nullptr || freeItems->size() >= kInvenCells) {
        return;
    }
    auto* message = new SI_ItemUnEquipInfo(getRegisterID());
    message->forward = true;
    message->invenIndex = worn->invenIndex;
    message->character = selected->index;
    message->addObserveID(eInternalData_ItemInfo);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), message);
}

void CampaignCharSelectUI::pressedLeft(gfx::Ref*)
{
    playButtonSound();
    // selectChar wraps, so going left from position 0 leads to the last character.
    selectChar(selectedPosition - 1);
}

void CampaignCharSelectUI::pressedRight(gfx::Ref*)
{
    playButtonSound();
    selectChar(selectedPosition + 1);
}

void CampaignCharSelectUI::pressedLevelUp(gfx::Ref*)
{
    playButtonSound();
    // Touches go off before the question is asked, and reciverLevelUpCheck gives them back unless
    // the level-up starts.
    setTouchEnabled(false);
    if (selected != nullptr) {
        requestLevelUpCheck();
    } else {
        setTouchEnabled(true);
    }
}

void CampaignCharSelectUI::requestLevelUpCheck()
{
    // In 64 bits: no level the save can hold makes the price wrap round.
    const long long price = AvataDataInfo::getLevelUpPrice(selected->level);
    CP_MessageBox::showBox<CP_MessageBoxAlter>(formatDataText(InternalDataPool::localizedText("MSG_5"), {price}),
                                               CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this,
                                               &CampaignCharSelectUI::reciverLevelUpCheck);
}

void CampaignCharSelectUI::reciverLevelUpCheck(void*, void* message)
{
    auto* box = static_cast<CP_MessageBox*>(message);
    if (box->answer != CP_MessageBox::kAnswerYes || selected == nullptr) {
        setTouchEnabled(true);
        return;
    }
    // Worked out again from the record and not carried over from the question, so the tests and
    // the payment use the level as it stands now.
    const long long price = AvataDataInfo::getLevelUpPrice(selected->level);
    // The limit is tested while the price still has 64 bits, because levelUpPrice is an int and
    // could not hold more.
    if (price > INT_MAX || money.getGold() < price || selected->level >= selected->getMaxLevel()) {
        // Nothing is paid; the coin shop is where gold comes from.
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_6"),
                                                     CP_MessageBox::kConfirmCallback, this,
                                                     &CampaignCharSelectUI::reciverCoinUI);
        setTouchEnabled(true);
        return;
    }
    levelUpPrice = static_cast<int>(price);
    SI_SoundEffect::playSound(kLevelUpSound, 0, true);
    startLevelUpEffect1();
}

void CampaignCharSelectUI::pressedNext(gfx::Ref*)
{
    playButtonSound();
    setTouchEnabled(false);
    if (selected == nullptr) {
        setTouchEnabled(true);
        return;
    }
    // With a heart left, touches stay off because the scene is about to change. Without one, the
    // box leads to the heart screen and touches come back at once.
    if (money.getHeartCount() > 0) {
        sendSelectCharacter();
        return;
    }
    CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_18"),
                                                 CP_MessageBox::kConfirmCallback, this,
                                                 &CampaignCharSelectUI::reciverHeartUI);
    setTouchEnabled(true);
}

void CampaignCharSelectUI::pressedShop(gfx::Ref*)
{
    playButtonSound();
    // Touches go off only if the shop did open; otherwise the player would be left on this screen
    // without buttons.
    if (MoneyView::openItemShop(getRegisterID())) {
        setTouchEnabled(false);
    }
}

void CampaignCharSelectUI::pressedGold(gfx::Ref*)
{
    playButtonSound();
    if (MoneyView::openCoinShop(getRegisterID())) {
        setTouchEnabled(false);
    }
}

void CampaignCharSelectUI::pressedCube(gfx::Ref* sender)
{
    // Cubes lead to the same coin shop as gold.
    pressedGold(sender);
}

void CampaignCharSelectUI::pressedHeart(gfx::Ref*)
{
    money.pressedHeart(*this);
}

void CampaignCharSelectUI::reciverCoinUI(void*, void*)
{
    MoneyView::openCoinShop(getRegisterID());
}

void CampaignCharSelectUI::reciverHeartUI(void*, void*)
{
    money.openHeartScreen(getRegisterID());
}

// Needs a selected character, which pressedNext has tested. The choice is posted to the tables
// first, then the stage is requested, and the heart is spent last, so a press that stops at the
// heart box costs nothing.
void CampaignCharSelectUI::sendSelectCharacter()
{
    InternalDataPool* data = InternalDataPool::vObject.load();
    auto* select = new SI_CharacterSelect(getRegisterID());
    select->name = selected->name;
    for (const int table : {eInternalData_CharacterInfo, eInternalData_CampaignInfo, eInternalData_ItemInfo}) {
        select->addObserveID(table);
    }
    SubjectInfoPool::postSubjectInfo(data, select);
    SI_SceneLoader::requestScene(eGameScene_Stage, eGameScene_TransFade, getRegisterID());
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, kCodeSpendHeart, getRegisterID());
}

void CampaignCharSelectUI::pressedBack(gfx::Ref*)
{
    playButtonSound();
    requestStageSelectUI();
    setTouchEnabled(false);
}

void CampaignCharSelectUI::requestStageSelectUI()
{
    requestUILayout(this, StageSelectUI::kLayout, &StageSelectUI::createUI, &CampaignCharSelectUI::reciverStageSelectUI);
}

// The map screen is sent to the UI layer before this one is deleted, so the layer is not left
// empty between the two. If the map did not load, this screen stays and gets its touches back.
void CampaignCharSelectUI::reciverStageSelectUI(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    Entity* screen = loader->getEntity();
    if (screen == nullptr) {
        setTouchEnabled(true);
        return;
    }
    GameScenePool::sendEntity(screen, kLayerUI, eGameScene_Campaign, getRegisterID());
    loader->takeEntity();
    if (BuilderUIEntity* entity = getBuilderUIEntity()) {
        GameScenePool::deleteEntity(entity, kLayerUI, eGameScene_Current, getRegisterID());
    }
}

// --- Level-up effect -------------------------------------------------------------------------------

void CampaignCharSelectUI::startLevelUpEffect1()
{
    // The effect has four steps: the ring loops over the picture, the screen fades to white, the
    // burst and the win pose play, and the burst is cleared away. The payment goes out in the
    // third step; until then levelUpSent is false and keeps finishLevelUpIfIdle from ending the
    // run.
    levelUpRunning = true;
    levelUpSent = false;
    setTouchEnabled(false);
    if (levelUpAnimation == nullptr || shownPicture == nullptr || shownPicture->getParent() == nullptr) {
        // Without the ring the level-up still happens, straight to the flash.
        levelUpRepeat = 0;
        startLevelUpEffect2(nullptr, nullptr);
        return;
    }
    levelUpRepeat = kLevelUpRepeats;
    const gfx::Point feet = shownPicture->getPosition();
    levelUpAnimation->frameInit();
    // The picture stands on its position, so half its height above that is its middle: feet at 100
    // and a height of 80 put the ring at 140.
    levelUpAnimation->setPosition(
        gfx::Point(feet.x, feet.y + shownPicture->getContentSize().height * 0.5f));
    shownPicture->getParent()->addChild(levelUpAnimation.get(), 1);
}

void CampaignCharSelectUI::startLevelUpEffect2(void*, void*)
{
    // Counts one finished loop and goes on once the count falls below 0. A start of 2 runs through
    // 1, 0 and -1, so three loops play; the start of 0 used without a ring goes on at the first
    // call. Below 0, updateUI also stops advancing the ring.
    levelUpRepeat -= 1;
    if (levelUpRepeat >= 0) {
        return;
    }
    takeOff(gfx::RefPtr<Entity>(levelUpAnimation.get()));
    setTouchEnabled(false);
    if (whiteLayer == nullptr) {
        startLevelUpEffect3();
        return;
    }
    // The next step hangs at the end of the fade as a call, so it starts only when the fade is
    // complete. Without a white layer it is called directly above.
    whiteLayer->setOpacity(0);
    whiteLayer->runAction(gfx::Sequence::create(
        {gfx::FadeTo::create(kWhiteFadeSeconds, kWhiteOpacity), gfx::CallFunc::create(this, &CampaignCharSelectUI::startLevelUpEffect3)}));
}

void CampaignCharSelectUI::startLevelUpEffect3()
{
    if (whiteLayer != nullptr) {
        whiteLayer->setOpacity(0);
    }
    setTouchEnabled(false);
    gfx::Node* parent = shownPicture != nullptr ? shownPicture->getParent() : nullptr;
    if (levelUpBurst != nullptr && parent != nullptr) {
        const gfx::Point feet = shownPicture->getPosition();
        levelUpBurst->setPosition(gfx::Point(feet.x, feet.y + shownPicture->getContentSize().height * 0.5f));
        // The same burst entity serves each level-up and ends its run faded out, so size and
        // opacity are set anew.
        levelUpBurst->setScale(1.0f);
        levelUpBurst->setOpacity(255);
        parent->addChild(levelUpBurst.get(), 1);
        burstRunning = true;
        // Two actions run side by side: an endless turn, and a sequence that grows, fades and then
        // calls startLevelUpEffect4. The turn does not end by itself, which is why that method
        // stops all actions.
        levelUpBurst->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(1.0f, kBurstTurnDegreesPerSecond)));
        levelUpBurst->runAction(gfx::Sequence::create({gfx::ScaleTo::create(kBurstSeconds, 2.0f),
                                                       gfx::FadeOut::create(kBurstSeconds),
                                                       gfx::CallFunc::create(this, &CampaignCharSelectUI::startLevelUpEffect4)}));
    }

    // Sends the character with the price that reciverLevelUpCheck compared with the gold; the
    // answer goes to reciverLevelUp.
    auto* levelUpInfo = new SI_LevelUpInfo(getRegisterID());
    levelUpInfo->characterIndex = selected->index;
    levelUpInfo->characterName = selected->name;
    levelUpInfo->price = levelUpPrice;
    requestTableData(this, levelUpInfo, {eInternalData_CharacterInfo}, &CampaignCharSelectUI::reciverLevelUp);
    levelUpSent = true;

    // The win pose stands in for the picture while it plays.
    const std::size_t position = static_cast<std::size_t>(selectedPosition);
    // The poses may not have arrived yet, so the position is tested against the list. winActions
    // holds the reference, and playingWin only points at the pose being played.
    AnimationEntity* win = position < winActions.size() ? winActions[position].get() : nullptr;
    if (win != nullptr && parent != nullptr) {
        win->frameInit();
        win->setPosition(shownPicture->getPosition());
        win->setVisible(true);
        shownPicture->setVisible(false);
        parent->addChild(win);
        playingWin = win;
    }
    // With neither burst nor pose no later callback would end the effect, so it is ended here.
    finishLevelUpIfIdle();
}

void CampaignCharSelectUI::startLevelUpEffect4()
{
    // Stops the endless turn and undoes rotation and size, so that the next level-up starts from a
    // plain picture.
    if (levelUpBurst != nullptr) {
        levelUpBurst->stopAllActions();
        levelUpBurst->setRotation(0);
        levelUpBurst->setScale(1.0f);
        takeOff(levelUpBurst);
    }
    burstRunning = false;
    finishLevelUpIfIdle();
}

// Called when the win pose ends. playingWin has to be cleared before the final check, which would
// otherwise take the pose to be still playing.
void CampaignCharSelectUI::reciverWinActionFinish(void*, void*)
{
    if (playingWin != nullptr) {
        playingWin->removeFromParent(false);
        playingWin->setVisible(false);
        playingWin = nullptr;
    }
    if (shownPicture != nullptr) {
        shownPicture->setVisible(true);
    }
    finishLevelUpIfIdle();
}

void CampaignCharSelectUI::finishLevelUpIfIdle()
{
    // Touches come back once both the burst and the win pose have ended.
    if (levelUpRunning && levelUpSent && !burstRunning && playingWin == nullptr) {
        // Has to be cleared along with the switch, since updateUI turns touches off again for as
        // long as the level-up counts as running.
        levelUpRunning = false;
        setTouchEnabled(true);
    }
}

// A negative goldAfter brings no new balance, so the money shown stays. The cubes are passed back
// unchanged, because this answer is read only for gold. The character's values are then drawn
// again from its record.
void CampaignCharSelectUI::reciverLevelUp(void*, void* message)
{
    auto* answer = messageCast<SI_LevelUpInfo>(message);
    if (answer->goldAfter >= 0) {
        money.shopView(money.getCubes(), answer->goldAfter);
    }
    charInfoView();
    shopView();
}

void CampaignCharSelectUI::updateUI(float dt)
{
    GfxBuilderUI::updateUI(dt);
    // The ring gets its time only while there are loops left to count, and the pose only while
    // playingWin points at it.
    if (levelUpRepeat >= 0 && levelUpAnimation != nullptr) {
        levelUpAnimation->update(dt);
    }
    if (playingWin != nullptr) {
        playingWin->update(dt);
    }
    // Whatever switches touches on during a level-up is overruled at the next update, so the
    // character cannot be changed in the middle of the effect.
    if (isLevelUpRunning() && isTouchEnabled()) {
        setTouchEnabled(false);
    }
}

// --- Item messages ---------------------------------------------------------------------------------

void CampaignCharSelectUI::subjectDispatch(SubjectInfo* info)
{
    // Changes to money and items reach the screen as messages, and the display follows them and
    // not the touch that asked for them. Other kinds are ignored.
    switch (info->kind) {
    case SI_GameMoenyInfo::kKind:
        money.reciverMoney(*messageCast<SI_GameMoenyInfo>(info));
        break;
    case SI_AddInvenItem::kKind:
        itemAdded(messageCast<const SI_AddInvenItem>(*info).item);
        break;
    case SI_ItemSellInfo::kKind: {
        const auto& sale = messageCast<const SI_ItemSellInfo>(*info);
        itemSold(sale.invenIndex, sale.cubeAfter, sale.goldAfter);
        break;
    }
    case SI_ItemEquipInfo::kKind: {
        const auto& equip = messageCast<const SI_ItemEquipInfo>(*info);
        itemEquipped(equip.invenIndex, equip.character);
        break;
    }
    case SI_ItemUnEquipInfo::kKind: {
        const auto& unEquip = messageCast<const SI_ItemUnEquipInfo>(*info);
        itemUnEquipped(unEquip.invenIndex, unEquip.character);
        break;
    }
    default:
        break;
    }
}

// The record is listed at once and the icon follows when reciverAddedIcon gets it, so for a while
// the inventory holds an item that cannot be seen or touched.
void CampaignCharSelectUI::itemAdded(InvenDataInfo* item)
{
    if (item != nullptr) {
        inventory[item->invenIndex] = item;
        requestItemIcons({item}, &CampaignCharSelectUI::reciverAddedIcon);
    }
}

void CampaignCharSelectUI::reciverAddedIcon(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    if (batch->getResult(0) == nullptr) {
        return;
    }
    gfx::RefPtr<Entity> icon(batch->takeResult(0));
    const int invenIndex = std::stoi(icon->getEntityName());
    // The icon is used only if its item is still in the inventory when the picture arrives.
    if (inventory.count(invenIndex) != 0) {
        freeIcons[invenIndex] = icon;
        invenSortPosition();
    }
}

void CampaignCharSelectUI::itemSold(int invenIndex, int cubes, int gold)
{
    // The table answers a sale of an item it does not have with no price and no balances: the
    // screen then has nothing to take away.
    const auto found = freeIcons.find(invenIndex);
    if (found == freeIcons.end() || gold < 0) {
        return;
    }
    takeOff(found->second);
    freeIcons.erase(found);
    // The record goes before the icons are placed again, so that inventory and freeIcons agree
    // when the cells are drawn.
    inventory.erase(invenIndex);
    money.shopView(cubes, gold);
    invenSortPosition();
}

// Moves a free icon into the character's slot, provided the item's record already names that
// character in equippedBy. setEquipInfo sends the item worn before back to the free ones, and
// refreshCharacter redraws both sides.
void CampaignCharSelectUI::itemEquipped(int invenIndex, int character)
{
    EquipInfo* equip = equipOf(character);
    const auto item = inventory.find(invenIndex);
    const auto icon = freeIcons.find(invenIndex);
    if (equip == nullptr || item == inventory.end() || icon == freeIcons.end() || item->second->equippedBy != character) {
        // The table refused it: the item is still free.
        return;
    }
    // Holds the icon through the erase, which drops the map's reference and ends the iterator.
    gfx::RefPtr<Entity> taken = icon->second;
    freeIcons.erase(icon);
    takeOff(taken);
    setEquipInfo(*equip, item->second, std::move(taken));
    refreshCharacter();
}

// Finds the slot by the item's index and not by its kind. If the character is not on this screen
// or wears no such item, nothing changes, so a repeated message has no effect.
void CampaignCharSelectUI::itemUnEquipped(int invenIndex, int character)
{
    EquipInfo* equip = equipOf(character);
    if (equip == nullptr) {
        return;
    }
    if (equip->weapon != nullptr && equip->weapon->invenIndex == invenIndex) {
        returnToFree(equip->weapon, equip->weaponIcon);
        // returnToFree empties only the icon. The item pointer is cleared after the call, which
        // still needs it to mark the record as free.
        equip->weapon = nullptr;
    } else if (equip->armor != nullptr && equip->armor->invenIndex == invenIndex) {
        returnToFree(equip->armor, equip->armorIcon);
        equip->armor = nullptr;
    } else {
        return;
    }
    refreshCharacter();
}

// Redraws everything that depends on a worn item. showEquip goes first because it sets the pair
// charInfoView reads its bonuses from; invenSortPosition then gives a returned icon a cell, or
// closes the gap of one now worn.
void CampaignCharSelectUI::refreshCharacter()
{
    showEquip();
    charInfoView();
    invenSortPosition();
}

} // namespace qv
