/*
 * Shows the three quests of a battle in one popup that is either the pause menu or the result
 * screen. Loading pauses the game and asks the data tables for the quests; the popup stays hidden
 * until the answers are in. As a result it also swaps finished quests for waiting ones, asks for
 * their reward and plays a two-step burst on each. Skips go through a message box and then the
 * quest table, with touches off meanwhile. The ways out pass through requestExit, which tells the
 * battle screen that the menu has closed.
 */
#include "Scene/Stage/Resource/QuestUI.h"

#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_QeustResult.h"
#include "Data/Messages/SI_QeustUIInfo.h"
#include "Data/Messages/SI_QuestReward.h"
#include "Data/Messages/SI_QuestSkip.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Quests/QuestSource.h"
#include "Data/Records/MapDataInfo.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Platform/Tz_Facebook.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Stage/Battle/CP_BattleCenterControl.h"
#include "Scene/Stage/Resource/BattleMenuExit.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUILoader.h"

#include <cstdint>

namespace qv {

namespace {

constexpr int kSuccessSound = 51;
constexpr float kBurstDelay = 1.0f;
constexpr float kBurstSeconds = 0.25f;
constexpr float kFirstBurstScale = 2.0f;
constexpr float kSecondBurstScale = 1.5f;
constexpr int kCodeQuestPayOut = 0x40013;   // to the quest table
const char* const kFirstBurst = "result_fx1.png";
const char* const kSecondBurst = "result_fx2.png";

// The index in these four lists is the quest slot, so slot 0 owns "win1:", "text1:", "reward1:"
// and "skip1:".
const std::array<const char*, QuestUI::kQuests> kWinMembers = {"win1:", "win2:", "win3:"};
const std::array<const char*, QuestUI::kQuests> kTextMembers = {"text1:", "text2:", "text3:"};
const std::array<const char*, QuestUI::kQuests> kRewardMembers = {"reward1:", "reward2:", "reward3:"};
const std::array<const char*, QuestUI::kQuests> kSkipMembers = {"skip1:", "skip2:", "skip3:"};

// Action callbacks carry one void pointer, so the slot number itself travels as the pointer's
// value: slot 2 becomes the address 2. It must never be dereferenced, only turned back by slotOf.
void* slotData(int slot)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
}
std::size_t slotOf(void* data)
{
    return static_cast<std::size_t>(reinterpret_cast<std::intptr_t>(data));
}

// Accepts null, so callers need not check for nodes the layout does not have.
void setShown(gfx::Node* node, bool shown)
{
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

} // namespace

QuestUI::QuestUI()
{
    // The shared object is given a plain pointer to this screen; the destructor resigns it so that
    // no answer is sent to a destroyed screen.
    Tz_Facebook::shared()->setDelegate(this);
}

QuestUI::~QuestUI()
{
    Tz_Facebook::shared()->resignDelegate(this);
}

QuestUI* QuestUI::create()
{
    auto* screen = new QuestUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* QuestUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<QuestUILoader>(kScreenID, "QuestUI", kLayout);
}

bool QuestUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "result:", result);
    for (std::size_t k = 0; k < kQuests; ++k) {
        GFX_LAYOUT_MEMBER(target, name, node, kWinMembers[k], winMarks[k]);
        GFX_LAYOUT_MEMBER(target, name, node, kTextMembers[k], texts[k]);
        GFX_LAYOUT_MEMBER(target, name, node, kRewardMembers[k], rewards[k]);
        GFX_LAYOUT_MEMBER(target, name, node, kSkipMembers[k], skips[k]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "skipcost:", skipCost);
    GFX_LAYOUT_MEMBER(target, name, node, "esc:", esc);
    GFX_LAYOUT_MEMBER(target, name, node, "achivements:", achivements);
    GFX_LAYOUT_MEMBER(target, name, node, "next:", next);
    GFX_LAYOUT_MEMBER(target, name, node, "facebook:", facebook);
    return false;
}

gfx::LayoutHandler QuestUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedEsc", &QuestUI::pressedESC);
    GFX_LAYOUT_SELECTOR(target, name, "pressedSkip1:", &QuestUI::pressedSkip1);
    GFX_LAYOUT_SELECTOR(target, name, "pressedSkip2:", &QuestUI::pressedSkip2);
    GFX_LAYOUT_SELECTOR(target, name, "pressedSkip3:", &QuestUI::pressedSkip3);
    GFX_LAYOUT_SELECTOR(target, name, "pressedAchivements:", &QuestUI::pressedAchivements);
    GFX_LAYOUT_SELECTOR(target, name, "pressedNext:", &QuestUI::pressedNext);
    GFX_LAYOUT_SELECTOR(target, name, "pressedFacebook:", &QuestUI::pressedFacebook);
    return nullptr;
}

void QuestUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    // Hidden while the data is on its way, so unfilled labels are never seen. The pause menu
    // appears in reciverQuestInfo, the result only in reciverQuestResult.
    setVisible(false);
    addShade(bg.get());
    for (const gfx::RefPtr<gfx::LabelTTF>& text : texts) {
        if (text != nullptr) {
            text->setFontSize(kQuestTextSize);
        }
    }
    // The next button belongs to the result role; setResult shows it when that role is given.
    setShown(next.get(), false);
    // Outside a running game (the layout checks) there is nothing to ask.
    if (!gIsStart) {
        return;
    }
    // This stops the gameplay for the menu in both roles, and it is sent before the quests are
    // asked for, so the wait for data does not cost battle time.
    sendGameplayCode(GameCommandPool::kPauseCode);
    requestEffect();
}

void QuestUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    // The buttons are switched one by one through their menus, in addition to the popup's own
    // touches; a button added to the layout has to be added to this list too.
    for (gfx::MenuItemImage* button :
         {skips[0].get(), skips[1].get(), skips[2].get(), esc.get(), achivements.get(), next.get(), facebook.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
}

void QuestUI::subjectDispatch(SubjectInfo* info)
{
    // Keeps the cube count current while the menu is open, so that a skip after a purchase in the
    // coin shop is judged by the new amount.
    if (info->kind == SI_GameMoenyInfo::kKind) {
        cubes = messageCast<const SI_GameMoenyInfo>(info)->cube;
    }
}

// --- Roles -------------------------------------------------------------------------------------

void QuestUI::setRole(MatchUI* screen, bool asResult, bool battleWon)
{
    // Must run after the layout has loaded, since it switches layout nodes, and before the quest
    // answer, which asks isResult. The guard is kept with the pointer because the battle screen
    // may be gone by the time the menu closes.
    owner = screen;
    ownerGuard = RegistryTargetGuard(screen);
    won = battleWon;
    setResult(asResult);
}

// A pause shows the achivements button, a result shows next instead, and the facebook button needs
// a result that was also won.
void QuestUI::setResult(bool asResult)
{
    setShown(result.get(), asResult);
    setShown(next.get(), asResult);
    setShown(achivements.get(), !asResult);
    setShown(facebook.get(), asResult && won);
}

// The role is not stored in a field: it is read from the visibility of the result node. Hiding
// that node for looks would turn the screen into a pause menu, and a layout without it can never
// be a result.
bool QuestUI::isResult() const
{
    return result != nullptr && result->isVisible();
}

// --- Filling -----------------------------------------------------------------------------------

void QuestUI::requestEffect()
{
    // The bursts are small and always the same: made at once from the texture cache.
    for (std::size_t k = 0; k < kQuests; ++k) {
        // The bursts have no parent yet; the RefPtr members keep them alive until effectQuest adds
        // them to the background, and between uses.
        firstBursts[k].reset(gfx::Sprite::create(kFirstBurst));
        secondBursts[k].reset(gfx::Sprite::create(kSecondBurst));
    }
    // Called directly, since nothing is loaded asynchronously here; it leads straight on to the
    // request for the quests.
    reciverEffect();
}

void QuestUI::reciverEffect()
{
    requestQuestInfo();
}

void QuestUI::requestQuestInfo()
{
    requestTableData(this, new SI_QeustUIInfo(getRegisterID()),
                     {eInternalData_GameInfomation, eInternalData_CampaignInfo, eInternalData_QuestInfo},
                     &QuestUI::reciverQuestInfo);
}

void QuestUI::reciverQuestInfo(void*, void* message)
{
    const auto* info = messageCast<const SI_QeustUIInfo>(message);
    quests = info->quests;
    shareUrl = info->shareUrl;
    shareText = info->shareText;
    shareIcon = info->shareIcon;
    campaignMap = info->campaignMap;
    skipPrice = info->skipPrice;
    cubes = info->cubes;
    showQuest();
    // A pause menu is complete at this point and can be shown. A result first asks which waiting
    // quests replace the finished ones.
    if (isResult()) {
        requestQuestResult();
    } else {
        setVisible(true);
    }
}

void QuestUI::showQuest()
{
    // All three texts are required: if one is missing, marks, rewards and prices are left alone as
    // well.
    if (texts[0] == nullptr || texts[1] == nullptr || texts[2] == nullptr) {
        return;
    }
    for (std::size_t k = 0; k < kQuests; ++k) {
        const QuestSource* quest = quests[k];
        // An empty slot counts as not done, yet offers no skip: it shows an empty text, no mark
        // and "Reward : 0 Gold". For a real quest, exactly one of mark and skip button is shown.
        const bool done = quest != nullptr && quest->done;
        texts[k]->setString(quest != nullptr ? quest->getQuestString() : std::string());
        setShown(winMarks[k].get(), done);
        setShown(skips[k].get(), quest != nullptr && !done);
        if (rewards[k] != nullptr) {
            rewards[k]->setString("Reward : " + std::to_string(quest != nullptr ? quest->getValue() : 0) + " Gold");
        }
    }
    if (skipCost != nullptr) {
        skipCost->setString("Skip Cost : " + std::to_string(skipPrice) + " Cube");
    }
}

// --- The result: paying finished quests ----------------------------------------------------------

void QuestUI::requestQuestResult()
{
    requestTableData(this, new SI_QeustResult(getRegisterID()), {eInternalData_QuestInfo},
                     &QuestUI::reciverQuestResult);
}

void QuestUI::reciverQuestResult(void*, void* message)
{
    // The answer offers one possible replacement for each slot; they are kept in waitingQuests and
    // used only for slots whose quest is done.
    waitingQuests = messageCast<const SI_QeustResult>(message)->quests;
    setVisible(true);
    auto* replaced = new SI_QeustResult(getRegisterID());
    long long reward = 0;
    for (std::size_t k = 0; k < kQuests; ++k) {
        // A slot takes part only with a quest, that quest done, and a replacement waiting. With
        // finished quests worth 100 and 200 in slots 0 and 2, the reward adds up to 300 and two
        // bursts start.
        if (quests[k] == nullptr || !quests[k]->done || waitingQuests[k] == nullptr) {
            continue;
        }
        reward += quests[k]->getValue();
        replaced->quests[k] = waitingQuests[k];
        // The new quest is stored now but not drawn: until the first burst ends, the labels still
        // show the finished quest with its mark.
        quests[k] = waitingQuests[k];
        effectQuest(static_cast<int>(k));
    }
    // The write flag tells this message from the earlier question of the same type: it hands the
    // new quests to the table instead of asking for them.
    replaced->write = true;
    replaced->addObserveID(eInternalData_QuestInfo);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), replaced);
    // What is paid is what the quest table owes (it rewrites the amount on the way), once.
    auto* payment = new SI_QuestReward(getRegisterID());
    // The sum is kept in 64 bits and capped at the largest int, so large rewards cannot wrap round
    // to a negative payment.
    payment->gold = static_cast<int>(std::min<long long>(reward, INT32_MAX));
    payment->addObserveID(eInternalData_QuestInfo);
    payment->addObserveID(eInternalData_GameInfomation);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), payment);
    // The shared text needs a map number, so without a map the button is taken away, even after a
    // win.
    if (campaignMap == nullptr) {
        setShown(facebook.get(), false);
    }
}

