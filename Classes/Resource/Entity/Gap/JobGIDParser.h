#pragma once

#include "Job/Job.h"
#include "Resource/Entity/Loading/ResourceFolders.h"
#include "Resource/Entity/Loading/TextureLoadBuffer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qv {

// Takes images out of one packed image file (a gid file) on a job worker: the images the gap
// observer waits for, by index, each as a picture to decode from memory. The observer hands them
// to the texture loader in the job's callback, on the main thread.
//
// A gid file holds a count, a table of offsets (each taken plus 15), 15 bytes per image and the
// images' bytes; image j runs from its offset to the next image's, the last one to the end of the
// file. A table or header the file is too short for gives no images; an image whose bytes do not
// lie inside the file in order is skipped.
class JobGIDParser : public Job {
public:
    using Images = std::map<int, std::vector<std::unique_ptr<TextureLoadBuffer>>>;

    static constexpr std::size_t kMaxFileBytes = 64 << 20;
    // Every table offset is taken plus this, the size of an image's own header.
    static constexpr std::int64_t kImageHeaderBytes = 15;

    // `imageFile` is the gid file's base name (".gid" is appended); `wanted` the image indices
    // wanted, one listing per copy (empty: every image once). `loadID` and `waitingIDs` say which
    // load and which of its waiting pictures the job serves.
    JobGIDParser(int ownerRegisterID, int loadID, std::string imageFile, std::vector<int> wanted,
                 std::vector<int> waitingIDs, ResourceFolders folders);

    void excute() override;

    // The images of the gid `bytes` for `wanted` (see the constructor), each named after
    // `imageFile` and its index as `textureName` makes it.
    static Images parseGid(std::vector<unsigned char> bytes, const std::string& imageFile, std::vector<int> wanted);
    // "<image file>_<index>.gid", the texture name of one image.
    static std::string textureName(const std::string& imageFile, int index);

    int getLoadID() const { return loadID; }
    const std::string& getImageFile() const { return imageFile; }
    const std::vector<int>& getWaitingIDs() const { return waitingIDs; }
    // The result, after the job has run.
    Images& getImages() { return images; }

private:
    const int loadID;
    const std::string imageFile;
    const std::vector<int> wanted;
    const std::vector<int> waitingIDs;
    const ResourceFolders folders;
    Images images;
};

} // namespace qv
