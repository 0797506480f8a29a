/*
 * Creates autoreleased scenes whose content size is the director's window size at construction.
 */
#include "Engine/Nodes/Scene.h"

#include "Engine/Director/Director.h"

namespace gfx {

Scene* Scene::create()
{
    auto* scene = new Scene();
    scene->autorelease();
    return scene;
}

Scene::Scene()
{
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace gfx
