#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Collision/CollisionArea.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

// One picture of a gap frame: where it sits (file y grows downwards) and which clip of which
// image file it shows. `imageIndex` indexes GapInfo::imageFiles; files before version '4' name
// no images, so their objects show nothing.
struct ObjectInfo {
    int x = 0;
    int y = 0;
    std::uint8_t clipIndex = 0;
    std::uint8_t imageIndex = 0;
    std::uint16_t stored = 0;      // the file's byte v as (v - 1) mod 256
    std::uint16_t lastValue = 0;
};

// The pictures of one frame and its collision rectangles.
struct FrameInfo {
    VectorWrap<ObjectInfo> objects;
    VectorWrap<CollisionArea> collisionAreas;
};

// One animation of a gap file: its number as the file gives it and its frames.
struct AniInfo {
    std::uint8_t number = 0;
    VectorWrap<FrameInfo> frames;
};

// An effect word split into its fields, from the most significant bit: 2, 2, 6, 5, 5, 2 and 4
// bits (the low 6 bits are unused). The last three fields stay 0. Kept, not used by the game.
struct EffectInfo {
    std::uint16_t fields[10] = {};

    void makeEffectInfo(std::uint32_t word);
};

// A draw record of a gap file; kept, not used by the game.
struct DrawInfo {
    virtual ~DrawInfo() = default;
    std::int16_t a = 0;
    std::int16_t b = 0;
    std::uint32_t c = 0;
};

// An extended draw record (files from version '3' on); in the file: a, b, d, e (short), c (long).
struct DrawInfoExtend : DrawInfo {
    std::int16_t d = 0;
    std::int16_t e = 0;
};

// Everything read from one gap file: its animations, the records kept alongside, which clips of
// each image file the objects use, and the image files by index. Made by the gap parser on a job
// worker, then owned by the GapEntity built from it. An unreadable file gives no animations.
class GapInfo {
public:
    GapInfo() = default;
    GapInfo(const GapInfo&) = delete;
    GapInfo& operator=(const GapInfo&) = delete;
    virtual ~GapInfo() { destroyGapInfo(); }

    // Everything emptied, the name kept.
    virtual void initGapInfo();
    virtual void destroyGapInfo();

    int first = 0;                 // both 0 for every request
    int second = 0;
    std::string name;              // the gap file as requested
    VectorWrap<AniInfo> animations;
    VectorWrap<EffectInfo> effects;
    VectorWrap<DrawInfo> draws;
    VectorWrap<DrawInfoExtend> drawExtends;
    // Image index -> the clip index of every object that uses it, in file order, repeats kept.
    std::map<int, std::vector<int>> clipsPerImage;
    // By image index: the gid file's base name (the gap file's folder + the name in the file), or
    // "" for a name that was refused as a path (it shows no picture).
    std::vector<std::string> imageFiles;
};

} // namespace qv
