// The game's own data, in every language, read by the game's loaders and held to the rules the
// code relies on: what would break a screen, a battle or the save file, and the balance the
// designer promises (no loop earns money for nothing).
#include "TableTestFixture.h"

#include "Data/Tables/SlotInfo.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {
namespace {

// Runs the packaged tables through two views: the loaded pool, as the game sees them, and
// XMLParser on the raw files, for rules about the written text itself. The fixture sets the
// language, starts a pool and keeps what the loaders printed, so each parameterized test repeats
// for every entry of kLanguages. The free helpers above the fixture decode UTF-8 by hand to tell
// the language of a text and to find misplaced marks. The final test uses no pool: it walks the
// English copy of a file beside each translated copy, so element and attribute order must agree
// between them.
const std::vector<std::string> kClasses = {"Warrior", "Archer", "Priest", "Pikeman", "Wizard",
                                           "Ranger", "Magician", "Sorcerer", "Gradiater", "Warlock"};
// Two tests walk this list, once for load errors and once to compare languages. A new data file
// stays outside both until its name is added here, and it then has to exist in all three language
// folders.
const std::vector<std::string> kFiles = {"localizedData.sm", "gameinformation.sm", "characterinfo.sm", "warrior.sm",
                                         "archer.sm", "magician.sm", "pikeman.sm", "wizard.sm", "ranger.sm",
                                         "priest.sm", "sorcerer.sm", "gradiater.sm", "warlock.sm", "stageinfo.sm",
                                         "iteminfo.sm", "shopinfo.sm", "questinfo.sm", "slotinfo.sm"};
// Attributes that name things the code or the save keys on (identifiers, switches, action words,
// addresses, pictures): the same in every language. Every other attribute that holds a word is a
// text for the player.
const std::set<std::string> kIdentifierAttributes = {
    "buy",     "attribute", "passtype",    "appstore",   "magiccubeurl", "aid",       "pid",
    "file",    "type",      "uptype",      "typesucess", "observetype",  "accumulate", "who",
    "attacktype", "shareicon", "shareurl", "barslot",    "effect",       "tableslot"};
// Player texts a translation keeps as written in English on purpose (a proper name that is not
// translated in that market). None today: every text is translated.
const std::set<std::string> kKeptAsWritten = {};
// The records of the save file (a localized key of the same name would be hidden behind them).
const std::set<std::string> kRecordNames = {"gameinfomation", "campaigninfo", "suviverinfo", "ArcadeInfo",
                                            "inveninfo", "QuestInfo", "soundinfo"};

// One value of the test parameter. The folder keeps its closing slash because it is pasted
// straight between the resource directory and a file name, and the helpers compare it in that
// form, as in "kor/".
struct Language {
    const char* folder;
    // Goes into the fixture's language before the pool starts; the folder beside it is what the
    // pool is then expected to have chosen.
    gfx::Language device;
};
// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter in its output; without it the struct would be printed as raw bytes.
void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.folder;
}
// The first three characters of each folder become the suffix of the test names, so they must
// differ between entries and be letters, digits or underscores.
const Language kLanguages[] = {{"eng/", gfx::Language::English}, {"kor/", gfx::Language::Korean},
                               {"jpn/", gfx::Language::Japanese}};

// Opens a fresh parser on one file, apart from any pool, and hands it to the caller. Tests keep
// the result in a local for as long as they use columns taken from it.
std::unique_ptr<XMLParser> parseShipped(const std::string& languageFolder, const std::string& file)
{
    // The document is returned even when loading fails. The check has to be an EXPECT, since
    // GoogleTest's fatal ASSERT macros compile only in functions that return void.
    auto document = std::make_unique<XMLParser>();
    EXPECT_EQ(document->loadFile(std::string(QV_RESOURCES_DIR) + languageFolder + file), XMLParser::LoadResult::Loaded)
        << languageFolder << file;
    return document;
}

// The conversions of a data text's placeholders in order ("d", "s", "df"); %% is none.
std::string placeholders(const std::string& text)
{
    // Collects one letter per conversion, so "%2d of %s" gives "ds" and "%.1f%%" gives "f". Order
    // counts, because the arguments are filled in by position.
    std::string conversions;
    for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
        std::size_t cursor = at + 1;
        if (cursor < text.size() && text[cursor] == '%') {
            // Steps onto the second sign of "%%" so that the next search starts behind the pair.
            // Otherwise that second sign would be taken for the start of a placeholder.
            at = cursor;
            continue;
        }
        // Passes over flags, width and precision, so "%03d" and "%d" both count as "d". Length
        // letters are not skipped: "%ld" would give "l".
        while (cursor < text.size() && std::strchr("-+ 0123456789.", text[cursor]) != nullptr) {
            ++cursor;
        }
        // A percent sign with nothing to convert at the end of the text becomes "?", which equals
        // no expected list and so fails the comparison.
        conversions += cursor < text.size() ? text[cursor] : '?';
    }
    return conversions;
}

