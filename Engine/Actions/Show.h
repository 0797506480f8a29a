#pragma once

#include "Engine/Actions/FiniteTimeAction.h"

namespace gfx {

// Shows or hides the target at once (through its setVisible).
class Show : public FiniteTimeAction {
public:
    static Show* create();

    void update(double progress) override;

protected:
    explicit Show(bool visible) : FiniteTimeAction(0), mVisible(visible) {}

private:
    bool mVisible;
};

class Hide : public Show {
public:
    static Hide* create();

private:
    Hide() : Show(false) {}
};

} // namespace gfx
