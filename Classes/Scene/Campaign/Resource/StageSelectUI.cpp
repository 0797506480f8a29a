/*
 * Lets the player page through the campaign's castles and pick one to fight. The layout binds the
 * buttons, then the screen hides itself and asks the data pool for its information; reciverUIInfo
 * stores the answer, shows the screen and opens the page of the furthest map reached. Page,
 * furthest map and the loaded flag together decide in loadTable which castles are open, so it is
 * called again after a change of page or of the touch switch. A chosen castle leads to two
 * requests, one for the character screen's layout and one that tells the campaign table the map.
 */
#include "Scene/Campaign/Resource/StageSelectUI.h"

#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_StageSelect.h"
#include "Data/Messages/SI_StageSelectUIInfo.h"
#include "Data/Pool/TableRequest.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"
#include "Scene/Campaign/Resource/StageSelectUILoader.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/ArrowButton.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/UILayoutRequest.h"
#include "Scene/eGameScene_TransType.h"

#include <algorithm>

namespace qv {

StageSelectUI* StageSelectUI::create()
{
    auto* screen = new StageSelectUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* StageSelectUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<StageSelectUILoader>(kScreenID, "StageSelectUI", kLayout);
}

// Integer division counts whole pages: 30 maps give 3. The lower bound of 1 keeps a valid page 0
// even with no maps.
int StageSelectUI::pageCountOf(int mapCount)
{
    return std::max(mapCount / kMapsPerPage, 1);
}

// Map numbers start at 1, hence the subtraction: map 10 is on page 0 and map 11 on page 1. Map 0
// also lands on page 0. The inner max keeps the upper bound from falling below 0, which std::clamp
// requires.
int StageSelectUI::pageOf(int mapIndex, int pages)
{
    return std::clamp((mapIndex - 1) / kMapsPerPage, 0, std::max(pages, 1) - 1);
}

std::string StageSelectUI::castleCaption(int p)
{
    switch (p) {
    case 0:
        return formatDataText("%dst castle", {1});
    case 1:
        return formatDataText("%dnd castle", {2});
    case 2:
        return formatDataText("%drd castle", {3});
    default:
        return formatDataText("%dth castle", {p + 1});
    }
}

bool StageSelectUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    // assignMember does not look at the target, so the check that the name belongs to this screen
    // is made here.
    if (target == this && money.isMember(name)) {
        return money.assignMember(name, node);
    }
    // Layout names count from 1 and the arrays from 0: "1btn:" fills mapButtons[0] and "lock10:"
    // fills locks[9].
    for (std::size_t i = 0; i < mapButtons.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, std::to_string(i + 1) + "btn:", mapButtons[i]);
        GFX_LAYOUT_MEMBER(target, name, node, "lock" + std::to_string(i + 1) + ":", locks[i]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "castletext:", castleText);
    GFX_LAYOUT_MEMBER(target, name, node, "back:", back);
    GFX_LAYOUT_MEMBER(target, name, node, "shop:", shop);
    GFX_LAYOUT_MEMBER(target, name, node, "left:", left);
    GFX_LAYOUT_MEMBER(target, name, node, "right:", right);
    return false;
}

gfx::LayoutHandler StageSelectUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    if (target == this) {
        for (int k = 1; k <= kMapsPerPage; ++k) {
            if (name == "pressed" + std::to_string(k) + ":") {
                // k is captured by value, so each button keeps its own number after the loop has
                // moved on. The handler also holds this and must not be called once the screen is
                // gone.
                return [this, k](gfx::Ref*) { pressedMap(k); };
            }
        }
    }
    GFX_LAYOUT_SELECTOR(target, name, "pressedBack:", &StageSelectUI::pressedBack);
    GFX_LAYOUT_SELECTOR(target, name, "pressedLeft:", &StageSelectUI::pressedLeft);
    GFX_LAYOUT_SELECTOR(target, name, "pressedRight:", &StageSelectUI::pressedRight);
    GFX_LAYOUT_SELECTOR(target, name, "pressedShop:", &StageSelectUI::pressedShop);
    return nullptr;
}

gfx::LayoutHandler StageSelectUI::onResolveControlSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold:", &StageSelectUI::pressedGold);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube:", &StageSelectUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, name, "pressedHeart:", &StageSelectUI::pressedHeart);
    return nullptr;
}

void StageSelectUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    pointOtherWay(right.get());
    // Outside a running game (the layout checks) there is nobody to ask.
    if (!gIsStart) {
        return;
    }
    // reciverUIInfo makes the screen visible again, so the player does not see castles and amounts
    // before they are known.
    setVisible(false);
    requestUIInfo();
}

void StageSelectUI::requestUIInfo()
{
    requestTableData(this, new SI_StageSelectUIInfo(getRegisterID()),
                     {eInternalData_GameInfomation, eInternalData_CampaignInfo}, &StageSelectUI::reciverUIInfo);
}

void StageSelectUI::reciverUIInfo(void*, void* message)
{
    auto* answer = messageCast<SI_StageSelectUIInfo>(message);
    currentMapIndex = answer->currentMapIndex;
    // Old records go first, so a repeated answer replaces the maps instead of adding to them. The
    // new ones are copies and do not depend on the answer's own records.
    maps.allDeleteData();
    for (const auto& [index, map] : answer->maps) {
        maps.insertData(index, new MapDataInfo(*map));
    }
    // Must be set before loadPage, because loadTable shows every castle as locked while it is
    // false.
    loaded = true;
    setVisible(true);
    money.shopView(answer->cubes, answer->gold);
    loadPage();
}

