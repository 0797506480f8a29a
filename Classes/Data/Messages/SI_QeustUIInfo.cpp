/*
 * Copies the quest popup's contents, a mix of owned texts and borrowed pointers, from another
 * message of this type.
 */
#include "Data/Messages/SI_QeustUIInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_QeustUIInfo::SI_QeustUIInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_QeustUIInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_QeustUIInfo>(other);
    if (message == nullptr) {
        return;
    }
    quests = message->quests;
    skipPrice = message->skipPrice;
    cubes = message->cubes;
    shareUrl = message->shareUrl;
    shareText = message->shareText;
    shareIcon = message->shareIcon;
    // Like the quests, the map is shared: it must outlive both messages.
    campaignMap = message->campaignMap;
}

} // namespace qv
