/*
 * Drives menus, menu items and control buttons with simulated fingers and checks which callback
 * fires and which touches are left over. Touches enter through the director in frame coordinates,
 * and a widget that can take one claims it; the rest reach a counting delegate that stands for the
 * game. Callbacks add names to one shared list, so a test can tell both which widget fired and how
 * often. The tests cover dragging, hidden or disabled nodes, trees outside the scene, and removal
 * of a menu during a touch.
 */
#include "Engine/Ui/Menu.h"

#include "Engine/Director/TouchDelegate.h"
#include "Engine/Director/TouchDispatcher.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Resources/Image.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItemSprite.h"
#include "EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

// The game's touch road: a standard delegate at priority 0 that counts what reaches it.
class GameRoad : public TouchDelegate {
public:
    // Adds the number of touches in the set, not the number of calls, so two fingers reported
    // together count as two.
    void touchesBegan(const TouchSet& touches) override { began += int(touches.size()); }
    void touchesMoved(const TouchSet&) override {}
    void touchesEnded(const TouchSet& touches) override { ended += int(touches.size()); }
    void touchesCancelled(const TouchSet&) override {}
    int began = 0;
    int ended = 0;
};

class MenuTest : public test::EngineTest {
protected:
    MenuTest()
    {
        // The frame is exactly twice the design size in both directions (768 / 384 and 1136 /
        // 568), so NoBorder crops nothing and one design point is two frame pixels.
        director->setFrameSize(Size(768, 1136));
        director->setDesignResolutionSize(Size(384, 568), ResolutionPolicy::NoBorder);
        director->getTouchDispatcher()->addStandardDelegate(&road, 0);
        texture = Texture::create(Image::filled(80, 40, 0xffffffff), 2); // 40 x 20 points
        scene = Scene::create();
        director->runWithScene(scene);
        stepFrames(1);
    }

    // Gives a new sprite on each call, over the one shared texture. An item needs a separate node
    // for each of its states, since it shows one while it hides the other.
    Sprite* picture() { return Sprite::createWithTexture(texture.get()); }

    // A menu item 40 x 20 points centred on `centre`, counting its presses.
    MenuItemSprite* item(const std::string& name, Point centre)
    {
        // The name is captured by copy because the callback runs long after the argument is gone.
        MenuItemSprite* item = MenuItemSprite::create(picture(), picture(), nullptr, [this, name](Ref*) {
            presses.push_back(name);
        });
        item->setName(name);
        item->setPosition(centre);
        return item;
    }

    // What a finger does, in design points, through the director as a backend would.
    void press(Point at, int id = 1) { director->handleTouchesBegan({{id, director->convertDesignToFrame(at)}}); }
    void move(Point to, int id = 1) { director->handleTouchesMoved({{id, director->convertDesignToFrame(to)}}); }
    void release(Point at, int id = 1) { director->handleTouchesEnded({{id, director->convertDesignToFrame(at)}}); }
    void tap(Point at)
    {
        press(at);
        release(at);
    }

    GameRoad road;
    RefPtr<Texture> texture;
    Scene* scene;
    std::vector<std::string> presses;
};

TEST_F(MenuTest, AnItemFiresOnceWhenReleasedInsideAndTheGameRoadNeverSeesTheTouch)
{
    MenuItemSprite* ok = item("ok:", Point(100, 100));
    scene->addChild(Menu::create({ok}));

    // 10 and 5 points away from the centre, within the half sizes of 20 and 10.
    press(Point(110, 105));
    EXPECT_TRUE(ok->isSelected());
    EXPECT_TRUE(ok->getSelectedImage()->isVisible());
    EXPECT_FALSE(ok->getNormalImage()->isVisible());
    EXPECT_TRUE(presses.empty()) << "nothing fires on the press";
    release(Point(110, 105));
    EXPECT_EQ(presses, std::vector<std::string>{"ok:"});
    EXPECT_FALSE(ok->isSelected());
    EXPECT_TRUE(ok->getNormalImage()->isVisible());
    EXPECT_EQ(road.began + road.ended, 0);

    // The counts rise here, which proves that the zero above came from the item claiming its touch
    // and not from a delegate that hears nothing.
    tap(Point(300, 300)); // off every item
    EXPECT_EQ(road.began, 1);
    EXPECT_EQ(road.ended, 1);
}

