#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Global/Resource/PopupUI.h"

#include <string>

namespace qv {

class AvataDataInfo;
class InvenDataInfo;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The item popup of the campaign character screen (layout equipui): one free item with its
// picture, the value it raises and its selling price. "equip:" puts it on the character (when
// the character may wear it), "sell:" sells it after the player has agreed, "exit:" closes. The
// item table settles both and tells the character screen.
class EquipUI : public PopupUI {
public:
    static constexpr int kScreenID = 0x50003;
    static constexpr const char* kLayout = "equipui.layout";

    static EquipUI* create();
    // The pop-up's entity read from its layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    // What an item of grade `grade` sells for: grade x grade x 100 gold.
    static int sellPrice(int grade);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // The shade under the panel; "icon:" only marks where the picture goes.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of the three buttons.
    void setTouchEnabled(bool enabled) override;

    // The item shown, the item the character wears in the same slot (or null) and the character;
    // none is owned.
    void loadInvenDataInfo(InvenDataInfo* item, InvenDataInfo* worn, AvataDataInfo* character);
    void requestIcon();
    void reciverIcon(void* requester, void* message);
    void showText();

    void pressedSell(gfx::Ref* sender);
    void reciverSell(void* requester, void* message);
    void pressedEquip(gfx::Ref* sender);
    void pressedExit(gfx::Ref* sender) override;

private:
    EquipUI() = default;

    gfx::RefPtr<gfx::Sprite> bg, icon, attackMark, guardMark, magicMark, skillMark;
    gfx::RefPtr<gfx::MenuItemImage> sell, equip, exit;
    gfx::RefPtr<gfx::LabelBMFont> addValue, sellText;

    InvenDataInfo* item = nullptr;
    InvenDataInfo* worn = nullptr;
    AvataDataInfo* character = nullptr;
    gfx::RefPtr<Entity> picture;
};

} // namespace qv
