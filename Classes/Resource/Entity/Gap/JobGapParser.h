#pragma once

#include "Job/Job.h"
#include "Kernel/BufferControl.h"
#include "Resource/Entity/Gap/GapInfo.h"
#include "Resource/Entity/Loading/ResourceFolders.h"

#include <memory>
#include <string>
#include <vector>

namespace qv {

// Reads one gap file (the game's own animation file) on a job worker into a GapInfo; the gap
// observer builds the entity from it in the job's callback, on the main thread.
//
// The file comes from outside the package when the writable folder holds a copy, so nothing in
// it is trusted: every count is checked against the bytes left before its records are read, the
// objects of a file are limited in number, and any read that fails makes the whole file
// unreadable (a GapInfo without animations). Image names that are not plain relative names give
// no picture source.
class JobGapParser : public Job {
public:
    // The most objects one file may hold, over all its frames.
    static constexpr std::size_t kMaxObjects = 1 << 16;
    // Larger files are not read.
    static constexpr std::size_t kMaxFileBytes = 16 << 20;

    // `loadID` is the gap observer's record of the request; `name` the gap file as requested.
    JobGapParser(int ownerRegisterID, int loadID, std::string name, ResourceFolders folders);

    void excute() override;

    // Reads `bytes` as the gap file `name` into `info` (emptied first); false, and `info` left
    // without records, when the bytes are not a readable gap file.
    static bool parseGap(std::vector<unsigned char> bytes, const std::string& name, GapInfo& info);
    // Whether a name read from a file may become part of a path: relative, without "..", "\"
    // or NUL, and not empty.
    static bool isSafeImageName(const std::string& name);

    int getLoadID() const { return loadID; }
    // The result, handed to the caller after the job has run.
    std::unique_ptr<GapInfo> takeGapInfo() { return std::move(gapInfo); }
    // Whether the file was found and read whole.
    bool isReadable() const { return readable; }

private:
    const int loadID;
    const ResourceFolders folders;
    std::unique_ptr<GapInfo> gapInfo;
    bool readable = false;
};

} // namespace qv
