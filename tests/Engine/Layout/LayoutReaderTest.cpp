/*
 * Exercises LayoutReader on layout files from the search paths and on layout text written inline,
 * then checks the node tree, the root's bound members and selectors, the binding issues, the error
 * text and the timeline. The LayoutTest base supplies the director, the loader library and a
 * reader built on it. readScreen() reports a test failure for any binding issue, so the tests that
 * expect issues call the reader directly. A tree has to be put in a running scene with show()
 * before taps or timeline steps can reach it.
 */
#include "Engine/Layout/LayoutReader.h"

#include "Engine/Layout/LayerLoader.h"
#include "Engine/Layout/LayoutLoaderLibrary.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItemSprite.h"
#include "Layout/FixtureScreen.h"
#include "Layout/LayoutTest.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace gfx {
namespace {

using test::FixtureScreen;
using LayoutReaderTest = test::LayoutTest;

// Reads the fixture and compares its bound members with the nodes in the tree, then checks what
// the screen recorded while it was being loaded.
TEST_F(LayoutReaderTest, TheFixtureBindsAMemberOfEveryKindAndTheLoadedCallbackComesLast)
{
    RefPtr<FixtureScreen> screen = readScreen("fixture.layout");
    ASSERT_NE(screen, nullptr);

    ASSERT_NE(screen->bg, nullptr);
    // Comparing pointers shows that the member is the very node in the tree, not a copy. This node
    // has its own name, "panel", so lookup by name does not go through the member's name.
    EXPECT_EQ(screen->bg.get(), screen->findDescendantByName("panel"));
    EXPECT_EQ(screen->bg->getContentSize(), Size(200, 120));
    ASSERT_NE(screen->holder, nullptr);
    EXPECT_EQ(screen->holder->getName(), "holder");
    // The name keeps the member's colon. The null check on ok a few lines down matters here as
    // well, because two null pointers would compare equal.
    EXPECT_EQ(screen->findDescendantByName("ok:"), screen->ok.get()) << "a member without a name is named after it";
    ASSERT_NE(screen->mainmenu, nullptr);
    EXPECT_NE(dynamic_cast<MenuItemSprite*>(screen->mainmenu.get()), nullptr);
    ASSERT_NE(screen->ok, nullptr);
    EXPECT_EQ(screen->ok->getContentSize(), Size(80, 40));
    ASSERT_NE(screen->cube, nullptr);
    EXPECT_EQ(screen->cube->getContentSize(), Size(60, 60));
    ASSERT_NE(screen->score, nullptr);
    EXPECT_EQ(screen->score->getString(), "0123");
    EXPECT_EQ(screen->score->getParent(), screen->bg.get());
    ASSERT_NE(screen->text, nullptr);
    EXPECT_EQ(screen->text->getString(), "Layout");
    EXPECT_EQ(screen->text->getFontSize(), 20);
    // Only a positive width is asked for, because the exact figure depends on the font's glyphs.
    EXPECT_GT(screen->text->getContentSize().width, 0) << "the font table's font drew the text";
    ASSERT_NE(screen->cover, nullptr);
    EXPECT_EQ(screen->cover->getContentSize(), LayoutReader::kCanvasSize);
    EXPECT_EQ(screen->cover->getColor(), (Color3B{0x20, 0x30, 0x40}));

    // Eight is the number of members checked above: bg, holder, ok, mainmenu, cube, score, text
    // and cover. A member added to the fixture changes this count, membersWhenLoaded below and the
    // issue count in the fallback loader test.
    EXPECT_EQ(screen->assignCalls, 8);
    EXPECT_EQ(screen->getContentSize(), LayoutReader::kCanvasSize);
    // This has to be an ASSERT, since front() on an empty vector is undefined.
    ASSERT_EQ(screen->loadedCalls.size(), 1u) << "only the screen listens";
    EXPECT_EQ(screen->loadedCalls.front(), screen.get());
    EXPECT_EQ(screen->membersWhenLoaded, 8) << "every member is bound before the loaded callback";
    // A successful read provides an animation manager even when the layout has no timeline; the
    // empty name is what tells the two cases apart.
    EXPECT_EQ(reader.getAnimationManager()->getTimelineName(), "") << "the fixture has no timeline";
}

TEST_F(LayoutReaderTest, TappingTheBoundItemsAndTheButtonCallsTheirResolvedSelectors)
{
    RefPtr<FixtureScreen> screen = readScreen("fixture.layout");
    ASSERT_NE(screen, nullptr);
    // Must come before the taps: it puts the screen in a running scene and steps one frame, so
    // that touches sent through the director find the items.
    show(screen.get());

    tap(screen->ok.get());
    tap(screen->mainmenu.get());
    // This item is not one of the eight bound members, so it is looked up by name.
    tap(screen->findDescendantByName("esc"));
    tap(screen->cube.get());

    // The trailing colon is part of a selector's name. "pressedEsc" has none, yet its sender is
    // expected in the list below like the others.
    const std::vector<std::string> expected = {"pressedOk:", "pressedMainmenu:", "pressedEsc", "pressedCube:"};
    EXPECT_EQ(screen->presses, expected);
    const std::vector<Ref*> senders = {screen->ok.get(), screen->mainmenu.get(), screen->findDescendantByName("esc"),
                                       screen->cube.get()};
    EXPECT_EQ(screen->senders, senders);
}

TEST_F(LayoutReaderTest, AMemberOfTheWrongTypeIsRefusedWithTheLogLineAndTheScreenIsStillBuilt)
{
    // Installed before the read, because lines written earlier would not be collected. Being
    // declared first, it also outlives the tree.
    test::LogCapture log;
    RefPtr<Node> root = reader.readText(R"(<layout version="1"><FixtureScreen>
        <Node member="bg:"/>
        <Sprite member="holder:" picture="glow.png"/>
    </FixtureScreen></layout>)",
                                        "wrongtype.layout");

