#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"

#include <string>

namespace gfx {

// What the root of a layout (a screen) implements to receive the nodes its layout names as
// members ("messagebg:"). Once the whole tree is built, the reader offers each such node in file
// order, with the root as the target. The screen takes the nodes it knows, checked for their
// engine type, and returns true; false means the name was not taken (an unknown name, or a node
// of the wrong type), and the reader lists it among the read's binding issues.
//
// A screen binds with GFX_LAYOUT_MEMBER, one line per member:
//
//     bool MessageBoxAlter::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
//     {
//         GFX_LAYOUT_MEMBER(target, name, node, "messagebg:", mMessageBg); // RefPtr<Sprite>
//         GFX_LAYOUT_MEMBER(target, name, node, "yes:", mYes);             // RefPtr<MenuItemImage>
//         return false;
//     }
class LayoutMemberAssigner {
public:
    virtual ~LayoutMemberAssigner() = default;

    virtual bool onAssignMember(Ref* target, const std::string& name, Node* node) = 0;
};

// Logs the refusal of a layout member as an assertion failure at error level, in the one form
// the game logs it: "<file> function:<function> line:<line>".
void logRefusedLayoutMember(const char* file, const char* function, int line);

// Stores `node` in `member` (retained, the previous node released) when it is a T. Otherwise
// `member` is left null, the refusal is logged with the binding code's file, function and line,
// and the result is false.
template <typename T>
bool assignLayoutMember(RefPtr<T>& member, Node* node, const char* file, const char* function, int line)
{
    T* typed = dynamic_cast<T*>(node);
    member.reset(typed);
    if (typed == nullptr) {
        logRefusedLayoutMember(file, function, line);
        return false;
    }
    return true;
}

} // namespace gfx

// In a screen's onAssignMember: when the target is this screen and `name` is `memberName`, binds
// `node` to `member` (a RefPtr of the member's engine type) and returns whether it was taken.
#define GFX_LAYOUT_MEMBER(target, name, node, memberName, member)                                                      \
    if ((target) == this && (name) == (memberName))                                                                    \
    return ::gfx::assignLayoutMember((member), (node), __FILE__, __func__, __LINE__)