// The code point of the UTF-8 sequence at `at`, and its length; a stray byte reads as itself.
std::pair<unsigned, std::size_t> codePointAt(const std::string& text, std::size_t at)
{
    // Bytes beyond the end read as 0, so a sequence cut off at the end of the text is decoded
    // without reading outside it. The length returned may then pass the end, which is why callers
    // loop on at < size().
    const auto byte = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    if ((byte(0) & 0xE0) == 0xC0) {
        return {((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu), 2};
    }
    // The lead byte gives four bits and each following byte six. 로 is EB A1 9C: 0xB000 + 0x840 +
    // 0x1C = 0xB85C.
    if ((byte(0) & 0xF0) == 0xE0) {
        return {((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu), 3};
    }
    if ((byte(0) & 0xF8) == 0xF0) {
        return {((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu), 4};
    }
    // Even a byte that starts no sequence has length 1. Every branch moves forward by at least
    // one, so the loops that add this length come to an end.
    return {byte(0), 1};
}

// Whether a text is written in the language of `folder`: Hangul for Korean, kana or kanji for
// Japanese; anything for English.
bool isInLanguage(const std::string& text, const std::string& folder)
{
    // One character of the script is enough, so a Korean text may still hold digits, Latin
    // abbreviations or marks. An empty text fails for Korean and Japanese and passes for English.
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = codePointAt(text, at);
        // This is the block of composed Hangul syllables; single consonants or vowels standing
        // alone lie outside it and do not count.
        if (folder == "kor/" && code >= 0xAC00 && code <= 0xD7A3) {
            return true;
        }
        // The first range spans hiragana and katakana, the second the common kanji. Punctuation
        // such as "。" at 0x3002 lies below both, so marks alone do not make a text Japanese.
        if (folder == "jpn/" && ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF))) {
            return true;
        }
        at += length;
    }
    return folder == "eng/";
}

// Kana, kanji and the full-width punctuation and forms Japanese text is set in.
bool isJapaneseCharacter(unsigned code)
{
    // Starts at 0x3000, lower than the range in isInLanguage, so that a half-width mark straight
    // after "。" or "」" is noticed too. Half-width katakana, from 0xFF61 on, are left out.
    return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xFF01 && code <= 0xFF60);
}

// The first half-width mark that follows Japanese text (where Japanese sets "！", "？", "、",
// "：", "；" instead), or an empty text.
std::string halfWidthMarkAfterJapanese(const std::string& text)
{
    // Holds whether the character just before the current one was Japanese. In "攻撃!" the mark is
    // returned, while in "HP: 5" the colon follows a Latin letter and passes.
    bool afterJapanese = false;
    for (std::size_t at = 0; at < text.size();) {
        const auto [code, length] = codePointAt(text, at);
        // The test against 0 is needed because strchr also finds the terminating zero of its list,
        // so a zero byte would be taken for a mark.
        if (afterJapanese && code != 0 && code < 0x80 && std::strchr("!?,:;", static_cast<int>(code)) != nullptr) {
            return text.substr(at, length);
        }
        afterJapanese = isJapaneseCharacter(code);
        at += length;
    }
    return {};
}

// Tells words from numbers for the language comparison: "120" or "1,2,3" hold none, while an ASCII
// letter or a byte of a multi-byte character makes a word.
bool holdsAWord(const std::string& text)
{
    // The casts matter where char is signed: std::isalpha is undefined for negative values other
    // than EOF, and UTF-8 bytes above 0x7F would be negative.
    return std::any_of(text.begin(), text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }) ||
           std::any_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; });
}

// Accepts names that end in ".png" and hold no capital letter, so both "Hero.png" and "hero.PNG"
// are refused.
bool isPictureName(const std::string& name)
{
    // The size is tested first so that size() - 4 cannot wrap around; it also refuses a bare
    // ".png".
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0 &&
           std::none_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
}

// Visits descendants depth first, a parent before its children. The column passed in is only the
// starting point and is not visited itself, and nodes of every kind are handed over, not just
// elements.
void forEachElement(const XMLColum& column, const std::function<void(const XMLColum&)>& visit)
{
    for (const XMLColum* child : column) {
        visit(*child);
        forEachElement(*child, visit);
    }
}

// How a quest names a character in each language: "as Iron Warrior"; in Korean the name with the
// particle its last syllable takes (로 after a vowel or ㄹ, else 으로); in Japanese "…を使って".
std::string questPhrase(const std::string& displayName, const std::string& folder)
{
    // The particle depends on the last syllable, and UTF-8 cannot be cut from the back by a fixed
    // number of bytes, so the loop walks forward and remembers where the last character began.
    if (folder == "kor/") {
        std::size_t last = 0;
        for (std::size_t at = 0; at < displayName.size(); at += codePointAt(displayName, at).second) {
            last = at;
        }
        const unsigned syllable = codePointAt(displayName, last).first;
        const bool hangul = syllable >= 0xAC00 && syllable <= 0xD7A3;
        // Composed syllables are laid out in runs of 28, one for each final consonant, with 0 for
        // none and 8 for ㄹ. 활 is 0xD65C: 10844 % 28 = 8, so it takes 로. 검 is 0xAC80: 128 % 28 =
        // 16, so it takes 으로. A name that ends in something other than Hangul is treated as having
        // no final consonant.
        const unsigned finalConsonant = hangul ? (syllable - 0xAC00) % 28 : 0;
        return displayName + (finalConsonant == 0 || finalConsonant == 8 ? "로" : "으로");
    }
    if (folder == "jpn/") {
        return displayName + "を使って";
    }
    return "as " + displayName;
}

// Gives every test a pool of its own, started on the packaged data in the language of the
// parameter. Tests may therefore restart the pool or draw quests without affecting one another.
class ShippedDataTest : public TableTest, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        // Data source and language are both set before startPool, because the tables are loaded in
        // that call.
        useShippedData();
        language = GetParam().device;
        ::testing::internal::CaptureStderr();
        // Standard error is captured around this call alone. GoogleTest allows one capture at a
        // time, and ending it at once lets later messages of the test through.
        startPool();
        loadLog = ::testing::internal::GetCapturedStderr();
    }
    std::string folder() const { return GetParam().folder; }
    // Reads the file again from disk into a separate parser, for checks on what is written there
    // and not on what the table made of it.
    std::unique_ptr<XMLParser> raw(const std::string& file) const { return parseShipped(folder(), file); }
    ItemInfo& items() { return table<ItemInfo>(eInternalData_ItemInfo); }
    CampaignInfo& campaign() { return table<CampaignInfo>(eInternalData_CampaignInfo); }
    QuestInfo& quests() { return table<QuestInfo>(eInternalData_QuestInfo); }
    SlotInfo& slots() { return table<SlotInfo>(eInternalData_SlotInfo); }

    std::string loadLog;  // what the loaders reported
};

