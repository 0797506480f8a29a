#pragma once

#include "Resource/Entity/Layers/LayerUI.h"

namespace qv {

// The layer of pop-ups (layer id 1, z-order 4, added after the UI layer so it draws over it and
// is offered unaddressed messages first): message boxes and notices. Only its topmost pop-up
// takes touches, and while it holds any, the UI layer below is told to switch its screens'
// touches off (code 24 to observer 2); when its last pop-up goes they come back (code 23).
class LayerExclusiveUI : public LayerUI {
public:
    static LayerExclusiveUI* create();

    virtual void initLayerExclusiveUI() {}
    virtual void destroyLayerExclusiveUI() {}
    // The last entity (the topmost pop-up) takes touches, every other layout screen does not.
    void uiTouchEnableSort() override;

    void subjectDispatch(SubjectInfo* info) override;
    // Sorts, then `uiTouchEnableSort`.
    void recycleZOrderDrawContain() override;

protected:
    LayerExclusiveUI();
    ~LayerExclusiveUI() override;

private:
    // Code 23 (the layer is empty) or 24 to the UI layer, through the scene pool.
    void tellUILayer();
};

} // namespace qv
