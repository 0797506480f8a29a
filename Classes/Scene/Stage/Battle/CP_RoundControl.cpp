/*
 * Counts the rounds of a battle, plays the opening of each and keeps its clock. The screen's
 * sprites come in by message and the round limits by table request; a round-start code then sets
 * off a chain in which each step starts the next: caption, number, ready, go, go effect, timer. A
 * missing sprite skips its step without breaking the chain. Updates count and show the time until
 * stopTimer tells the slot table and the slot control, after which the next round waits for
 * another start code.
 */
#include "Scene/Stage/Battle/CP_RoundControl.h"

#include "Data/Messages/SI_RoundInfo.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SubjectInfoPool.h"
#include "Scene/Stage/Battle/BattleFrameTime.h"
#include "Scene/Stage/Battle/SI_MatchTurnInfo.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr float kDropHeight = 30.0f;        // captions and round digits drop in from this far above
constexpr float kDropSeconds = 0.5f;
constexpr float kDigitGapSeconds = 0.2f;    // between the caption and each digit, and after the last
constexpr float kPopSeconds = 0.5f;         // "ready" and "go" grow from nothing
constexpr float kReadyHoldSeconds = 0.2f;
// The go picture grows for 0.5 s, so the sound comes just before it reaches full size.
constexpr float kGoSoundDelay = 0.4f;
constexpr float kGoEffectSeconds = 0.5f;
constexpr float kGoEffectScale = 2.0f;
constexpr float kRedBlinkSeconds = 0.5f;
constexpr float kRedPulseSeconds = 0.5f;
constexpr float kRedPulseScale = 1.2f;
constexpr float kRedFadeSeconds = 1.0f;
// The round number and the timer have two digit places each, so larger values show as 99.
constexpr int kMaxShown = 99;
const gfx::Color3B kRed(255, 0, 0);

// Back to what the screen gave: still, hidden, white, opaque and at its own size.
void resetDigit(gfx::Sprite* digit)
{
    digit->stopAllActions();
    digit->setVisible(false);
    digit->setColor(gfx::Color3B::WHITE);
    digit->setOpacity(255);
    digit->setScale(1.0f);
}

} // namespace

CP_RoundControl::CP_RoundControl() : GameCommandProcess(kKind, kFlagNone, 6)
{
    initRoundControl();
}

CP_RoundControl::~CP_RoundControl()
{
    destroyRoundControl();
}

void CP_RoundControl::initRoundControl()
{
    roundData = RoundDataInfo{};
    battleCount = 0;
    mode = 0;
    round = 0;
    timerRunning = false;
    elapsed = -1.0f;
    redWarning = false;
    shownTime = {kNoDigit, kNoDigit};
    shownRound = {kNoDigit, kNoDigit};
}

void CP_RoundControl::destroyRoundControl()
{
    setFunctor(nullptr);
}

void CP_RoundControl::enterCommandSource()
{
    requestRoundInfo();
}

void CP_RoundControl::exitCommandSource()
{
    // The steps of the opening call back into this control. Without stopping them, a chain under
    // way would go on after the exit and start the timer.
    for (gfx::Node* node : {roundCaption.get(), static_cast<gfx::Node*>(ready.get()), static_cast<gfx::Node*>(go.get()),
                            static_cast<gfx::Node*>(goEffect.get()), static_cast<gfx::Node*>(timerRed.get())}) {
        if (node != nullptr) {
            node->stopAllActions();
        }
    }
    for (auto* sets : {&roundSets, &timeSets}) {
        for (Digits& digits : *sets) {
            for (gfx::RefPtr<gfx::Sprite>& digit : digits) {
                if (digit != nullptr) {
                    digit->stopAllActions();
                }
            }
        }
    }
    timerRunning = false;
}

void CP_RoundControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // The code tells which message type has arrived, so each cast below must stay under its own
    // code.
    switch (command->code) {
    case SI_RoundResource::kCode:
        takeRoundResource(messageCast<SI_RoundResource>(command));
        break;
    case kCodeRoundStart:
        requestRoundStart();
        break;
    case SI_MatchTurnInfo::kCode: {
        // The answer is written into the message itself, where the asker reads it.
        auto& turn = messageCast<SI_MatchTurnInfo>(*command);
        turn.round = round;
        turn.lastRound = isLastRound();
        break;
    }
    default:
        break;
    }
}

void CP_RoundControl::requestRoundInfo()
{
    // The settings come back in reciverRoundInfo. requestRoundStart reads them, so a start code
    // handled before the answer would run on the defaults set by initRoundControl.
    auto* question = new SI_RoundInfo(getRegisterID());
    requestTableData(this, question, {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo},
                     &CP_RoundControl::reciverRoundInfo);
}

