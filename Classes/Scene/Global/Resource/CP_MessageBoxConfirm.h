#pragma once

#include "Scene/Global/Resource/CP_MessageBox.h"

namespace qv {

// The one-button box: a text and OK (answer 2). Confirm boxes that call back use behaviour 0x8; those that only inform, 1.
class CP_MessageBoxConfirm : public CP_MessageBox {
public:
    static constexpr int kKind = 0x2000001;

    CP_MessageBoxConfirm(int flags, int important) : CP_MessageBox(kKind, flags, important, "messagebox_confirm") {}
};

} // namespace qv
