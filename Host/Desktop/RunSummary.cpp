/*
 * Builds the closing line of a run by reading back its save file, if it can be opened, and hashing
 * the bytes.
 */
#include "RunSummary.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace qv {

std::uint64_t digestOf(const std::string& bytes)
{
    std::uint64_t digest = 0xcbf29ce484222325ULL;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed, and the
        // same save would give different digests on different platforms.
        digest ^= static_cast<unsigned char>(byte);
        digest *= 0x100000001b3ULL;
    }
    return digest;
}

std::string describeRun(std::int64_t frames, const std::string& savePath)
{
    std::ifstream in(savePath, std::ios::binary);
    char line[160];
    if (!in) {
        std::snprintf(line, sizeof line, "ran %" PRId64 " frames; no save was written", frames);
        return line;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::snprintf(line, sizeof line, "ran %" PRId64 " frames; save of %zu bytes, digest %016" PRIx64, frames, bytes.size(),
                  digestOf(bytes));
    return line;
}

} // namespace qv