// Checks the load as a whole first, then each file by itself: its structure, the blanks around its
// texts and its raw characters.
TEST_P(ShippedDataTest, EveryFileLoadsWithoutADataError)
{
    // The log is searched for the marker "data: ", so other output on standard error does not fail
    // the test. The whole log is printed when the marker turns up.
    EXPECT_EQ(loadLog.find("data: "), std::string::npos) << loadLog;
    // Confirms that the pool reads the folder under test. With another folder loaded, the
    // remaining tests would judge the wrong language.
    EXPECT_EQ(pool->getLanguageFolder(), folder());
    for (const std::string& file : kFiles) {
        const auto document = raw(file);
        // Two is the least a useful file can have, the XML declaration and one record. It is an
        // ASSERT because the next line reads the first node.
        ASSERT_GE(document->size(), 2u) << file;
        EXPECT_EQ(document->getData(0)->getKind(), XMLColum::KIND_DECLARATION) << file;
        for (const XMLColum* top : *document) {
            // A comment would be read as a record by the loaders that take every child.
            forEachElement(*top, [&](const XMLColum& column) {
                EXPECT_NE(column.getKind(), XMLColum::KIND_COMMENT) << file << ": " << column.getName();
                const std::string& text = column.getValue();
                // The empty case is tested first because front() and back() are undefined on an
                // empty string. The casts keep isspace away from negative values.
                EXPECT_TRUE(text.empty() || (!std::isspace(static_cast<unsigned char>(text.front())) &&
                                             !std::isspace(static_cast<unsigned char>(text.back()))))
                    << file << ": the text of " << column.getName() << " has surrounding blanks";
            });
        }
        // Looks at the file's characters and not at parsed values, so a tab used for indentation
        // between elements is caught as well.
        const std::string text = readFile(std::string(QV_RESOURCES_DIR) + folder() + file);
        EXPECT_EQ(text.find('\t'), std::string::npos) << file;
    }
}

// Walks the loaded characters, then goes back to the raw files for the slot needs. The count is an
// ASSERT, since the class check at the end relies on exactly ten.
TEST_P(ShippedDataTest, TheRosterIsTenCharactersOnePerClass)
{
    const auto& avatars = characters().getAvatars();
    ASSERT_EQ(avatars.size(), 10u);
    std::map<std::string, int> classes;
    int owned = 0;
    for (std::size_t position = 0; position < avatars.size(); ++position) {
        const AvataDataInfo& c = *avatars.getData(static_cast<int>(position));
        SCOPED_TRACE(c.name);
        // Quests name characters by list position and compare it with the index.
        EXPECT_EQ(c.index, static_cast<int>(position));
        EXPECT_TRUE(CharacterInfo::isValidCharacterName(c.name));
        // Counts how many class words the name contains. None of the ten words contains another,
        // so a name with one class word scores 1; a name with none scores 0 and one with two
        // scores 2, and both fail.
        int found = 0;
        for (const std::string& name : kClasses) {
            if (c.name.find(name) != std::string::npos) {
                ++found;
                ++classes[name];
            }
        }
        EXPECT_EQ(found, 1) << "the class is told from the name";
        owned += c.bought ? 1 : 0;
        EXPECT_GT(c.hp, 0);
        EXPECT_GE(c.defence, 0);
        EXPECT_GE(std::min({c.demage.physical, c.demage.magic, c.demage.skill}), 0);
        EXPECT_GE(c.buyMoney, 0);
        EXPECT_FALSE(c.skillName.empty());
        EXPECT_FALSE(c.questName.empty());
        EXPECT_TRUE(isInLanguage(c.skillName, folder())) << c.skillName;
        EXPECT_TRUE(isInLanguage(c.displayName, folder())) << c.displayName;
        EXPECT_EQ(c.questName, questPhrase(c.displayName, folder())) << "quests name the character as players read it";
        for (const char* animation : {"idle", "attack", "magic", "defence", "hit", "win", "lose"}) {
            const AnimationInfo* frames = c.animations.getData(animation);
            ASSERT_NE(frames, nullptr) << animation;
            EXPECT_GE(frames->frames.size(), std::string(animation) == "attack" || std::string(animation) == "magic" ? 3u : 1u)
                << animation << ": the projectile leaves on the third frame";
            for (const FrameDataInfo* frame : frames->frames) {
                EXPECT_GT(frame->time, 0.0f) << animation;
            }
        }
        // An effect may have frames for the plain case, for success, or both, but not neither.
        // Defence frames alone do not satisfy the check.
        for (const char* effect : {"attack", "magic", "defence", "skill"}) {
            const FXAnimationInfo* fx = c.effects.getData(effect);
            ASSERT_NE(fx, nullptr) << effect;
            EXPECT_FALSE(fx->frames.empty() && fx->successFrames.empty()) << effect;
            EXPECT_NE(fx->getType(), FXAnimationInfo::TYPE_NONE) << effect;
        }
        if (c.index == 5) {
            EXPECT_EQ(c.effects.getData("skill")->passType, FXAnimationInfo::TYPE_DEFENCE)
                << "the character whose skill wins against guard must also land through it";
        }
        // Four sets of four actions make 16 blocks for each character. The times must be above
        // zero, while bases and spreads may be zero but not negative.
        for (const AIInfo* ai : {&c.aiBase, &c.aiLevel, &c.aiRound, &c.aiStage}) {
            for (const AIInfo::Block* block : {&ai->attack, &ai->magic, &ai->defence, &ai->skill}) {
                EXPECT_GT(block->time, 0.0f) << "an AI that draws every 0 seconds never stops";
                EXPECT_GE(block->base, 0.0f);
                EXPECT_GE(block->plusMax, 0);
                EXPECT_GE(block->minusMax, 0);
            }
        }
    }
    // Ten characters that each match one class can fill ten entries only if no class appears
    // twice, so this equality proves one character per class.
    EXPECT_EQ(classes.size(), kClasses.size());
    EXPECT_GE(owned, 1) << "survival starts only with a bought character";
    EXPECT_GT(characters().getReviverCube(), 0);
    EXPECT_GT(characters().getReviverHp(), 0.0f);
    EXPECT_LE(characters().getReviverHp(), 1.0f);

    // The gauges divide by these: none may be below 1 in the files themselves.
    const auto roster = raw("characterinfo.sm");
    // The text of a list entry is the name of the character's own file without its ending, which
    // is how the loop gets from the roster to each needsslot record.
    for (const XMLColum* entry : *roster->getColum("list")) {
        const auto file = raw(entry->getValue() + ".sm");
        const XMLColum* needs = file->getColum("needsslot");
        ASSERT_NE(needs, nullptr) << entry->getValue();
        for (const char* kind : {"physical", "magic", "skill", "defence"}) {
            EXPECT_GE(readAttributeInt(*needs, kind), 1) << entry->getValue() << " " << kind;
        }
    }
}

