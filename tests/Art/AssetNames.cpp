/*
 * Builds the lists of picture, effect and music file names that the asset tests look for among the
 * packaged resources. Each function starts from a literal list, and the first two then append
 * their numbered series through one shared helper. Every call returns a fresh vector, so a caller
 * may change its copy freely.
 */
#include "AssetNames.h"

namespace qv::test {

namespace {

// "prefix1.png" ... "prefix<count>.png" counting from `first`.
void addNumbered(std::vector<std::string>& names, const std::string& prefix, int first, int last,
                 const std::string& suffix = ".png")
                 {
    // Both ends are included and numbers are not zero-padded: "sword", 1, 10, ".wav" gives
    // sword1.wav to sword10.wav. A first above last adds nothing.
    for (int i = first; i <= last; ++i) {
        names.push_back(prefix + std::to_string(i) + suffix);
    }
}

} // namespace

std::vector<std::string> fixedPictureNames()
{
    std::vector<std::string> names = {
        "logo.png", "mainbg.png", "bright.png", "x2.png", "x3.png", "x2_fx.png", "x3_fx.png",
        "puzzlegage_white.png", "puzzlegage_bright1.png", "puzzlegage_bright2.png",
        "fx_miniblock_crush1.png", "fx_miniblock_crush2.png", "fx_counter.png", "fx-damage.png",
        "lvup_fx2.png", "fx_miniblock.png", "fx_miniblock_break.png", "howto_table2.png",
        "youwin.png", "win_effect.png", "spotlight.png", "youlose.png",
        "result_fx1.png", "result_fx2.png",
        "cp_cubebox_white.png", "cp_goldbox_white.png", "cp_cubebox_open.png", "cp_goldbox_open.png",
        "cp_cubebox_open_white.png", "cp_goldbox_open_white.png",
        "cp_item_table.png", "cp_item_table_white.png", "cp_itemfx.png",
        "miniblock_attack.png", "miniblock_magic.png", "miniblock_guard.png", "miniblock_skill.png",
    };
    addNumbered(names, "lvup_fx1_", 1, 4);
    addNumbered(names, "howto", 1, 5);
    for (const char* colour : {"b", "g", "p", "r", "y"}) {
        names.push_back(std::string("pollen_") + colour + ".png");
    }
    // This series starts at 0, giving time_round0.png to time_round9.png, ten names.
    addNumbered(names, "time_round", 0, 9);
    return names;
}

std::vector<std::string> effectNames()
{
    std::vector<std::string> names = {
        "button1.wav", "button2.wav", "ready.wav", "go.wav", "win.wav", "lose.wav",
        "block1.wav", "block2.wav", "block3.wav", "match.wav",
        "magic_i.wav", "sword_i.wav", "guard_i.wav", "special_i.wav",
        "level.wav", "boxopen.wav", "cardget.wav",
        "sword_damage.wav", "magic_damage.wav", "defence.wav",
        "magic1.wav", "magic3.wav", "magic5.wav", "magic7.wav", "magic8.wav", "magic10.wav",
        "special1.wav", "counter.wav", "success.wav",
    };
    // The suffix must be passed here, because the helper's default would turn these sounds into
    // .png names.
    addNumbered(names, "sword", 1, 10, ".wav");
    // Starts at 3 because special1.wav is already in the literal list; no special2.wav is
    // expected.
    addNumbered(names, "special", 3, 10, ".wav");
    return names;
}

std::vector<std::string> musicNames()
{
    return {"bgm1.mp3", "bgm2.mp3", "bgm3.mp3"};
}

} // namespace qv::test
