/*
 * Turns the record of a run into line-based text and back, with strict checks on the way in.
 * toText writes the header items in a fixed order and then a line per event; fromText reads them
 * in the same order through Reader, so the two must change together. Reader splits a line into
 * views of its own buffer, parseNumber and the name table turn the words into values, and the
 * first fault ends the read with nullopt and a message. write and read add the file access and put
 * the path into the message.
 */
#include "ReplayFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>

namespace qv {

namespace {

constexpr std::string_view kFirstLine = "puzzlebattle replay";

using Kind = gfx::InputEvent::Kind;

// Used in both directions, so writing and reading agree. The names are part of the file format:
// renaming one makes existing files that use it unreadable. A Kind without an entry would be
// written as "?", which kindNamed refuses.
constexpr std::array<std::pair<Kind, std::string_view>, 8> kKindNames{{
    {Kind::TouchBegan, "began"},
    {Kind::TouchMoved, "moved"},
    {Kind::TouchEnded, "ended"},
    {Kind::TouchCancelled, "cancelled"},
    {Kind::BackKey, "back"},
    {Kind::MenuKey, "menu"},
    {Kind::Background, "background"},
    {Kind::Foreground, "foreground"},
}};

std::string_view kindName(Kind kind)
{
    for (const auto& [known, name] : kKindNames) {
        if (known == kind) {
            return name;
        }
    }
    return "?";
}

std::optional<Kind> kindNamed(std::string_view name)
{
    for (const auto& [known, knownName] : kKindNames) {
        if (knownName == name) {
            return known;
        }
    }
    return std::nullopt;
}

// The shortest text that reads back as the same float.
std::string floatText(float value)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

// The whole text must be one number that fits the type: "12x" stops before its end, from_chars
// takes no leading plus, so "+5" fails, and a value out of range is an error. On failure `out`
// keeps its old value.
template <typename Number>
bool parseNumber(std::string_view text, Number& out)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
        return false;
    }
    // from_chars also accepts "inf" and "nan", which are no use as a point on the screen.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    out = value;
    return true;
}

// The results are views into the text of `line`, which must outlive them. Several spaces in a row
// give no empty words.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (at < line.size()) {
        // With no further space, find returns npos and the minimum turns it into the line's end.
        // "300 back" gives "300" (0 to 3), then "back" (4 to 8); `at` becomes 9 and the loop ends.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            result.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return result;
}

std::string hexText(const std::string& bytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        // Where char is signed, a byte above 127 would shift to a negative index. As unsigned,
        // 0xe9 gives 14 and 9, written "e9".
        const auto value = static_cast<unsigned char>(byte);
        text.push_back(kDigits[value >> 4]);
        text.push_back(kDigits[value & 15]);
    }
    return text;
}

