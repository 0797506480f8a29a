#pragma once

#include <cstddef>
#include <optional>

namespace gfx {

// What a picture file says about itself before any of its pixels are decoded: its format and
// its dimensions, read from the header of a PNG, JPEG or TIFF file with every offset checked
// against the bytes there are. A decoder allocates memory for the dimensions a file declares, so
// they are checked against a limit first: a tiny file that declares a picture of gigapixels is
// refused without a large allocation.
struct PictureHeader {
    enum class Format { Png, Jpeg, Tiff };

    // The largest picture decoded: a side of 8192 pixels, and 16 million pixels (64 MiB of RGBA)
    // in all; the game's largest pictures are a small fraction of that.
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 4096LL * 4096LL;

    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // The header of `bytes`, or nothing when they are not a PNG, JPEG or TIFF file whose
    // dimensions can be read.
    static std::optional<PictureHeader> read(const unsigned char* bytes, std::size_t length);
    // Whether the dimensions are at least 1 and within the limits.
    bool withinLimits() const;
    // "PNG", "JPG" or "TIF", as the decoder names them.
    const char* decoderType() const;
};

} // namespace gfx