// Puts a burst back to its starting look, hidden on the mark. The copied position is relative to
// the parent, so it fits only while the mark lies in the same space as the burst, which is added
// to bg.
void QuestUI::resetEffect(gfx::Sprite* sprite, gfx::Node* mark)
{
    sprite->stopAllActions();
    sprite->setPosition(mark->getPosition());
    sprite->setOpacity(255);
    sprite->setScale(1.0f);
    sprite->setVisible(false);
}

void QuestUI::effectQuest(int slot)
{
    const auto k = static_cast<std::size_t>(slot);
    gfx::Sprite* burst = firstBursts[k].get();
    // Without a picture, a mark or a background there is no animation; the new quest is then drawn
    // at once instead of after the burst.
    if (burst == nullptr || winMarks[k] == nullptr || bg == nullptr) {
        showQuest();
        return;
    }
    resetEffect(burst, winMarks[k].get());
    if (burst->getParent() == nullptr) {
        bg->addChild(burst);
    }
    // Touches stay off until step2EffectReciver, or step1EffectReciver if there is no second
    // picture. The whole effect takes 1.5 seconds: 1.0 of waiting, 0.25 for the first burst and
    // 0.25 for the second.
    setTouchEnabled(false);
    burst->runAction(gfx::Sequence::create({gfx::DelayTime::create(kBurstDelay),
                                            gfx::CallFunc::create(this, &QuestUI::stepEffectReciver, slotData(slot)),
                                            gfx::ScaleTo::create(kBurstSeconds, kFirstBurstScale),
                                            gfx::CallFunc::create(this, &QuestUI::step1EffectReciver, slotData(slot))}));
}