void StageSelectUI::loadPage()
{
    // The count comes first because pageOf limits the page by it. With 30 maps and map 23 reached
    // there are 3 pages, and page 2 is opened.
    pageCount = pageCountOf(static_cast<int>(maps.size()));
    page = pageOf(currentMapIndex, pageCount);
    showCaption();
    loadTable();
}

void StageSelectUI::showCaption()
{
    if (castleText != nullptr) {
        castleText->setString(castleCaption(page));
    }
}

void StageSelectUI::loadTable()
{
    if (left != nullptr) {
        left->setVisible(page != 0);
    }
    for (int k = 1; k <= kMapsPerPage; ++k) {
        // The left side is the castle's map number. On page 1 with map 13 reached, button 3 is map
        // 13 and open, while button 4 is map 14 and locked.
        const bool reached = loaded && page * kMapsPerPage + k <= currentMapIndex;
        if (mapButtons[k - 1] != nullptr) {
            // The touch switch is asked too, so redrawing the page while the screen is switched
            // off does not wake the open castles.
            setMenuTouchEnabled(mapButtons[k - 1].get(), reached && isTouchEnabled());
        }
        if (locks[k - 1] != nullptr) {
            locks[k - 1]->setVisible(!reached);
        }
    }
}

void StageSelectUI::shopView()
{
    money.shopView();
}

void StageSelectUI::subjectDispatch(SubjectInfo* info)
{
    money.takeMoney(*info);
}

void StageSelectUI::setTouchEnabled(bool enabled)
{
    // The base class goes first, since loadTable at the end reads isTouchEnabled().
    GfxBuilderUI::setTouchEnabled(enabled);
    for (gfx::MenuItemImage* button : {left.get(), right.get(), back.get(), shop.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
    money.setTouchEnabled(enabled);
    // The castles take touches only when reached, whatever the switch says.
    loadTable();
}

void StageSelectUI::pressedLeft(gfx::Ref*)
{
    playButtonSound();
    page = std::max(page - 1, 0);
    showCaption();
    loadTable();
}

void StageSelectUI::pressedRight(gfx::Ref*)
{
    playButtonSound();
    page += 1;
    // The right arrow stays visible on the last page, so the step past it is undone here and a
    // notice is shown. With 3 pages, page 2 becomes 3 and goes back to 2.
    if (page >= pageCount) {
        page = pageCount - 1;
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_15"),
                                                     CP_MessageBox::kBehaviourNone);
    }
    showCaption();
    loadTable();
}

void StageSelectUI::pressedMap(int k)
{
    // A locked castle's menu takes no touch; a press that comes anyway changes nothing.
    if (!loaded || page * kMapsPerPage + k > currentMapIndex) {
        return;
    }
    playButtonSound();
    requestSelectUI();
    requestSelectMapIndex(k - 1);
    // Keeps a second castle from being chosen while the character screen loads; reciverSelectUI
    // turns touches on again if that fails.
    setTouchEnabled(false);
}

void StageSelectUI::requestSelectUI()
{
    requestUILayout(this, CampaignCharSelectUI::kLayout, &CampaignCharSelectUI::createUI,
                    &StageSelectUI::reciverSelectUI);
}

void StageSelectUI::reciverSelectUI(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    Entity* screen = loader->getEntity();
    // The layout could not be turned into a screen, so this one stays and becomes usable again.
    if (screen == nullptr) {
        setTouchEnabled(true);
        return;
    }
    GameScenePool::sendEntity(screen, kLayerUI, eGameScene_Campaign, getRegisterID());
    // Taken from the loader only after sendEntity, so the loader holds the screen until it has
    // been sent. This screen is deleted last, when its successor is already on its way.
    loader->takeEntity();
    if (BuilderUIEntity* entity = getBuilderUIEntity()) {
        GameScenePool::deleteEntity(entity, kLayerUI, eGameScene_Current, getRegisterID());
    }
}

void StageSelectUI::requestSelectMapIndex(int button)
{
    auto* select = new SI_StageSelect(getRegisterID());
    // button counts from 0 here, as pressedMap passes k - 1. Page 1 and k = 3 give 1 x 10 + 2 + 1
    // = map 13, the same number loadTable tested.
    select->mapIndex = page * kMapsPerPage + button + 1;
    select->addObserveID(eInternalData_CampaignInfo);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), select);
}

void StageSelectUI::pressedBack(gfx::Ref*)
{
    playButtonSound();
    requestMainMenu();
    // The screen is about to be left, so no further press should start another request.
    setTouchEnabled(false);
}

void StageSelectUI::pressedShop(gfx::Ref*)
{
    playButtonSound();
    // The register ID names this screen as the opener of the pop-up.
    MoneyView::openItemShop(getRegisterID());
}

void StageSelectUI::pressedGold(gfx::Ref*)
{
    playButtonSound();
    MoneyView::openCoinShop(getRegisterID());
}

void StageSelectUI::pressedCube(gfx::Ref* sender)
{
    pressedGold(sender);
}

void StageSelectUI::pressedHeart(gfx::Ref*)
{
    money.pressedHeart(*this);
}

void StageSelectUI::requestMainMenu()
{
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID());
}

} // namespace qv
