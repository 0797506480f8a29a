/*
 * Moves a pending save problem text out of the data pool into a notice command; an empty text
 * returns before a notice is allocated, so nothing is queued.
 */
#include "Scene/Global/Resource/SaveProblemNotice.h"

#include "Data/Pool/InternalDataPool.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Global/Resource/CP_Notice.h"

namespace qv {

bool showSaveProblemNotice(InternalDataPool& data)
{
    std::string text = data.takeSaveProblemText();
    if (text.empty()) {
        return false;
    }
    auto* notice = new CP_Notice(CP_MessageBox::kGameFlags, CP_MessageBox::kGameImportance);
    notice->message = std::move(text);
    SI_GameCommandProcess::addGameCommand(notice);
    return true;
}

} // namespace qv