void QuestUI::stepEffectReciver(gfx::Node*, void* slot)
{
    // The burst was hidden during the delay; it appears together with the sound, just before it
    // starts to grow.
    firstBursts[slotOf(slot)]->setVisible(true);
    SI_SoundEffect::playSound(kSuccessSound, 0, true);
}

void QuestUI::step1EffectReciver(gfx::Node*, void* slot)
{
    const std::size_t k = slotOf(slot);
    // This runs inside the burst's own action, so taking it from its parent relies on the
    // firstBursts reference to keep the sprite alive.
    resetEffect(firstBursts[k].get(), winMarks[k].get());
    firstBursts[k]->removeFromParent();
    gfx::Sprite* burst = secondBursts[k].get();
    if (burst == nullptr) {
        showQuest();
        setTouchEnabled(true);
        return;
    }
    resetEffect(burst, winMarks[k].get());
    burst->setVisible(true);
    if (burst->getParent() == nullptr) {
        bg->addChild(burst);
    }
    // Growing and fading run side by side over the same 0.25 seconds, and the callback follows the
    // growth, when the burst has also faded out.
    burst->runAction(gfx::Spawn::create(
        {gfx::Sequence::create({gfx::ScaleTo::create(kBurstSeconds, kSecondBurstScale),
                                gfx::CallFunc::create(this, &QuestUI::step2EffectReciver, slot)}),
         gfx::FadeOut::create(kBurstSeconds)}));
    // The labels change to the new quest while the second burst is over the mark.
    showQuest();
}

void QuestUI::step2EffectReciver(gfx::Node*, void* slot)
{
    const std::size_t k = slotOf(slot);
    // The full reset also undoes the fade, so the sprite would be opaque again if it were used
    // once more.
    resetEffect(secondBursts[k].get(), winMarks[k].get());
    secondBursts[k]->removeFromParent();
    setTouchEnabled(true);
}

// --- Skips ---------------------------------------------------------------------------------------

void QuestUI::pressedSkip(int slot)
{
    playButtonSound();
    // Touches are off from the press on; a cancelled, empty or finished skip turns them back on.
    setTouchEnabled(false);
    requestSkip(quests[static_cast<std::size_t>(slot)]);
}

void QuestUI::requestSkip(QuestSource* quest)
{
    // An empty slot has nothing to skip, so only the touches are restored.
    if (quest == nullptr) {
        setTouchEnabled(true);
        return;
    }
    // Checked here first so that the player is told before being asked. With a price of 10, 9
    // cubes lead to the notice and 10 to the question.
    if (cubes < skipPrice) {
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_4"),
                                                     CP_MessageBox::kConfirmCallback, this, &QuestUI::reciverCoinUI);
        return;
    }
    // The box's callback carries only the box, so the quest in question has to be remembered here
    // for reciverSkip.
    skipping = quest;
    CP_MessageBox::showBox<CP_MessageBoxAlter>(formatDataText(InternalDataPool::localizedText("MSG_3"), {skipPrice}),
                                               CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this,
                                               &QuestUI::reciverSkip);
}

void QuestUI::reciverSkip(void*, void* message)
{
    // The remembered quest is taken and cleared before the answer is looked at, so a no leaves
    // nothing behind for a later box.
    QuestSource* quest = skipping;
    skipping = nullptr;
    if (static_cast<const CP_MessageBox*>(message)->answer != CP_MessageBox::kAnswerYes || quest == nullptr) {
        setTouchEnabled(true);
        return;
    }
    // The quest table checks the quest and takes the price through the player record.
    auto* skip = new SI_QuestSkip(getRegisterID());
    skip->skipQuest = quest;
    // Proposes the balance after the payment: 30 cubes and a price of 10 give 20. The local count
    // changes only when the answer is back.
    skip->newCubeCount = cubes - skipPrice;
    requestTableData(this, skip, {eInternalData_QuestInfo}, &QuestUI::reciverQuestSkip);
}