    ASSERT_NE(root, nullptr) << reader.getError();
    auto* screen = dynamic_cast<FixtureScreen*>(root.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->bg, nullptr) << "a plain node is no sprite";
    EXPECT_NE(screen->holder, nullptr) << "a sprite is a node";
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].priority, LogPriority::Error);
    // The expected line number comes from the screen itself, so edits that move the binding in the
    // fixture do not break this test.
    EXPECT_EQ(log.lines()[0].message, std::string(test::kFixtureScreenFile) + " function:onAssignMember line:" +
                                          std::to_string(screen->bgBindingLine));
    // The refusal shows up twice: as the log line above and as an entry in the reader's own list.
    // The sprite bound to "holder:" adds to neither.
    ASSERT_EQ(reader.getBindingIssues().size(), 1u);
    EXPECT_EQ(reader.getBindingIssues()[0].kind, LayoutBindingIssue::Kind::Member);
    EXPECT_EQ(reader.getBindingIssues()[0].name, "bg:");
    EXPECT_EQ(reader.getBindingIssues()[0].message, "wrongtype.layout:2: member \"bg:\" was not bound by the root");
}

TEST_F(LayoutReaderTest, NamesTheRootDoesNotKnowAreListedWithoutALogLineAndTheTreeStaysWhole)
{
    test::LogCapture log;
    RefPtr<Node> root = reader.readText(R"(<layout version="1"><FixtureScreen>
        <Node member="nosuch:"/>
        <Menu><MenuItem size="10,10" selector="pressedNothing:"/></Menu>
        <ControlButton size="10,10" selector="pressedOk:"/>
    </FixtureScreen></layout>)",
                                        "unknown.layout");

    ASSERT_NE(root, nullptr) << reader.getError();
    // Unlike a member of the wrong type, an unknown name leaves no log line, so the list of issues
    // is the place to find it.
    EXPECT_TRUE(log.lines().empty());
    std::vector<std::string> messages;
    for (const LayoutBindingIssue& issue : reader.getBindingIssues()) {
        messages.push_back(issue.message);
    }
    // The vectors are compared whole, so the order counts too: issues are expected in the order
    // their elements stand in the text.
    const std::vector<std::string> expected = {
        "unknown.layout:2: member \"nosuch:\" was not bound by the root",
        "unknown.layout:3: menu selector \"pressedNothing:\" was not resolved by the root",
        // A menu item's selector is no control button's: each kind has its own hook.
        "unknown.layout:4: control selector \"pressedOk:\" was not resolved by the root",
    };
    EXPECT_EQ(messages, expected);
    // The three are the node, the menu and the button. The menu item is a child of the menu and is
    // not counted, and failing to bind removed none of them.
    EXPECT_EQ(root->getChildrenCount(), 3u);
}

TEST_F(LayoutReaderTest, ReadingAFileTwiceGivesTwoIndependentTrees)
{
    RefPtr<FixtureScreen> first = readScreen("fixture.layout");
    RefPtr<FixtureScreen> second = readScreen("fixture.layout");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);

    EXPECT_NE(first.get(), second.get());
    EXPECT_NE(first->bg.get(), second->bg.get());
    EXPECT_NE(first->ok.get(), second->ok.get());
    // Changes the first tree and then looks at the second. With a shared node, the second panel
    // would report (1, 1) instead of the position it was read with.
    first->bg->setPosition(1, 1);
    first->removeChild(first->holder.get());
    EXPECT_EQ(second->bg->getPosition(), Point(192, 400));
    EXPECT_EQ(second->holder->getParent(), second.get());

    // Activates the item directly, so neither screen has to be in a running scene.
    second->ok->activate();
    EXPECT_TRUE(first->presses.empty()) << "each tree's buttons call their own screen";
    EXPECT_EQ(second->presses, std::vector<std::string>{"pressedOk:"});
}