void CP_RoundControl::reciverRoundInfo(void*, void* message)
{
    auto* answer = messageCast<SI_RoundInfo>(message);
    battleCount = answer->battleCount;
    mode = answer->mode;
    // The battle count and the mode are kept even without settings; roundData then stays at its
    // defaults.
    if (answer->roundData == nullptr) {
        logDataError("rounds: mode %d has no round settings", answer->mode);
        return;
    }
    roundData = *answer->roundData;
}

bool CP_RoundControl::isLastRound() const
{
    // A roundMax of 0 means no limit, so no round is the last. With a roundMax of 3, round 2 gives
    // false and round 3 gives true.
    return roundData.roundMax != 0 && round >= roundData.roundMax;
}

std::array<int, 2> CP_RoundControl::roundDigits(int round)
{
    // Round 7 gives no tens digit and 7, round 12 gives 1 and 2, and round 120 is shown as 9 and
    // 9. Only the display is capped, not the counter.
    const int shown = std::clamp(round, 0, kMaxShown);
    return {shown < 10 ? kNoDigit : shown / 10, shown % 10};
}

std::array<int, 2> CP_RoundControl::timerDigits(float roundTime, float elapsed)
{
    // A round time of 30 with 22.5 s elapsed leaves 7.5 and gives 0 and 7: unlike the round
    // number, the timer keeps its leading zero.
    const float left = roundTime - elapsed;
    // Also an undefined time (a round time of NaN) shows 00.
    const int shown = left > 0.0f ? static_cast<int>(std::min(left, static_cast<float>(kMaxShown))) : 0;
    return {shown / 10, shown % 10};
}

void CP_RoundControl::takeRoundResource(SI_RoundResource* resource)
{
    roundCaption = resource->round;
    ready = resource->ready;
    go = resource->go;
    goEffect = resource->goEffect;
    timerRed = resource->timerRed;
    roundSets = {resource->roundTens, resource->roundUnits};
    timeSets = {resource->timeTens, resource->timeUnits};
    if (roundCaption != nullptr) {
        // The drop ends at this position and hideRoundCaption restores it, so the sprites must be
        // handed over while they stand in their places.
        roundCaptionRest = roundCaption->getPosition();
        roundCaption->setZOrder(kDepth);
    }
    for (gfx::Node* node : {static_cast<gfx::Node*>(ready.get()), static_cast<gfx::Node*>(go.get()),
                            static_cast<gfx::Node*>(goEffect.get()), static_cast<gfx::Node*>(timerRed.get())}) {
        if (node != nullptr) {
            node->setZOrder(kDepth);
        }
    }
    for (std::size_t set = 0; set < roundSets.size(); ++set) {
        for (std::size_t digit = 0; digit < SI_RoundResource::kDigitCount; ++digit) {
            if (gfx::Sprite* sprite = roundSets[set][digit].get()) {
                // Only the round digits need a rest position: the timer digits are scaled and
                // faded but not moved.
                roundRests[set][digit] = sprite->getPosition();
                sprite->setZOrder(kDepth);
            }
            if (gfx::Sprite* sprite = timeSets[set][digit].get()) {
                sprite->setZOrder(kDepth);
            }
        }
    }
}

void CP_RoundControl::requestRoundStart()
{
    // The counter begins at 0, so the first start code opens round 1. With a roundMax of 3, the
    // fourth start code only reports that the rounds are over; neither the captions nor the timer
    // start.
    ++round;
    if (roundData.roundMax != 0 && round > roundData.roundMax) {
        sendCode(kCodeRoundsOver, kSlotTableKind);
        return;
    }
    // The negated comparison also catches a round time of NaN, which a plain test for 0 or less
    // would let through. The round still goes on after the message.
    if (!(roundData.roundTime > 0.0f)) {
        logDataError("rounds: mode %d has no round time; the round ends as soon as it starts", mode);
    }
    // Clears what an earlier opening may have left on the screen, including its running actions,
    // before the caption is moved again.
    hideRoundCaption();
    if (roundCaption == nullptr) {
        startRoundNumber();
        return;
    }
    roundCaption->setPosition(gfx::Point(roundCaptionRest.x, roundCaptionRest.y + kDropHeight));
    roundCaption->setOpacity(0);
    roundCaption->setVisible(true);
    // The delay runs beside the drop, so the number starts after 0.2 s while the caption still has
    // 0.3 s to fall. With all sprites present, round 1 takes 0.2 + 0.5 + 0.2 s up to ready, 0.7 s
    // for ready, 0.5 s for go and 0.5 s for the effect: 2.6 s before the timer starts.
    roundCaption->runAction(gfx::Spawn::create(
        {gfx::MoveTo::create(kDropSeconds, roundCaptionRest), gfx::FadeIn::create(kDropSeconds),
         gfx::Sequence::create({gfx::DelayTime::create(kDigitGapSeconds),
                                gfx::CallFunc::create(this, &CP_RoundControl::startRoundNumber)})}));
}

