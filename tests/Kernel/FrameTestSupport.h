#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Director/Director.h"
#include "Kernel/CommandProcess.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfo_Dispatcher.h"
#include "Kernel/TouchProcess.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Support/FrameStepping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// What the test processes and scenes saw, in order ("A:enter", "B:update", "A:touch15:101"...).
// Shared, because a process may end after the test that made it.
using EventLog = std::shared_ptr<std::vector<std::string>>;

inline EventLog makeEventLog()
{
    return std::make_shared<std::vector<std::string>>();
}

// Only the events of one sort (":update", ":enter", ...) in `events`.
inline std::vector<std::string> only(const std::vector<std::string>& events, const std::string& what)
{
    std::vector<std::string> picked;
    for (const std::string& event : events) {
        if (event.ends_with(what)) {
            picked.push_back(event);
        }
    }
    return picked;
}

// `events` without the per-frame updates.
inline std::vector<std::string> withoutUpdates(std::vector<std::string> events)
{
    std::erase_if(events, [](const std::string& event) { return event.ends_with(":update"); });
    return events;
}

// A command process that records its life cycle and the touches and messages it is offered.
struct ProcessSetup {
    std::string name;
    int important = 6;
    int flags = GameCommandProcess::kFlagNone;
    int kind = 0x7F000100;
    int updateResult = 0;
    bool allowsOverlap = true;
    bool takesTouches = false;
    bool takesMessages = false;
};

class RecordingProcess : public GameCommandProcess {
public:
    RecordingProcess(ProcessSetup setup, EventLog log)
        : GameCommandProcess(setup.kind, setup.flags, setup.important), setup(std::move(setup)), log(std::move(log))
    {
    }
    ~RecordingProcess() override { record("deleted"); }

    int updateCommandSource(float) override
    {
        record("update");
        return setup.updateResult;
    }
    void enterCommandSource() override { record("enter"); }
    void exitCommandSource() override { record("exit"); }
    void successCommand() override { record("success"); }
    void cancelCommand() override { record("cancel"); }
    bool overlapPermission(GameCommandProcess*) override { return setup.allowsOverlap; }

    void subjectDispatch(SubjectInfo* info) override
    {
        record("message" + std::to_string(info->kind));
        if (setup.takesMessages) {
            info->successMsg();
        }
    }
    bool beginTouch(GfxSingleTouchInfo* touch) override { return recordTouch(15, touch->touchID); }
    bool moveTouch(GfxSingleTouchInfo* touch) override { return recordTouch(16, touch->touchID); }
    bool endTouch(GfxSingleTouchInfo* touch) override { return recordTouch(17, touch->touchID); }
    bool beginMultiTouch(GfxMultiTouchInfo* touch) override { return recordTouch(18, touch->touchID); }
    bool moveMultiTouch(GfxMultiTouchInfo* touch) override { return recordTouch(19, touch->touchID); }
    bool endMultiTouch(GfxMultiTouchInfo* touch) override { return recordTouch(20, touch->touchID); }

    void record(const std::string& event) { log->push_back(setup.name + ":" + event); }

private:
    bool recordTouch(int phase, int touchID)
    {
        record("touch" + std::to_string(phase) + ":" + std::to_string(touchID));
        return setup.takesTouches;
    }

    ProcessSetup setup;
    EventLog log;
};

// A current scene for the scene pool that records the touches and messages it is handed. It has
// no layers and is never run by the director: the tests make it current themselves.
class RecordingScene : public GameScene {
public:
    static gfx::RefPtr<RecordingScene> make(EventLog log)
    {
        return gfx::RefPtr<RecordingScene>::adopt(new RecordingScene(std::move(log)));
    }

    void createLayer() override {}
    void loadResource() override {}
    void subjectDispatch(SubjectInfo* info) override
    {
        if (info->kind != SI_TouchInfo::kKind) {
            log->push_back("scene:message" + std::to_string(info->kind));
            return;
        }
        auto* touch = messageCast<SI_TouchInfo>(info);
        const int touchID = touch->singleTouch ? touch->singleTouch->touchID
                                               : (touch->multiTouch ? touch->multiTouch->touchID : -1);
        log->push_back("scene:touch" + std::to_string(touch->phase) + ":" + std::to_string(touchID));
    }

private:
    explicit RecordingScene(EventLog log) : GameScene(eGameScene_MainMenu), log(std::move(log)) {}

    EventLog log;
};

inline GameCommandPool* commandPool()
{
    return GameCommandPool::getPointer();
}

inline GameScenePool* scenePool()
{
    return GameScenePool::getPointer();
}

// One director and the pools in start-up order (registry, messages, scenes, commands) for the
// whole test program, as the game makes them at launch; torn down in the game's order at the end.
class FrameEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gfx::Director::getInstance();
        RegistryPool::getPointer();
        SubjectInfoPool::getPointer()->createRegistry();
        GameScenePool::getPointer();
        GameCommandPool::getPointer();
    }
    void TearDown() override
    {
        GameScenePool::destroyPointer();
        GameCommandPool::destroyPointer();
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
        gfx::Director::destroyInstance();
    }
};

// A test of the frame loop: frames are stepped through the director, which runs the registry,
// the scene pool and the command pool in that order. After each test the command pool is emptied
// (survivors too) and resumed, the scene pool has no scene and the registry has settled.
class FrameTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        scenePool()->exitScene(scenePool()->getCurrentScene());
        for (GameCommandProcess* p : processes()) {
            SI_GameCommandProcess::removeGameCommand(p);
        }
        sendPoolCode(GameCommandPool::kResumeCode);
        for (int frame = 0; frame < 600 && !(processes().empty() && registry()->isIdleRegistry()); ++frame) {
            step();
        }
        EXPECT_TRUE(processes().empty() && registry()->isIdleRegistry()) << "the frame never settled";
        gScreenWidth = kLayoutWidth;
        gScreenHeight = kLayoutHeight;
    }

    void step(int frames = 1) { stepFrames(frames); }

    // Makes a recording process and posts its addition.
    RecordingProcess* add(ProcessSetup setup)
    {
        auto* p = new RecordingProcess(std::move(setup), log);
        SI_GameCommandProcess::addGameCommand(p);
        return p;
    }

    // The processes in the pool, most important first.
    static std::vector<GameCommandProcess*> processes()
    {
        CommandProcess* pool = commandPool()->getCommandProcess();
        return std::vector<GameCommandProcess*>(pool->begin(), pool->end());
    }

    static void sendPoolCode(int code)
    {
        auto* message = messageCast<SI_Message>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_Message::kKind, 0));
        message->code = code;
        commandPool()->addSubjectInfo(message);
    }

    static RegistryPool* registry() { return RegistryPool::getPointer(); }

    // The events logged since the last call.
    std::vector<std::string> takeEvents()
    {
        std::vector<std::string> events;
        events.swap(*log);
        return events;
    }

    EventLog log = makeEventLog();
};

} // namespace qv::test
