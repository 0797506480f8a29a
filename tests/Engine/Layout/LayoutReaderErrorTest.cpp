/*
 * Feeds a table of faulty layout texts to the layout reader, one test per entry, and checks the
 * refusal from several sides: no node comes back, the error is the exact expected text and is
 * logged, no binding issue or animation is left, and the nodes already made are freed. Small
 * builders wrap a fault in an otherwise valid layout, so that the reader gets as far as the fault.
 * Freeing is seen through the census, which screens and probes raise when made and lower when
 * destroyed.
 */
#include "Engine/Layout/LayoutReader.h"

#include "Layout/LayoutTest.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace gfx {
namespace {

// A layout that must not read, and the error that must say why. Most put a screen and a probe
// node down before the fault, so the case also shows that the partial tree is freed.
struct BrokenLayout {
    // Serves as the test's name too, so it must be unique in the table and made of letters, digits
    // and underscores.
    const char* fault;
    // A string with its own length, because nul_byte carries a NUL in the middle; a plain C string
    // would end there and the case would hold a valid layout.
    std::string text;
    // Begins with the line of the fault, then usually names the element, with its member or name
    // attribute where it has one. It is compared in full, so a change of wording in the reader
    // means a change here.
    const char* error; // the error after "broken.layout:"
};

// GoogleTest prints a failing case through this, so the report shows the fault's name rather than
// the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BrokenLayout& layout)
{
    return out << layout.fault;
}

// `body` inside a screen with a probe node before it, all on line 1.
std::string inScreen(const std::string& body)
{
    return R"(<layout version="1"><FixtureScreen><Probe/>)" + body + "</FixtureScreen></layout>";
}

// Gives depth probes, each inside the one before: nested(2) is two opening tags and then two
// closing ones. The table uses 40, above the limit of 32, in a text that is otherwise well formed.
std::string nested(int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i) {
        text += "<Probe>";
    }
    for (int i = 0; i < depth; ++i) {
        text += "</Probe>";
    }
    return text;
}

// Puts the timeline after the root node, inside the document element. The probe is named p so that
// a track has a node to refer to; a case about the property or the keys then gets past the search
// for the node.
std::string withTimeline(const std::string& timeline)
{
    return R"(<layout version="1"><FixtureScreen><Probe name="p"/></FixtureScreen>)" + timeline + "</layout>";
}

