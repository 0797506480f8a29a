#pragma once

namespace qv {

class AvataDataInfo;
struct NormalEntityInfoSource;

// The sprite request of `character`'s standing picture (AvataDataInfo::getIdlePicture), named for
// the character and anchored at its feet, the middle of the picture's bottom edge: the screens
// that show a character stand it on its place this way.
NormalEntityInfoSource* standingPictureSource(const AvataDataInfo& character);

} // namespace qv
