#pragma once

#include "Kernel/ThreadControl.h"

#include <thread>

namespace qv {

class ThreadPool;

// A worker thread. The thread body either calls a plain callback once, or runs `excuteThread`,
// which by default repeats `process()` until the thread is asked to stop. A worker that belongs
// to a pool reports to it when it parks (`wait`) and when it is handed work (`start`).
//
// Stopping is cooperative: `destroyThread()` raises the stop flag under the thread's lock, wakes
// the thread and joins it; the body returns at its next stop check, so its destructors run and no
// lock is left held. A subclass that overrides `excuteThread` or `process` must call
// `destroyThread()` in its own destructor, before its members go away.
class BaseThread : public ThreadControl {
public:
    using ThreadCallback = void (*)(void* data);

    BaseThread();
    ~BaseThread() override;

    virtual void initThread();
    virtual void destroyThread();

    // Start the native thread. Each returns 1 on success and 0 when the system refuses a thread
    // or this object already runs one; on failure the object stays idle (state 254) and the caller
    // goes on. The variants without a pool make a free-standing thread.
    virtual int createThread(ThreadPool* pool, void* data);
    virtual int createThread(ThreadPool* pool, ThreadCallback callback, void* data);
    virtual int createThread(void* data);
    virtual int createThread(ThreadCallback callback, void* data);

    // The body when no callback was given; `self` is this thread.
    virtual void excuteThread(void* self);
    // One round of work of the default body; nothing by default.
    virtual void process() {}

    void wait() override;
    void start() override;

    // Whether the thread has been asked to stop; the body returns when it is.
    bool exit();

    int getThreadID() const { return mThreadID; }
    void setThreadID(int threadID) { mThreadID = threadID; }
    ThreadPool* getThreadPool() const { return mThreadPool; }
    void* getData() const { return mData; }
    // Whether a native thread has been started and not yet joined.
    bool isCreated();

protected:
    // Starts the native thread running the body; false when the system refuses. Tests override
    // it to simulate a refusal.
    virtual bool startNativeThread();
    bool isWaitAborted() const override { return mStop; }

private:
    void runThreadBody();

    int mThreadID = 0;              // identifier inside the pool, given by the pool
    ThreadPool* mThreadPool = nullptr;
    bool mStop = false;             // stop request; guarded by this object's lock
    std::thread mThread;
    ThreadCallback mCallback = nullptr;
    void* mData = nullptr;          // handed to the callback
};

} // namespace qv
