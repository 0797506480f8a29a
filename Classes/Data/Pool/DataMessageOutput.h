#pragma once

namespace qv {

class SubjectInfoRegistry;

// Where the data pool sends what the rest of the game must hear: the tables' broadcasts (the money
// and heart state) go to the command processes and to the scenes, and so do the answers of
// forwarded data messages. The game posts to its command pool and scene pool; tests record what
// is sent. Every post hands the message over.
class DataMessageOutput {
public:
    virtual ~DataMessageOutput() = default;

    virtual void postToCommandPool(SubjectInfoRegistry* info) = 0;
    virtual void postToScenePool(SubjectInfoRegistry* info) = 0;
    // An answered message for both pools, first the command pool, then the scene pool, as copies
    // each pool owns; the message itself stays with the data pool, which gives it back as usual.
    virtual void postForwarded(SubjectInfoRegistry& answer) = 0;
};

} // namespace qv
