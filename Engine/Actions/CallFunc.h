#pragma once

#include "Engine/Actions/FiniteTimeAction.h"
#include "Engine/Base/RefPtr.h"

#include <functional>

namespace gfx {

// Calls back at once (at its place in a sequence). Three forms call a member of a
// reference-counted object: with no argument, with the node the action runs on, and with that
// node and a pointer given at creation. The object is retained for as long as the action
// exists, so a pending callback never reaches a freed object; a plain function may be given
// instead (it keeps alive whatever it captures).
class CallFunc : public FiniteTimeAction {
public:
    static CallFunc* create(std::function<void()> function);

    template <typename T, typename C>
    static CallFunc* create(T* object, void (C::*method)())
    {
        return make(object, [object, method](Node*) { (object->*method)(); });
    }
    template <typename T, typename C>
    static CallFunc* create(T* object, void (C::*method)(Node*))
    {
        return make(object, [object, method](Node* node) { (object->*method)(node); });
    }
    template <typename T, typename C>
    static CallFunc* create(T* object, void (C::*method)(Node*, void*), void* data)
    {
        return make(object, [object, method, data](Node* node) { (object->*method)(node, data); });
    }

    void update(double progress) override;

private:
    CallFunc(Ref* keptAlive, std::function<void(Node*)> call);

    static CallFunc* make(Ref* keptAlive, std::function<void(Node*)> call);

    RefPtr<Ref> mKeptAlive;
    std::function<void(Node*)> mCall;
};

} // namespace gfx
