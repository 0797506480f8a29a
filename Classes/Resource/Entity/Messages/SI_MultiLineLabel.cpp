/*
 * Carries a target number, a text and a value, all three copied from another message of this kind
 * on cloning.
 */
#include "Resource/Entity/Messages/SI_MultiLineLabel.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_MultiLineLabel::SI_MultiLineLabel(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_MultiLineLabel::fromClone(SubjectInfo* other)
{
    if (auto* label = messageAs<SI_MultiLineLabel>(other)) {
        target = label->target;
        text = label->text;
        value = label->value;
    }
}

bool SI_MultiLineLabel::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* label = messageAs<SI_MultiLineLabel>(newcomer);
    // With target 3 queued, another message for 3 gives false and one for 4 gives true.
    return label == nullptr || label == this || label->target != target;
}

} // namespace qv