// Gathers the picture names of characters, items and blocks into one collection, so a name shared
// between two tables is found as surely as one repeated within a table.
TEST_P(ShippedDataTest, EveryPictureNameIsALowerCasePngOfItsOwn)
{
    // A multiset keeps repeated names, and the count below depends on that; in a plain set every
    // count would be 1. Two frames of one animation may not share a file either.
    std::multiset<std::string> pictures;
    for (const AvataDataInfo* c : characters().getAvatars()) {
        for (const auto& [name, animation] : c->animations) {
            for (const FrameDataInfo* frame : animation->frames) {
                pictures.insert(frame->file);
            }
        }
        for (const auto& [name, effect] : c->effects) {
            // An effect spreads its pictures over three lists, and all of them take part in the
            // uniqueness check.
            for (const auto* frames : {&effect->frames, &effect->successFrames, &effect->defenceFrames}) {
                for (const FrameDataInfo* frame : *frames) {
                    pictures.insert(frame->file);
                }
            }
        }
    }
    for (const auto& [index, item] : items().getItems()) {
        pictures.insert(item->file);
    }
    for (const auto& [type, slot] : slots().getSlots()) {
        for (const std::string* name : {&slot->tableSlot, &slot->barSlot, &slot->effect}) {
            pictures.insert(*name);
        }
    }
    for (const std::string& picture : pictures) {
        EXPECT_TRUE(isPictureName(picture)) << picture;
        EXPECT_EQ(pictures.count(picture), 1u) << picture;
    }
}

// Checks the maps in index order, then the round settings for each mode. Together the bounds on
// the count allow 50, 60, 70, 80 or 90 maps.
TEST_P(ShippedDataTest, TheCampaignIsPagesOfTenCastlesWithARisingCurve)
{
    const auto& maps = campaign().getMaps();
    const int count = static_cast<int>(maps.size());
    EXPECT_GE(count, 50) << "the 50-map milestone must be reachable";
    EXPECT_LE(count, 99) << "the versus screen shows two digits";
    EXPECT_EQ(count % 10, 0) << "the map screen shows pages of ten";
    // Advances with every map visited, so the indexes have to come out as 1, 2, 3 without a gap. A
    // missing map 7 would show up as 8 where 7 is expected.
    int key = 1;
    // Starts below the lowest level allowed so that the first map passes. The comparison admits
    // equal levels: 1, 1, 2 is accepted, while 1, 3, 2 fails at the third map.
    int previousLevel = 0;
    for (const auto& [index, map] : maps) {
        EXPECT_EQ(index, key++) << "maps are numbered 1 to N";
        EXPECT_NE(characters().getCharacter(map->unit), nullptr) << index;
        EXPECT_GE(map->level, 1) << index;
        EXPECT_GE(map->level, previousLevel) << index << ": opponents never get weaker";
        previousLevel = map->level;
    }
    for (int first = 1; first <= 3; ++first) {
        EXPECT_EQ(maps.getData(first)->level, 1) << "a new player wins the first castles";
    }
    EXPECT_EQ(campaign().getCurrentMapIndex(), 1);

    // One reward serves every mode (the last record's), so every record has the same.
    std::set<int> rewards;
    // A set, so it shows which modes have a record but not how many records each has.
    std::set<int> modes;
    const auto stages = raw("stageinfo.sm");
    for (const XMLColum* record : *stages) {
        // The declaration is a child of the document too and has no reward or mode, so only
        // elements are counted.
        if (record->getKind() == XMLColum::KIND_ELEMENT) {
            rewards.insert(readAttributeInt(*record, "reward"));
            modes.insert(readAttributeInt(*record, "mode"));
        }
    }
    // One distinct value means that all records agree. The check also fails if the file has no
    // record, as the set is then empty.
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(modes, (std::set<int>{1, 2, 3, 4}));
    for (int mode : modes) {
        const RoundDataInfo* round = campaign().getRoundData(mode);
        ASSERT_NE(round, nullptr) << mode;
        EXPECT_GT(round->roundTime, 0.0f) << mode;
        EXPECT_LT(round->roundTime, 100.0f) << mode << ": the timer shows two digits";
    }
}

