#pragma once

#include "Kernel/SubjectInfo_Dispatcher.h"
#include "Resource/Entity/Collision/CollisionArea.h"

namespace qv {

class GameScene;

// Layer identifiers: the observer ids under which a scene finds its layers.
enum Layer_ID : int {
    kLayerExclusiveUI = 1,  // pop-ups, message boxes and notices over the screens
    kLayerUI = 2,           // the screens
    kLayerObject = 3,       // the world view layers (no scene of the game makes them)
    kLayerTile = 4,
    kLayerScreen = 5,
};

// Detail types: whether the scene releases the layer when it removes it or is cleared.
enum Layer_DetailType : int {
    kLayerDetailReleased = 255,  // every layer the game makes
    kLayerDetailKept = 256,      // left to whoever made it
};

// The message face and identity of a game layer: its id, the scene that holds it, its detail
// type, its touch switch (given to every entity added to it) and the area it last drew.
class Layer : public SubjectInfo_Dispatcher {
public:
    Layer(int layerID, int detailType) : layerID(layerID), detailType(detailType) { initLayer(); }

    virtual void initLayer() { touchEnabled = true; }
    virtual void destroyLayer() {}

    int getLayerID() const { return layerID; }
    int getDetailType() const { return detailType; }
    // Set by the scene's addLayerProcess, cleared by its removeLayerProcess.
    GameScene* getGameScene() const { return gameScene; }
    void setGameScene(GameScene* scene) { gameScene = scene; }
    bool isLayerTouchEnabled() const { return touchEnabled; }
    // The rectangle last used to collect the draw list.
    const CollisionArea& getVisibleArea() const { return visibleArea; }

protected:
    bool touchEnabled = true;
    CollisionArea visibleArea;

private:
    const int layerID;
    const int detailType;
    GameScene* gameScene = nullptr;  // borrowed
};

} // namespace qv