void CP_RoundControl::startRoundNumber()
{
    shownRound = roundDigits(round);
    std::vector<std::pair<gfx::Sprite*, gfx::Point>> shown;
    // Tens and units have their own sprite sets, so round 11 can show the digit 1 twice.
    for (std::size_t set = 0; set < roundSets.size(); ++set) {
        if (shownRound[set] == kNoDigit) {
            continue;
        }
        if (gfx::Sprite* digit = roundSets[set][shownRound[set]].get()) {
            shown.emplace_back(digit, roundRests[set][shownRound[set]]);
        }
    }
    if (shown.empty()) {
        endRoundNumber();
        return;
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto [digit, rest] = shown[i];
        digit->stopAllActions();
        digit->setPosition(gfx::Point(rest.x, rest.y + kDropHeight));
        digit->setOpacity(0);
        digit->setVisible(true);
        // The digits start 0.2 s apart. Only the last carries the closing pause and callback, so
        // endRoundNumber runs once for one digit or two.
        std::vector<gfx::FiniteTimeAction*> steps{
            gfx::DelayTime::create(kDigitGapSeconds * static_cast<float>(i)),
            gfx::Spawn::create({gfx::MoveTo::create(kDropSeconds, rest), gfx::FadeIn::create(kDropSeconds)})};
        if (i + 1 == shown.size()) {
            steps.push_back(gfx::DelayTime::create(kDigitGapSeconds));
            steps.push_back(gfx::CallFunc::create(this, &CP_RoundControl::endRoundNumber));
        }
        digit->runAction(gfx::Sequence::create(steps));
    }
}

void CP_RoundControl::endRoundNumber()
{
    // The callback that leads here is the last step of the digit's sequence, so stopping that
    // digit's actions cuts nothing off.
    hideRoundCaption();
    SI_SoundEffect::playSound(kReadySound, 0, true);
    if (ready == nullptr) {
        startGo();
        return;
    }
    ready->stopAllActions();
    ready->setScale(0.0f);
    ready->setVisible(true);
    ready->runAction(gfx::Sequence::create({gfx::ScaleTo::create(kPopSeconds, 1.0f),
                                            gfx::DelayTime::create(kReadyHoldSeconds), gfx::Hide::create(),
                                            gfx::CallFunc::create(this, &CP_RoundControl::startGo)}));
}

void CP_RoundControl::startGo()
{
    SI_SoundEffect::playSound(kGoSound, kGoSoundDelay, true);
    if (go == nullptr) {
        startGoEffect();
        return;
    }
    go->stopAllActions();
    go->setScale(0.0f);
    go->setVisible(true);
    go->runAction(gfx::Sequence::create(
        {gfx::ScaleTo::create(kPopSeconds, 1.0f), gfx::CallFunc::create(this, &CP_RoundControl::startGoEffect)}));
}

void CP_RoundControl::startGoEffect()
{
    if (goEffect == nullptr) {
        endGo();
        return;
    }
    goEffect->stopAllActions();
    // The effect ended the previous round at double size and transparent, so both are put back
    // before it plays again.
    goEffect->setScale(1.0f);
    goEffect->setOpacity(255);
    goEffect->setVisible(true);
    goEffect->runAction(gfx::Sequence::create(
        {gfx::Spawn::create({gfx::ScaleTo::create(kGoEffectSeconds, kGoEffectScale), gfx::FadeOut::create(kGoEffectSeconds)}),
         gfx::CallFunc::create(this, &CP_RoundControl::endGo)}));
}

void CP_RoundControl::endGo()
{
    sendCode(kCodeGoEnded, kBattleCenterKind);
    for (gfx::Sprite* sprite : {go.get(), goEffect.get()}) {
        if (sprite != nullptr) {
            sprite->setVisible(false);
        }
    }
    startTimer();
}

// The clock starts at -1 because the display drops fractions: with a round time of 30, the first
// second shows 30 instead of 29. Each number from 30 down to 00 then stays for about a second, and
// the round lasts about 31 s in all.
void CP_RoundControl::startTimer()
{
    timerRunning = true;
    redWarning = false;
    elapsed = -1.0f;
    sendCode(kCodeTimerStart, kSlotControlKind);
    sendCode(kCodeTimerStart, kSlotTableKind);
    sendCode(kCodeAIStart, kBattleCenterKind);
}

