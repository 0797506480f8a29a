/*
 * Makes autoreleased root nodes, sized to the runtime's canvas once, at construction.
 */
#include "Engine/Nodes/Scene.h"

#include "Engine/Nodes/NodeRuntime.h"

namespace gfx {

Scene* Scene::create()
{
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene()
{
    setContentSize(NodeRuntime::current().nodeCanvasSize());
}

} // namespace gfx
