#pragma once

#include <string>

namespace gfx {
class LabelBMFont;
}

namespace qv {

// What every hub screen (the main menu, character select) shows the same way: the button sounds,
// the money plates' numbers and the hearts with the time to the next one.

// "button1.wav": the sound of every ordinary button.
void playButtonSound();
// "button2.wav": the sound of a button that only tells something.
void playNoticeSound();
// `label` := "%d" of `value` (nothing when the label is missing).
void showNumberText(gfx::LabelBMFont* label, int value);
// `countText` := "%d" of the hearts; `timeText` := "Full" when they are full, otherwise the time
// to the next heart (`refillText`, "mm:ss").
void showHeartText(gfx::LabelBMFont* countText, gfx::LabelBMFont* timeText, int heartCount, bool heartsFull,
                   const std::string& refillText);

} // namespace qv
