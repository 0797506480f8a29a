/*
 * Drives the scheduler by hand with recorders that share one log, so the exact order of entries
 * shows who was updated in a pass and who was not. The first three tests build their own
 * Scheduler; the node test goes through the director's frames instead and adds up the seconds a
 * node receives. Recorders hold only a pointer to the log, so the log must be declared before
 * them.
 */
#include "Engine/Base/Scheduler.h"

#include "Engine/Base/Updatable.h"
#include "Engine/Nodes/Node.h"
#include "EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gfx {
namespace {

// Something updated once a frame that writes its name, and runs an optional action.
class Recorder : public Updatable {
public:
    Recorder(std::string name, std::vector<std::string>* log) : mName(std::move(name)), mLog(log) {}
    void update(float) override
    {
        mLog->push_back(mName);
        if (onUpdate) {
            onUpdate();
        }
    }
    std::function<void()> onUpdate;

private:
    std::string mName;
    std::vector<std::string>* mLog;
};

TEST(SchedulerTest, UpdatesInRegistrationOrderAndSkipsPausedTargets)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder registry("registry", &log), jobs("jobs", &log), data("data", &log);
    scheduler.scheduleUpdate(&registry);
    // The second argument registers jobs paused: it holds its place between registry and data,
    // although the first pass skips it.
    scheduler.scheduleUpdate(&jobs, true);
    scheduler.scheduleUpdate(&data);
    scheduler.scheduleUpdate(&registry); // again: keeps its place

    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"registry", "data"}));
    log.clear();
    scheduler.resumeTarget(&jobs);
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"registry", "jobs", "data"}));
}

TEST(SchedulerTest, ChangesDuringAPassTakeEffectSafely)
{
    Scheduler scheduler;
    std::vector<std::string> log;
    Recorder first("first", &log), second("second", &log), late("late", &log);
    auto doomed = std::make_unique<Recorder>("doomed", &log);
    // Runs inside first's own update and changes the registrations while the pass is under way.
    // None of the other three may write in this pass, and in the next one only late does.
    first.onUpdate = [&] {
        scheduler.unscheduleUpdate(&second);
        scheduler.scheduleUpdate(&late);
        doomed.reset(); // destroyed mid-pass: it leaves the scheduler by itself
    };
    scheduler.scheduleUpdate(&first);
    scheduler.scheduleUpdate(&second);
    scheduler.scheduleUpdate(doomed.get());

    scheduler.update(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    log.clear();
    // The action must not run again: it would unschedule and schedule once more in the second
    // pass.
    first.onUpdate = nullptr;
    scheduler.update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(SchedulerTest, ATargetOutlivingItsSchedulerIsLetGo)
{
    std::vector<std::string> log;
    Recorder target("target", &log);
    {
        Scheduler scheduler;
        scheduler.scheduleUpdate(&target);
    }
    // Destroying the target now must not reach the scheduler that is gone (ASan checks).
}

class NodeUpdateTest : public test::EngineTest {};

TEST_F(NodeUpdateTest, ANodesUpdateRunsWhileItIsRunningAndNotPaused)
{
    class Counter : public Node {
    public:
        void update(float dt) override { seconds += dt; }
        float seconds = 0;
    };
    RefPtr<Counter> node = RefPtr<Counter>::adopt(new Counter());
    node->scheduleUpdate();
    stepFrames(10);
    EXPECT_EQ(node->seconds, 0) << "not entered yet";
    node->onEnter();
    stepFrames(10);
    EXPECT_NEAR(node->seconds, 10 * kFrame, 1e-6);
    // Ten paused frames add nothing, and no frame runs between resume and onExit, so the sum stays
    // at 10 / 60 s.
    node->pause();
    stepFrames(10);
    node->resume();
    node->onExit();
    stepFrames(10);
    EXPECT_NEAR(node->seconds, 10 * kFrame, 1e-6);
    node->onEnter();
    node->cleanup();
    stepFrames(10);
    EXPECT_NEAR(node->seconds, 10 * kFrame, 1e-6) << "clean-up unschedules";
}

} // namespace
} // namespace gfx
