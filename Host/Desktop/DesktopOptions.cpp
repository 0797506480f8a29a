/*
 * Turns the command line into a DesktopOptions value, or into one sentence saying what is wrong
 * with it. parse() walks the arguments once from left to right; an option that takes a value
 * consumes the argument after it, and the first problem ends the walk. The rule that ties two
 * options together is checked after the loop, so their order does not matter.
 */
#include "DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace qv {

namespace {

// Accepts a whole decimal number above 0 and nothing else: "12" gives 12, while "", "0", "-3",
// "12a" and a number too large for int return false. `out` is written only on success.
bool parsePositive(std::string_view text, int& out)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

const char* DesktopOptions::usage()
{
    return "usage: puzzlebattle [--headless] [--frames N] [--screenshot FILE.png] [--frame WxH] "
           "[--lang eng|kor|jpn]\n"
           "  --headless         run without a window (no display needed)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last of the N frames as a PNG picture\n"
           "  --frame WxH        the screen size the game is told, in pixels (default 768x1136)\n"
           "  --lang LANG        the game's language instead of the system's\n";
}

std::optional<DesktopOptions> DesktopOptions::parse(int argc, const char* const* argv, std::string* error)
{
    DesktopOptions options;
    const auto fail = [error](std::string what) {
        *error = std::move(what);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            // hasValue is tested first, so ++i cannot step past the last argument.
            if (!hasValue || !parsePositive(argv[++i], options.frames)) {
                return fail("--frames needs a number of frames above 0");
            }
        } else if (arg == "--screenshot") {
            if (!hasValue) {
                return fail("--screenshot needs a file name");
            }
            options.screenshot = argv[++i];
        } else if (arg == "--frame") {
            // A missing value becomes an empty view, where find() gives npos, so one check covers
            // missing and malformed sizes. "768x1136" splits into "768" and "1136".
            const std::string_view value = hasValue ? std::string_view(argv[++i]) : std::string_view();
            const std::size_t x = value.find('x');
            int width = 0, height = 0;
            if (x == std::string_view::npos || !parsePositive(value.substr(0, x), width) ||
                !parsePositive(value.substr(x + 1), height)) {
                return fail("--frame needs a size like 768x1136");
            }
            options.frameSize = gfx::Size(float(width), float(height));
        } else if (arg == "--lang") {
            options.language = hasValue ? gfx::languageFromCode(argv[++i]) : std::nullopt;
            if (!options.language) {
                return fail("--lang needs eng, kor or jpn");
            }
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) {
        return fail("--screenshot needs --frames, to know which frame to save");
    }
    return options;
}

} // namespace qv
