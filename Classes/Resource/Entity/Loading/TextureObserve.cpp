/*
 * Answers requests for several textures with one message, and takes returned textures back.
 * Pictures already loaded are delivered into their slots at once; the others get a waiting id that
 * textureWaits maps to the message and slot. Each later delivery fills one slot, and the message
 * is completed when it reports itself filled.
 */
#include "Resource/Entity/Loading/TextureObserve.h"

#include "Kernel/MessageCast.h"
#include "Resource/Entity/Messages/SI_TextureLoader.h"
#include "Resource/Entity/Messages/SI_TextureReturn.h"

namespace qv {

void TextureObserve::processObserve(SubjectInfo* info)
{
    if (info->kind == SI_TextureLoader::kKind) {
        loadEntity(info);
    } else if (info->kind == SI_TextureReturn::kKind) {
        messageCast<SI_TextureReturn>(info)->textures.allDeleteData();
        info->successMsg();
    }
}

void TextureObserve::loadEntity(SubjectInfo* info)
{
    auto* request = messageCast<SI_TextureLoader>(info);
    request->textureLoadStart();
    TextureLoader* loader = getTextures();
    for (int index = 0; index < request->requestCount; ++index) {
        const std::string& name = request->requests[static_cast<std::size_t>(index)];
        if (TextureInfo* loaded = loader != nullptr ? loader->copyToTexture(name) : nullptr) {
            request->deliverTexture(index, loaded);
            continue;
        }
        const int waitingID = nextWaitingID();
        if (loader != nullptr && loader->requestTexture(waitingID, getObserveID(), name)) {
            // The register id is stored instead of a pointer, so a message that has gone by
            // delivery time is simply not found.
            textureWaits.emplace(waitingID, TextureWait{request->getRegisterID(), index});
        } else {
            request->deliverTexture(index, nullptr);   // nothing will decode it
        }
    }
    // Of three pictures with one loaded and two decoding, the message stays pending until the
    // second delivery; with all three loaded it is answered here.
    if (request->isFillTexture()) {
        request->successMsg();
    } else {
        keepPending(request);
    }
}

void TextureObserve::textureLoader(int waitingID, TextureInfo* texture)
{
    auto found = textureWaits.find(waitingID);
    SubjectInfoRegistry* message = found != textureWaits.end() ? findPending(found->second.messageID) : nullptr;
    if (message == nullptr) {
        if (found != textureWaits.end()) {
            textureWaits.erase(found);
        }
        // Nobody is left to take the texture, so the count that came with it goes back.
        if (texture != nullptr) {
            texture->returnTexture();
        }
        return;
    }
    // Read before the erase, which invalidates the iterator.
    const int index = found->second.index;
    textureWaits.erase(found);
    auto* request = messageCast<SI_TextureLoader>(message);
    request->deliverTexture(index, texture);
    if (request->isFillTexture()) {
        completePending(request);
    }
}

} // namespace qv
