#pragma once

#include "Scene/Stage/Battle/CP_AIBattleCenterControl.h"

namespace qv {

// The campaign centre: the AI opponent with the tutorial hints. Once both characters are known it
// asks the campaign for both levels and what the player wears (`SI_CampaignDataInfo`), scales and
// dresses its copies, and is loaded. A won battle goes back to the campaign map; after a lost one
// the versus screen comes back for a retry.
class CP_CampaignBattleCenterControl : public CP_AIBattleCenterControl {
public:
    CP_CampaignBattleCenterControl();

    virtual void requestCampaignData();
    virtual void reciverCampaignData(void* requester, void* message);

protected:
    void otherPlayerLoaded() override { requestCampaignData(); }
    void leaveWon() override;
    void leaveLost() override { showVersusScreen(); }
};

} // namespace qv
