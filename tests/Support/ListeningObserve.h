#pragma once

#include "Kernel/MessageCast.h"
#include "Kernel/Observe.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfo.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qv::test {

// An observer of a message pool that hands each message it is given to `heard`: the test says
// what to keep (codes, copies, addresses) and whether to mark the message handled. It never asks
// for per-frame updates. The pool it is attached to owns it.
class ListeningObserve : public Observe {
public:
    using Heard = std::function<void(SubjectInfo*)>;

    ListeningObserve(int observeID, Heard heard) : Observe(observeID), heard(std::move(heard)) {}

    void processObserve(SubjectInfo* info) override { heard(info); }
    int updateObserve(float) override { return 0; }

private:
    Heard heard;
};

// An observer that keeps, in order, the codes of the notices (SI_Message) it is given that `keep`
// accepts (every code when it is empty). The log is shared, because the pool may end the observer
// before the test looks.
inline ListeningObserve* recordMessageCodes(int observeID, std::shared_ptr<std::vector<int>> codes,
                                            std::function<bool(int)> keep = {})
{
    return new ListeningObserve(observeID, [codes = std::move(codes), keep = std::move(keep)](SubjectInfo* info) {
        if (info->kind == SI_Message::kKind) {
            const int code = messageCast<SI_Message>(info)->code;
            if (!keep || keep(code)) {
                codes->push_back(code);
            }
        }
    });
}

} // namespace qv::test
