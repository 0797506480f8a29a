/*
 * Queues a text for a label: fillLabel builds the message, marks it as succeeded and posts it to
 * the scene pool, and processMsg later sets the text.
 */
#include "Resource/Entity/Messages/SI_FillLabel.h"

#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SubjectInfoPool.h"

namespace qv {

SI_FillLabel::SI_FillLabel(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_FillLabel::fromClone(SubjectInfo* other)
{
    if (auto* fill = messageAs<SI_FillLabel>(other)) {
        label = fill->label;
        text = fill->text;
    }
}

void SI_FillLabel::processMsg()
{
    SubjectInfoRegistry::processMsg();
    if (label != nullptr) {
        label->setString(text);
    }
}

bool SI_FillLabel::overlapSubjectPermission(SubjectInfo* newcomer)
{
    auto* fill = messageAs<SI_FillLabel>(newcomer);
    // Labels are compared by pointer, not by text. Only another message of this kind for the very
    // same label gives false.
    return fill == nullptr || fill == this || fill->label != label;
}

bool SI_FillLabel::fillLabel(gfx::LabelTTF* label, const std::string& text, int owner)
{
    if (label == nullptr) {
        return false;
    }
    auto* fill = new SI_FillLabel(owner);
    fill->label.reset(label);
    fill->text = text;
    // Comes before the post, so the message is already marked when the pool receives it.
    fill->successMsg();
    // The scene pool names itself to the command pool while it lives.
    return SubjectInfoPool::postSubjectInfo(GameCommandPool::getScenePool(), fill);
}

} // namespace qv
