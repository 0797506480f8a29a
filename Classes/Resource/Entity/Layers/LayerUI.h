#pragma once

#include "Resource/Entity/Layers/LayerPrcess.h"

namespace qv {

// The layer of a scene's screens (layer id 2, z-order 4). It draws every screen in list order,
// hands touches to them in that order, keeps the list sorted by z-order, and switches the
// screens' touches when the exclusive UI layer above it asks (codes 23 on, 24 off).
class LayerUI : public LayerPrcess {
public:
    static constexpr int kZOrder = 4;

    static LayerUI* create();

    virtual void initLayerUI() {}
    virtual void destroyLayerUI() {}
    // Nothing here: the screens of this layer keep their own touch switches.
    virtual void uiTouchEnableSort() {}

    void subjectDispatch(SubjectInfo* info) override;
    // The list itself, sorted by z-order (equal z-orders oldest first).
    void recycleZOrderDrawContain() override;

protected:
    explicit LayerUI(int layerID = kLayerUI);
    ~LayerUI() override;

    // Codes 23 and 24 for every layout screen: its touches and its root's.
    void switchScreensTouch(SubjectInfo* info);
};

} // namespace qv
