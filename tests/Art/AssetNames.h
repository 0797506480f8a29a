#pragma once

// The names the game's code itself asks for (pictures, effects, music, the bitmap font), as
// opposed to the names the data and layout files choose. Every one must be packaged.

#include <string>
#include <vector>

namespace qv::test {

// Pictures with fixed names, lower case as stored.
std::vector<std::string> fixedPictureNames();

// The distinct effect files of the sound table (sound/ folder).
std::vector<std::string> effectNames();

// The three music tracks (sound/ folder).
std::vector<std::string> musicNames();

} // namespace qv::test
