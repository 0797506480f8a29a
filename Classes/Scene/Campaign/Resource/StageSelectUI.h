#pragma once

#include "Data/Records/MapDataInfo.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Kernel/MapWrap.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/MoneyView.h"

#include <array>
#include <string>

namespace qv {

class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The campaign map (layout stageselectui): the castles of the campaign in pages of ten, each
// castle a button, the ones past the furthest map reached under a lock and taking no touch. The
// arrows turn the pages; choosing a castle tells the campaign table which map is to be fought
// and replaces this screen with the campaign character screen; "back:" returns to the main menu
// and "shop:" opens the item shop. Money and hearts along the top follow the player record; their
// plates open the coin shop and the heart screen.
class StageSelectUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x50001;
    static constexpr const char* kLayout = "stageselectui.layout";
    static constexpr int kMapsPerPage = 10;

    static StageSelectUI* create();
    // The screen entity read from its layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    // Pages of `mapCount` maps: whole pages of ten, and always at least one.
    static int pageCountOf(int mapCount);
    // The page that shows map `mapIndex`, within the `pageCount` pages.
    static int pageOf(int mapIndex, int pageCount);
    // The caption of page `page` (from 0): "1st castle", "2nd castle", "3rd castle", "4th castle"...
    static std::string castleCaption(int page);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    // The right arrow turned round, the screen hidden until its data has come.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // Money and hearts from the player record.
    void subjectDispatch(SubjectInfo* info) override;
    // With every button's menu; switching on locks the castles not reached again.
    void setTouchEnabled(bool enabled) override;

    void requestUIInfo();
    void reciverUIInfo(void* requester, void* message);
    void loadPage();
    void loadTable();
    void shopView();

    // Button k of the page (1 to 10).
    void pressedMap(int k);
    void pressedLeft(gfx::Ref* sender);
    void pressedRight(gfx::Ref* sender);
    void pressedBack(gfx::Ref* sender);
    // The item shop, the coin shop (gold and cube plates) and the heart screen, as pop-ups.
    void pressedShop(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    void pressedCube(gfx::Ref* sender);
    void pressedHeart(gfx::Ref* sender);

    void requestSelectUI();
    void reciverSelectUI(void* requester, void* message);
    void requestSelectMapIndex(int button);
    void requestMainMenu();

    int getPage() const { return page; }
    int getPageCount() const { return pageCount; }
    int getCurrentMapIndex() const { return currentMapIndex; }

private:
    StageSelectUI() = default;

    void showCaption();

    std::array<gfx::RefPtr<gfx::MenuItemImage>, kMapsPerPage> mapButtons;
    std::array<gfx::RefPtr<gfx::Sprite>, kMapsPerPage> locks;
    gfx::RefPtr<gfx::LabelBMFont> castleText;
    gfx::RefPtr<gfx::MenuItemImage> back, shop, left, right;
    MoneyView money;

    int currentMapIndex = 0;
    MapWrap<int, MapDataInfo> maps;
    int page = 0;
    int pageCount = 1;
    bool loaded = false;  // the data has come
};

} // namespace qv
