#pragma once

#include <vector>

namespace qv {

// A message: everything said between the parts of the game travels as one. A sender fills it,
// names the observers it is for (none means all) and posts it to a pool, whose next pass delivers
// it. The record below is shared by every message class; the `kind` tells the class (kinds, codes
// and process kinds share one numbering: the upper 16 bits the area, the lower the item).
class SubjectInfo {
public:
    explicit SubjectInfo(int kind);
    SubjectInfo(const SubjectInfo&) = delete;
    SubjectInfo& operator=(const SubjectInfo&) = delete;
    virtual ~SubjectInfo() = default;

    // Restores the defaults of the record below and empties `observeIDs`.
    virtual void initSubjectInfo();
    // Copies the payload of another message of the same class into this one.
    virtual void fromClone(SubjectInfo* other) = 0;
    // Called after delivery when a receiver marked the message handled.
    virtual void processMsg() {}
    // Called after delivery when nobody did.
    virtual void noneProcessMsg() {}
    // Asked of a queued message when `newcomer` is posted: false drops this one (the newcomer
    // supersedes it).
    virtual bool overlapSubjectPermission(SubjectInfo* newcomer);

    void addObserveID(int observeID) { observeIDs.push_back(observeID); }
    // A receiver marks the message handled, which also stops its delivery to further observers.
    void successMsg() { handled = true; }

    std::vector<int> observeIDs;  // observers to deliver to, in order; empty means all
    bool handled = false;
    bool resident = false;        // stays queued and is delivered again on every pass
    const int kind;
    int priority = 6;             // higher is delivered first; equal priorities keep posting order
    float delayTime = 0.0f;       // seconds before it is delivered
    int delayFrame = 0;           // passes before it is delivered
    bool autoReturn = true;       // after delivery the pool recycles or deletes it; a sender that
                                  // keeps and reuses the object clears it
    bool write = false;           // for the class to define; data messages: store, not fetch
};

} // namespace qv
