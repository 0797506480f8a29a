#pragma once

#include "Platform/Tz_Shared.h"
#include "Platform/eTz_GameCenter_Type.h"

#include <string>

namespace qv {

class Tz_GameCenterDelegate;
class Tz_GameCenterHost;

// The game-centre bridge: the game's scores and achievements go to the host, and the host's
// results reach the delegate on the main thread. Asking whether the centre runs, and signing out,
// are answered by the bridge itself at once.
class Tz_GameCenter : public Tz_Shared<Tz_GameCenter> {
public:
    ~Tz_GameCenter();

    // The host's half (borrowed; installed by the host at start, null to uninstall).
    void setHost(Tz_GameCenterHost* gameCenterHost) { host = gameCenterHost; }
    // The receiver of results (borrowed), and its leaving (see Tz_Store).
    void setDelegate(Tz_GameCenterDelegate* gameCenterDelegate) { delegate = gameCenterDelegate; }
    void resignDelegate(Tz_GameCenterDelegate* gameCenterDelegate);
    Tz_GameCenterDelegate* getDelegate() const { return delegate; }

    // Scores: the greatest level reached, campaign progress, quests paid out.
    void requestLevel(int type, int level);
    void requestCompaign(int type, int value);
    void requestChallenge(int type, int count);
    // Achievements in percent: survival cleared, campaign maps 10 and 50 cleared.
    void requestAcade(int type, float percent);
    void requestCampaign10(int type, float percent);
    void requestCampaign50(int type, float percent);

    // Signs in with the host; without a host the answer is a failed connection (next frame).
    void requeustConnection();
    // Signs out: answered at once, disconnection ok with type 3 and no text.
    void requeustDisConnection();
    // Answered at once: running ok with type 3 and no text.
    void requestGameCenterRunning();
    bool isConnected() const { return connected; }

    // Host entry point, callable from any thread: the result reaches the delegate on the main
    // thread at the start of the next frame. A connection ok also marks the bridge connected.
    static void result(eTz_GameCenter_Result which, bool ok, eTz_GameCenter_Type type, const std::string& text);

private:
    friend class Tz_Shared<Tz_GameCenter>;
    Tz_GameCenter() = default;

    void deliverResult(eTz_GameCenter_Result which, bool ok, eTz_GameCenter_Type type, const std::string& text);
    void reportScore(int type, const char* board, int value);
    void reportAchievement(int type, const char* achievement, float percent);

    Tz_GameCenterHost* host = nullptr;
    Tz_GameCenterDelegate* delegate = nullptr;
    bool connected = false;
};

} // namespace qv