TEST_F(MenuTest, ReleasingOutsideFiresNothingAndDraggingOntoAnotherItemFiresThatOne)
{
    MenuItemSprite* left = item("left:", Point(100, 100));
    MenuItemSprite* right = item("right:", Point(200, 100));
    scene->addChild(Menu::create({left, right}));

    press(Point(100, 100));
    // The items span x 80 to 120 and 180 to 220, so 150 lies in the gap between them.
    move(Point(150, 100));
    EXPECT_FALSE(left->isSelected());
    release(Point(150, 100));
    EXPECT_TRUE(presses.empty());

    press(Point(100, 100));
    // The press began on the left item, yet the item under the finger at the release is the one
    // that fires.
    move(Point(200, 100));
    EXPECT_TRUE(right->isSelected());
    release(Point(200, 100));
    EXPECT_EQ(presses, std::vector<std::string>{"right:"});
}

// One way to stop an item from taking touches. The function gets the menu, the item and the menu's
// parent, and changes one of them.
struct UnclaimedCase {
    const char* name;
    std::function<void(Menu*, MenuItem*, Node* holder)> spoil;
};

// GoogleTest finds this function through the namespace of its argument and prints the name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const UnclaimedCase& c, std::ostream* os)
{
    *os << c.name;
}

class MenuUnclaimedTest : public MenuTest, public ::testing::WithParamInterface<UnclaimedCase> {};

