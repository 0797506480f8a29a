#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/RegistryExcute.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Entities/TimeLine.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoaderContain.h"
#include "Scene/Stage/Battle/Behavior.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qv::test {

// A frame animation of `frames` frames of 0.05 s each; each frame shows a blank `size` picture.
inline AnimationEntity* makeAnimation(int frames, gfx::Size size = {60, 80})
{
    AnimationEntity* animation = AnimationEntity::create();
    for (int i = 0; i < frames; ++i) {
        auto* frame = new TimeLine();
        frame->duration = 0.05f;
        NormalEntity* picture = NormalEntity::create();
        picture->setContentSize(size);
        frame->addEntity(picture);
        animation->addTimeLine(frame);
    }
    return animation;
}

// A callback that counts its runs.
class CountingCall : public RegistryExcute {
public:
    explicit CountingCall(int& runs, std::function<void()> then = {}) : runs(runs), then(std::move(then)) {}
    void registryExcute(Registry*) override { registryExcute(); }
    void registryExcute() override
    {
        ++runs;
        if (then) {
            then();
        }
    }
    void setSecondArgument(void*) override {}

private:
    int& runs;
    std::function<void()> then;
};

// One fighter as a behavior sees it: an avatar with four-frame body animations standing under a
// running stage node, its side, whether its action lands, and what it reports.
class FakeOwner : public BehaviorOwner {
public:
    struct Report {
        AvataEntity* hit;
        AvataEntity* by;
        float demage;
        int actionCode;
        int blockType;
    };

    FakeOwner(gfx::Node* stage, float x, bool left, int characterIndex = 0)
        : data(AvataDataInfo()), direction(left ? 1.0f : -1.0f, 0.0f)
    {
        data.name = left ? "left" : "right";
        data.index = characterIndex;
        avata = AvataEntity::create(&data);
        held.reset(avata);
        SI_AnimationEntityLoaderContain batch(0);
        for (const char* name : {"idle", "attack", "magic", "defence", "hit"}) {
            auto* source = new AnimationEntityInfoSource();
            source->name = data.name + "/" + name;
            batch.addResult(batch.addEntityInfo(source), makeAnimation(4));
        }
        avata->reciverAnimation(nullptr, &batch);
        avata->setPosition(x, 100.0f);
        stage->addChild(avata);
    }

    bool isLands() const override { return lands; }
    AvataEntity* getMyAvata() const override { return avata; }
    gfx::Point getDirection() const override { return direction; }
    int getMyBlockType() const override { return blockType; }
    int getOtherActionCode() const override { return otherActionCode; }
    const AvataDataInfoCopy& getMyData() const override { return data; }
    void setAnimation(const std::string& name, RegistryExcute* callback) override
    {
        animations.push_back(name);
        avata->setCurrentAnimation(name, callback);
    }
    void clearCurrentAnimationName() override {}
    void sendDemage(AvataEntity* hit, AvataEntity* by, float demage, int actionCode, int blockType) const override
    {
        reports.push_back({hit, by, demage, actionCode, blockType});
    }

    AvataDataInfoCopy data;
    AvataEntity* avata;
    gfx::RefPtr<gfx::Node> held;   // a plain engine reference: an entity's own release() would end it
    gfx::Point direction;
    bool lands = true;
    int blockType = Behavior::kTypeAttack;
    int otherActionCode = 0;
    std::vector<std::string> animations;   // every body animation asked for, in order
    mutable std::vector<Report> reports;
};

// Two fighters facing each other on a running stage node; frames are stepped by hand, the FX
// collision control's part (updateBehavior once a frame) included.
class BehaviorStage {
public:
    BehaviorStage() : stage(gfx::Node::create()), left(stage.get(), 100.0f, true), right(stage.get(), 380.0f, false)
    {
        stage->onEnter();
    }
    ~BehaviorStage()
    {
        stage->onExit();
        stage->removeAllChildren();
        gfx::Director::getInstance()->mainLoop(0.0f);
    }

    static constexpr float kFrame = 1.0f / 60.0f;

    // One frame: the avatars' animations, the engine actions, then the flight.
    bool stepFrame(Behavior* flying)
    {
        left.avata->update(kFrame);
        right.avata->update(kFrame);
        gfx::Director::getInstance()->mainLoop(kFrame);
        return flying != nullptr && flying->updateBehavior(kFrame);
    }
    // Steps until `behavior` arrives (within `bound` frames); whether it did.
    bool flyUntilArrived(Behavior* behavior, int bound = 240)
    {
        for (int i = 0; i < bound; ++i) {
            if (stepFrame(behavior)) {
                return true;
            }
        }
        return false;
    }
    // Steps until `condition` holds (within `bound` frames).
    bool stepUntil(const std::function<bool()>& condition, int bound = 240)
    {
        for (int i = 0; i < bound && !condition(); ++i) {
            stepFrame(nullptr);
        }
        return condition();
    }
    // A let-go behavior, still held by `holder` (the collision list): over 60 frames it never
    // arrives, and a finish afterwards does nothing visible. Whether it stayed inert.
    bool staysInert(const gfx::RefPtr<Behavior>& holder)
    {
        stepFrame(nullptr);   // the maker's autoreleased reference goes
        bool arrived = false;
        for (int i = 0; i < 60; ++i) {
            arrived = stepFrame(holder.get()) || arrived;
        }
        holder->finish();
        stepUntil([] { return false; }, 30);
        return !arrived && stage->getChildrenCount() == 2;
    }
    bool onStage(gfx::Node* node) const { return node != nullptr && node->getParent() == stage.get(); }

    gfx::RefPtr<gfx::Node> stage;
    FakeOwner left;
    FakeOwner right;
};

} // namespace qv::test
