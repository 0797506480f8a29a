/*
 * Keeps one heap-allocated record per target, found through a map by node pointer, and steps its
 * actions in the order they were added. Stopping an action only nulls its slot; compact() later
 * erases null slots and the records left with none. While update() runs, compact() returns at
 * once, so callbacks may add or remove actions without shifting the indexes being walked, and
 * update() compacts at its end.
 */
#include "Engine/Nodes/ActionManager.h"

#include "Engine/Nodes/Action.h"
#include "Engine/Nodes/Node.h"

#include <algorithm>

namespace gfx {

ActionManager::~ActionManager()
{
    // Stopping first lets every action drop its target before the targets are released.
    for (auto& element : mElements) {
        for (RefPtr<Action>& slot : element->actions) {
            stopSlot(slot);
        }
    }
    // Emptied before the targets are released, so code run by a dying node finds no record of it
    // here.
    mByTarget.clear();
    std::vector<std::unique_ptr<Element>> elements = std::move(mElements);
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    Element* element = find(target);
    if (element == nullptr) {
        auto created = std::make_unique<Element>();
        created->target.reset(target);
        created->paused = paused;
        element = created.get();
        mElements.push_back(std::move(created));
        mByTarget[target] = element;
    }
    element->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action)
{
    // Action::stop() clears the target, so an action already stopped by it has none and the call
    // does nothing.
    Node* target = action->getTarget();
    Element* element = target == nullptr ? nullptr : find(target);
    if (element == nullptr) {
        return;
    }
    for (RefPtr<Action>& slot : element->actions) {
        if (slot.get() == action) {
            stopSlot(slot);
            break;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    if (Element* element = find(target)) {
        for (RefPtr<Action>& slot : element->actions) {
            // Only the first match goes: with two actions tagged 5, the later one keeps running.
            if (slot && slot->getTag() == tag) {
                stopSlot(slot);
                break;
            }
        }
        compact();
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    if (Element* element = find(target)) {
        for (RefPtr<Action>& slot : element->actions) {
            stopSlot(slot);
        }
        compact();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    if (Element* element = find(target)) {
        for (const RefPtr<Action>& slot : element->actions) {
            if (slot && slot->getTag() == tag) {
                return slot.get();
            }
        }
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    return element == nullptr ? 0 : std::count_if(element->actions.begin(), element->actions.end(),
                                                   [](const RefPtr<Action>& slot) { return bool(slot); });
}

void ActionManager::pauseTarget(const Node* target)
{
    if (Element* element = find(target)) {
        element->paused = true;
    }
}

void ActionManager::resumeTarget(const Node* target)
{
    if (Element* element = find(target)) {
        element->paused = false;
    }
}

void ActionManager::update(float dt)
{
    mUpdating = true;
    // Indexed: actions run by callbacks grow these vectors while they are walked.
    const std::size_t elementCount = mElements.size();
    for (std::size_t e = 0; e < elementCount; ++e) {
        // The reference stays valid when a callback adds a new target, because growing mElements
        // moves the pointers and not the records.
        Element& element = *mElements[e];
        // The count is taken beforehand: if action 0 of 2 adds a third, the third waits for the
        // next update. Testing paused before each step lets a callback that pauses its own target
        // hold back the rest.
        const std::size_t actionCount = element.actions.size();
        for (std::size_t a = 0; a < actionCount && !element.paused; ++a) {
            RefPtr<Action> action = element.actions[a]; // kept alive through its own step
            if (!action) {
                continue;
            }
            action->step(dt);
            // The step may have stopped this very action, leaving its slot null; the comparison
            // then skips a second stop().
            if (action->isDone() && element.actions[a] == action) {
                stopSlot(element.actions[a]);
            }
        }
    }
    mUpdating = false;
    compact();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = mByTarget.find(target);
    return it == mByTarget.end() ? nullptr : it->second;
}

void ActionManager::stopSlot(RefPtr<Action>& slot)
{
    if (!slot) {
        return;
    }
    // The slot is emptied before stop() runs, so a nested removal finds it null and cannot stop
    // the action twice; the local reference keeps the action alive until stop() returns.
    RefPtr<Action> action = std::move(slot);
    slot = nullptr;
    action->stop();
}

void ActionManager::compact()
{
    if (mUpdating) {
        return; // the step compacts when it ends
    }
    std::vector<std::unique_ptr<Element>> finished;
    for (auto& element : mElements) {
        std::erase_if(element->actions, [](const RefPtr<Action>& slot) { return !slot; });
        if (element->actions.empty()) {
            mByTarget.erase(element->target.get());
            finished.push_back(std::move(element));
        }
    }
    std::erase_if(mElements, [](const std::unique_ptr<Element>& element) { return !element; });
    // Released last, once the manager is consistent: freeing a target may run code that uses it.
}

} // namespace gfx
