/*
 * Shows one inventory item in a pop-up and turns the player's choice into a message to the item
 * table. loadInvenDataInfo supplies the item, the piece worn now and the character; showText fills
 * the labels from them at once, while the picture is asked of the resource pool and arrives later
 * in reciverIcon. Selling waits for a yes/no box whose answer comes back to reciverSell, whereas
 * pressedEquip decides by itself. Both end by posting the item's inventory index, forgetting the
 * item and closing. Touches go off while a choice is being settled and come back when it is
 * refused.
 */
#include "Scene/Campaign/Resource/EquipUI.h"

#include "Data/Messages/SI_ItemEquipInfo.h"
#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Records/InvenDataInfo.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Campaign/Resource/EquipUILoader.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"

#include <algorithm>
#include <climits>

namespace qv {

namespace {

// Sales and equips both leave through here, so they reach the same observer. Callers fill in every
// field first and do not touch the message after it is posted.
void postToItemTable(SI_InternalData* message)
{
    message->forward = true;
    message->addObserveID(eInternalData_ItemInfo);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), message);
}

} // namespace

EquipUI* EquipUI::create()
{
    auto* screen = new EquipUI();
    screen->autorelease();
    return screen;
}

// Both arguments are ignored. The layout is read with EquipUILoader, whose createLayer calls
// create() for the root.
BuilderUIEntity* EquipUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<EquipUILoader>(kScreenID, "EquipUI", kLayout);
}

// Grade 3 gives 3 x 3 x 100 = 900. The product is formed in long long because it can pass the int
// range: grade 5000 gives 2,500,000,000, which the clamp lowers to INT_MAX before the cast.
int EquipUI::sellPrice(int grade)
{
    const long long g = grade;
    return static_cast<int>(std::clamp<long long>(g * g * 100, 0, INT_MAX));
}

bool EquipUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "icon:", icon);
    GFX_LAYOUT_MEMBER(target, name, node, "attack:", attackMark);
    GFX_LAYOUT_MEMBER(target, name, node, "guard:", guardMark);
    GFX_LAYOUT_MEMBER(target, name, node, "magic:", magicMark);
    GFX_LAYOUT_MEMBER(target, name, node, "skill:", skillMark);
    GFX_LAYOUT_MEMBER(target, name, node, "sell:", sell);
    GFX_LAYOUT_MEMBER(target, name, node, "equip:", equip);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    GFX_LAYOUT_MEMBER(target, name, node, "addvalue:", addValue);
    GFX_LAYOUT_MEMBER(target, name, node, "selltext:", sellText);
    return false;
}

gfx::LayoutHandler EquipUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedSell:", &EquipUI::pressedSell);
    GFX_LAYOUT_SELECTOR(target, name, "pressedEquip:", &EquipUI::pressedEquip);
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &EquipUI::pressedExit);
    return nullptr;
}

void EquipUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    // The marker is hidden but stays in the tree, because reciverIcon still needs its parent,
    // position, scale and z-order.
    if (icon != nullptr) {
        icon->setVisible(false);
    }
}

void EquipUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    for (gfx::MenuItemImage* button : {sell.get(), equip.get(), exit.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
}

// The three pointers are stored before the calls below, which read the item from the member. They
// are borrowed, so the records must outlive their use here.
void EquipUI::loadInvenDataInfo(InvenDataInfo* shown, InvenDataInfo* wornNow, AvataDataInfo* wearer)
{
    item = shown;
    worn = wornNow;
    character = wearer;
    showText();
    requestIcon();
}

void EquipUI::requestIcon()
{
    if (item == nullptr) {
        return;
    }
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    // The batch holds this single source, which is why reciverIcon looks at result 0 and no other.
    auto* source = new NormalEntityInfoSource;
    source->name = std::to_string(item->invenIndex);
    source->entityInfo.resourceName = item->item.file;
    batch->addEntityInfo(source);
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve}, &EquipUI::reciverIcon);
}

