#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The line a recorded or played-back run ends with: how many frames it ran and a digest of the
// save file it left at `savePath`, so that two runs can be seen to agree byte for byte.
std::string describeRun(std::int64_t frames, const std::string& savePath);

// The 64-bit FNV-1a digest of `bytes`.
std::uint64_t digestOf(const std::string& bytes);

} // namespace qv
