#pragma once

#include "Data/DataMessageOutput.h"

namespace qv {

// The game's way out of the data pool: broadcasts go to the command pool and to the scene pool
// (given back when a pool is not there). A forwarded message goes to both as two messages, so that
// each pool owns what it is given: the command pool gets a copy, the scene pool the message itself,
// whose answer (the sender's callback) comes after the scene pool has delivered it.
class GamePoolsOutput : public DataMessageOutput {
public:
    void postToCommandPool(SubjectInfoRegistry* info) override;
    void postToScenePool(SubjectInfoRegistry* info) override;
    void postForwarded(SubjectInfoRegistry* info) override;
};

} // namespace qv
