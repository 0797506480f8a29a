/*
 * Sells the player one winning block per offer and reports the outcome to the match. A press opens
 * a price box or, with too few cubes, the coin shop; payment, the look at the opponent's next
 * block and the block swap then follow as a chain of requests, each started by the previous
 * answer. chosenKind tracks that chain: 0 when idle, kChoosing while a purchase is open, then the
 * kind bought. decisionWaiting and counterReady reconcile this chain with the match, which may ask
 * for its decision before or after the chain ends.
 */
#include "Scene/Stage/Battle/CP_CheatBlockControl.h"

#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Messages/SI_CheatInfo.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Records/ShopDataInfo.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Platform/StoreDelegateLink.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Battle/SI_CheatBlockCheck.h"
#include "Scene/Stage/Board/SI_SlotToBarControl.h"

#include <array>

namespace qv {

namespace {

// Attack, magic and guard must stay 1 to 3 without gaps, because kBeats is indexed by kind - 1.
constexpr int kAttack = 1;
constexpr int kMagic = 2;
constexpr int kGuard = 3;
constexpr int kSkill = 4;
// The kind that beats attack, magic and guard, by kind - 1.
constexpr std::array<int, 3> kBeats = {kGuard, kAttack, kMagic};
// A skill of this character is answered by attack, whatever its action type.
constexpr int kAttackAnsweredSkillIndex = 5;
constexpr int kRefusedSound = 1;
const gfx::Point kCoinBoxOffset{0, 200};
const gfx::Point kCheatBoxOffset{0, 150};

} // namespace

CP_CheatBlockControl::CP_CheatBlockControl(gfx::MenuItemImage* button, GfxBuilderUI* hud)
    : GameCommandProcess(kKind, kFlagNone, kImportant), button(button), hud(hud)
{
}

CP_CheatBlockControl::~CP_CheatBlockControl() = default;

// Magic (2) reads kBeats[1] and gives attack (1). A skill is first replaced by the type of its
// "skill" effect; without such an effect it becomes 0, falls outside 1 to 3 and is answered by
// attack.
int CP_CheatBlockControl::getWinMode(int kind, const AvataDataInfoCopy& data)
{
    if (kind == kSkill) {
        if (data.index == kAttackAnsweredSkillIndex) {
            return kAttack;
        }
        const FXAnimationInfo* skill = data.effects.getData("skill");
        kind = skill != nullptr ? skill->getType() : 0;
    }
    return kind >= kAttack && kind <= kGuard ? kBeats[static_cast<std::size_t>(kind - 1)] : kAttack;
}

void CP_CheatBlockControl::enterCommandSource()
{
    // The panel is hidden before the tables are asked, since price and cubes are still zero until
    // reciverCheatInfo runs.
    showOffer(false);
    auto* question = new SI_CheatInfo(getRegisterID());
    requestTableData(this, question,
                     {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_MultiPlayInfo, eInternalData_GameInfomation, eInternalData_SlotInfo},
                     &CP_CheatBlockControl::reciverCheatInfo);
}

void CP_CheatBlockControl::reciverCheatInfo(void*, void* message)
{
    const auto* info = messageCast<const SI_CheatInfo>(message);
    mode = info->mode;
    cubes = info->cubes;
    gold = info->gold;
    price = info->price;
    coinShopValue = info->coinShopValue != nullptr ? info->coinShopValue->count : 0;
    showCheat();
}

// Multiplayer clears offerAllowed, and nothing in this class sets it again, so the offer stays off
// for the life of the control. This sets the button's own visibility; the panel around it belongs
// to showOffer.
void CP_CheatBlockControl::showCheat()
{
    if (mode == kMultiplayerMode) {
        offerAllowed = false;
    }
    if (button != nullptr) {
        button->setVisible(offerAllowed);
    }
}

void CP_CheatBlockControl::showOffer(bool shown)
{
    if (button == nullptr || button->getParent() == nullptr) {
        return;
    }
    button->getParent()->setVisible(shown && offerAllowed);
    GfxBuilderUI::setMenuTouchEnabled(button.get(), shown && offerAllowed);
}

bool CP_CheatBlockControl::isOfferShown() const
{
    return button != nullptr && button->getParent() != nullptr && button->getParent()->isVisible();
}

void CP_CheatBlockControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind == SI_GameMoenyInfo::kKind) {
        const auto* money = messageCast<const SI_GameMoenyInfo>(info);
        cubes = money->cube;
        gold = money->gold;
        showCheat();
        return;
    }
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // Commands for other kinds pass through here too, so the addressee is checked before the code.
    if (command->commandKind != kKind) {
        return;
    }
    switch (command->code) {
    case kCodePressed:
        pressedButton();
        break;
    case kCodeOfferShow:
        showOffer(true);
        break;
    case kCodeOfferHide:
        showOffer(false);
        break;
    case kCodeDecide:
        // Set before the test below, so that an answer given at once really goes out. With a
        // purchase still open nothing is sent here; the end of that purchase answers instead.
        decisionWaiting = true;
        if (chosenKind == 0) {
            continueWithout();
        }
        break;
    default:
        break;
    }
}

