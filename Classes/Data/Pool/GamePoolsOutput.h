#pragma once

#include "Data/Pool/DataMessageOutput.h"

namespace qv {

// The game's way out of the data pool: broadcasts go to the command pool and to the scene pool
// (given back when a pool is not there). The answer of a forwarded message goes to both as copies
// made by the message pool from its kind, so every message has exactly one owner.
class GamePoolsOutput : public DataMessageOutput {
public:
    void postToCommandPool(SubjectInfoRegistry* info) override;
    void postToScenePool(SubjectInfoRegistry* info) override;
    void postForwarded(SubjectInfoRegistry& answer) override;
};

} // namespace qv
