#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Scene/Stage/Battle/CP_BattleCenterControl.h"
#include "Scene/Stage/Battle/OpponentAI.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace qv {

class SI_BattleCenterInfo;

// The centre of a mode with a computer opponent (arcade, survival, campaign): it asks the data
// pool for the battle (`SI_BattleCenterInfo`), plays the opponent with its AI tables while each
// puzzle phase runs (OpponentAI, its blocks to the opponent's bar), and, where the mode has the
// battle tutorial, shows each of its three hints once per battle until the tutorial is done.
class CP_AIBattleCenterControl : public CP_BattleCenterControl {
public:
    // The hints and their pictures.
    static const std::vector<std::string>& hintPictures(int hintCode);
    static constexpr int kTutorialSeenCode = 0x2000011;   // to the data pool: the hints were seen
    static constexpr int kOtherBarKind = 0x40008;

    ~CP_AIBattleCenterControl() override;

    void enterCommandSource() override;
    int updateCommandSource(float dt) override;

    virtual void requestOtherPlayer();
    virtual void reciverOtherPlayer(void* requester, void* message);
    // The puzzle phase starts: the AI's clocks start again.
    void startAI();

    const AvataDataInfoCopy* getMyData() const { return myData.get(); }
    const AvataDataInfoCopy* getOtherData() const { return otherData.get(); }
    int getBattleCount() const { return battleCount; }
    const OpponentAI& getAI() const { return ai; }
    bool isTutorialDone() const { return tutorialDone; }
    bool isHintShown(int hintCode) const;

protected:
    // `tutorial`: whether the mode shows the battle tutorial's hints.
    CP_AIBattleCenterControl(int mode, bool tutorial);

    bool commandDispatch(const SI_CommandProcess& command) override;
    // Both characters are copied: the mode finishes its loading (campaign asks for the levels
    // first, the others are loaded at once).
    virtual void otherPlayerLoaded() { loadFinish(); }

    AvataDataInfoCopy* myCopy() const { return myData.get(); }
    AvataDataInfoCopy* otherCopy() const { return otherData.get(); }

private:
    void showHint(int hintCode);
    void sendOpponentBlocks(int slotType, int count) const;

    const bool tutorial;
    std::unique_ptr<AvataDataInfoCopy> myData;
    std::unique_ptr<AvataDataInfoCopy> otherData;
    int battleCount = 0;
    OpponentAI ai;
    bool tutorialDone = true;
    std::array<bool, 3> hintsShown{};   // go, focus, stage
};

} // namespace qv
