#pragma once

namespace qv {

class SubjectInfo;

// A receiver of one pool's messages, attached to the pool under a small identifier. The pool
// delivers each message to it and updates it once per pass.
class Observe {
public:
    explicit Observe(int observeID) : observeID(observeID) {}
    Observe(const Observe&) = delete;
    Observe& operator=(const Observe&) = delete;
    virtual ~Observe() = default;

    virtual void processObserve(SubjectInfo* info) = 0;
    // The per-pass update; a non-zero result stops the updates of the observers after it.
    virtual int updateObserve(float dt) = 0;

    int getObserveID() const { return observeID; }

private:
    const int observeID;
};

} // namespace qv
