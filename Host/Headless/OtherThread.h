#pragma once

#include <functional>

namespace qv {

// Runs `work` on a thread of its own and returns once it has finished: how a fake host answers
// from "the host's thread", as a phone's store or social network does.
void runOnOtherThread(const std::function<void()>& work);

// Runs `work` on another thread (as above) or right here.
void runHere(bool otherThread, const std::function<void()>& work);

} // namespace qv
