// Reads arbitrary bytes both as a gap file (the game's own animation file) and as a gid file (its
// packed images): no step may crash, leak, read out of bounds or take memory out of proportion to
// the input; a gap file that reads keeps within the object limit and names only safe image
// files, and every image taken out of a gid file lies inside it.
#include "Resource/Entity/Gap/GapInfo.h"
#include "Resource/Entity/Gap/JobGIDParser.h"
#include "Resource/Entity/Gap/JobGapParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void checkGap(const std::vector<unsigned char>& bytes)
{
    qv::GapInfo info;
    if (!qv::JobGapParser::parseGap(bytes, "fuzz/input.gap", info)) {
        if (!info.animations.empty() || !info.imageFiles.empty()) {
            std::abort();  // an unreadable file left records behind
        }
        return;
    }
    std::size_t objects = 0;
    for (const qv::AniInfo* animation : info.animations) {
        for (const qv::FrameInfo* frame : animation->frames) {
            objects += frame->objects.size();
        }
    }
    if (objects > qv::JobGapParser::kMaxObjects) {
        std::abort();
    }
    for (const std::string& image : info.imageFiles) {
        if (!image.empty() && !qv::JobGapParser::isSafeImageName(image)) {
            std::abort();  // a name from the file became an unsafe path
        }
    }
}

void checkGid(const std::vector<unsigned char>& bytes)
{
    const std::vector<int> wanted = bytes.empty() ? std::vector<int>{} : std::vector<int>{bytes[0] % 8, 1, 1};
    for (const std::vector<int>& list : {std::vector<int>{}, wanted}) {
        for (auto& [index, copies] : qv::JobGIDParser::parseGid(bytes, "fuzz/pack", list)) {
            for (auto& copy : copies) {
                if (copy->getBuffer().getLength() == 0 || copy->getBuffer().getLength() > bytes.size()) {
                    std::abort();
                }
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    checkGap(bytes);
    checkGid(bytes);
    return 0;
}
