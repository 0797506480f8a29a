/*
 * Gives two fixed sound numbers a named call each, so that callers need not know the numbers.
 */
#include "Scene/Global/Resource/HubText.h"

#include "Data/Messages/SI_SoundEffect.h"

namespace qv {

namespace {

constexpr int kButtonSound = 0;
constexpr int kNoticeSound = 1;

} // namespace

void playButtonSound()
{
    SI_SoundEffect::playSound(kButtonSound, 0, true);
}

void playNoticeSound()
{
    SI_SoundEffect::playSound(kNoticeSound, 0, true);
}

} // namespace qv
