/*
 * Blocks the caller until the work has ended, on either path, so the work may capture the caller's
 * locals by reference.
 */
#include "Host/Headless/OtherThread.h"

#include <thread>

namespace qv {

void runOnOtherThread(const std::function<void()>& work)
{
    std::thread(work).join();
}

void runHere(bool otherThread, const std::function<void()>& work)
{
    if (otherThread) {
        runOnOtherThread(work);
    } else {
        work();
    }
}

} // namespace qv
