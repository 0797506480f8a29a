#pragma once

#include "Kernel/Command.h"
#include "Kernel/RegisterPerform.h"

namespace qv {

// A piece of slow work for the job pool (decoding a picture, reading a file), run on a job
// worker. It is a registry performer of its creator: the creator attaches its completion callback
// (`setFunctor`, usually a RegistryCallFunctor to itself with the job as second argument; keep
// `mainThread` set) and pushes the job; once a worker has run `excute`, the callback runs on the
// main thread on the next registry pass, and the registry deletes the job after it. The creator
// never touches the job after its callback has returned.
//
// `excute` runs on a worker: it works on the job's own members only and never touches engine
// objects other than the image decoder.
class Job : public Command, public RegisterPerform {
public:
    explicit Job(int ownerRegisterID);
    ~Job() override;

    void excute() override {}
    virtual void initJob() {}
    virtual void destroyJob() {}
};

} // namespace qv
