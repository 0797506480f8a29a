/*
 * Turns the command line into a filled set of options in one pass from left to right, stopping at
 * the first argument it cannot accept. Options that are not given keep the defaults of the struct,
 * and a repeated one takes its last value. Arguments without a leading "--" are files, the layout
 * first and the picture second, and may stand between options. On failure main prints the message
 * together with the usage text and exits with 2.
 */
#include "LayoutShotOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace layoutshot {

namespace {

// Beyond this a timeline has surely ended.
constexpr float kMaxSeconds = 3600;

} // namespace

const char* LayoutShotOptions::usage()
{
    return "usage: layoutshot [--resources DIR] [--lang eng|kor|jpn] [--scale 1|2] [--seconds S] IN.layout OUT.png\n"
           "  --resources DIR  the resource root: pictures from DIR/<res>/ and DIR/<lang>/<res>/, where <res> is\n"
           "                   iphonehd at scale 1 and ipad at scale 2 (default: the build's packaged resources)\n"
           "  --lang LANG      the language whose pictures and fonts are used (default eng)\n"
           "  --scale N        pixels per layout point, 1 or 2 (default 2)\n"
           "  --seconds S      how long the layout's timeline has played when it is drawn (default 0)\n"
           "Classes the tool does not know (the game's screens) are drawn as plain layers.\n";
}

std::optional<LayoutShotOptions> LayoutShotOptions::parse(int argc, const char* const* argv, std::string* error)
{
    LayoutShotOptions options;
    const auto fail = [error](std::string what) {
        *error = std::move(what);
        return std::nullopt;
    };
    int files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Empty both for an empty next argument and when arg is the last one, so a missing value
        // needs no check of its own.
        const std::string_view value = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
        // Steps past the value and succeeds only if the whole of it was read: for the int scale,
        // "1.5" stops at the point and is refused. The type of out decides whether an int or a
        // float is read.
        const auto number = [&](auto& out) {
            const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), out);
            ++i;
            return !value.empty() && status == std::errc() && end == value.data() + value.size();
        };
        if (arg == "--resources") {
            if (value.empty()) {
                return fail("--resources needs a folder");
            }
            options.resources = value;
            ++i;
        } else if (arg == "--lang") {
            const std::optional<gfx::Language> language = gfx::languageFromCode(value);
            if (!language) {
                return fail("--lang needs eng, kor or jpn");
            }
            options.language = *language;
            ++i;
        } else if (arg == "--scale") {
            if (!number(options.scale) || (options.scale != 1 && options.scale != 2)) {
                return fail("--scale needs 1 or 2");
            }
        } else if (arg == "--seconds") {
            // from_chars accepts "nan", which neither range comparison would catch, so the finite
            // check is needed as well.
            if (!number(options.seconds) || !std::isfinite(options.seconds) || options.seconds < 0 ||
                options.seconds > kMaxSeconds) {
                return fail("--seconds needs a number of seconds from 0 to 3600");
            }
        } else if (arg.starts_with("--")) {
            return fail("unknown option " + std::string(arg));
        } else if (files == 0) {
            options.layout = arg;
            ++files;
        } else if (files == 1) {
            options.picture = arg;
            ++files;
        } else {
            return fail("one layout and one picture, please: " + std::string(arg) + " is one too many");
        }
    }
    if (files != 2) {
        return fail("needs the layout file to draw and the PNG file to write");
    }
    return options;
}

} // namespace layoutshot