void QuestUI::reciverQuestSkip(void*, void* message)
{
    const auto* skip = messageCast<const SI_QuestSkip>(message);
    // The quests are taken over from the answer whatever the outcome, so the labels follow the
    // table. A negative count means there is no new balance, and the old one is kept.
    quests = skip->quests;
    if (skip->newCubeCount >= 0) {
        cubes = skip->newCubeCount;
    }
    showQuest();
    setTouchEnabled(true);
}

void QuestUI::reciverCoinUI(void*, void* message)
{
    if (static_cast<const CP_MessageBox*>(message)->answer == CP_MessageBox::kAnswerConfirm) {
        // Under the pause menu the game stays paused when the shop closes.
        CoinShopUI::openFor(getRegisterID(), {}, !isResult());
    }
}

// --- Leaving -------------------------------------------------------------------------------------

void QuestUI::requestExit()
{
    // The owner is cleared before the call, so the battle screen is told only once even if the
    // exit is asked for again. The guard skips the call when that screen no longer exists.
    if (owner != nullptr) {
        MatchUI* screen = owner;
        owner = nullptr;
        ownerGuard.callIfAlive(nullptr, [screen] { screen->reciverMenuClosed(); });
    }
    BattleMenuExit::closeMenu(getBuilderUIEntity(), getRegisterID());
}

void QuestUI::pressedESC(gfx::Ref* sender)
{
    // On a won result the button goes to the main menu and asks the quest table to pay out. In a
    // pause, or after a loss, it only closes the menu. The click is played by pressedAchivements
    // in the first case, so it is not played here too.
    if (won && isResult()) {
        pressedAchivements(sender);
        auto* payOut = new SI_Message(getRegisterID());
        payOut->code = kCodeQuestPayOut;
        payOut->addObserveID(eInternalData_QuestInfo);
        SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), payOut);
        return;
    }
    playButtonSound();
    requestExit();
    setTouchEnabled(false);
}

void QuestUI::pressedAchivements(gfx::Ref*)
{
    playButtonSound();
    leaveToMainMenu();
}

void QuestUI::leaveToMainMenu()
{
    // The menu is closed before the main menu is asked for, so the battle screen gets its notice
    // first. That notice turns its own touches on again, while the last line here turns off only
    // this popup's.
    requestExit();
    BattleMenuExit::leaveToMainMenu(getRegisterID());
    setTouchEnabled(false);
}

void QuestUI::pressedNext(gfx::Ref*)
{
    playButtonSound();
    setTouchEnabled(false);
    // After a win the battle centre is told to leave the battle before the menu closes; after a
    // loss the menu just closes and the battle screen takes touches again.
    if (won) {
        auto* leave = new SI_CommandProcess(CP_BattleCenterControl::kCodeLeave, getRegisterID());
        leave->commandKind = CP_BattleCenterControl::kKind;
        GameCommandPool::sendSubjectInfo(leave);
    }
    requestExit();
}

void QuestUI::pressedFacebook(gfx::Ref*)
{
    playButtonSound();
    if (campaignMap == nullptr) {
        return;
    }
    // The button is hidden at once, so one result screen sends at most one share.
    setShown(facebook.get(), false);
    setTouchEnabled(false);
    // The delegate is claimed again before the request, because an earlier answer resigned it in
    // socialAnswered and the next answer has to find this screen.
    Tz_Facebook::shared()->setDelegate(this);
    // The number put into the text is one less than the map's index: an index of 8 is shared as 7.
    Tz_Facebook::shared()->requestFeed(formatDataText(shareText, {campaignMap->mapIndex - 1}), "", shareUrl, "",
                                       shareIcon);
}

// Connection and feed answers, good or bad, all end here: whatever the outcome, the player gets
// the touches back and the delegate is given up.
void QuestUI::socialAnswered()
{
    setTouchEnabled(true);
    Tz_Facebook::shared()->resignDelegate(this);
}

void QuestUI::resultConnectionOk(const std::string&) { socialAnswered(); }
void QuestUI::resultConnectionFailed(const std::string&) { socialAnswered(); }
void QuestUI::resultFeedOk(const std::string&) { socialAnswered(); }
void QuestUI::resultFeedFailed(const std::string&) { socialAnswered(); }

} // namespace qv
