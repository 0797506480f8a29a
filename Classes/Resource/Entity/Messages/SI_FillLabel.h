#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Kernel/SubjectInfoRegistry.h"

#include <string>

namespace qv {

// Sets the text of a label on the scene pool's next pass. Posted already handled, it reaches no
// observer and its processMsg sets the text. A newer text for the same label replaces one still
// queued. The message keeps the label alive until it ends.
class SI_FillLabel : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 17;

    explicit SI_FillLabel(int ownerRegisterID);

    void fromClone(SubjectInfo* other) override;
    void processMsg() override;
    // Refuses to stay queued beside a newer text for the same label.
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;

    // Posts `text` for `label` to the scene pool; `owner` is the sender's register id. Whether it
    // was posted (never without a label or a scene pool).
    static bool fillLabel(gfx::LabelTTF* label, const std::string& text, int owner);

    gfx::RefPtr<gfx::LabelTTF> label;
    std::string text;
};

} // namespace qv
