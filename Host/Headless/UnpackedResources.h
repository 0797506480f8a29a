#pragma once

#include <filesystem>

namespace qv {

// Makes `root` a copy of the packaged resources at `packaged` in which every file is a link to
// the real one, leaving out the picture folders' atlas indexes (`atlases.txt`): a game run over
// it draws every picture from its own file, as before packing. The baseline that frames and draw
// calls drawn from the atlas pages are held against. Throws std::filesystem::filesystem_error
// when a folder or a link cannot be made.
void linkResourcesWithoutAtlases(const std::filesystem::path& packaged, const std::filesystem::path& root);

} // namespace qv
