/*
 * Runs the line breaker over tables of short texts in English, Japanese and Korean and compares
 * the lines it returns with the expected ones. The breaker is built for a language and given a
 * measuring function, so no font is needed: here a character counts as one unit. One parameterized
 * test serves the three tables, and two plain tests cover a width below one character and the
 * joining of lines.
 */
#include "Engine/Text/LineBreaker.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

// Every character is one unit wide, so a case's width reads as "at most N characters a line".
float characters(std::string_view utf8)
{
    float count = 0;
    for (const char byte : utf8) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a character is
        // counted once, at its first byte. The three bytes of "あ" (E3 81 82) add 1, not 3.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

struct BreakCase {
    const char* language;
    const char* text;
    float width;
    std::vector<std::string> lines;
    const char* what;
};

// GoogleTest uses this to print the parameter, so a failing case shows its language, width and
// rule instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const BreakCase& c)
{
    return out << c.language << " at " << c.width << ": " << c.what;
}

class LineBreakerCases : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreakerCases, BreakWhereTheLanguageAllows)
{
    const BreakCase& c = GetParam();
    LineBreaker breaker(c.language);
    EXPECT_EQ(breaker.breakLines(c.text, c.width, characters), c.lines);
}

// A width of 0 turns wrapping off, leaving newlines as the sole breaks. In the 20-letter word at
// width 8, the cuts fall after 8 and 16 letters and leave 4 for the last line.
INSTANTIATE_TEST_SUITE_P(
    English, LineBreakerCases,
    ::testing::Values(
        BreakCase{"eng", "Tap to continue", 8, {"Tap to", "continue"}, "between words, the space dropped"},
        BreakCase{"eng", "one two", 4, {"one", "two"}, "a space at the break does not count"},
        BreakCase{"eng", "Get a level-up bonus", 10, {"Get a", "level-up", "bonus"}, "a hyphenated word that fits stays whole"},
        BreakCase{"eng", "level-up", 6, {"level-", "up"}, "after a hyphen when the word is too wide"},
        BreakCase{"eng", "Win (x2) now!", 9, {"Win (x2)", "now!"}, "an opening bracket stays with its word"},
        BreakCase{"eng", "Gold: 1,000 coins.", 12, {"Gold: 1,000", "coins."}, "a number keeps its separators"},
        BreakCase{"eng", "Supercalifragilistic", 8, {"Supercal", "ifragili", "stic"}, "a word wider than the line, between characters"},
        BreakCase{"eng", "A\nB C", 0, {"A", "B C"}, "without a width only at newlines"},
        BreakCase{"eng", "Ready\n\nGo now", 5, {"Ready", "", "Go", "now"}, "newlines kept, empty lines too"},
        BreakCase{"eng", "", 10, {}, "no text, no lines"}));

// Keeping a mark off the start of a line can shorten the line before it: "足りません。" has 6
// characters, and at width 5 the full stop alone would wrap, so "ん" moves down with it and the
// first line holds 4.
INSTANTIATE_TEST_SUITE_P(
    Japanese, LineBreakerCases,
    ::testing::Values(
        BreakCase{"jpn", "レベルアップ！ストアで評価", 8, {"レベルアップ！", "ストアで評価"}, "a word is not cut"},
        BreakCase{"jpn", "アイテムを売却しますか？", 11, {"アイテムを", "売却しますか？"}, "between phrases"},
        BreakCase{"jpn", "足りません。", 5, {"足りませ", "ん。"}, "a full stop never starts a line"},
        BreakCase{"jpn", "キャラクター", 2, {"キャ", "ラク", "ター"}, "a small kana or a long vowel mark never starts a line"},
        BreakCase{"jpn", "「はい」です", 4, {"「はい」", "です"}, "brackets stay with what they enclose"},
        BreakCase{"jpn", "キューブ3個", 3, {"キュー", "ブ3個"}, "a phrase too wide, where the strict rules allow"}));

// In the first case "가방이 가득 찼" would fill the 8 units exactly, yet the line ends after 6 because
// the word "찼습니다." must stay whole.
INSTANTIATE_TEST_SUITE_P(
    Korean, LineBreakerCases,
    ::testing::Values(
        BreakCase{"kor", "가방이 가득 찼습니다.", 8, {"가방이 가득", "찼습니다."}, "between words, not syllables"},
        BreakCase{"kor", "준비 중입니다!", 7, {"준비", "중입니다!"}, "a word keeps its punctuation"},
        BreakCase{"kor", "HP를 50% 회복", 6, {"HP를", "50% 회복"}, "Latin, numbers and Hangul words alike"},
        BreakCase{"kor", "캐릭터레벨업보너스", 4, {"캐릭터레", "벨업보너", "스"}, "a word wider than the line, between syllables"},
        BreakCase{"kor", "입니다!", 3, {"입니", "다!"}, "an exclamation mark never starts a line"}));

TEST(LineBreaker, ALineWiderThanTheWidthTakesOneCharacterAndMovesOn)
{
    // Each character is wider than the line: still one a line, never an endless loop.
    LineBreaker breaker("jpn");
    // The parentheses around the vector are required: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(breaker.breakLines("あいう", 0.5f, characters), (std::vector<std::string>{"あ", "い", "う"}));
}

TEST(LineBreaker, JoinPutsOneNewlineBetweenLines)
{
    // The empty middle element puts two newlines side by side, and no newline follows the last
    // line.
    EXPECT_EQ(LineBreaker::join({"a", "", "b"}), "a\n\nb");
    EXPECT_EQ(LineBreaker::join({}), "");
}

} // namespace
} // namespace gfx
