/*
 * Keeps a scene's layers sorted from bottom to top and passes messages, updates and the back key
 * to them. Each layer added is held by a reference until it is removed or the scene is cleared.
 * Layers are created on entry, before the scene pool is told of the scene, while resources are
 * requested only after the transition. Loaded pictures and screens come back through receivers,
 * which send them on to the UI layer through the pool.
 */
#include "Scene/GameScene.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/MessageRequest.h"
#include "Kernel/SubjectInfo.h"
#include "Resource/Entity/Layers/LayerExclusiveUI.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Resource/Entity/Layers/LayerUI.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/PopupUI.h"
#include "Scene/UILayoutRequest.h"

#include <algorithm>

namespace qv {

namespace {

// Backgrounds lie under every screen of the UI layer (whose screens have z-order 0 and up).
constexpr int kBackgroundZOrder = -1;

} // namespace

// Cuts the layer's link to the scene in every case, but drops the reference taken by
// addLayerProcess only for layers not marked as kept; those live on after the scene.
void LayerPrcessRelease::operator()(LayerPrcess* layer) const
{
    layer->setGameScene(nullptr);
    if (layer->getDetailType() != kLayerDetailKept) {
        layer->release();
    }
}

GameScene::GameScene(eGameScene_Type type) : sceneType(type)
{
    initGameScene();
}

GameScene::~GameScene()
{
    destroyGameScene();
}

// A message with layer IDs goes to those layers in the listed order and is not offered to others,
// even if nobody handles it. One without IDs goes from the topmost layer down. Both stop at the
// first layer that marks it handled.
void GameScene::subjectDispatch(SubjectInfo* info)
{
    if (info->handled) {
        return;
    }
    if (!info->observeIDs.empty()) {
        // A copy: a layer may add or remove layers while it handles the message.
        const std::vector<int> layerIDs = info->observeIDs;
        for (int layerID : layerIDs) {
            if (LayerPrcess* layer = getLayer(layerID)) {
                layer->subjectDispatch(info);
                if (info->handled) {
                    return;
                }
            }
        }
        return;
    }
    const std::vector<LayerPrcess*> layers(begin(), end());
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        // An earlier layer may have removed this one, so the copied pointer is checked against the
        // live list before it is used.
        if (isExist(*it)) {
            (*it)->subjectDispatch(info);
            if (info->handled) {
                return;
            }
        }
    }
}

void GameScene::uiEntityReciver(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    // Null when the layout gave no screen; then nothing is sent.
    if (Entity* screen = loader->getEntity()) {
        GameScenePool::sendEntity(screen, kLayerUI, sceneType, getRegisterID());
        loader->takeEntity();
    }
}

void GameScene::createUILayers()
{
    addLayerProcess(LayerUI::create());
    addLayerProcess(LayerExclusiveUI::create());
}

void GameScene::requestPicture(const std::string& picture, Reciver reciver)
{
    auto* loader = new SI_NormalEntityLoader(getRegisterID());
    loader->resourceName = picture;
    loader->entityInfo.resourceName = picture;
    postRequest(ResourcePool::getPointer(), this, loader, {ResourcePool::kNomalEntityObserve}, reciver);
}

void GameScene::requestBackground(const std::string& picture)
{
    requestPicture(picture, &GameScene::reciverBackground);
}

void GameScene::reciverBackground(void*, void* message)
{
    Entity* background = messageCast<SI_NormalEntityLoader>(message)->takeEntity();
    if (background == nullptr) {
        return;
    }
    // The centre of the screen: 480 by 800 gives (240, 400).
    background->setLocalPosition(gScreenWidth / 2, gScreenHeight / 2);
    background->setZOrder(kBackgroundZOrder);
    GameScenePool::sendEntity(background, kLayerUI, sceneType, getRegisterID());
}

void GameScene::requestUILayout(const std::string& layout, SI_BuilderUIEntityLoader::CreateFunction createUI)
{
    // The qualifier is needed: the member of the same name hides the free function.
    qv::requestUILayout(this, layout, createUI, &GameScene::uiEntityReciver);
}

