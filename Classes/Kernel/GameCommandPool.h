#pragma once

#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Singleton.h"

#include <atomic>

namespace qv {

class CommandProcess;
class GameCommandProcess;
class SubjectInfoRegistry;
class TouchProcess;

// The gameplay pool: every command process, and every touch of the engine's touch road. Each
// frame it updates the touch observer (1) and the command observer (2), unless a full-screen menu
// has paused it, and then delivers its messages (also while paused; touches are dropped then).
// The pause and resume notices (SI_Message codes 0x40017 and 0x40018) are taken here and reach no
// observer. A touch no process takes goes on, as a copy, to the scene pool.
class GameCommandPool : public Singleton<GameCommandPool>, public GfxSubjectProcess {
public:
    static constexpr int kPauseCode = 0x40017;
    static constexpr int kResumeCode = 0x40018;

    virtual void initGameCommandPoolProcess();
    virtual void destroyGameCommandPoolProcess();

    void threadProcessUpdate(float dt) override;
    void processSubject(SubjectInfo* info) override;

    bool isPaused() const { return paused; }
    CommandProcess* getCommandProcess() const { return commandProcess; }
    TouchProcess* getTouchProcess() const { return touchProcess; }
    // Takes `p` out of the pool's lists without calling it (a process that ends).
    void eraseCommandSource(GameCommandProcess* p);

    // Posts `info` to the command pool; without one it is given back. Whether it was posted.
    static bool sendSubjectInfo(SubjectInfoRegistry* info);

    // Where unconsumed touches go: the scene pool, which names itself here while it lives (it sits
    // above the kernel, which does not know it otherwise). Null: they are given back.
    static void setScenePool(GfxSubjectProcess* pool) { scenePool.store(pool); }
    static GfxSubjectProcess* getScenePool() { return scenePool.load(); }

private:
    friend class Singleton<GameCommandPool>;
    GameCommandPool();
    ~GameCommandPool() override;

    bool paused = false;
    CommandProcess* commandProcess = nullptr;   // observer 2, owned by the observer map
    TouchProcess* touchProcess = nullptr;       // observer 1, owned by the observer map
    inline static std::atomic<GfxSubjectProcess*> scenePool{nullptr};
};

} // namespace qv