TEST_F(LayoutReaderTest, EveryAttributeLandsOnItsNode)
{
    // The root is a plain Layer, which shows that a layout does not need a screen class at its
    // root. No member or selector is named, so there is nothing to bind.
    RefPtr<Node> root = reader.readText(R"(<layout version="1">
      <Layer touch="true" size="100,50">
        <Node name="n" tag="7" position="10.5,-20" anchor="0.5,1" scale="2,0.5" rotation="-45" z="3"
              visible="false" color="#102030" opacity="128" cascadeColor="true" cascadeOpacity="true" size="4,5"/>
        <Sprite name="s" picture="glow.png" flipX="true" flipY="true" blend="additive" scale="3"/>
        <LayerColor name="c" color="#ff0000" opacity="64" size="30,40"/>
        <LabelTTF name="t" font="Arial" fontSize="12" text="a&#10;b" dimensions="80,60" align="right"/>
        <LabelBMFont name="b" font="digits.fnt" text="12" align="center" width="120"/>
        <Menu name="m" touch="false">
          <MenuItem name="i" size="20,10" enabled="false"/>
        </Menu>
        <ControlButton name="cb" size="30,20" enabled="false"/>
      </Layer>
    </layout>)",
                                        "attributes.layout");
    ASSERT_NE(root, nullptr) << reader.getError();

    auto* layer = dynamic_cast<Layer*>(root.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getContentSize(), Size(100, 50));

    Node* n = root->getChildByName("n");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getTag(), 7);
    // Exact comparison is sound here because 10.5, like the 0.5 used below, has an exact float
    // value.
    EXPECT_EQ(n->getPosition(), Point(10.5f, -20));
    EXPECT_EQ(n->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_EQ(n->getScaleX(), 2);
    EXPECT_EQ(n->getScaleY(), 0.5f);
    EXPECT_EQ(n->getRotation(), -45);
    EXPECT_EQ(n->getZOrder(), 3);
    // The node is written first in the text, so being last among the children comes from its
    // z-order and not from its place in the file.
    EXPECT_EQ(root->getChildren().back().get(), n) << "z-order 3 draws over the others";
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getColor(), (Color3B{0x10, 0x20, 0x30}));
    EXPECT_EQ(n->getOpacity(), 128);
    EXPECT_TRUE(n->isCascadeColorEnabled());
    EXPECT_TRUE(n->isCascadeOpacityEnabled());
    EXPECT_EQ(n->getContentSize(), Size(4, 5));

    auto* s = dynamic_cast<Sprite*>(root->getChildByName("s"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isFlipX());
    EXPECT_TRUE(s->isFlipY());
    EXPECT_EQ(s->getBlendMode(), BlendMode::Additive);
    // A single number sets both axes, whereas "2,0.5" on the node above gave x and y separately.
    EXPECT_EQ(s->getScaleX(), 3);
    EXPECT_EQ(s->getScaleY(), 3);
    EXPECT_EQ(s->getAnchorPoint(), Point(0.5f, 0.5f)) << "a sprite keeps its class's anchor";

    auto* c = dynamic_cast<LayerColor*>(root->getChildByName("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getColor(), (Color3B{255, 0, 0}));
    EXPECT_EQ(c->getOpacity(), 64);
    EXPECT_EQ(c->getContentSize(), Size(30, 40));

    auto* t = dynamic_cast<LabelTTF*>(root->getChildByName("t"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getString(), "a\nb");
    EXPECT_EQ(t->getFontName(), "Arial");
    EXPECT_EQ(t->getDimensions(), Size(80, 60));
    EXPECT_EQ(t->getHorizontalAlignment(), TextAlignment::Right);

    auto* b = dynamic_cast<LabelBMFont*>(root->getChildByName("b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getString(), "12");
    EXPECT_EQ(b->getFontFile(), "digits.fnt");
    EXPECT_EQ(b->getWidth(), 120);

    auto* m = dynamic_cast<Menu*>(root->getChildByName("m"));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isTouchEnabled());
    // The menu has no size attribute and gets the full canvas, not the 100 by 50 of its parent
    // layer.
    EXPECT_EQ(m->getContentSize(), LayoutReader::kCanvasSize);
    auto* i = dynamic_cast<MenuItem*>(m->getChildByName("i"));
    ASSERT_NE(i, nullptr);
    EXPECT_FALSE(i->isEnabled());
    EXPECT_EQ(i->getContentSize(), Size(20, 10));

    auto* cb = dynamic_cast<ControlButton*>(root->getChildByName("cb"));
    ASSERT_NE(cb, nullptr);
    EXPECT_FALSE(cb->isEnabled());
    EXPECT_EQ(cb->getContentSize(), Size(30, 20));
}

TEST_F(LayoutReaderTest, TheTimelinePlaysByItselfAndTellsItsDelegateWhenItEnds)
{
    RefPtr<FixtureScreen> screen = readScreen("timeline.layout");
    ASSERT_NE(screen, nullptr);
    LayoutAnimationManager* manager = reader.getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getTimelineName(), "intro");
    EXPECT_EQ(manager->getTimelineDuration(), 1);
    // Set before the timeline is run, so that the end is reported to the screen.
    manager->setDelegate(screen.get());
    Node* glow = screen->getChildByName("glow");
    ASSERT_NE(glow, nullptr);

    show(screen.get());
    // show() has already stepped one frame, so exact equality means that this frame has not moved
    // the node.
    EXPECT_EQ(glow->getPosition(), Point(100, 100)) << "the first keys hold from the start";
    stepSeconds(0.25);
    // Halfway through a move from x 100 to 200 that takes 0.5 seconds: 100 + 100 * 0.25 / 0.5 =
    // 150.
    EXPECT_NEAR(glow->getPosition().x, 150, 0.5);
    stepSeconds(0.25);
    EXPECT_EQ(glow->getPosition(), Point(200, 100));
    EXPECT_EQ(glow->getOpacity(), 255);
    stepSeconds(0.25);
    // The fade runs from 255 to 0 between 0.5 and 1 second, so at 0.75 it is at 127.5, within the
    // tolerance of 2 around 128.
    EXPECT_NEAR(glow->getOpacity(), 128, 2);
    EXPECT_TRUE(glow->isVisible());
    EXPECT_TRUE(screen->endedTimelines.empty());

    stepSeconds(0.25);
    EXPECT_EQ(glow->getOpacity(), 0);
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(screen->endedTimelines, std::vector<std::string>{"intro"});
    // Runs for another full duration; a timeline that looped would add a second "intro".
    stepSeconds(1);
    EXPECT_EQ(screen->endedTimelines.size(), 1u) << "a timeline plays once";
}

TEST_F(LayoutReaderTest, AFallbackLoaderReadsClassesNobodyRegisteredAsPlainLayers)
{
    // A fresh library without the fixture's loaders. It is declared before the reader that is
    // built on it, so it outlives that reader.
    LayoutLoaderLibrary defaults;
    LayoutReader plain(defaults);
    EXPECT_EQ(plain.read("fixture.layout"), nullptr);
    EXPECT_NE(plain.getError().find("unknown class \"FixtureScreen\""), std::string::npos) << plain.getError();

    // Set after the reader was built and after a failed read, yet the next read uses it: the
    // reader consults the library as it reads.
    defaults.setFallbackLoader(std::make_unique<LayerLoader>());
    RefPtr<Node> root = plain.read("fixture.layout");
    ASSERT_NE(root, nullptr) << plain.getError();
    EXPECT_NE(dynamic_cast<Layer*>(root.get()), nullptr);
    EXPECT_EQ(root->getContentSize(), LayoutReader::kCanvasSize);
    EXPECT_NE(root->findDescendantByName("panel"), nullptr);
    // The four selectors are those of the tap test: "pressedOk:", "pressedMainmenu:", "pressedEsc"
    // and "pressedCube:".
    EXPECT_EQ(plain.getBindingIssues().size(), 12u) << "8 members and 4 selectors, with no screen to take them";
}

TEST_F(LayoutReaderTest, WithoutEngineServicesAReadFailsClearly)
{
    director->setServices(nullptr);
    test::LogCapture log;
    EXPECT_EQ(reader.read("fixture.layout"), nullptr);
    EXPECT_EQ(reader.getError(), "fixture.layout: no engine services to read the layout with");
    // Inline text needs no file lookup, so this read gets as far as the picture, and its error
    // carries a line and an element where the one above has just the file name.
    EXPECT_EQ(reader.readText(R"(<layout version="1"><Sprite picture="glow.png"/></layout>)", "text.layout"), nullptr);
    EXPECT_EQ(reader.getError(),
              "text.layout:1: <Sprite>: no engine services to load the picture \"glow.png\" with");
    EXPECT_EQ(reader.read("nosuch.layout"), nullptr);
    // Three failed reads, three lines; getError() by contrast holds the latest failure.
    ASSERT_EQ(log.lines().size(), 3u) << "each failure is logged once";
}

TEST_F(LayoutReaderTest, AFileMissingFromTheSearchPathsIsAnError)
{
    test::LogCapture log;
    EXPECT_EQ(reader.read("nosuch.layout"), nullptr);
    EXPECT_EQ(reader.getError(), "nosuch.layout: no such layout file in the search paths");
    // No read has succeeded on this reader, so there is no manager; callers must check for null
    // before using it.
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
}

} // namespace
} // namespace gfx
