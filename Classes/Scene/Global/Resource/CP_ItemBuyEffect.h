#pragma once

#include "Data/Records/InvenDataInfo.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/ThreadControl.h"

#include <array>
#include <string>

namespace qv {

class Entity;

// Which box the item shop opened.
enum eItemBuyEffectType : int {
    eItemBuyEffect_CubeBox = 0,
    eItemBuyEffect_GoldBox = 1,
};

// The show of one bought item in the item shop: the shop's box shakes with a glow rising over
// it (1 s), bursts open (1 s), a card grows out of a sparkle (0.5 s) and shows the item's picture,
// the block icon of what it raises and its value for 2 s; then the process removes itself, gives
// its pictures back to the resource pool's reuse cache and runs its registry callback (the shop's
// receiver). It takes no touches.
//
// An engine object (its actions call it back) and a command process: the shop makes it, sets its
// callback and adds it to the command pool, whose reference the registry drops at the end.
class CP_ItemBuyEffect : public gfx::Ref, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x2000003;

    // `box` is the shop's box sprite (kept while the process lives); `item` is copied.
    CP_ItemBuyEffect(gfx::Sprite* box, int effectType, const InvenDataInfo& item);
    ~CP_ItemBuyEffect() override;

    void enterCommandSource() override;
    // Detaches and gives back the pictures, then runs the registry callback.
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }

    // Asks for the eight pictures in one batch.
    void requestResource();
    void reciverResource(void* requester, void* message);
    void startBoxEffect();
    void startOpenEffect();
    void startCardEffect();
    void showCardEffect();
    void endEffect();

    // The picture of each part, by its place in the batch.
    enum Part : int { kBoxGlow, kOpenBoxGlow, kOpenBox, kCard, kCardGlow, kSparkle, kPicture, kIcon, kPartCount };
    Entity* getPart(Part part) const { return parts[part].get(); }
    // The block icon of an item that raises `upType` ("physical", "magic", "defence", "special").
    static std::string iconOf(const std::string& upType);

private:
    // The centre of the box's parent, where the card appears.
    gfx::Point cardPlace() const;
    void detachPart(Part part);

    gfx::RefPtr<gfx::Sprite> box;
    const int effectType;
    const InvenDataInfo item;
    std::array<gfx::RefPtr<Entity>, kPartCount> parts;  // once loaded
    gfx::RefPtr<gfx::LabelTTF> valueLabel;     // the item's value on the card while it shows
};

} // namespace qv