int CP_RoundControl::updateCommandSource(float dt)
{
    if (!timerRunning) {
        return 0;
    }
    // As in the revival countdown, a stalled frame counts for at most a quarter second.
    elapsed += battleFrameTime(dt);
    showTime();
    if (roundData.roundTime < elapsed) {
        stopTimer();
    }
    return 0;
}

void CP_RoundControl::showTime()
{
    const std::array<int, 2> digits = timerDigits(roundData.roundTime, elapsed);
    // The digits change about once a second. Returning here on the other frames keeps the red
    // pulse from being restarted on each of them.
    if (digits == shownTime) {
        return;
    }
    // Both places are reset even when only the units change, so going from 09 to 08 makes the tens
    // digit 0 pulse again too.
    hideTime();
    shownTime = digits;
    const bool red = digits[0] * 10 + digits[1] <= kRedSeconds;
    // redWarning lets the blinking start once per round; starting it at each new number would set
    // it back to transparent every second.
    if (red && !redWarning) {
        startRedWarning();
    }
    for (std::size_t set = 0; set < timeSets.size(); ++set) {
        gfx::Sprite* digit = timeSets[set][digits[set]].get();
        if (digit == nullptr) {
            continue;
        }
        digit->setVisible(true);
        if (red) {
            digit->setColor(kRed);
            // The digit grows for 0.5 s and fades for 1 s, so it is nearly gone when the next
            // number replaces it.
            digit->runAction(gfx::Spawn::create(
                {gfx::ScaleTo::create(kRedPulseSeconds, kRedPulseScale), gfx::FadeOut::create(kRedFadeSeconds)}));
        } else {
            digit->setColor(gfx::Color3B::WHITE);
        }
    }
}

void CP_RoundControl::startRedWarning()
{
    redWarning = true;
    if (timerRed == nullptr) {
        return;
    }
    timerRed->stopAllActions();
    timerRed->setOpacity(0);
    timerRed->setZOrder(kRedDepth);
    timerRed->setVisible(true);
    // One blink takes 1 s and repeats until stopTimer or exitCommandSource stops it.
    timerRed->runAction(gfx::RepeatForever::create(
        gfx::Sequence::create({gfx::FadeIn::create(kRedBlinkSeconds), gfx::FadeOut::create(kRedBlinkSeconds)})));
}

void CP_RoundControl::stopTimer()
{
    // Cleared first, so that later updates return early and the finish codes go out once per
    // round.
    timerRunning = false;
    hideTime();
    elapsed = -1.0f;
    sendCode(kCodeTimerFinish, kSlotTableKind);
    sendCode(kCodeTimerFinish, kSlotControlKind);
    redWarning = false;
    if (timerRed != nullptr) {
        timerRed->stopAllActions();
        timerRed->setVisible(false);
    }
}

void CP_RoundControl::hideRoundCaption()
{
    if (roundCaption != nullptr) {
        roundCaption->stopAllActions();
        roundCaption->setVisible(false);
        roundCaption->setPosition(roundCaptionRest);
    }
    for (std::size_t set = 0; set < roundSets.size(); ++set) {
        for (std::size_t digit = 0; digit < SI_RoundResource::kDigitCount; ++digit) {
            // startRoundNumber makes every digit it moves visible, so hidden digits are already in
            // place and can be passed over.
            if (gfx::Sprite* sprite = roundSets[set][digit].get(); sprite != nullptr && sprite->isVisible()) {
                sprite->stopAllActions();
                sprite->setVisible(false);
                sprite->setOpacity(255);
                sprite->setPosition(roundRests[set][digit]);
            }
        }
    }
}

void CP_RoundControl::hideTime()
{
    for (std::size_t set = 0; set < timeSets.size(); ++set) {
        if (shownTime[set] == kNoDigit) {
            continue;
        }
        if (gfx::Sprite* digit = timeSets[set][shownTime[set]].get()) {
            // The red pulse leaves a digit enlarged, red and transparent. The same sprite returns
            // for a later number, so it has to be restored here.
            resetDigit(digit);
        }
    }
    // Forgetting the digits makes the next showTime draw again, even if the new round opens with
    // the same number.
    shownTime = {kNoDigit, kNoDigit};
}

void CP_RoundControl::sendCode(int code, int commandKind) const
{
    // The command kind addresses the message to one kind of control, while the register id names
    // this control as its sender.
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

} // namespace qv
