#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Engine/Layout/LayoutAnimationDelegate.h"
#include "Engine/Layout/LayoutLoadListener.h"
#include "Engine/Layout/LayoutMemberAssigner.h"
#include "Engine/Layout/LayoutSelectorResolver.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Layer.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItem.h"
#include "Engine/Ui/MenuItemImage.h"

#include <string>
#include <vector>

namespace gfx::test {

// How many fixture screens and probe nodes a test has alive: a failed read must leave none.
struct Census {
    int screens = 0;
    int probes = 0;
};

// The file the screen's bindings are in, as a refused member's log line names it.
inline constexpr const char* kFixtureScreenFile = __FILE__;

// The screen class of the fixture layouts, bound the way the game's screens bind: a member of
// every engine kind, menu and control selectors (one without a colon), a loaded callback and a
// timeline delegate. It notes what reaches it.
class FixtureScreen : public Layer,
                      public LayoutMemberAssigner,
                      public LayoutSelectorResolver,
                      public LayoutLoadListener,
                      public LayoutAnimationDelegate {
public:
    static FixtureScreen* create(Census* census)
    {
        auto* screen = new FixtureScreen(census);
        screen->autorelease();
        return screen;
    }

    bool onAssignMember(Ref* target, const std::string& name, Node* node) override
    {
        ++assignCalls;
        bgBindingLine = __LINE__ + 1;
        GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
        GFX_LAYOUT_MEMBER(target, name, node, "holder:", holder);
        GFX_LAYOUT_MEMBER(target, name, node, "mainmenu:", mainmenu);
        GFX_LAYOUT_MEMBER(target, name, node, "ok:", ok);
        GFX_LAYOUT_MEMBER(target, name, node, "cube:", cube);
        GFX_LAYOUT_MEMBER(target, name, node, "score:", score);
        GFX_LAYOUT_MEMBER(target, name, node, "text:", text);
        GFX_LAYOUT_MEMBER(target, name, node, "cover:", cover);
        return false;
    }

    LayoutHandler onResolveMenuSelector(Ref* target, const std::string& name) override
    {
        GFX_LAYOUT_SELECTOR(target, name, "pressedOk:", &FixtureScreen::pressedOk);
        GFX_LAYOUT_SELECTOR(target, name, "pressedMainmenu:", &FixtureScreen::pressedMainMenu);
        GFX_LAYOUT_SELECTOR(target, name, "pressedEsc", &FixtureScreen::pressedESC);
        return nullptr;
    }

    LayoutHandler onResolveControlSelector(Ref* target, const std::string& name) override
    {
        GFX_LAYOUT_SELECTOR(target, name, "pressedCube:", &FixtureScreen::pressedCube);
        return nullptr;
    }

    void onLayoutLoaded(Node* node, const NodeLoader*) override
    {
        loadedCalls.push_back(node);
        membersWhenLoaded = int(bg != nullptr) + int(holder != nullptr) + int(mainmenu != nullptr) + int(ok != nullptr) +
                            int(cube != nullptr) + int(score != nullptr) + int(text != nullptr) + int(cover != nullptr);
    }

    void timelineEnded(const std::string& name) override { endedTimelines.push_back(name); }

    void pressedOk(Ref* sender) { note("pressedOk:", sender); }
    void pressedMainMenu(Ref* sender) { note("pressedMainmenu:", sender); }
    void pressedESC(Ref* sender) { note("pressedEsc", sender); }
    void pressedCube(Ref* sender) { note("pressedCube:", sender); }

    RefPtr<Sprite> bg;
    RefPtr<Node> holder;
    RefPtr<MenuItem> mainmenu;
    RefPtr<MenuItemImage> ok;
    RefPtr<ControlButton> cube;
    RefPtr<LabelBMFont> score;
    RefPtr<LabelTTF> text;
    RefPtr<LayerColor> cover;

    int assignCalls = 0;
    int bgBindingLine = 0;        // the line of the "bg:" binding, which a refusal names
    std::vector<Node*> loadedCalls;
    int membersWhenLoaded = -1;   // members bound when the last loaded callback came
    std::vector<std::string> presses; // selector names, in the order the handlers ran
    std::vector<Ref*> senders;
    std::vector<std::string> endedTimelines;

private:
    explicit FixtureScreen(Census* census) : mCensus(census) { ++mCensus->screens; }
    ~FixtureScreen() override { --mCensus->screens; }

    void note(const char* selector, Ref* sender)
    {
        presses.push_back(selector);
        senders.push_back(sender);
    }

    Census* mCensus;
};

// The screen's loader, as a screen of the game has one: it only makes the screen.
class FixtureScreenLoader : public LayerLoader {
public:
    explicit FixtureScreenLoader(Census* census) : mCensus(census) {}

protected:
    Layer* createLayer() const override { return FixtureScreen::create(mCensus); }

private:
    Census* mCensus;
};

// A node of the class "Probe" that counts itself in the census, so a test can see that a
// failed read freed it.
class ProbeNode : public Node {
public:
    static ProbeNode* create(Census* census)
    {
        auto* probe = new ProbeNode(census);
        probe->autorelease();
        return probe;
    }

private:
    explicit ProbeNode(Census* census) : mCensus(census) { ++mCensus->probes; }
    ~ProbeNode() override { --mCensus->probes; }

    Census* mCensus;
};

class ProbeLoader : public NodeLoader {
public:
    explicit ProbeLoader(Census* census) : mCensus(census) {}

protected:
    Node* createNode(LayoutElementReader&) const override { return ProbeNode::create(mCensus); }

private:
    Census* mCensus;
};

} // namespace gfx::test
