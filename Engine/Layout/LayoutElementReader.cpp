/*
 * Turns the text of an element's attributes into checked values, and passes the element's
 * children, bindings and errors on to the LayoutBuild of the read. The getters reach their text
 * through `take`, which marks the attribute as used; the typed ones then run a parser through
 * `getParsed`, which fails the read when the parser refuses the value. An absent attribute gives
 * nullopt without a failure, except in the `require` variants, so a caller that must tell absent
 * from refused asks `failed`. `checkAllUsed` has to run after the last getter, since it goes by
 * the marks they leave.
 */
#include "Engine/Layout/LayoutElementReader.h"

#include "Engine/Director/Services.h"
#include "Engine/Layout/LayoutBuild.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace gfx {

namespace {

// Strips plain spaces only, so a tab stays and makes the number parse fail. The result is a view
// into the caller's text and lives no longer than that text.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

// The whole of `text` as a number of type T, or nullopt.
template <typename T>
std::optional<T> parseWhole(std::string_view text)
{
    // std::from_chars skips no leading blanks, so the spaces have to go first; this is what lets
    // "1, 2" pass as a pair.
    text = trimmed(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` with the end of the text refuses trailing characters: "12px" stops after the
    // 12, and "1.5" read as an int stops at the point.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> parseNumber(std::string_view text, float min, float max)
{
    const std::optional<float> value = parseWhole<float>(text);
    // std::from_chars accepts "inf" and "nan". NaN compares false with both limits and would pass
    // the range test, so it is refused separately.
    if (!value || !std::isfinite(*value) || *value < min || *value > max) {
        return std::nullopt;
    }
    return value;
}

// "a,b" as two numbers; a single number when `single` allows it (then both are that number).
std::optional<Point> parseNumbers(std::string_view text, float min, float max, bool single)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) {
        // With `single`, "2" becomes (2, 2); without it a lone number is refused, as getPair
        // needs.
        const std::optional<float> value = single ? parseNumber(text, min, max) : std::nullopt;
        return value ? std::optional<Point>(Point(*value, *value)) : std::nullopt;
    }
    // The split is at the first comma, so "1,2,3" leaves "2,3" for y, which is not a whole number
    // text and is refused.
    const std::optional<float> x = parseNumber(text.substr(0, comma), min, max);
    const std::optional<float> y = parseNumber(text.substr(comma + 1), min, max);
    return x && y ? std::optional<Point>(Point(*x, *y)) : std::nullopt;
}

std::string range(float min, float max)
{
    return LayoutElementReader::formatNumber(min) + " to " + LayoutElementReader::formatNumber(max);
}

} // namespace

std::string LayoutElementReader::formatNumber(float value)
{
    // std::to_string writes six decimals: 0.5 is "0.500000" and is cut to "0.5", while 384 is
    // "384.000000", is cut to "384." and then loses its point. The point stops the cut, so the
    // zeros of 100 survive.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// `mUsed` runs parallel to the element's attributes, one flag for each index. The build and the
// element are held by reference and must outlive the reader.
LayoutElementReader::LayoutElementReader(LayoutBuild& build, const LayoutElement& element, Node* parent)
    : mBuild(build), mElement(element), mParent(parent), mUsed(element.attributes.size(), false)
{
}

const std::string* LayoutElementReader::take(const char* name)
{
    for (std::size_t i = 0; i < mElement.attributes.size(); ++i) {
        if (mElement.attributes[i].name == name) {
            mUsed[i] = true;
            return &mElement.attributes[i].value;
        }
    }
    return nullptr;
}

void LayoutElementReader::failValue(const char* name, const std::string& value, const std::string& expected)
{
    fail(std::string(name) + "=\"" + value + "\" is not " + expected);
}

// Looks the attribute up without `take`, so it does not count as used: a getter still has to read
// it, or `checkAllUsed` refuses it.
bool LayoutElementReader::require(const char* name)
{
    if (mElement.findAttribute(name) != nullptr) {
        return true;
    }
    fail(std::string("needs the attribute ") + name);
    return false;
}

std::optional<std::string> LayoutElementReader::getString(const char* name)
{
    const std::string* value = take(name);
    return value != nullptr ? std::optional<std::string>(*value) : std::nullopt;
}

std::optional<std::string> LayoutElementReader::getNonEmptyString(const char* name)
{
    std::optional<std::string> value = getString(name);
    if (value && value->empty()) {
        fail(std::string(name) + "=\"\" is empty");
        return std::nullopt;
    }
    return value;
}

// Absent and empty values fail with different messages: `require` reports the first,
// getNonEmptyString the second.
std::optional<std::string> LayoutElementReader::requireString(const char* name)
{
    return require(name) ? getNonEmptyString(name) : std::nullopt;
}

// `parse` takes the raw string and returns an optional T. `expected` ends the sentence of the
// message, as in: size="x" is not a number from 0 to 1.
template <typename T, typename Parse>
std::optional<T> LayoutElementReader::getParsed(const char* name, const Parse& parse, const std::string& expected)
{
    const std::string* value = take(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::optional<T> parsed = parse(*value);
    if (!parsed) {
        failValue(name, *value, expected);
    }
    return parsed;
}

std::optional<float> LayoutElementReader::getNumber(const char* name, float min, float max)
{
    return getParsed<float>(
        name, [&](const std::string& value) { return parseNumber(value, min, max); }, "a number from " + range(min, max));
}

std::optional<int> LayoutElementReader::getInteger(const char* name, int min, int max)
{
    const auto parse = [&](const std::string& value) {
        // Digits too large for an int make std::from_chars report an error, so they are refused
        // here and do not wrap into the range.
        const std::optional<int> number = parseWhole<int>(value);
        return number && *number >= min && *number <= max ? number : std::nullopt;
    };
    return getParsed<int>(name, parse, "a whole number from " + std::to_string(min) + " to " + std::to_string(max));
}

std::optional<bool> LayoutElementReader::getFlag(const char* name)
{
    // The order of the words matters: "true" is at index 1, which the next line tests for.
    const std::optional<std::size_t> choice = getChoice(name, {"false", "true"});
    return choice ? std::optional<bool>(*choice == 1) : std::nullopt;
}

std::optional<Point> LayoutElementReader::getPair(const char* name, float min, float max)
{
    return getParsed<Point>(
        name, [&](const std::string& value) { return parseNumbers(value, min, max, false); },
        "two numbers \"a,b\" from " + range(min, max));
}

std::optional<Point> LayoutElementReader::getScale(const char* name, float min, float max)
{
    return getParsed<Point>(
        name, [&](const std::string& value) { return parseNumbers(value, min, max, true); },
        "a scale \"s\" or \"sx,sy\" from " + range(min, max));
}

std::optional<Color3B> LayoutElementReader::getColor(const char* name)
{
    const auto parse = [](const std::string& value) -> std::optional<Color3B> {
        // Reads the two hexadecimal digits at `at`. For "#ff8000" the offsets 1, 3 and 5 give 255,
        // 128 and 0; a pair such as "fg" stops after one digit and is refused.
        const auto channel = [&](std::size_t at) {
            unsigned number = 0;
            const char* first = value.data() + at;
            const auto [end, error] = std::from_chars(first, first + 2, number, 16);
            return error == std::errc() && end == first + 2 ? std::optional<std::uint8_t>(std::uint8_t(number))
                                                             : std::nullopt;
        };
        // This check has to come before the channels are read, because they take characters up to
        // index 6 without looking at the length.
        if (value.size() != 7 || value[0] != '#') {
            return std::nullopt;
        }
        const auto r = channel(1), g = channel(3), b = channel(5);
        return r && g && b ? std::optional<Color3B>(Color3B{*r, *g, *b}) : std::nullopt;
    };
    return getParsed<Color3B>(name, parse, "a colour \"#rrggbb\"");
}

std::optional<std::size_t> LayoutElementReader::getChoice(const char* name, std::initializer_list<const char*> words)
{
    std::string expected;
    std::size_t index = 0;
    for (const char* word : words) {
        // Joins the words for the message: three words come out as "left", "center" or "right",
        // with commas until the last one, which gets the "or".
        expected += (index == 0 ? "" : index + 1 == words.size() ? " or " : ", ") + ("\"" + std::string(word) + "\"");
        ++index;
    }
    const auto parse = [&](const std::string& value) -> std::optional<std::size_t> {
        // The match is exact: case counts and spaces are not trimmed, unlike in numbers.
        const auto it = std::find_if(words.begin(), words.end(), [&](const char* word) { return value == word; });
        return it != words.end() ? std::optional<std::size_t>(std::size_t(it - words.begin())) : std::nullopt;
    };
    return getParsed<std::size_t>(name, parse, expected);
}

std::optional<TextAlignment> LayoutElementReader::getAlignment(const char* name)
{
    const std::optional<std::size_t> choice = getChoice(name, {"left", "center", "right"});
    if (!choice) {
        return std::nullopt;
    }
    // Must keep the order of the words above, since the choice is used as the index.
    constexpr TextAlignment alignments[] = {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right};
    return alignments[*choice];
}

// Tests the path before decoding, so that a missing file and an unreadable one give different
// messages. Each failure is recorded here, and callers only turn false into nullopt.
bool LayoutElementReader::loadsPicture(const std::string& file)
{
    Services* services = mBuild.getServices();
    if (services == nullptr) {
        fail("no engine services to load the picture \"" + file + "\" with");
        return false;
    }
    if (services->fileUtils->fullPathForFilename(file).empty()) {
        fail("picture \"" + file + "\" not found in the search paths");
        return false;
    }
    if (services->textureCache->addImage(file) == nullptr) {
        fail("picture \"" + file + "\" cannot be decoded");
        return false;
    }
    return true;
}

std::optional<std::string> LayoutElementReader::getPicture(const char* name)
{
    std::optional<std::string> file = getNonEmptyString(name);
    return file && loadsPicture(*file) ? file : std::nullopt;
}

std::optional<std::string> LayoutElementReader::requirePicture(const char* name)
{
    std::optional<std::string> file = requireString(name);
    return file && loadsPicture(*file) ? file : std::nullopt;
}

std::optional<std::string> LayoutElementReader::requireBitmapFont(const char* name)
{
    std::optional<std::string> file = requireString(name);
    if (!file) {
        return std::nullopt;
    }
    Services* services = mBuild.getServices();
    if (services == nullptr) {
        fail("no engine services to load the font \"" + *file + "\" with");
    } else if (services->fileUtils->fullPathForFilename(*file).empty()) {
        fail("bitmap font \"" + *file + "\" not found in the search paths");
    } else if (services->fonts->getBitmapFont(*file) == nullptr) {
        fail("bitmap font \"" + *file + "\" cannot be read");
    }
    // `failed` covers the whole read, so an error recorded before this call also gives nullopt,
    // even when the font itself was found.
    return failed() ? std::nullopt : file;
}

std::optional<std::string> LayoutElementReader::requireTrueTypeFont(const char* name)
{
    std::optional<std::string> font = requireString(name);
    if (!font) {
        return std::nullopt;
    }
    Services* services = mBuild.getServices();
    if (services == nullptr) {
        fail("no engine services to find the font \"" + *font + "\" with");
        // Returns at once because the code below uses `services` without another test.
        return std::nullopt;
    }
    const std::string file = services->fonts->trueTypeFileFor(*font);
    if (file.empty()) {
        fail("the font table has no font \"" + *font + "\" for the language " + services->fonts->getLanguage());
    } else if (services->fileUtils->fullPathForFilename(file).empty()) {
        fail("font file \"" + file + "\" for \"" + *font + "\" not found in the search paths");
    }
    // Gives back the font's name as the layout wrote it; the file found for it served only for the
    // check.
    return failed() ? std::nullopt : font;
}

// Stops at the first unused attribute, as the read reports only its first failure. Called before a
// getter has run, it would refuse that getter's attribute.
void LayoutElementReader::checkAllUsed()
{
    for (std::size_t i = 0; i < mUsed.size(); ++i) {
        if (!mUsed[i]) {
            fail("unknown attribute " + mElement.attributes[i].name);
            return;
        }
    }
}

RefPtr<Node> LayoutElementReader::buildChild(const LayoutElement& child, Node* parent)
{
    return mBuild.buildNode(child, parent);
}

void LayoutElementReader::bindMember(const std::string& name, Node* node)
{
    // The element's line goes along so that a name the root does not take can still be reported
    // with its place in the file, after the elements have been walked.
    mBuild.addMember(name, mElement.line, node);
}

void LayoutElementReader::bindMenuSelector(const std::string& name, MenuItem* item)
{
    mBuild.addMenuSelector(name, mElement.line, item);
}

void LayoutElementReader::bindControlSelector(const std::string& name, ControlButton* button)
{
    mBuild.addControlSelector(name, mElement.line, button);
}

void LayoutElementReader::addNamedNode(const std::string& name, Node* node)
{
    mBuild.addNamedNode(name, node);
}

void LayoutElementReader::fail(const std::string& message)
{
    mBuild.fail(mElement, message);
}

bool LayoutElementReader::failed() const
{
    return mBuild.failed();
}

} // namespace gfx
