#include "Scene/Global/Resource/HubText.h"

#include "Data/SI_SoundEffect.h"
#include "Engine/Nodes/LabelBMFont.h"

namespace qv {

namespace {

constexpr int kButtonSound = 0;
constexpr int kNoticeSound = 1;
constexpr const char* kHeartsFullText = "Full";

} // namespace

void playButtonSound()
{
    SI_SoundEffect::playSound(kButtonSound, 0, true);
}

void playNoticeSound()
{
    SI_SoundEffect::playSound(kNoticeSound, 0, true);
}

void showNumberText(gfx::LabelBMFont* label, int value)
{
    if (label != nullptr) {
        label->setString(std::to_string(value));
    }
}

void showHeartText(gfx::LabelBMFont* countText, gfx::LabelBMFont* timeText, int heartCount, bool heartsFull,
                   const std::string& refillText)
{
    showNumberText(countText, heartCount);
    if (timeText == nullptr) {
        return;
    }
    timeText->setVisible(true);
    timeText->setString(heartsFull ? kHeartsFullText : refillText);
}

} // namespace qv