// Checks each item by itself while tallying which slots it fills, then asks for every combination
// of character, grade and kind: 7 grades times 2 kinds, or 14 for each character.
TEST_P(ShippedDataTest, EveryClassHasAWeaponAndAnArmourOfEveryGrade)
{
    std::map<std::vector<int>, int> slotsFilled;  // {character, grade, weapon} -> items
    for (const auto& [index, item] : items().getItems()) {
        SCOPED_TRACE(item->name);
        EXPECT_TRUE(item->isWeapon() || item->isArmor()) << item->type;
        // The kind of item limits what it may raise. A weapon that raises defence, or an armour
        // that raises magic, fails the lookup that follows.
        const std::set<std::string> raises = item->isWeapon() ? std::set<std::string>{"physical", "magic"}
                                                              : std::set<std::string>{"defence", "special"};
        EXPECT_EQ(raises.count(item->upType), 1u) << item->upType;
        EXPECT_GT(item->upValue, 0.0f);
        EXPECT_GE(item->grade, 1);
        EXPECT_LE(item->grade, 7);
        EXPECT_FALSE(item->jobs.empty());
        // An item can serve several characters and fills a slot for each of them, so one sword
        // with two jobs adds to two tallies.
        for (int job : item->jobs) {
            EXPECT_NE(characters().getCharacter(job), nullptr) << job;
            ++slotsFilled[{job, item->grade, item->isWeapon() ? 1 : 0}];
        }
    }
    for (const AvataDataInfo* c : characters().getAvatars()) {
        for (int grade = 1; grade <= 7; ++grade) {
            for (int weapon : {0, 1}) {
                // Looking up a missing key in the map creates it with 0, so an unfilled slot fails
                // here with its name, grade and kind. The extra parentheses keep the commas inside
                // the braces from splitting the macro's arguments.
                EXPECT_GE((slotsFilled[{c->index, grade, weapon}]), 1) << c->name << " grade " << grade << " weapon " << weapon;
            }
        }
    }
    for (int grade = 1; grade <= 7; ++grade) {
        ASSERT_NE(items().getGrade(grade), nullptr) << grade;
    }
}

// Compares the most a player can get back with the least that was paid. Resale is worked out as
// grade times grade times 100, so grade 4 gives 1600, the lowest gold draw price accepted.
TEST_P(ShippedDataTest, NoDrawOrQuestEarnsMoneyForNothing)
{
    // The best a gold draw can give (grade 4) resells for at most its price.
    EXPECT_GT(items().getGoldGamblePrice(), 0);
    EXPECT_GT(items().getCubeGamblePrice(), 0);
    EXPECT_GE(items().getGoldGamblePrice(), 4 * 4 * 100);
    // Cubes bought in the coin shop and spent on draws resell, even all at grade 7, for less gold
    // than the gold offer of the same price.
    const auto game = raw("gameinformation.sm");
    const XMLColum* goldOffers = game->getColum("goldinfo");
    const XMLColum* cubeOffers = game->getColum("cubeinfo");
    ASSERT_NE(goldOffers, nullptr);
    ASSERT_NE(cubeOffers, nullptr);
    // Offers are paired by position in the two lists, so both need the same length and order; the
    // buyinfo comparison in the loop confirms each pair.
    ASSERT_EQ(goldOffers->size(), 4u);
    ASSERT_EQ(cubeOffers->size(), 4u);
    for (int offer = 0; offer < 4; ++offer) {
        const XMLColum& gold = *goldOffers->getData(offer);
        const XMLColum& cube = *cubeOffers->getData(offer);
        EXPECT_EQ(readAttributeString(gold, "buyinfo"), readAttributeString(cube, "buyinfo")) << offer;
        // The division drops cubes that do not pay for a whole draw. With 55 cubes and a draw
        // price of 10 there are 5 draws at 4900 each, so the matching gold offer must exceed
        // 24500. The product is taken in 64 bits.
        const long long resale = static_cast<long long>(readAttributeInt(cube, "count") / items().getCubeGamblePrice()) * 7 * 7 * 100;
        EXPECT_LT(resale, readAttributeInt(gold, "count")) << offer;
        for (const XMLColum* o : {&gold, &cube}) {
            const std::string pid = readAttributeString(*o, "pid");
            EXPECT_FALSE(readAttributeString(*o, "aid").empty());
            // Looks only at the part behind the last dot. Without a dot, rfind returns npos,
            // adding 1 wraps it to 0, and the whole identifier is searched.
            EXPECT_NE(pid.substr(pid.rfind('.') + 1).find(o == &gold ? "gold" : "cube"), std::string::npos) << pid;
        }
    }
    // A level-up quest pays less than the level-up it asks for.
    for (const QuestLevel3* objective : quests().getObjectives()) {
        // The other kinds of objective are left out, since only a level-up quest asks the player
        // to spend a known price.
        if (objective->type != QuestLevel3::TYPE_LEVEL_UP) {
            continue;
        }
        // An objective that carries over takes the first scope that does.
        int bestScope = 0;
        // For an objective that carries over, the first carrying scope replaces whatever maximum
        // had built up, and the loop stops. For other objectives every scope takes part and the
        // largest value wins.
        for (const QuestLevel1* first : quests().getFirstParts()) {
            if (objective->accumulate && first->accumulate) {
                bestScope = first->value;
                break;
            }
            bestScope = std::max(bestScope, first->value);
        }
        int bestWho = 0;
        for (const QuestLevel2* second : quests().getSecondParts()) {
            bestWho = std::max(bestWho, second->value);
        }
        // The largest scope and who values give the highest payout: 2 * 3 * 1 * 100 would be 600.
        // The leading 1LL makes the whole product 64-bit.
        const long long reward = 1LL * bestScope * bestWho * objective->value * objective->infoValue;
        // The cost side takes the price at level 1 once for each level asked for. A quest with a
        // target of 2 has to pay less than twice that price.
        EXPECT_LT(reward, AvataDataInfo::getLevelUpPrice(1) * objective->getTarget()) << objective->wording;
    }
}