void CP_CheatBlockControl::pressedButton()
{
    // A second press during a purchase finds chosenKind non-zero and is dropped, so one offer
    // cannot be charged twice.
    if (chosenKind != 0 || !isOfferShown()) {
        return;
    }
    chosenKind = kChoosing;
    hudOff = true;   // the battle screen switched its buttons off with the press
    if (cubes < price) {
        auto* box = CP_MessageBox::showBox<CP_MessageBoxConfirm>(
            formatDataText(InternalDataPool::localizedText("MSG_4"), {coinShopValue}), CP_MessageBox::kConfirmCallback,
            this, &CP_CheatBlockControl::reciverCoinShop);
        box->offset = kCoinBoxOffset;
        return;
    }
    auto* box = CP_MessageBox::showBox<CP_MessageBoxAlter>(
        formatDataText(InternalDataPool::localizedText("MSG_11"), {price}),
        CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this, &CP_CheatBlockControl::reciverBuyCheat);
    box->offset = kCheatBoxOffset;
}

void CP_CheatBlockControl::reciverBuyCheat(void*, void* message)
{
    if (static_cast<const CP_MessageBox*>(message)->answer == CP_MessageBox::kAnswerYes) {
        requestPay();
    } else {
        continueWithout();
    }
}

void CP_CheatBlockControl::reciverCoinShop(void*, void* message)
{
    // The shop is opened only after a confirm, thanks to the short circuit. When it opens,
    // chosenKind stays at kChoosing and resultOk or resultFailed finishes the purchase.
    if (static_cast<const CP_MessageBox*>(message)->answer != CP_MessageBox::kAnswerConfirm ||
        !CoinShopUI::openFor(getRegisterID(), StoreDelegateLink::of(this))) {
        continueWithout();
    }
}

void CP_CheatBlockControl::resultOk(const std::string&, const std::string& pid, const std::string&,
                                    const std::string& text)
{
    // Store results that belong to no open purchase of this control are ignored.
    if (chosenKind != kChoosing) {
        return;
    }
    // The shop hands the result on once the cubes are credited, so the spend comes after them.
    const std::optional<int> count = parseStoreCount(text);
    // The sum is made in long long, because a count near the int limit plus the cubes held would
    // overflow an int.
    if (pid != "cube" || !count || static_cast<long long>(*count) + cubes < price) {
        resultFailed({}, {}, {}, {});
        return;
    }
    requestPay();
}

void CP_CheatBlockControl::resultFailed(const std::string&, const std::string&, const std::string&,
                                        const std::string&)
{
    if (chosenKind != kChoosing) {
        return;
    }
    SI_SoundEffect::playSound(kRefusedSound, 0, true);
    continueWithout();
}

void CP_CheatBlockControl::requestPay()
{
    auto* spend = new SI_AddCubeInfo(getRegisterID());
    // A spend is a negative credit: a price of 10 is sent as -10.
    spend->cube = -price;
    requestTableData(this, spend, {eInternalData_GameInfomation}, &CP_CheatBlockControl::reciverPay);
}

