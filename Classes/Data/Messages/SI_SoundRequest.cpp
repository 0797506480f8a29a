/*
 * Builds sound requests, copies them and posts them to a data pool for the sound table.
 */
#include "Data/Messages/SI_SoundRequest.h"

#include "Data/Pool/InternalDataPool.h"
#include "Kernel/MessageCast.h"

namespace qv {

SI_SoundRequest::SI_SoundRequest(int kind, int ownerRegisterID) : SI_InternalData(kind, ownerRegisterID) {}

void SI_SoundRequest::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_SoundRequest>(other);
    // The cast accepts the shared base, so the kinds are compared too: an index means a different
    // sound in another kind's list.
    if (message == nullptr || message->kind != kind) {
        return;
    }
    play = message->play;
    index = message->index;
}

void SI_SoundRequest::post(InternalDataPool* pool, Maker make, int index, float time, bool play)
{
    // Falls back to the game's pool; with none there, the request is silently dropped.
    if (pool == nullptr && (pool = InternalDataPool::getPointer()) == nullptr) {
        return;
    }
    SI_SoundRequest* request = make(pool->getRegisterID());
    request->index = index;
    request->play = play;
    request->delayTime = time;
    request->addObserveID(eInternalData_SoundInfo);
    // A refused request still belongs to this method and is deleted; an accepted one must not be
    // touched again.
    if (!pool->addSubjectInfo(request)) {
        delete request;
    }
}

} // namespace qv
