#pragma once

namespace qv {

// The button sounds every screen plays the same way.

// "button1.wav": the sound of every ordinary button.
void playButtonSound();
// "button2.wav": the sound of a button that only tells something.
void playNoticeSound();

} // namespace qv
