#pragma once

#include "Kernel/GameCommandProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SubjectInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace qv::test {

// A stand-in for a process kind (the battle centre, the round control, the character
// controls...): it records the codes of the command messages it is sent, in order, and lets a
// test look at each one.
class CodeProbe : public GameCommandProcess {
public:
    explicit CodeProbe(int kind) : GameCommandProcess(kind, kFlagNone, 6) {}

    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override
    {
        if (info->kind != SI_CommandProcess::kKind) {
            return;
        }
        auto* command = messageCast<SI_CommandProcess>(info);
        codes->push_back(command->code);
        if (onCommand) {
            onCommand(command);
        }
    }

    // Shared, because the registry may end the process before the test looks.
    std::shared_ptr<std::vector<int>> codes = std::make_shared<std::vector<int>>();
    std::function<void(SI_CommandProcess*)> onCommand;
};

} // namespace qv::test
