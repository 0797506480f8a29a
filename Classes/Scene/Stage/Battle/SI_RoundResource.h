#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"

#include <array>

namespace qv {

// The battle screen hands the round control its nodes: the "round" caption, the "ready" and "go"
// captions with the burst behind "go", the red glow over the timer, the screen itself, and four
// sets of the digits 0 to 9 (hidden): the round number's tens and units, the timer's tens and
// units. The message keeps every node alive while it travels.
class SI_RoundResource : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40003;
    static constexpr int kRoundControlKind = 0x4000D;
    static constexpr std::size_t kDigitCount = 10;
    using Digits = std::array<gfx::RefPtr<gfx::Sprite>, kDigitCount>;

    explicit SI_RoundResource(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    gfx::RefPtr<gfx::Node> round;
    gfx::RefPtr<gfx::Sprite> ready;
    gfx::RefPtr<gfx::Sprite> go;
    gfx::RefPtr<gfx::Sprite> goEffect;
    gfx::RefPtr<gfx::Sprite> timerRed;
    gfx::RefPtr<gfx::Node> screen;
    Digits roundTens;
    Digits roundUnits;
    Digits timeTens;
    Digits timeUnits;
};

} // namespace qv