TEST_P(MenuUnclaimedTest, ATouchOnAnItemThatCannotTakeItGoesToTheGameRoad)
{
    Node* holder = Node::create();
    MenuItemSprite* ok = item("ok:", Point(100, 100));
    Menu* menu = Menu::create({ok});
    holder->addChild(menu);
    scene->addChild(holder);
    // The change comes after the tree has joined the scene, so it has to take effect on a menu
    // that was already in place.
    GetParam().spoil(menu, ok, holder);

    tap(Point(100, 100));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(road.began, 1);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuUnclaimedTest,
    ::testing::Values(UnclaimedCase{"DisabledItem", [](Menu*, MenuItem* item, Node*) { item->setEnabled(false); }},
                      UnclaimedCase{"HiddenItem", [](Menu*, MenuItem* item, Node*) { item->setVisible(false); }},
                      UnclaimedCase{"HiddenMenu", [](Menu* menu, MenuItem*, Node*) { menu->setVisible(false); }},
                      UnclaimedCase{"HiddenAncestor", [](Menu*, MenuItem*, Node* holder) { holder->setVisible(false); }},
                      UnclaimedCase{"MenuTouchOff", [](Menu* menu, MenuItem*, Node*) { menu->setTouchEnabled(false); }},
                      UnclaimedCase{"MenuNoLongerRunning", [](Menu* menu, MenuItem*, Node*) { menu->removeFromParent(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, ItemsOfATreeOutsideTheSceneAreHitAtTheirWorldRectangle)
{
    // A screen the game keeps outside the scene: its root sits where the layout canvas is
    // centred on a 320-point-wide design area, and the game enters it itself.
    director->setDesignResolutionSize(Size(320, 568), ResolutionPolicy::NoBorder);
    // No parent holds this tree, so the RefPtr keeps it alive for the length of the test.
    RefPtr<Node> root(Node::create());
    root->setPosition(-32, 0);
    Node* panel = Node::create();
    panel->setPosition(192, 284);
    panel->setScale(1.5f);
    root->addChild(panel);
    Menu* menu = Menu::create({item("yes:", Point(0, -40))});
    panel->addChild(menu);
    // The scene does not enter this tree, so the test does it by hand; a menu that is not running
    // takes no touches.
    root->onEnter();

    const Rect world = root->findDescendantByName("yes:")->getWorldBoundingBox();
    // The centre is x -32 + 192 = 160 and y 284 - 40 * 1.5 = 224. The 40 x 20 item grows by 1.5 to
    // 60 x 30, so the rectangle starts at 130, 209.
    EXPECT_EQ(world, Rect(160 - 30, 284 - 60 - 15, 60, 30));
    tap(Point(world.getMaxX() + 1, world.getCenter().y));
    EXPECT_TRUE(presses.empty());
    tap(world.getCenter());
    EXPECT_EQ(presses, std::vector<std::string>{"yes:"});
    // Matches the onEnter above, so the tree is no longer running when the RefPtr lets go of it.
    root->onExit();
}

TEST_F(MenuTest, APressThatClosesTheScreenIsSafe)
{
    Menu* menu = Menu::create();
    MenuItem* close = MenuItem::create([&](Ref*) {
        // The menu leaves the scene from inside the callback of its own item, while the touch is
        // still being handled. The line after it must still run.
        menu->removeFromParent();
        presses.push_back("closed");
    });
    close->setContentSize(Size(50, 50));
    close->setPosition(50, 50);
    menu->addChild(close);
    scene->addChild(menu);
    tap(Point(50, 50));
    stepFrames(1);
    EXPECT_EQ(presses, std::vector<std::string>{"closed"});
    // The same spot is tapped again with the menu gone, so the count must stay at one.
    tap(Point(50, 50));
    EXPECT_EQ(presses.size(), 1u);
}

TEST_F(MenuTest, AMenuExitedWhileHeldFiresNothing)
{
    scene->addChild(Menu::create({item("ok:", Point(100, 100))}));
    press(Point(100, 100));
    // Removal comes between press and release, so the release has no running item left to fire.
    scene->removeAllChildren();
    release(Point(100, 100));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(road.ended, 0) << "the claimed touch does not turn up on the game road";
}

TEST_F(MenuTest, FadingAnImageItemFadesItsImages)
{
    MenuItemSprite* retry = item("retry:", Point(100, 100));
    retry->setOpacity(0);
    EXPECT_EQ(retry->getNormalImage()->getDisplayedOpacity(), 0);
    // The size follows the picture: 80 x 40 pixels at scale 2.
    EXPECT_EQ(retry->getContentSize(), Size(40, 20));
}

// Reuses the menu fixture, so button presses land in the same list and unclaimed touches in the
// same counters.
class ControlButtonTest : public MenuTest {
protected:
    ControlButton* button(Point centre)
    {
        ControlButton* button = ControlButton::create(picture(), [this](Ref*) { presses.push_back("gold:"); });
        button->setBackgroundForState(picture(), ControlButton::State::Highlighted);
        button->setPosition(centre);
        return button;
    }
};

TEST_F(ControlButtonTest, FiresOnReleaseInsideAndHighlightsWhileHeld)
{
    ControlButton* gold = button(Point(200, 300));
    scene->addChild(gold);

    press(Point(200, 300));
    EXPECT_TRUE(gold->isHighlighted());
    EXPECT_TRUE(gold->getBackgroundForState(ControlButton::State::Highlighted)->isVisible());
    EXPECT_FALSE(gold->getBackgroundForState(ControlButton::State::Normal)->isVisible());
    // The button reaches only 20 points to either side of x 200, so this drag leaves it and must
    // end the highlight before the release.
    move(Point(300, 300));
    EXPECT_FALSE(gold->isHighlighted());
    release(Point(300, 300));
    EXPECT_TRUE(presses.empty());

    tap(Point(210, 305));
    EXPECT_EQ(presses, std::vector<std::string>{"gold:"});
    EXPECT_EQ(road.began, 0);
}

TEST_F(ControlButtonTest, ADisabledOrHiddenButtonLeavesTheTouchToTheGameRoad)
{
    Node* holder = Node::create();
    ControlButton* gold = button(Point(200, 300));
    holder->addChild(gold);
    scene->addChild(holder);

    gold->setEnabled(false);
    tap(Point(200, 300));
    // Enabled again so that the second tap depends on the hidden parent alone. Each of the two
    // taps adds one to the count checked below.
    gold->setEnabled(true);
    holder->setVisible(false);
    tap(Point(200, 300));
    EXPECT_TRUE(presses.empty());
    EXPECT_EQ(road.began, 2);
}

TEST_F(ControlButtonTest, ButtonsAndMenusAreAskedNewestFirst)
{
    // A pop-up entered after the screen: its button takes a touch over the screen's item.
    scene->addChild(Menu::create({item("screen:", Point(200, 300))}));
    // Both widgets cover the same point. The button joins last and is asked first, and once it
    // claims the touch the menu item does not fire as well.
    scene->addChild(button(Point(200, 300)));
    tap(Point(200, 300));
    EXPECT_EQ(presses, std::vector<std::string>{"gold:"});
}

} // namespace
} // namespace gfx
