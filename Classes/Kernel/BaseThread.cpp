/*
 * Gives an object one native thread that can be started, stopped and started again. The
 * `createThread` overloads funnel into one, which stores the pool, callback and data under the
 * object's lock; the new thread reads them back in `runThreadBody` under that same lock.
 * `destroyThread` raises the stop flag that `exit()` reports, then wakes and joins the thread.
 */
#include "Kernel/BaseThread.h"

#include "Kernel/ThreadPool.h"

#include <cassert>
#include <system_error>

namespace qv {

BaseThread::BaseThread()
{
    initThread();
}

BaseThread::~BaseThread()
{
    destroyThread();
}

void BaseThread::initThread()
{
    CriticalBlock guard(this);
    mStop = false;
    mCallback = nullptr;
    mData = nullptr;
}

// The lock is released before the join because the worker needs it to see the stop flag in
// `exit()`; joining while holding it would deadlock. With nothing to join the call returns early,
// so a subclass destructor and this class's destructor can both make it.
void BaseThread::destroyThread()
{
    {
        CriticalBlock guard(this);
        if (!mThread.joinable()) {
            return;
        }
        assert(mThread.get_id() != std::this_thread::get_id() && "a thread cannot join itself");
        mStop = true;
    }
    nudge();
    mThread.join();

    CriticalBlock guard(this);
    setState(kStateWaiting);
    mCallback = nullptr;
    mData = nullptr;
}

int BaseThread::createThread(ThreadPool* pool, void* data)
{
    return createThread(pool, nullptr, data);
}

int BaseThread::createThread(void* data)
{
    return createThread(nullptr, nullptr, data);
}

int BaseThread::createThread(ThreadCallback callback, void* data)
{
    return createThread(nullptr, callback, data);
}

int BaseThread::createThread(ThreadPool* pool, ThreadCallback callback, void* data)
{
    CriticalBlock guard(this);
    // A body that has already returned still counts as running here until `destroyThread` joins
    // it.
    if (mThread.joinable()) {
        return 0;
    }
    mThreadPool = pool;
    mCallback = callback;
    mData = data;
    mStop = false;
    setState(kStateRunning);
    // The new thread waits at the lock in `runThreadBody` until this method returns, so it finds
    // the fields and state fully set.
    if (!startNativeThread()) {
        setState(kStateWaiting);
        return 0;
    }
    return 1;
}

bool BaseThread::startNativeThread()
{
    try {
        mThread = std::thread([this] { runThreadBody(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void BaseThread::runThreadBody()
{
    ThreadCallback callback;
    void* data;
    {
        CriticalBlock guard(this);
        callback = mCallback;
        data = mData;
    }
    if (callback != nullptr) {
        callback(data);
    } else {
        excuteThread(this);
    }
}

void BaseThread::excuteThread(void*)
{
    while (!exit()) {
        process();
    }
}

void BaseThread::wait()
{
    if (mThreadPool != nullptr) {
        mThreadPool->waitThread(this);
    }
    ThreadControl::wait();
}

void BaseThread::start()
{
    if (mThreadPool != nullptr) {
        mThreadPool->actionThread(this);
    }
    ThreadControl::start();
}

bool BaseThread::exit()
{
    CriticalBlock guard(this);
    return mStop;
}

bool BaseThread::isCreated()
{
    CriticalBlock guard(this);
    return mThread.joinable();
}

} // namespace qv