void GameScene::sceneClear()
{
    // Each layer leaves the child list before its reference is dropped, as that may be the last
    // one.
    while (LayerPrcess* layer = pop()) {
        removeChild(layer, false);
        LayerPrcessRelease{}(layer);
    }
    destroyRegister();
    stopAllActions();
}

// Searches from the topmost layer and its last entity downwards, so of two screens with the same
// ID the upper one is returned. A screen without a root is passed over.
GfxBuilderUI* GameScene::findScreen(int screenID) const
{
    for (auto layer = end(); layer != begin();) {
        const auto& entities = (*--layer)->getEntities();
        for (auto entity = entities.end(); entity != entities.begin();) {
            --entity;
            if (!LayerPrcess::isBuilderUIEntity(*entity)) {
                continue;
            }
            auto* screen = static_cast<BuilderUIEntity*>(*entity);
            if (screen->getScreenID() == screenID && screen->getRoot() != nullptr) {
                return screen->getRoot();
            }
        }
    }
    return nullptr;
}

// True means the exclusive layer holds something and the back key is used up, even if the topmost
// entity is no popup and nothing reacts. False leaves the key to the caller.
bool GameScene::backToPopup()
{
    LayerPrcess* layer = getLayer(kLayerExclusiveUI);
    if (layer == nullptr || layer->getEntities().empty()) {
        return false;
    }
    const auto& entities = layer->getEntities();
    Entity* topmost = entities.getData(static_cast<int>(entities.size()) - 1);
    if (LayerPrcess::isBuilderUIEntity(topmost)) {
        if (auto* popup = dynamic_cast<PopupUI*>(static_cast<BuilderUIEntity*>(topmost)->getRoot())) {
            popup->onBackKey();
        }
    }
    return true;
}

void GameScene::addLayerProcess(LayerPrcess* layer)
{
    if (layer == nullptr || isExist(layer)) {
        return;
    }
    layer->addReference();
    layer->setGameScene(this);
    insertData(layer);
    // subjectDispatch and findScreen rely on this bottom-to-top order. The sort is stable, so
    // layers of equal z-order keep their relative order.
    std::stable_sort(items().begin(), items().end(),
                     [](const LayerPrcess* a, const LayerPrcess* b) { return a->getZOrder() < b->getZOrder(); });
    addChild(layer, layer->getZOrder(), -1);
}

void GameScene::removeLayerProcess(LayerPrcess* layer)
{
    // A layer this scene does not hold is left alone, so no reference is dropped that was never
    // taken.
    if (layer == nullptr || !deleteContain(layer)) {
        return;
    }
    removeChild(layer, false);
    LayerPrcessRelease{}(layer);
}

LayerPrcess* GameScene::getLayer(int layerID) const
{
    for (LayerPrcess* layer : *this) {
        if (layer->getLayerID() == layerID) {
            return layer;
        }
    }
    return nullptr;
}

void GameScene::updateGameScene(float dt)
{
    // Iterates over a copy, since an update may add or remove layers; a removed one is skipped,
    // and a new one waits for the next call.
    const std::vector<LayerPrcess*> layers(begin(), end());
    for (LayerPrcess* layer : layers) {
        if (isExist(layer)) {
            layer->update(dt);
        }
    }
}

void GameScene::onEnter()
{
    gfx::Scene::onEnter();
    createLayer();
    if (GameScenePool* pool = GameScenePool::getPointer()) {
        pool->enterScene(this);
    }
    gfx::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void GameScene::onTransitionFinished()
{
    // Loading waits for the end of the transition; the layers that receive the results exist since
    // onEnter.
    loadResource();
}

void GameScene::onExit()
{
    // Undoes onEnter in reverse: the keypad first, then the pool, and the base class last.
    gfx::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    if (GameScenePool* pool = GameScenePool::getPointer()) {
        pool->exitScene(this);
    }
    // What was handed back for reuse goes with the scene: the next scene loads what it shows
    // once this one has gone, and a run meeting ever new screens and opponents would otherwise
    // keep every one of them, pictures and all.
    if (ResourcePool* resources = ResourcePool::getPointer()) {
        resources->releaseReuseCaches();
    }
    gfx::Scene::onExit();
}

} // namespace qv
