/*
 * Reads a gid file on a worker and cuts the wanted images out of it as texture buffers that are
 * still to be decoded. The parser goes through the images once in index order, next to a sorted
 * list of the wanted indices. An unreadable file or a skipped image just leaves its index out of
 * the result.
 */
#include "Resource/Entity/Gap/JobGIDParser.h"

#include "Kernel/BufferControl.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace qv {

JobGIDParser::JobGIDParser(int ownerRegisterID, int loadID, std::string imageFile, std::vector<int> wanted,
                           std::vector<int> waitingIDs, ResourceFolders folders)
    : Job(ownerRegisterID), loadID(loadID), imageFile(std::move(imageFile)), wanted(std::move(wanted)),
      waitingIDs(std::move(waitingIDs)), folders(std::move(folders))
{
}

void JobGIDParser::excute()
{
    std::optional<std::vector<unsigned char>> bytes = folders.readDataFile(imageFile + ".gid", kMaxFileBytes);
    if (bytes.has_value()) {
        images = parseGid(std::move(*bytes), imageFile, wanted);
    }
}

std::string JobGIDParser::textureName(const std::string& imageFile, int index)
{
    return imageFile + "_" + std::to_string(index) + ".gid";
}

JobGIDParser::Images JobGIDParser::parseGid(std::vector<unsigned char> bytes, const std::string& imageFile,
                                            std::vector<int> wanted)
{
    Images images;
    BufferControl buffer(std::move(bytes));
    buffer.readString(3);
    const int count = buffer.readShort();
    // Each image needs 4 table bytes and 15 header bytes, so a count of 100 needs 1900 bytes left.
    // This bounds both loops before they start.
    if (count <= 0 || static_cast<std::size_t>(count) * (4 + kImageHeaderBytes) > buffer.getRemain()) {
        return images;
    }
    std::vector<std::int64_t> starts;
    for (int j = 0; j < count; ++j) {
        // Widened to 64 bits before adding, so an offset near the 32-bit limit cannot overflow.
        starts.push_back(std::int64_t{buffer.readInt()} + kImageHeaderBytes);
    }
    // Sorted, wanted indices 5, 2, 2 become 2, 2, 5: two copies are made at j = 2 and one at j =
    // 5.
    std::sort(wanted.begin(), wanted.end());
    std::deque<int> toTake(wanted.begin(), wanted.end());
    const bool takeAll = toTake.empty();
    const auto length = static_cast<std::int64_t>(buffer.getLength());
    for (int j = 0; j < count; ++j) {
        buffer.readString(kImageHeaderBytes);   // the image's own header, not used
        int copies = takeAll ? 1 : 0;
        // Only negative indices can be dropped here; left in front, they would block those behind
        // them.
        while (!toTake.empty() && toTake.front() < j) {
            toTake.pop_front();
        }
        while (!toTake.empty() && toTake.front() == j) {
            ++copies;
            toTake.pop_front();
        }
        const std::int64_t start = starts[static_cast<std::size_t>(j)];
        // With starts 100 and 250 in a file of 400 bytes, image 0 ends at 250 and image 1 at 400.
        const std::int64_t end = j + 1 < count ? starts[static_cast<std::size_t>(j) + 1] : length;
        if (copies == 0 || start < 0 || start >= end || end > length) {
            continue;
        }
        const std::optional<std::vector<unsigned char>> image =
            buffer.readBuffer(static_cast<std::size_t>(start), static_cast<std::size_t>(end));
        for (int copy = 0; copy < copies; ++copy) {
            images[j].push_back(std::make_unique<TextureLoadBuffer>(textureName(imageFile, j), *image));
        }
    }
    return images;
}

} // namespace qv