void EquipUI::reciverIcon(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    // Without a loaded picture, or without a marker that sits under a parent, there is nothing to
    // show or nowhere to put it; the pop-up then goes on without a picture.
    if (batch->getResult(0) == nullptr || icon == nullptr || icon->getParent() == nullptr) {
        return;
    }
    picture.reset(batch->takeResult(0));
    // The picture takes the marker's place and size.
    picture->setPosition(icon->getPosition());
    picture->setScale(icon->getScaleX(), icon->getScaleY());
    // Position and scale were copied from the marker, so the picture has to hang under the same
    // parent for them to mean the same place.
    icon->getParent()->addChild(picture.get(), icon->getZOrder());
}

void EquipUI::showText()
{
    if (item == nullptr) {
        return;
    }
    const std::string& upType = item->item.upType;
    // At most one mark stays visible, the one whose kind equals upType; a type outside these four
    // hides them all. The guard mark stands for "defence" and the attack mark for "physical".
    for (auto [mark, kind] : {std::pair{&attackMark, "physical"}, std::pair{&magicMark, "magic"},
                              std::pair{&guardMark, "defence"}, std::pair{&skillMark, "special"}}) {
        if (*mark != nullptr) {
            (*mark)->setVisible(upType == kind);
        }
    }
    if (addValue != nullptr) {
        addValue->setString(formatDataText("+%.1f", {static_cast<double>(item->item.upValue)}));
    }
    if (sellText != nullptr) {
        sellText->setString("Sell " + std::to_string(sellPrice(item->item.grade)));
    }
}

void EquipUI::pressedSell(gfx::Ref*)
{
    playButtonSound();
    CP_MessageBox::showBox<CP_MessageBoxAlter>(InternalDataPool::localizedText("MSG_8"),
                                               CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this,
                                               &EquipUI::reciverSell);
    // The pop-up's own buttons stay off while the question is open; reciverSell turns them on
    // again unless the answer is yes.
    setTouchEnabled(false);
}

void EquipUI::reciverSell(void*, void* message)
{
    auto* box = static_cast<CP_MessageBox*>(message);
    // Any answer but yes counts as a refusal. A missing item ends here too, so the code below can
    // read it.
    if (box->answer != CP_MessageBox::kAnswerYes || item == nullptr) {
        setTouchEnabled(true);
        return;
    }
    auto* sale = new SI_ItemSellInfo(getRegisterID());
    sale->invenIndex = item->invenIndex;
    // The table pays the price of the item it removes; this one is only what the player saw.
    sale->price = sellPrice(item->item.grade);
    postToItemTable(sale);
    // The sale carries the index, not the pointer. Clearing the item keeps this screen from using
    // a record the table is about to remove.
    item = nullptr;
    closePopup();
}

void EquipUI::pressedEquip(gfx::Ref*)
{
    playButtonSound();
    setTouchEnabled(false);
    // With no item or no character there is nothing to equip, so the press just closes the pop-up.
    if (item == nullptr || character == nullptr) {
        closePopup();
        return;
    }
    // A character whose job does not fit gets a notice and the pop-up stays open, so touches must
    // be restored before returning.
    if (!item->item.isJob(character->index)) {
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_7"),
                                                     CP_MessageBox::kBehaviourNone);
        setTouchEnabled(true);
        return;
    }
    auto* wear = new SI_ItemEquipInfo(getRegisterID());
    wear->invenIndex = item->invenIndex;
    // -1 tells the table that the slot was empty and no worn piece is being replaced.
    wear->replacedInvenIndex = worn != nullptr ? worn->invenIndex : -1;
    wear->character = character->index;
    postToItemTable(wear);
    item = nullptr;
    closePopup();
}

void EquipUI::pressedExit(gfx::Ref*)
{
    playButtonSound();
    closePopup();
}

} // namespace qv
