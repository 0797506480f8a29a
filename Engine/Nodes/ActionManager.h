#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Action.h"
#include "Engine/Nodes/Node.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace gfx {

// Steps every running action once a frame with the frame's dt. Targets are stepped in the order
// they got their first action, and each target's actions in the order they were run. While a
// target has actions it is retained, so a node is never freed under a running action; a target
// can be paused (its actions keep their state and do not advance). Actions run during a step
// advance from the next frame; actions stopped during a step (by a callback) are not stepped
// again. Owned by the director; main thread only.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts `action` on `target`. `paused` is used when the target had no actions yet;
    // otherwise the target's paused state stays.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);

    void update(float dt);

private:
    struct Element {
        RefPtr<Node> target;
        std::vector<RefPtr<Action>> actions; // a stopped slot is null until the step ends
        bool paused = false;
    };

    Element* find(const Node* target) const;
    void stopSlot(RefPtr<Action>& slot);
    // Drops stopped slots and targets without actions (which may free them).
    void compact();

    std::vector<std::unique_ptr<Element>> mElements;
    std::unordered_map<const Node*, Element*> mByTarget;
    bool mUpdating = false;
};

} // namespace gfx