// Checks each part by itself, then counts how many distinct combinations a level 1 player could be
// given, and finally samples drawn quests.
TEST_P(ShippedDataTest, QuestPartsAlwaysMakeThreeDifferentQuests)
{
    ASSERT_FALSE(quests().getFirstParts().empty());
    ASSERT_FALSE(quests().getSecondParts().empty());
    ASSERT_FALSE(quests().getObjectives().empty());
    // An objective that carries over can be paired only with a scope that does. If no scope did,
    // such an objective could not form a quest.
    const bool someScopeCarries = std::any_of(quests().getFirstParts().begin(), quests().getFirstParts().end(),
                                              [](const QuestLevel1* first) { return first->accumulate; });
    int combinationsAtLevelOne = 0;
    for (const QuestLevel3* objective : quests().getObjectives()) {
        SCOPED_TRACE(objective->wording);
        EXPECT_FALSE(objective->wording.empty());
        EXPECT_FALSE(objective->infoWording.empty());
        EXPECT_TRUE(isInLanguage(objective->wording, folder()));
        EXPECT_GE(objective->value, 1);
        EXPECT_GE(objective->infoValue, 1);
        EXPECT_TRUE(!objective->accumulate || someScopeCarries);
        // The type tag decides which class the static_casts below assume, so a new quest type with
        // fields of its own needs its own case. Attack type and round count are checked by their
        // own field and not by a target.
        switch (objective->type) {
        case QuestLevel3::TYPE_ATTACK_COUNT:
        case QuestLevel3::TYPE_LEVEL_UP:
            EXPECT_GE(objective->getTarget(), 1);
            break;
        case QuestLevel3::TYPE_TYPE_SUCCESS:
            EXPECT_GE(objective->getTarget(), 1);
            EXPECT_NE(static_cast<const TypeSuccessQuest*>(objective)->actionType, 0);
            break;
        case QuestLevel3::TYPE_ATTACK_TYPE:
            EXPECT_NE(static_cast<const AttackTypeQuest*>(objective)->attackType, 0);
            break;
        case QuestLevel3::TYPE_ROUND_COUNT:
            EXPECT_GE(static_cast<const RoundCountTypeQuest*>(objective)->round, 1);
            break;
        default:
            break;
        }
        // A carrying objective counts one scope, in line with the reward check above. With 3
        // scopes and 2 second parts, a plain objective adds 6 combinations and a carrying one adds
        // 2.
        if (objective->level <= 1) {
            const int scopes = objective->accumulate ? 1 : static_cast<int>(quests().getFirstParts().size());
            combinationsAtLevelOne += scopes * static_cast<int>(quests().getSecondParts().size());
        }
    }
    EXPECT_GE(combinationsAtLevelOne, 3);
    for (const QuestLevel1* first : quests().getFirstParts()) {
        EXPECT_FALSE(first->wording.empty());
        EXPECT_TRUE(isInLanguage(first->wording, folder())) << first->wording;
    }
    EXPECT_EQ(placeholders(quests().getShareText()), "d") << quests().getShareText();
    EXPECT_TRUE(isInLanguage(quests().getShareText(), folder()));
    EXPECT_GT(quests().getSkipPrice(), 0);
    // Any quest the table draws reads without a stray placeholder.
    for (int draw = 0; draw < 100; ++draw) {
        // One hundred draws are only a sample of what the table produces; the next test goes
        // through the combinations one by one.
        const std::string text = quests().createQuestSource(0)->getQuestString();
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
}

// Every quest the parts can make, with nobody and with each character named, reads as one
// sentence: the label first, one blank between parts (none in Japanese, which sets no blanks),
// nothing of an older assembly (dashes, a blank before a mark), the character's phrase whole.
TEST_P(ShippedDataTest, EveryQuestThePartsCanMakeReadsAsOneSentence)
{
    // Names are looked up by the character's position, so the size is asserted against the roster
    // before any index is used.
    const std::vector<std::string>& names = quests().getQuestNames();
    ASSERT_EQ(names.size(), characters().getAvatars().size());
    for (const QuestLevel1* first : quests().getFirstParts()) {
        for (const QuestLevel2* second : quests().getSecondParts()) {
            for (const QuestLevel3* objective : quests().getObjectives()) {
                // A second part that names nobody is tried once, with ANY_AVATAR. One that does
                // name somebody replaces this with every position, so with ten characters it is
                // tried ten times.
                std::vector<int> avatars = {QuestSource::ANY_AVATAR};
                if (second->who) {
                    avatars.clear();
                    for (std::size_t n = 0; n < names.size(); ++n) {
                        avatars.push_back(static_cast<int>(n));
                    }
                }
                for (const int avatar : avatars) {
                    // Builds a record by hand with the indexes of the chosen parts, which makes
                    // createQuestSource assemble exactly this combination and not a drawn one.
                    XMLColum record(nullptr);
                    record.setAttributeValue("level1", first->index);
                    record.setAttributeValue("level2", second->index);
                    record.setAttributeValue("level3", objective->index);
                    record.setAttributeValue("avataindex", avatar);
                    const std::unique_ptr<QuestSource> quest = quests().createQuestSource(&record);
                    ASSERT_NE(quest, nullptr) << first->wording << " / " << objective->wording << " / " << avatar;
                    const std::string text = quest->getQuestString();
                    SCOPED_TRACE(text);
                    // Calling rfind with position 0 can match only at the very start, so this is a
                    // test for a prefix and does not search the rest of the text.
                    EXPECT_EQ(text.rfind(objective->infoWording, 0), 0u) << "the label leads";
                    EXPECT_NE(text.find(first->wording), std::string::npos);
                    EXPECT_NE(text.find(objective->wording), std::string::npos);
                    if (avatar != QuestSource::ANY_AVATAR) {
                        EXPECT_NE(text.find(names[static_cast<std::size_t>(avatar)]), std::string::npos);
                    }
                    EXPECT_NE(text.front(), ' ');
                    EXPECT_NE(text.back(), ' ');
                    // The escapes are the long dash, the short dash and the full-width blank. A
                    // hyphen is refused only next to a blank, so a hyphenated word passes. A
                    // percent sign would mean an unfilled placeholder.
                    for (const char* stray : {"  ", "\u2014", "\u2013", " -", "- ", " ,", " .", " )", "( ", "\u3000", "%"}) {
                        EXPECT_EQ(text.find(stray), std::string::npos) << "\"" << stray << "\"";
                    }
                    if (folder() == "jpn/") {
                        EXPECT_EQ(text.find(' '), std::string::npos) << "Japanese sets no blanks between its words";
                        EXPECT_EQ(halfWidthMarkAfterJapanese(text), "");
                    }
                }
            }
        }
    }
}

// Compares the conversions in each text with those listed here. A translation may move words about
// but must keep the conversions in this order, because printf-style arguments are matched by
// position and a wrong type is undefined behaviour.
TEST_P(ShippedDataTest, MessageTextsHaveThePlaceholdersTheScreensFill)
{
    // An empty entry means the text is shown as it is and may hold no conversion. "df" for MSG_10
    // means a whole number followed by a decimal one.
    const std::map<std::string, std::string> expected = {
        {"MSG_1", "d"}, {"MSG_2", "s"}, {"MSG_3", "d"}, {"MSG_4", ""},   {"MSG_5", "d"},  {"MSG_6", ""},
        {"MSG_7", ""},  {"MSG_8", ""},  {"MSG_9", ""},  {"MSG_10", "df"}, {"MSG_11", "d"}, {"MSG_15", ""},
        {"MSG_16", ""}, {"MSG_17", ""}, {"MSG_18", ""}, {"MSG_19", ""},
        {InternalDataPool::kNoFolderTextKey, ""}, {InternalDataPool::kUnreadableTextKey, ""}};
    for (const auto& [key, conversions] : expected) {
        const XMLColum* text = pool->getLocalColum(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_FALSE(text->getValue().empty()) << key;
        EXPECT_EQ(placeholders(text->getValue()), conversions) << key << ": " << text->getValue();
        EXPECT_TRUE(isInLanguage(text->getValue(), folder())) << key << ": " << text->getValue();
    }
    ASSERT_NE(pool->getLocalColum("ISO"), nullptr);
    EXPECT_EQ(pool->getCountryCode().size(), 2u);
    const auto localized = raw("localizedData.sm");
    // Characters have save records under their own names, as the last test of this fixture shows,
    // so a text key must avoid those names as well as the fixed record names.
    for (const XMLColum* entry : *localized) {
        EXPECT_EQ(kRecordNames.count(entry->getName()), 0u) << entry->getName();
        EXPECT_EQ(characters().getCharacter(entry->getName()), nullptr) << entry->getName();
    }
}

// Expects kinds 1 to 4 and no others. Their names and pictures share one pool of 16 strings, which
// must all differ.
TEST_P(ShippedDataTest, BlockKindsAreTheFourTheBoardNeeds)
{
    const auto& kinds = slots().getSlots();
    ASSERT_EQ(kinds.size(), 4u);
    std::set<std::string> names;
    // The empty first entry lets the words be indexed by type directly, since types start at 1.
    const char* kindWords[] = {"", "attack", "magic", "guard", "skill"};
    for (int type = 1; type <= 4; ++type) {
        const SlotData* slot = kinds.getData(type);
        ASSERT_NE(slot, nullptr) << type;
        for (const std::string* name : {&slot->name, &slot->tableSlot, &slot->barSlot, &slot->effect}) {
            // insert reports false for a string that is already present, so a picture reused by
            // another kind, or twice within one kind, is caught here.
            EXPECT_TRUE(names.insert(*name).second) << *name;
        }
        // A bar block's kind is told from its picture name, tested in this order.
        const std::string& bar = slot->barSlot;
        // Stays 0 when the name has none of the words, which equals no type. The order decides
        // mixed names: one with both "guard" and "magic" is told as 3, so it would fail as the
        // picture of kind 2.
        int told = 0;
        if (bar.find("attack") != std::string::npos) {
            told = 1;
        } else if (bar.find("guard") != std::string::npos || bar.find("defence") != std::string::npos) {
            told = 3;
        } else if (bar.find("magic") != std::string::npos) {
            told = 2;
        } else if (bar.find("skill") != std::string::npos) {
            told = 4;
        }
        EXPECT_EQ(told, type) << bar << " should name " << kindWords[type];
    }
    EXPECT_GT(slots().getMoveTime(), 0.0f);
    EXPECT_GT(slots().getEffectTime(), 0.0f);
    EXPECT_GT(slots().getCheatCube(), 0);
}

// Looks at the state a player begins with, then restarts the pool so that the starting data has to
// pass through a written save and back.
TEST_P(ShippedDataTest, ANewPlayerCanPlayAndEveryNameRoundTripsThroughTheSave)
{
    EXPECT_GT(player().getGold(), 0);
    EXPECT_GT(player().getCube(), 0);
    EXPECT_GT(player().getHeartCount(), 0);
    EXPECT_GE(player().getHeartMax(), player().getHeartCount());
    const auto game = raw("gameinformation.sm");
    const XMLColum* info = game->getColum("gameinfo");
    ASSERT_NE(info, nullptr);
    EXPECT_GE(readAttributeInt(*info, "hearttime"), 1) << "minutes per heart divide the refill";
    EXPECT_GT(readAttributeInt(*info, "retrycube"), 0);
    EXPECT_GT(readAttributeInt(*info, "heartbuycube"), 0);
    // The fixture has written no save of its own, so a Loaded outcome means the restarted pool
    // read what the first one left behind.
    restartPool();
    EXPECT_EQ(pool->getSaveLoadOutcome(), SaveFile::LoadOutcome::Loaded);
    for (const AvataDataInfo* c : characters().getAvatars()) {
        // Character records are looked up by name, so every name has to survive being written to
        // the save and read again.
        EXPECT_NE(pool->findSaveRecord(c->name), nullptr) << c->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedDataTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             // Drops the slash, since GoogleTest accepts only letters, digits and
                             // underscores in a parameter name. The tests then end in /eng, /kor
                             // and /jpn.
                             return std::string(info.param.folder, 3);
                         });

// A player text of `folder` beside its English original: written in the language (not left in
// English unless kept on purpose), and in Japanese with full-width marks after Japanese text.
void expectTranslated(const std::string& english, const std::string& translated, const std::string& folder)
{
    // Being different from the English is not enough: the text must also hold a character of the
    // language's own script, so a reworded English text still fails.
    if (kKeptAsWritten.count(english) == 0) {
        EXPECT_NE(translated, english) << "left in English";
        EXPECT_TRUE(isInLanguage(translated, folder)) << translated;
    }
    // Runs for texts kept as written too, since a kept name can still stand beside Japanese text.
    if (folder == "jpn/") {
        EXPECT_EQ(halfWidthMarkAfterJapanese(translated), "") << translated;
    }
}

// The save file is shared by every language: everything but the player's texts is the same in
// the three copies of each file, and the texts are translated.
TEST(ShippedDataLanguagesTest, IdentifiersAndNumbersAreTheSameInEveryLanguage)
{
    // English is parsed once for each file and serves as the reference for both translations; the
    // trace names the translated copy in which a difference was found.
    for (const std::string& file : kFiles) {
        const auto english = parseShipped("eng/", file);
        for (const char* other : {"kor/", "jpn/"}) {
            const auto translated = parseShipped(other, file);
            SCOPED_TRACE(std::string(other) + file);
            // Held in a std::function captured by reference so that the lambda can call itself. It
            // takes lists of columns, which lets the same code handle the document and, further
            // down, the children of an element.
            std::function<void(const VectorWrap<XMLColum>&, const VectorWrap<XMLColum>&)> compare =
                [&](const VectorWrap<XMLColum>& a, const VectorWrap<XMLColum>& b) {
                    // An ASSERT inside the lambda leaves only the current call. A difference in
                    // one branch ends the walk of that branch, and the comparison goes on with the
                    // next sibling of its parent.
                    ASSERT_EQ(a.size(), b.size());
                    for (std::size_t n = 0; n < a.size(); ++n) {
                        const XMLColum& x = *a.getData(static_cast<int>(n));
                        const XMLColum& y = *b.getData(static_cast<int>(n));
                        ASSERT_EQ(x.getName(), y.getName());
                        ASSERT_EQ(x.getAttributes().size(), y.getAttributes().size()) << x.getName();
                        // Attributes are matched by position, so a translated file has to keep
                        // their order and not merely the same set of names.
                        for (std::size_t k = 0; k < x.getAttributes().size(); ++k) {
                            const XMLValue& p = *x.getAttributes().getData(static_cast<int>(k));
                            const XMLValue& q = *y.getAttributes().getData(static_cast<int>(k));
                            EXPECT_EQ(p.getName(), q.getName()) << x.getName();
                            // Three things count as identifiers: whatever is on a node that is not
                            // an element, the listed attributes, and "name" everywhere except on
                            // an item, where it is the text a player reads.
                            const bool identifier = x.getKind() != XMLColum::KIND_ELEMENT ||
                                                    kIdentifierAttributes.count(p.getName()) != 0 ||
                                                    (p.getName() == "name" && x.getName() != "item");
                            // Values without a word are compared as they are, so a price of "120"
                            // must match exactly, whereas an item called "Iron Sword" must be
                            // translated.
                            if (identifier || !holdsAWord(p.getValue())) {
                                EXPECT_EQ(p.getValue(), q.getValue()) << x.getName() << " " << p.getName();
                            } else {
                                expectTranslated(p.getValue(), q.getValue(), other);
                            }
                        }
                        // In this one file the element text is itself a player's text; elsewhere
                        // it has to be identical. ISO falls through both branches because its
                        // value belongs to the language and may differ.
                        if (file == "localizedData.sm" && x.getKind() == XMLColum::KIND_ELEMENT && x.getName() != "ISO") {
                            expectTranslated(x.getValue(), y.getValue(), other);
                        } else if (x.getName() != "ISO") {
                            EXPECT_EQ(x.getValue(), y.getValue()) << x.getName();
                        }
                        // Goes on into the children once the element itself has been compared; an
                        // element without children ends the recursion, as its list is empty.
                        compare(x, y);
                    }
                };
            compare(*english, *translated);
        }
    }
}

} // namespace
} // namespace qv::test
