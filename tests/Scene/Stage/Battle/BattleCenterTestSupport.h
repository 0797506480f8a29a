#pragma once

// Battle centres whose data questions are answered at once, for characters and settings a test
// chooses, instead of by the data pool's tables.

#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Records/RoundDataInfo.h"
#include "Scene/Stage/Battle/CP_CampaignBattleCenterControl.h"

#include <memory>
#include <optional>
#include <utility>

namespace qv::test {

// What the data pool would answer, for the characters and settings of a test.
struct CentreScript {
    const AvataDataInfo* me = nullptr;
    const AvataDataInfo* other = nullptr;
    int battleCount = 1;
    std::optional<RoundDataInfo> round = RoundDataInfo{0, 3, 30.0f};
    int tutorialDone = 0;
    int myLevel = 1;   // campaign
    int otherLevel = 1;
};

template <typename Centre>
class Scripted : public Centre {
public:
    explicit Scripted(std::shared_ptr<CentreScript> script) : script(std::move(script)) {}

    void requestOtherPlayer() override
    {
        SI_BattleCenterInfo answer(0);
        answer.myCharacter = const_cast<AvataDataInfo*>(script->me);
        answer.opponent = const_cast<AvataDataInfo*>(script->other);
        answer.battleCount = script->battleCount;
        answer.roundData = script->round ? &*script->round : nullptr;
        answer.tutorialDone = script->tutorialDone;
        this->reciverOtherPlayer(nullptr, &answer);
    }

protected:
    std::shared_ptr<CentreScript> script;
};

class ScriptedCampaign : public Scripted<CP_CampaignBattleCenterControl> {
public:
    using Scripted::Scripted;
    void requestCampaignData() override
    {
        SI_CampaignDataInfo answer(0);
        answer.myLevel = script->myLevel;
        answer.opponentLevel = script->otherLevel;
        reciverCampaignData(nullptr, &answer);
    }
};

} // namespace qv::test