void CP_CheatBlockControl::reciverPay(void*, void* message)
{
    const auto* spend = messageCast<const SI_AddCubeInfo>(message);
    // The balance is taken over before the result is checked, so a refusal also corrects an
    // outdated cube count.
    cubes = spend->cubeAfter;
    if (!spend->success) {
        // The player record refused: no cheat, and nothing was taken.
        SI_SoundEffect::playSound(kRefusedSound, 0, true);
        continueWithout();
        return;
    }
    requestCheatBlockInfo();
}

void CP_CheatBlockControl::requestCheatBlockInfo()
{
    // The match control fills in both fighters' data for this check.
    auto* check = new SI_CheatBlockCheck(getRegisterID());
    postRequest(GameCommandPool::getPointer(), this, check, {}, &CP_CheatBlockControl::reciverCheatBlockInfo);
}

void CP_CheatBlockControl::reciverCheatBlockInfo(void*, void* message)
{
    const auto* check = messageCast<const SI_CheatBlockCheck>(message);
    // Against a next block of guard (3) the choice is magic (2). With equal magic and physical
    // damage the fallback below chooses attack.
    if (!check->otherConfused && check->otherNextBlock != 0 && check->otherData != nullptr) {
        chosenKind = getWinMode(check->otherNextBlock, *check->otherData);
    } else {
        // The opponent's block does nothing this turn: the player's stronger attack is best.
        const bool magicStronger = check->myData != nullptr && check->myData->demage.magic > check->myData->demage.physical;
        chosenKind = magicStronger ? kMagic : kAttack;
    }
    requestCheatrRun();
}

// Asks the player's bar for a single block of the chosen kind; the turn is answered only once the
// bar replies.
void CP_CheatBlockControl::requestCheatrRun()
{
    auto* run = new SI_SlotToBarControl(getRegisterID());
    run->commandKind = CP_BattleMyBarControl::kKind;
    run->blockType = chosenKind;
    run->count = 1;
    run->focus = false;
    run->extraBlock = true;
    postRequest(GameCommandPool::getPointer(), this, run, {}, &CP_CheatBlockControl::reciverCheatrRun);
}

void CP_CheatBlockControl::reciverCheatrRun(void*, void*)
{
    // Back to idle before the match is told, so that a later decision request is not taken for one
    // with a purchase still open.
    chosenKind = 0;
    showCheat();
    auto* resume = new SI_Message(getRegisterID());
    resume->code = GameCommandPool::kResumeCode;
    SubjectInfoPool::postSubjectInfo(GameCommandPool::getPointer(), resume);
    sendToMatch(kCodeTurnCounter);
    hudTouchBack();
}

void CP_CheatBlockControl::continueWithout()
{
    chosenKind = 0;
    sendToMatch(kCodeTurnContinue);
    hudTouchBack();
}

// Suppose the cheat is done before the match asks: counterReady is set and nothing is sent.
// kCodeDecide then calls continueWithout, whose "continue" is turned into "counter" here. A
// refusal before the question leaves no trace, and the question gets a plain "continue".
void CP_CheatBlockControl::sendToMatch(int code)
{
    // The match hears the answer once it asks for it; a cheat settled before that is counted
    // when it does.
    if (!decisionWaiting) {
        counterReady = counterReady || code == kCodeTurnCounter;
        return;
    }
    // Cleared with the answer, so one question gets one reply.
    decisionWaiting = false;
    if (counterReady) {
        code = kCodeTurnCounter;
        counterReady = false;
    }
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = CP_MatchControl::kKind;
    GameCommandPool::sendSubjectInfo(command);
}

void CP_CheatBlockControl::hudTouchBack()
{
    // Turns that had no press also come through here; hudOff keeps them from switching on touches
    // this control did not switch off.
    if (hudOff && hud != nullptr) {
        hud->setTouchEnabled(true);
    }
    hudOff = false;
}

} // namespace qv
