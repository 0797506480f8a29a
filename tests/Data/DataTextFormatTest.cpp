/*
 * Checks formatDataText on a table of texts with exact results, then on long texts and on random
 * ones. The table passes through a local helper that turns each vector of arguments into the
 * initializer list the function takes. The rule behind the rows is that a placeholder is filled
 * only when its form and its argument's type both fit, and otherwise stays in the text as written.
 */
#include "Data/Pool/DataTextFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

struct FormatCase {
    const char* text;
    std::vector<DataTextArgument> arguments;
    std::string expected;
};

// formatDataText takes an initializer list, as its callers write it; the table keeps vectors.
std::string format(const std::string& text, const std::vector<DataTextArgument>& arguments)
{
    // An initializer list has its length fixed where it is written, so each count needs its own
    // call. A row may hold at most three arguments; a fourth would be dropped without notice.
    switch (arguments.size()) {
    case 0:
        return formatDataText(text, {});
    case 1:
        return formatDataText(text, {arguments[0]});
    case 2:
        return formatDataText(text, {arguments[0], arguments[1]});
    default:
        return formatDataText(text, {arguments[0], arguments[1], arguments[2]});
    }
}

TEST(DataTextFormatTest, FillsMatchingPlaceholdersAndShowsTheOthersAsWritten)
{
    // A placeholder that does not fit its argument still uses it up: "%s then %d" with 7 and 8
    // gives "%s then 8". Once the arguments run out, the rest stays as written, as in "1 %d". The
    // value 2.25 is exact in binary, so "%.1f" rounds the tie to the even digit, 2.2.
    const std::vector<FormatCase> cases = {
        {"%d gold", {5}, "5 gold"},
        {"Unlock for %d Gold", {1500}, "Unlock for 1500 Gold"},
        {"Use %i Cubes?", {3}, "Use 3 Cubes?"},
        {"Buy this offer for %s?", {"$0.99"}, "Buy this offer for $0.99?"},
        {"Revive for %d Cubes and recover %.0f%% HP?", {5, 60.0}, "Revive for 5 Cubes and recover 60% HP?"},
        {"%.0f%%", {50.0}, "50%"},
        {"%.2d:%.2d", {3, 7}, "03:07"},
        {"[%5d] [%-4d] [%+d] [% d] [%03d]", {42, 7, 9}, "[   42] [7   ] [+9] [% d] [%03d]"},
        {"%.1f", {2.25}, "2.2"},
        {"%s", {5}, "%s"},
        {"%d", {"five"}, "%d"},
        {"%d", {1.5}, "%d"},
        {"%f", {2}, "%f"},
        {"%d %d", {1}, "1 %d"},
        {"%s then %d", {7, 8}, "%s then 8"},
        {"%n%x%p%c%u%ld%lld", {1, 2}, "%n%x%p%c%u%ld%lld"},
        {"100%", {}, "100%"},
        {"%", {1}, "%"},
        {"%%d", {1}, "%d"},
        {"%999d", {1}, "%999d"},
        {"%.123f", {1.0}, "%.123f"},
        {"%0s|%+s|%-3s|", {"a", "b", "c"}, "%0s|%+s|c  |"},
        {"no placeholders", {1, 2}, "no placeholders"},
        {"%d", {INT_MIN}, "-2147483648"},
        {"%d", {LLONG_MAX}, "9223372036854775807"},
        {"Reward : %d Gold", {1200}, "Reward : 1200 Gold"},
        {"%s 다음 %d 골드", {"성", 3}, "성 다음 3 골드"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(format(c.text, c.arguments), c.expected) << c.text;
    }
}

TEST(DataTextFormatTest, LongTextsAreNotCutShort)
{
    const std::string longText(5000, 'x');
    EXPECT_EQ(formatDataText(longText + "%s", {longText}), longText + longText);
    // Two digits of width are honoured here, while the table keeps "%999d" as plain text.
    EXPECT_EQ(formatDataText("%99s", {"a"}).size(), 99u);
}

// Random texts over the characters that matter to a formatter never crash, and every character
// outside a placeholder comes through.
TEST(DataTextFormatTest, RandomTextsAreSafe)
{
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Three of the 27 characters are percent signs, which makes placeholders, whole and broken,
    // frequent.
    const std::string alphabet = "%%%dfisnxl.-+ 0123456789abc";
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            text += alphabet[random() % alphabet.size()];
        }
        const std::string result = formatDataText(text, {1, 2.5, "s"});
        // Only texts without a percent sign have a result known beforehand; for the others the
        // call just has to return.
        if (text.find('%') == std::string::npos) {
            EXPECT_EQ(result, text);
        }
    }
}

} // namespace
} // namespace qv