const BrokenLayout kBrokenLayouts[] = {
    // Malformed text.
    {"empty", "", "1: malformed layout text (XML_ERROR_EMPTY_DOCUMENT)"},
    {"not_xml", "a layout", "1: malformed layout text (XML_ERROR_PARSING_TEXT)"},
    {"unclosed", R"(<layout version="1"><FixtureScreen>)", "1: malformed layout text (XML_ERROR_MISMATCHED_ELEMENT)"},
    {"mismatched", R"(<layout version="1"><FixtureScreen></Sprite></layout>)",
     "1: malformed layout text (XML_ERROR_MISMATCHED_ELEMENT)"},
    {"unquoted_attribute", R"(<layout version=1><Node/></layout>)",
     "1: malformed layout text (XML_ERROR_PARSING_ATTRIBUTE)"},
    {"nul_byte", std::string(R"(<layout version="1"><Node/></layout>)") + '\0' + "<Node/>",
     "1: malformed layout text (a NUL byte)"},
    {"two_documents", R"(<layout version="1"><Node/></layout><layout version="1"/>)",
     "1: a second document element <layout>"},
    {"text_between_elements", "<layout version=\"1\">\n<Node/>words</layout>", "2: unexpected text inside <layout>"},
    {"cdata", R"(<layout version="1"><Node><![CDATA[x]]></Node></layout>)", "1: unexpected text inside <Node>"},
    {"repeated_attribute", inScreen(R"(<Node z="1" z="2"/>)"), "1: malformed layout text (XML_ERROR_PARSING_ATTRIBUTE)"},
    {"too_deep", R"(<layout version="1">)" + nested(40) + "</layout>", "1: elements nested deeper than 32"},
    // The document element.
    {"not_a_layout", R"(<screen version="1"><Node/></screen>)",
     "1: <screen>: the document element of a layout is <layout>"},
    {"no_version", "<layout><Node/></layout>", "1: <layout>: needs the attribute version"},
    {"later_version", R"(<layout version="2"><Node/></layout>)",
     "1: <layout>: version 2 is not one this reader knows (1)"},
    {"no_node", R"(<layout version="1"/>)", "1: <layout>: holds no node"},
    {"two_roots", R"(<layout version="1"><Probe/><Node/></layout>)",
     "1: <Node>: a second root node; a layout has one"},
    // Classes, pictures and fonts.
    {"unknown_class", inScreen("<Nope/>"), "1: <Nope>: unknown class \"Nope\""},
    {"missing_picture", inScreen(R"(<Sprite member="bg:" picture="missing.png"/>)"),
     "1: <Sprite member=\"bg:\">: picture \"missing.png\" not found in the search paths"},
    {"picture_not_an_image", inScreen(R"(<Sprite picture="digits.fnt"/>)"),
     "1: <Sprite>: picture \"digits.fnt\" cannot be decoded"},
    {"missing_selected_picture", inScreen(R"(<Menu><MenuItemImage normal="button.png" selected="x.png"/></Menu>)"),
     "1: <MenuItemImage>: picture \"x.png\" not found in the search paths"},
    {"missing_highlighted_picture", inScreen(R"(<ControlButton name="b" highlighted="x.png"/>)"),
     "1: <ControlButton name=\"b\">: picture \"x.png\" not found in the search paths"},
    {"missing_bitmap_font", inScreen(R"(<LabelBMFont font="missing.fnt"/>)"),
     "1: <LabelBMFont>: bitmap font \"missing.fnt\" not found in the search paths"},
    {"missing_font_file", inScreen(R"(<LabelTTF font="missing.ttf" fontSize="12"/>)"),
     "1: <LabelTTF>: font file \"missing.ttf\" for \"missing.ttf\" not found in the search paths"},
    // Attributes.
    {"unknown_attribute", inScreen(R"(<Node postion="1,2"/>)"), "1: <Node>: unknown attribute postion"},
    {"attribute_of_another_class", inScreen(R"(<Sprite picture="glow.png" size="1,1"/>)"),
     "1: <Sprite>: unknown attribute size"},
    {"required_picture", inScreen("<Menu><MenuItemImage/></Menu>"),
     "1: <MenuItemImage>: needs the attribute normal"},
    {"required_font_size", inScreen(R"(<LabelTTF font="Arial"/>)"), "1: <LabelTTF>: needs the attribute fontSize"},
    {"half_a_pair", inScreen(R"(<Node position="1"/>)"),
     "1: <Node>: position=\"1\" is not two numbers \"a,b\" from -100000 to 100000"},
    {"not_a_number", inScreen(R"(<Node position="1,x"/>)"),
     "1: <Node>: position=\"1,x\" is not two numbers \"a,b\" from -100000 to 100000"},
    {"not_finite", inScreen(R"(<Node rotation="inf"/>)"),
     "1: <Node>: rotation=\"inf\" is not a number from -100000 to 100000"},
    {"out_of_range", inScreen(R"(<Node opacity="300"/>)"),
     "1: <Node>: opacity=\"300\" is not a whole number from 0 to 255"},
    {"fraction_for_a_whole_number", inScreen(R"(<Node z="1.5"/>)"),
     "1: <Node>: z=\"1.5\" is not a whole number from -2147483648 to 2147483647"},
    {"huge_font_size", inScreen(R"(<LabelTTF font="Arial" fontSize="9999"/>)"),
     "1: <LabelTTF>: fontSize=\"9999\" is not a number from 1 to 256"},
    {"bad_colour", inScreen(R"(<Node color="#12345g"/>)"), "1: <Node>: color=\"#12345g\" is not a colour \"#rrggbb\""},
    {"bad_flag", inScreen(R"(<Node visible="yes"/>)"), "1: <Node>: visible=\"yes\" is not \"false\" or \"true\""},
    {"bad_choice", inScreen(R"(<Sprite blend="multiply"/>)"),
     "1: <Sprite>: blend=\"multiply\" is not \"alpha\" or \"additive\""},
    {"empty_member", inScreen(R"(<Node member=""/>)"), "1: <Node member=\"\">: member=\"\" is empty"},
    {"empty_selector", inScreen(R"(<Menu><MenuItem selector=""/></Menu>)"), "1: <MenuItem>: selector=\"\" is empty"},
    // Menus.
    {"item_outside_a_menu", inScreen(R"(<MenuItemImage member="ok:" normal="button.png"/>)"),
     "1: <MenuItemImage member=\"ok:\">: a menu item must be a child of a Menu"},
    {"sprite_item_without_normal", inScreen("<Menu><MenuItemSprite/></Menu>"),
     "1: <MenuItemSprite>: needs a <normal> image"},
    {"sprite_item_with_two_normals",
     inScreen("<Menu><MenuItemSprite><normal><Probe/></normal><normal><Probe/></normal></MenuItemSprite></Menu>"),
     "1: <MenuItemSprite>: has two <normal> images"},
    {"image_of_two_nodes", inScreen("<Menu><MenuItemSprite><normal><Probe/><Probe/></normal></MenuItemSprite></Menu>"),
     "1: <MenuItemSprite>: <normal> must hold exactly one node and have no attributes"},
    {"broken_image", inScreen(R"(<Menu><MenuItemSprite><normal><Sprite picture="x.png"/></normal></MenuItemSprite></Menu>)"),
     "1: <Sprite>: picture \"x.png\" not found in the search paths"},
    // Timelines.
    {"two_timelines",
     withTimeline(R"(<timeline name="a"><track node="p" property="rotation"><key time="0" value="0"/></track></timeline>)"
                  R"(<timeline name="b"/>)"),
     "1: <timeline name=\"b\">: a second timeline; a layout has one at most"},
    {"unnamed_timeline", withTimeline("<timeline/>"), "1: <timeline>: needs the attribute name"},
    {"timeline_without_tracks", withTimeline(R"(<timeline name="t"/>)"),
     "1: <timeline name=\"t\">: needs at least one <track>"},
    {"not_a_track", withTimeline(R"(<timeline name="t"><key/></timeline>)"),
     "1: <timeline name=\"t\">: holds <key>; only <track> elements belong there"},
    {"unknown_node", withTimeline(R"(<timeline name="t"><track node="q" property="rotation"/></timeline>)"),
     "1: <track>: no node is named \"q\""},
    {"unknown_property", withTimeline(R"(<timeline name="t"><track node="p" property="size"/></timeline>)"),
     "1: <track>: property=\"size\" is not \"position\", \"scale\", \"rotation\", \"opacity\", \"color\" or \"visible\""},
    {"track_without_keys", withTimeline(R"(<timeline name="t"><track node="p" property="scale"/></timeline>)"),
     "1: <track>: needs at least one <key>"},
    {"value_of_another_kind",
     withTimeline(R"(<timeline name="t"><track node="p" property="position"><key time="0" value="3"/></track></timeline>)"),
     "1: <key>: value=\"3\" is not two numbers \"a,b\" from -100000 to 100000"},
    {"key_without_time",
     withTimeline(R"(<timeline name="t"><track node="p" property="visible"><key value="true"/></track></timeline>)"),
     "1: <key>: needs the attribute time"},
    {"keys_out_of_order",
     withTimeline(R"(<timeline name="t"><track node="p" property="opacity"><key time="1" value="0"/>)"
                  R"(<key time="0.5" value="255"/></track></timeline>)"),
     "1: <key>: comes before the key above it; keys go in time order"},
    {"two_tracks_of_one_property",
     withTimeline(R"(<timeline name="t"><track node="p" property="rotation"><key time="0" value="0"/></track>)"
                  R"(<track node="p" property="rotation"><key time="0" value="90"/></track></timeline>)"),
     "1: <track>: a second track for the same node and property"},
    {"ends_before_its_keys",
     withTimeline(R"(<timeline name="t" duration="0.5"><track node="p" property="rotation"><key time="1" value="0"/>)"
                  R"(</track></timeline>)"),
     "1: <timeline name=\"t\">: ends at 0.5 s, before its last key at 1 s"},
    {"two_nodes_of_one_name",
     R"(<layout version="1"><FixtureScreen><Probe name="p"/><Probe name="p"/></FixtureScreen>)"
     R"(<timeline name="t"><track node="p" property="rotation"><key time="0" value="0"/></track></timeline></layout>)",
     "1: <track>: 2 nodes are named \"p\""},
};

class LayoutReaderErrorTest : public test::LayoutTest, public ::testing::WithParamInterface<BrokenLayout> {};

TEST_P(LayoutReaderErrorTest, IsAClearErrorThatBindsNothingAndFreesThePartialTree)
{
    const BrokenLayout& broken = GetParam();
    // Must exist before the read, since it has to catch a line logged during it.
    test::LogCapture log;

    EXPECT_EQ(reader.readText(broken.text, "broken.layout"), nullptr);

    // The name given to readText is the prefix of the message, so a missing version reads as
    // broken.layout:1: followed by the rest of the table's text.
    EXPECT_EQ(reader.getError(), std::string("broken.layout:") + broken.error);
    // Some faulty elements carry a member, such as bg: in missing_picture; a failed read must not
    // report that as a binding issue as well.
    EXPECT_TRUE(reader.getBindingIssues().empty());
    // Holds for timeline faults too, even where a complete timeline came before the fault, as in
    // two_timelines.
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
    bool logged = false;
    // Other lines may be logged as well, so the loop looks for one that matches the whole message
    // and does not depend on its place.
    for (const test::LogCapture::Line& line : log.lines()) {
        logged = logged || line.message == "layout: " + reader.getError();
    }
    EXPECT_TRUE(logged) << "the error is logged";
    stepFrames(1); // the frame's autorelease pool lets go of what the read made
    // Screens and probes are autoreleased when made, so before the pool drained in that frame they
    // could still be alive. A count above zero now means that something still holds a node of the
    // failed tree.
    EXPECT_EQ(census.screens, 0);
    EXPECT_EQ(census.probes, 0);
}

// Runs the whole table, so a new entry needs no change here.
INSTANTIATE_TEST_SUITE_P(BrokenLayouts, LayoutReaderErrorTest, ::testing::ValuesIn(kBrokenLayouts),
                         [](const auto& info) { return std::string(info.param.fault); });

} // namespace
} // namespace gfx
