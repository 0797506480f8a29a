#pragma once

#include "Scene/Global/Resource/CP_MessageBox.h"

namespace qv {

// The yes/no box: a question, yes (answer 3) and no (answer 4). The game's boxes call back on both (behaviour 0x240).
class CP_MessageBoxAlter : public CP_MessageBox {
public:
    static constexpr int kKind = 0x2000000;

    CP_MessageBoxAlter(int flags, int important) : CP_MessageBox(kKind, flags, important, "messagebox_alter") {}
};

} // namespace qv