std::optional<std::string> bytesOfHex(std::string_view text)
{
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // Both characters must be used: "4g" parses as 4 but stops after one character, so it is
        // refused.
        if (error != std::errc() || end != text.data() + i + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

// Reads the file line by line, naming the line of any fault.
class Reader {
public:
    Reader(const std::string& text, std::string* error) : input(text), error(error) {}

    // The next line's words after `key`, which the line must start with; nullopt (with the
    // fault) otherwise.
    std::optional<std::vector<std::string_view>> expect(std::string_view key, std::size_t valueCount)
    {
        if (!nextLine()) {
            fail("ends before its \"" + std::string(key) + "\" line");
            return std::nullopt;
        }
        // These views point into the member `line`, which the next nextLine overwrites, so a
        // caller must take its values out before asking for another line.
        std::vector<std::string_view> found = words(line);
        if (found.empty() || found[0] != key || found.size() != valueCount + 1) {
            fail("expected \"" + std::string(key) + "\" with " + std::to_string(valueCount) + " value(s)");
            return std::nullopt;
        }
        found.erase(found.begin());
        return found;
    }

    bool nextLine()
    {
        if (!std::getline(input, line)) {
            return false;
        }
        // Counts just the lines that were read, so the fault for a file that ends early names its
        // last line.
        ++lineNumber;
        return true;
    }
    const std::string& current() const { return line; }

    // Returning nullopt lets a caller set the message and give up in one return, whatever its
    // optional holds.
    std::nullopt_t fail(const std::string& what)
    {
        *error = "line " + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    }

private:
    std::istringstream input;
    std::string line;
    int lineNumber = 0;
    std::string* error;
};

} // namespace

const char* ReplayFile::currentVersion()
{
    return QV_GAME_VERSION;
}

std::string ReplayFile::toText() const
{
    std::ostringstream out;
    out << kFirstLine << '\n'
        << "version " << version << '\n'
        << "seed " << seed << '\n'
        << "clock " << clockSeconds << '\n'
        << "frame " << static_cast<int>(frameSize.width) << ' ' << static_cast<int>(frameSize.height) << '\n'
        << "language " << gfx::languageCode(language) << '\n'
        << "frames " << frames << '\n'
        << "save " << (startSave ? hexText(*startSave) : std::string("none")) << '\n';
    for (const gfx::InputEvent& event : events) {
        out << event.frame << ' ' << kindName(event.kind);
        if (event.isTouch()) {
            out << ' ' << event.touchId << ' ' << floatText(event.location.x) << ' ' << floatText(event.location.y);
        }
        out << '\n';
    }
    return out.str();
}

std::optional<ReplayFile> ReplayFile::fromText(const std::string& text, std::string* error)
{
    Reader reader(text, error);
    if (!reader.nextLine() || reader.current() != kFirstLine) {
        return reader.fail("not a replay of this game");
    }
    ReplayFile replay;
    const auto version = reader.expect("version", 1);
    if (!version) {
        return std::nullopt;
    }
    replay.version = std::string((*version)[0]);
    if (replay.version != currentVersion()) {
        *error = "the replay was recorded by version " + replay.version + " of the game, and this is version " +
                 currentVersion() + ", which does not play it the same way";
        return std::nullopt;
    }
    const auto seed = reader.expect("seed", 1);
    if (!seed || !parseNumber((*seed)[0], replay.seed)) {
        // When expect fails it has already set its message, and a plain nullopt keeps it; fail is
        // for a value that is present but wrong. The items below follow the same pattern.
        return seed ? reader.fail("the seed is not a number") : std::nullopt;
    }
    const auto clock = reader.expect("clock", 1);
    if (!clock || !parseNumber((*clock)[0], replay.clockSeconds) || replay.clockSeconds < 0) {
        return clock ? reader.fail("the clock is not a time in seconds") : std::nullopt;
    }
    const auto frame = reader.expect("frame", 2);
    // Read as whole numbers, as toText writes them: "768.5" is refused because parsing stops at
    // the point.
    int width = 0, height = 0;
    if (!frame || !parseNumber((*frame)[0], width) || !parseNumber((*frame)[1], height) || width <= 0 ||
        height <= 0) {
        return frame ? reader.fail("the frame is not a width and a height in pixels") : std::nullopt;
    }
    replay.frameSize = gfx::Size(static_cast<float>(width), static_cast<float>(height));
    const auto language = reader.expect("language", 1);
    const std::optional<gfx::Language> known = language ? gfx::languageFromCode(std::string((*language)[0])) : std::nullopt;
    if (!known) {
        return language ? reader.fail("the language is not eng, kor or jpn") : std::nullopt;
    }
    replay.language = *known;
    const auto frames = reader.expect("frames", 1);
    if (!frames || !parseNumber((*frames)[0], replay.frames) || replay.frames <= 0) {
        return frames ? reader.fail("the number of frames is not above 0") : std::nullopt;
    }
    const auto save = reader.expect("save", 1);
    if (!save) {
        return std::nullopt;
    }
    // "none" cannot be mistaken for a save's bytes, since n and o are not hexadecimal digits.
    if ((*save)[0] != "none") {
        replay.startSave = bytesOfHex((*save)[0]);
        if (!replay.startSave) {
            return reader.fail("the save is not hexadecimal bytes");
        }
    }
    while (reader.nextLine()) {
        const std::vector<std::string_view> parts = words(reader.current());
        gfx::InputEvent event;
        // A line of fewer than two words, a blank one included, gets no kind, so the test below
        // fails before it touches parts[0].
        const std::optional<Kind> kind = parts.size() >= 2 ? kindNamed(parts[1]) : std::nullopt;
        if (!kind || !parseNumber(parts[0], event.frame)) {
            return reader.fail("expected a frame number and an input (began, moved, ended, cancelled, back, menu, "
                               "background or foreground)");
        }
        event.kind = *kind;
        if (event.isTouch()) {
            if (parts.size() != 5 || !parseNumber(parts[2], event.touchId) || !parseNumber(parts[3], event.location.x) ||
                !parseNumber(parts[4], event.location.y)) {
                return reader.fail("a touch needs a finger number and a point");
            }
        } else if (parts.size() != 2) {
            return reader.fail("a key or a change of state takes nothing more");
        }
        // Equal frame numbers are allowed, since one frame can take several inputs. Starting from
        // 0 refuses a negative number on the first event. With 300 frames the last number accepted
        // is 299, the same bound to which RepeatableRun::finish trims a recording.
        const std::int64_t previous = replay.events.empty() ? 0 : replay.events.back().frame;
        if (event.frame < previous || event.frame >= replay.frames) {
            return reader.fail("the frame numbers go backwards or beyond the run's frames");
        }
        replay.events.push_back(event);
    }
    return replay;
}

bool ReplayFile::write(const std::string& path, std::string* error) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << toText();
    out.close();
    if (!out) {
        *error = "cannot write the replay " + path;
        return false;
    }
    return true;
}

std::optional<ReplayFile> ReplayFile::read(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot open the replay " + path;
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Kept apart from `error` because fromText gives just the reason, which is joined to the path
    // below.
    std::string fault;
    std::optional<ReplayFile> replay = fromText(text, &fault);
    if (!replay) {
        *error = "the replay " + path + " cannot be played: " + fault;
    }
    return replay;
}

} // namespace qv
