/*
 * Forwards scores and achievements to the host and turns results into calls on the delegate. Host
 * results are queued for the main thread by result and end in deliverResult, which updates the
 * connected flag and then picks the delegate's method. Signing out and the running query skip the
 * queue and call deliverResult directly.
 */
#include "Platform/Tz_GameCenter.h"

#include "Platform/Tz_GameCenterDelegate.h"
#include "Platform/Tz_GameCenterHost.h"

namespace qv {

namespace {

using ResultCall = void (Tz_GameCenterDelegate::*)(eTz_GameCenter_Type, const std::string&);

// The delegate's operation for each result, ok and failed.
struct ResultCalls {
    ResultCall ok;
    ResultCall failed;
};

// Pairs the ok and failed methods of one kind of result, so that deliverResult needs a single call
// for every kind.
ResultCalls resultCalls(eTz_GameCenter_Result which)
{
    using D = Tz_GameCenterDelegate;
    switch (which) {
    case eTz_GameCenter_Result::Connection:
        return {&D::resultConnectionOk, &D::resultConnectionFailed};
    case eTz_GameCenter_Result::DisConnection:
        return {&D::resultDisConnectionOk, &D::resultDisConnectionFailed};
    case eTz_GameCenter_Result::RankingList:
        return {&D::resultRankingListOk, &D::resultRankingListFailed};
    case eTz_GameCenter_Result::GameMessage:
        return {&D::resultGameMessageOk, &D::resultGameMessageFailed};
    case eTz_GameCenter_Result::Invite:
        return {&D::resultInviteOk, &D::resultInviteFailed};
    case eTz_GameCenter_Result::UserInfo:
        return {&D::resultUserInfoOk, &D::resultUserInfoFailed};
    // Running takes its pair from the return after the switch, which also serves a value that
    // matches no case.
    case eTz_GameCenter_Result::Running:
        break;
    }
    return {&D::resultRunningOk, &D::resultRunningFailed};
}

} // namespace

Tz_GameCenter::~Tz_GameCenter() = default;

void Tz_GameCenter::resignDelegate(Tz_GameCenterDelegate* gameCenterDelegate)
{
    // Clears the slot only for its present holder, so a late leaver does not cut off its
    // successor.
    if (delegate == gameCenterDelegate) {
        delegate = nullptr;
    }
}

void Tz_GameCenter::requestLevel(int type, int level)
{
    // The request methods differ in the board or achievement name they add; type and value pass
    // through unchanged.
    reportScore(type, "level", level);
}

void Tz_GameCenter::requestCompaign(int type, int value)
{
    reportScore(type, "campaign", value);
}

void Tz_GameCenter::requestChallenge(int type, int count)
{
    reportScore(type, "challenge", count);
}

void Tz_GameCenter::requestAcade(int type, float percent)
{
    reportAchievement(type, "arcade", percent);
}

void Tz_GameCenter::requestCampaign10(int type, float percent)
{
    reportAchievement(type, "campaign10", percent);
}

void Tz_GameCenter::requestCampaign50(int type, float percent)
{
    reportAchievement(type, "campaign50", percent);
}

void Tz_GameCenter::reportScore(int type, const char* board, int value)
{
    // Without a host the score is dropped: nothing is stored for later and no result is sent.
    if (host != nullptr) {
        host->reportScore(type, board, value);
    }
}

void Tz_GameCenter::reportAchievement(int type, const char* achievement, float percent)
{
    if (host != nullptr) {
        host->reportAchievement(type, achievement, percent);
    }
}

void Tz_GameCenter::requeustConnection()
{
    if (host != nullptr) {
        host->requestConnection();
    } else {
        // Queued, unlike the two requests below, so the delegate is not called from inside this
        // request.
        result(eTz_GameCenter_Result::Connection, false, eTz_GameCenter_Type_Connection, "no game centre");
    }
}

void Tz_GameCenter::requeustDisConnection()
{
    // The delegate is called before this returns, so a caller that is also the delegate must be
    // ready for its own callback. The host is not told.
    deliverResult(eTz_GameCenter_Result::DisConnection, true, eTz_GameCenter_Type_Local, "");
}

void Tz_GameCenter::requestGameCenterRunning()
{
    deliverResult(eTz_GameCenter_Result::Running, true, eTz_GameCenter_Type_Local, "");
}

void Tz_GameCenter::result(eTz_GameCenter_Result which, bool ok, eTz_GameCenter_Type type, const std::string& text)
{
    // The text is captured by value, since the lambda outlives the caller's string.
    onMainThread([=](Tz_GameCenter& gameCenter) { gameCenter.deliverResult(which, ok, type, text); });
}

void Tz_GameCenter::deliverResult(eTz_GameCenter_Result which, bool ok, eTz_GameCenter_Type type, const std::string& text)
{
    // The flag changes before the delegate is called, so isConnected already gives the new state
    // inside the callback. A failed result leaves it as it was: a failed sign-in while connected
    // keeps it true.
    if (ok && which == eTz_GameCenter_Result::Connection) {
        connected = true;
    } else if (ok && which == eTz_GameCenter_Result::DisConnection) {
        connected = false;
    }
    if (delegate != nullptr) {
        const ResultCalls calls = resultCalls(which);
        (delegate->*(ok ? calls.ok : calls.failed))(type, text);
    }
}

} // namespace qv
