#pragma once

#include "Scene/Global/Resource/CP_MessageBox.h"

namespace qv {

// The notice: a longer text with a close button (answer 5). No flow of the game shows one.
class CP_Notice : public CP_MessageBox {
public:
    static constexpr int kKind = 0x2000002;

    CP_Notice(int flags, int important) : CP_MessageBox(kKind, flags, important, "notice") {}
};

} // namespace qv
