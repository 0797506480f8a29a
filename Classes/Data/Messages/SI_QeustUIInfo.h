#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <array>
#include <string>

namespace qv {

struct MapDataInfo;
class QuestSource;

// The quest popup's question: the three quests, the skip price, the player's cubes, the share post
// and the campaign map just played.
class SI_QeustUIInfo : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x40009;

    explicit SI_QeustUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::array<QuestSource*, 3> quests{};  // the quest table's quests, not owned
    int skipPrice = 0;
    int cubes = 0;
    std::string shareUrl;
    std::string shareText;
    std::string shareIcon;
    const MapDataInfo* campaignMap = nullptr;  // none outside the campaign
};

} // namespace qv
