#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"

#include <array>

namespace qv {

// The battle screen hands the battle control its nodes: the screen itself, the three sprites,
// the fighting stage and the menu item that the match control uses (the first sprite is the
// block bar both bar controls draw on), the cover over the stage and the five backgrounds,
// hidden, one of which the battle is fought on. The message keeps every node alive while it
// travels.
class SI_BattleResource : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40000;
    static constexpr int kBattleControlKind = 0x4000F;
    static constexpr std::size_t kBackgroundCount = 5;

    explicit SI_BattleResource(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    gfx::Sprite* getBarSprite() const { return sprites[0].get(); }

    gfx::RefPtr<gfx::Node> screen;
    std::array<gfx::RefPtr<gfx::Sprite>, 3> sprites;   // the block bar, then the match control's two
    gfx::RefPtr<gfx::Node> stage;                      // slides in for each fight phase
    gfx::RefPtr<gfx::Node> menuItem;                   // the match control's
    gfx::RefPtr<gfx::Node> cover;                      // fades out while the stage slides in
    std::array<gfx::RefPtr<gfx::Sprite>, kBackgroundCount> backgrounds;
};

} // namespace qv
