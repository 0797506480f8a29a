#pragma once

#include "Data/Tables/StageInfo.h"

namespace qv {

// Data table 7, multiplayer: answers the battle's questions with its mode and round settings;
// no opponent queue, no save record. No screen starts the mode.
class MultiPlayInfo : public StageInfo {
public:
    MultiPlayInfo() : StageInfo(eInternalData_MultiPlayInfo, MODE_MULTIPLAY) {}
};

} // namespace qv
