/*
 * Splits effect words into bit fields and empties a GapInfo's records.
 */
#include "Resource/Entity/Gap/GapInfo.h"

namespace qv {

void EffectInfo::makeEffectInfo(std::uint32_t word)
{
    static constexpr int kWidths[7] = {2, 2, 6, 5, 5, 2, 4};
    int shift = 32;
    for (int i = 0; i < 7; ++i) {
        // The widths add up to 26, so the shift runs 30, 28, 22, 17, 12, 10, 6.
        shift -= kWidths[i];
        fields[i] = static_cast<std::uint16_t>((word >> shift) & ((1u << kWidths[i]) - 1));
    }
    fields[7] = fields[8] = fields[9] = 0;
}

void GapInfo::initGapInfo()
{
    destroyGapInfo();
}

void GapInfo::destroyGapInfo()
{
    animations.allDeleteData();
    effects.allDeleteData();
    draws.allDeleteData();
    drawExtends.allDeleteData();
    clipsPerImage.clear();
    imageFiles.clear();
}

} // namespace qv
