/*
 * Turns the command line into a DesktopOptions value, or into an error text and nullopt at the
 * first problem. One pass over the arguments fills the fields, each option consuming its own
 * value; checks that involve several options wait until the pass is over, so the order of the
 * options does not matter. A repeated option overwrites its earlier value.
 */
#include "DesktopOptions.h"

#include <charconv>
#include <string_view>

namespace qv {

namespace {

// Accepts the text only if all of it is a decimal number from 1 to int's maximum; `out` is written
// on success alone, so a default survives a failure.
bool parsePositive(std::string_view text, int& out)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so comparing `end` with the end of
    // the text rejects "12a". Empty text and a number too large for int come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

const char* DesktopOptions::usage()
{
    // The adjacent literals join into one constant string, so the caller has nothing to free. The
    // defaults quoted in it (768x1136, 20 battles, campaign) repeat the initial values in
    // DesktopOptions and have to change with them.
    return "usage: puzzlebattle [--headless] [--frames N] [--screenshot FILE.png] [--frame WxH] "
           "[--lang eng|kor|jpn] [--record FILE | --replay FILE] [--seed N] [--save-dir DIR]\n"
           "       [--autoplay [--battles K] [--mode survival|campaign] [--revive] [--buy-hearts] [--grow]\n"
           "                   [--report FILE.json]]\n"
           "  --headless         run without a window (no display needed)\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last of the N frames as a PNG picture\n"
           "  --frame WxH        the screen size the game is told, in pixels (default 768x1136)\n"
           "  --lang LANG        the game's language instead of the system's\n"
           "  --record FILE      write what the run needs to be played again (seed, clock, save, input)\n"
           "  --replay FILE      play a recorded run again, headless or in a window; the screen, language\n"
           "                     and seed are the recording's, live input is ignored\n"
           "  --seed N           the seed of the game's random numbers\n"
           "  --save-dir DIR     keep the save in DIR instead of the user's data folder (a replay uses a\n"
           "                     new temporary folder unless given an empty one)\n"
           "  --autoplay         the game plays itself headless from the main menu and prints a summary;\n"
           "                     its save goes to a new temporary folder unless --save-dir is given\n"
           "  --battles K        autoplay: how many battles (default 20)\n"
           "  --mode MODE        autoplay: survival runs or the campaign (default campaign)\n"
           "  --revive           autoplay: buy the revival when it is offered (declined otherwise)\n"
           "  --buy-hearts       autoplay: without a heart, buy the refill in the heart shop when the\n"
           "                     cubes cover it (wait for the next heart otherwise)\n"
           "  --grow             autoplay: before a campaign battle, put the best items held on the\n"
           "                     character and level it up while the gold covers the price\n"
           "  --report FILE      autoplay: write the summary as JSON\n";
}

std::optional<DesktopOptions> DesktopOptions::parse(int argc, const char* const* argv, std::string* error)
{
    DesktopOptions options;
    bool sizeGiven = false;
    // Writes through `error` unconditionally, so parse needs a non-null pointer. Returning
    // std::nullopt lets each failing branch store its message and leave parse in one statement.
    const auto fail = [error](std::string what) {
        *error = std::move(what);
        return std::nullopt;
    };
    // Starts at 1 because argv[0] is the program's name. A branch that takes a value advances `i`
    // itself, so the value is not read as an option on the next turn.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            // The short circuit matters: argv[++i] is evaluated only when a further argument
            // exists.
            if (!hasValue || !parsePositive(argv[++i], options.frames)) {
                return fail("--frames needs a number of frames above 0");
            }
        } else if (arg == "--screenshot") {
            if (!hasValue) {
                return fail("--screenshot needs a file name");
            }
            options.screenshot = argv[++i];
        } else if (arg == "--frame") {
            const std::string_view value = hasValue ? std::string_view(argv[++i]) : std::string_view();
            // "768x1136" has its 'x' at index 3, which gives "768" and "1136". Without an 'x' the
            // npos test fails first, before the position is used to cut the text. "768x" leaves an
            // empty height and "10x20x30" leaves "20x30"; parsePositive refuses both.
            const std::size_t x = value.find('x');
            int width = 0, height = 0;
            if (x == std::string_view::npos || !parsePositive(value.substr(0, x), width) ||
                !parsePositive(value.substr(x + 1), height)) {
                return fail("--frame needs a size like 768x1136");
            }
            options.frameSize = gfx::Size(float(width), float(height));
            sizeGiven = true;
        } else if (arg == "--lang") {
            // A missing value and an unknown code both end as nullopt, so one check and one
            // message cover them.
            options.language = hasValue ? gfx::languageFromCode(argv[++i]) : std::nullopt;
            if (!options.language) {
                return fail("--lang needs eng, kor or jpn");
            }
        } else if (arg == "--record" || arg == "--replay" || arg == "--save-dir") {
            // Looks at the next argument without consuming it, since an empty name would later be
            // taken for an option that was not given.
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return fail(std::string(arg) + " needs a file or folder name");
            }
            (arg == "--record" ? options.record : arg == "--replay" ? options.replay : options.saveFolder) = argv[++i];
        } else if (arg == "--autoplay") {
            options.autoplay = true;
        } else if (arg == "--revive") {
            options.buyRevival = true;
        } else if (arg == "--buy-hearts") {
            options.buyHearts = true;
        } else if (arg == "--grow") {
            options.grow = true;
        } else if (arg == "--battles") {
            if (!hasValue || !parsePositive(argv[++i], options.battles)) {
                return fail("--battles needs a number of battles above 0");
            }
        } else if (arg == "--mode") {
            // A missing value becomes an empty view, which matches neither mode and so fails with
            // the same message as a wrong one.
            const std::string_view mode = hasValue ? std::string_view(argv[++i]) : std::string_view();
            if (mode != "survival" && mode != "campaign") {
                return fail("--mode needs survival or campaign");
            }
            options.survival = mode == "survival";
        } else if (arg == "--report") {
            if (!hasValue || std::string_view(argv[i + 1]).empty()) {
                return fail("--report needs a file name");
            }
            options.report = argv[++i];
        } else if (arg == "--seed") {
            long seed = 0;
            const std::string_view value = hasValue ? std::string_view(argv[++i]) : std::string_view();
            const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), seed);
            // Unlike the counts, a seed may be zero or negative. The field is optional, so an
            // explicit 0 still differs from no seed at all.
            if (value.empty() || fault != std::errc() || end != value.data() + value.size()) {
                return fail("--seed needs a whole number");
            }
            options.seed = seed;
        } else {
            return fail("unknown option " + std::string(arg));
        }
    }
    // parsePositive never yields 0, so 0 frames here means that --frames was not given.
    if (!options.screenshot.empty() && options.frames == 0) {
        return fail("--screenshot needs --frames, to know which frame to save");
    }
    if (options.autoplay) {
        if (!options.replay.empty()) {
            return fail("--autoplay and --replay cannot go together");
        }
        // Set after the loop, so autoplay is headless whether or not --headless was also given.
        options.headless = true;
    } else if (!options.report.empty()) {
        return fail("--report needs --autoplay");
    }
    if (!options.replay.empty()) {
        if (!options.record.empty()) {
            return fail("--record and --replay cannot go together");
        }
        // frameSize alone cannot show a conflict, because a user may pass the default 768x1136
        // explicitly; sizeGiven records that --frame appeared.
        if (options.seed || options.language || sizeGiven) {
            return fail("a replay runs with the recording's seed, language and frame");
        }
    }
    return options;
}

} // namespace qv
