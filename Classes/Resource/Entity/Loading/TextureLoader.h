#pragma once

#include "Kernel/MapWrap.h"
#include "Kernel/Register.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Resource/Entity/Loading/TextureInfo.h"
#include "Resource/Entity/Loading/TextureLoadInfo.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qv {

struct ResourceFolders;

// Receives the textures a texture loader delivers for its requests.
class TextureDelivery {
public:
    virtual ~TextureDelivery() = default;
    // The texture of the request `waitingID` (with one count for the receiver), or null when the
    // picture could not be found or decoded.
    virtual void textureLoader(int waitingID, TextureInfo* texture) = 0;
};

// The texture cache of the resource pool: loaded textures by name, shared and counted, and the
// requests waiting for pictures being decoded. A request for a picture is served by one decoding
// job however many requesters ask for it meanwhile; when the job's callback runs (main thread)
// the image becomes an engine texture in the engine's texture cache and every waiting request
// gets it, in order, with one count each. A picture that cannot be found or decoded answers
// every waiting request with no texture and is logged once; no texture is made for it.
// Owned by the resource pool; main thread only.
class TextureLoader : public MapWrap<std::string, TextureInfo>, public Register, public RegistryCallFunctoion {
public:
    // `folders` (the pool's) must outlive the loader.
    explicit TextureLoader(const ResourceFolders& folders);
    ~TextureLoader() override;

    // The loaded texture of that name with one more count, or null.
    TextureInfo* copyToTexture(const std::string& name);
    // One count less; at 0 the texture leaves the engine's cache and the record ends.
    void returnToTexture(TextureInfo* texture);
    void returnToTexture(const std::string& name);
    // Starts the decoding of `name`, or joins the one under way; the receiver registered for
    // `observerID` gets the texture for `waitingID` later. False, and nothing will come, when
    // there is no job pool to decode it (shut-down).
    bool requestTexture(int waitingID, int observerID, const std::string& name);
    // The same for a picture that `info` decodes (bytes in memory); `info` is dropped when a
    // decoding of `name` is already under way.
    bool requestTexture(int waitingID, int observerID, const std::string& name, std::unique_ptr<TextureLoadInfo> info);
    // Who receives the textures of an observer's requests (borrowed; null forgets it).
    void addExcute(int observerID, TextureDelivery* receiver);

    // The callback of a decoding job (requester: this loader; message: the job).
    void textureLoad(void* requester, void* job);

    // Whether a decoding of that name is under way.
    bool isLoading(const std::string& name) const { return waiting.count(name) > 0; }

private:
    struct Request {
        int waitingID;
        int observerID;
    };

    void deliver(const Request& request, TextureInfo* texture);
    TextureInfo* makeTexture(const std::string& name, void* job);

    const ResourceFolders& folders;
    std::map<std::string, std::vector<Request>> waiting;   // by file name, in request order
    std::map<int, TextureDelivery*> receivers;             // by observer id, borrowed
    std::set<std::string> failedNames;                     // logged already
};

} // namespace qv
