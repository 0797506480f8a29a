/*
 * Sets up and drives a battle against a computer opponent. On entry it asks the data tables for
 * both characters and the round settings; the answer is copied, handed to the AI and followed by
 * otherPlayerLoaded, or the loading fails. A puzzle start command starts the AI, and its plays,
 * made during updateCommandSource, go to the opponent's bar as messages. Hint commands show
 * tutorial pictures, and the stage hint also reports to the data pool that the tutorial was seen.
 */
#include "Scene/Stage/Battle/CP_AIBattleCenterControl.h"

#include "Data/Messages/SI_BattleCenterInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Records/RoundDataInfo.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/Stage/Battle/CP_TutorialControl.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

// The hint codes, in the order of their shown flags.
constexpr std::array<int, 3> kHintCodes = {CP_BattleCenterControl::kCodeHintGo, CP_BattleCenterControl::kCodeHintFocus,
                                           CP_BattleCenterControl::kCodeHintStage};

// The place of a hint's shown flag; -1 for no hint.
int hintIndex(int hintCode)
{
    const auto found = std::find(kHintCodes.begin(), kHintCodes.end(), hintCode);
    return found == kHintCodes.end() ? -1 : static_cast<int>(found - kHintCodes.begin());
}

} // namespace

const std::vector<std::string>& CP_AIBattleCenterControl::hintPictures(int hintCode)
{
    // The lists are static because callers get a reference, which must stay valid after the
    // return.
    static const std::vector<std::string> go{"howto1.png", "howto2.png", "howto3.png"};
    static const std::vector<std::string> focus{"howto4.png"};
    static const std::vector<std::string> stage{"howto5.png"};
    static const std::vector<std::string> none;
    switch (hintCode) {
    case kCodeHintGo:
        return go;
    case kCodeHintFocus:
        return focus;
    case kCodeHintStage:
        return stage;
    default:
        return none;
    }
}

CP_AIBattleCenterControl::CP_AIBattleCenterControl(int mode, bool tutorial)
    : CP_BattleCenterControl(mode), tutorial(tutorial)
{
}

CP_AIBattleCenterControl::~CP_AIBattleCenterControl() = default;

void CP_AIBattleCenterControl::enterCommandSource()
{
    requestOtherPlayer();
}

void CP_AIBattleCenterControl::requestOtherPlayer()
{
    auto* question = new SI_BattleCenterInfo(getRegisterID());
    // The mode tables name the opponent, the fight count and the round settings before the
    // character table fills both characters; the player record knows the tutorial.
    requestTableData(this, question,
                     {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_CharacterInfo, eInternalData_GameInfomation},
                     &CP_AIBattleCenterControl::reciverOtherPlayer);
}

void CP_AIBattleCenterControl::reciverOtherPlayer(void*, void* message)
{
    const auto* answer = messageCast<const SI_BattleCenterInfo>(message);
    // Nothing is stored unless all three records are there. While the copies are null, startAI and
    // updateCommandSource do nothing.
    if (answer->myCharacter == nullptr || answer->opponent == nullptr || answer->roundData == nullptr) {
        logDataError("battle centre: no %s; the battle is not set up",
                     answer->myCharacter == nullptr ? "selected character"
                     : answer->opponent == nullptr  ? "opponent"
                                                    : "round settings");
        loadFail();
        return;
    }
    // Copies are kept so that the battle does not depend on the records the message points to.
    myData = std::make_unique<AvataDataInfoCopy>(*answer->myCharacter);
    otherData = std::make_unique<AvataDataInfoCopy>(*answer->opponent);
    battleCount = answer->battleCount;
    ai.setOpponent(*otherData, answer->roundData->roundTime);
    // A mode without the tutorial counts as done, which makes showHint return at once.
    tutorialDone = !tutorial || answer->tutorialDone != 0;
    // Comes last, so an override finds both copies, the battle count and the AI's settings in
    // place.
    otherPlayerLoaded();
}

void CP_AIBattleCenterControl::startAI()
{
    if (otherData != nullptr) {
        ai.start();
    }
}

int CP_AIBattleCenterControl::updateCommandSource(float dt)
{
    if (!ai.isRunning() || myData == nullptr) {
        return 0;
    }
    // Filled afresh on each update, so a new round count reaches the AI without a restart.
    OpponentAI::Multipliers multipliers;
    multipliers.level = static_cast<float>(myData->level);
    multipliers.round = static_cast<float>(getRoundCount());
    multipliers.stage = static_cast<float>(battleCount);
    ai.update(dt, multipliers, [this](int slotType, int count) { sendOpponentBlocks(slotType, count); });
    return 0;
}

bool CP_AIBattleCenterControl::commandDispatch(const SI_CommandProcess& command)
{
    switch (command.code) {
    case kCodePuzzleStart:
        startAI();
        return true;
    case kCodeHintGo:
    case kCodeHintFocus:
    case kCodeHintStage:
        showHint(command.code);
        return true;
    default:
        return false;
    }
}

bool CP_AIBattleCenterControl::isHintShown(int hintCode) const
{
    const int index = hintIndex(hintCode);
    return index >= 0 && hintsShown[static_cast<std::size_t>(index)];
}

void CP_AIBattleCenterControl::showHint(int hintCode)
{
    const int index = hintIndex(hintCode);
    // The index is tested before it is used: -1 for an unknown code would turn into a huge
    // subscript.
    if (tutorialDone || index < 0 || hintsShown[static_cast<std::size_t>(index)]) {
        return;
    }
    // Each hint has its own flag, so showing "go" does not use up "focus" or "stage".
    hintsShown[static_cast<std::size_t>(index)] = true;
    SI_GameCommandProcess::addGameCommand(new CP_TutorialControl(hintPictures(hintCode)));
    // Only the stage hint reports. tutorialDone keeps its loaded value, so the go and focus hints
    // can still appear later in this battle if they haven't yet.
    if (hintCode == kCodeHintStage) {
        auto* seen = new SI_Message(getRegisterID());
        seen->code = kTutorialSeenCode;
        // The same table that was asked for the tutorial state in requestOtherPlayer.
        seen->addObserveID(eInternalData_GameInfomation);
        SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), seen);
    }
}

void CP_AIBattleCenterControl::sendOpponentBlocks(int slotType, int count) const
{
    auto* blocks = new SI_SlotToBarControl(getRegisterID());
    // Directs the message to the opponent's bar, which takes it in takeBarMessage and adds `count`
    // blocks of this type.
    blocks->commandKind = kOtherBarKind;
    blocks->blockType = slotType;
    blocks->count = count;
    // The focus flag stays set: the opponent plays its "win" pose as its blocks come in.
    GameCommandPool::sendSubjectInfo(blocks);
}

} // namespace qv
