#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/PopupUI.h"

#include <array>

namespace qv {

class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The help pop-up (layout helpui): eight pages of instructions, one shown at a time, turned with
// "prev:" and "next:" (the same arrow picture, flipped for "next:"), with the page number in
// "pagetext:" as "1/8"; "exit:" closes it.
class HelpUI : public PopupUI {
public:
    static constexpr int kScreenID = 0x2000006;
    static constexpr const char* kLayout = "helpui.layout";
    static constexpr int kPageCount = 8;

    static HelpUI* create();
    // The pop-up's entity read from its layout, or null when the layout cannot be read; the
    // opener hands it to PopupUI::openPopup.
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // Shade, the flipped arrow, the first page.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of the three buttons.
    void setTouchEnabled(bool enabled) override;

    void pressedExit(gfx::Ref* sender) override;
    void pressedPrev(gfx::Ref* sender);
    void pressedNext(gfx::Ref* sender);

    int getPage() const { return page; }

private:
    HelpUI() = default;
    void showPage();

    int page = 0;
    gfx::RefPtr<gfx::Sprite> bg;
    gfx::RefPtr<gfx::MenuItemImage> exit;
    gfx::RefPtr<gfx::MenuItemImage> prev;
    gfx::RefPtr<gfx::MenuItemImage> next;
    gfx::RefPtr<gfx::LabelBMFont> pageText;
    std::array<gfx::RefPtr<gfx::Sprite>, kPageCount> pages;
};

} // namespace qv
