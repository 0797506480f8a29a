#include "Resource/Entity/Messages/SI_EntityDelete.h"

#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/LayerPrcess.h"

#include <algorithm>
#include <vector>

namespace qv {

namespace {

constexpr int kDeliveryDelayFrames = 5;

} // namespace

SI_EntityDelete::SI_EntityDelete(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
    delayFrame = kDeliveryDelayFrames;
}

void SI_EntityDelete::initSubjectInfo()
{
    SubjectInfoRegistry::initSubjectInfo();
    entities.clear();
    sceneType = 0;
    removeMode = kModeRemove;
    delayFrame = kDeliveryDelayFrames;
}

void SI_EntityDelete::fromClone(SubjectInfo* other)
{
    if (auto* deletion = messageAs<SI_EntityDelete>(other); deletion != nullptr && deletion != this) {
        sceneType = deletion->sceneType;
        removeMode = deletion->removeMode;
        entities.takeAll(deletion->entities);
    }
}

void SI_EntityDelete::dispatchToOwnLayers()
{
    // The list holds every entity, so each is alive; a layer clears an entity's layer whenever
    // it lets the entity go, so a layer named here still holds it.
    std::vector<LayerPrcess*> layers;
    for (const Entity* entity : entities) {
        LayerPrcess* layer = entity->getLayer();
        if (layer != nullptr && std::find(layers.begin(), layers.end(), layer) == layers.end()) {
            layers.push_back(layer);
        }
    }
    for (LayerPrcess* layer : layers) {
        layer->subjectDispatch(this);
    }
    successMsg();
}

} // namespace qv
