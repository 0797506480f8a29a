#include "Engine/Resources/PictureHeader.h"

#include <cstdint>
#include <cstring>

namespace gfx {

namespace {

// Reads the bytes of a header with every access checked; a read past the end gives 0 and marks
// the reader failed.
class Bytes {
public:
    Bytes(const unsigned char* data, std::size_t length) : data(data), length(length) {}

    bool has(std::size_t offset, std::size_t count) const { return offset <= length && count <= length - offset; }
    std::uint32_t big(std::size_t offset, std::size_t count) { return ordered(offset, count, true); }
    bool matches(std::size_t offset, const char* text, std::size_t count) const
    {
        return has(offset, count) && std::memcmp(data + offset, text, count) == 0;
    }
    bool failed() const { return fail; }

    std::uint32_t ordered(std::size_t offset, std::size_t count, bool bigEndian)
    {
        if (!has(offset, count)) {
            fail = true;
            return 0;
        }
        std::uint32_t result = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t byte = data[offset + (bigEndian ? i : count - 1 - i)];
            result = result << 8 | byte;
        }
        return result;
    }

private:
    const unsigned char* data;
    std::size_t length;
    bool fail = false;
};

std::optional<PictureHeader> make(PictureHeader::Format format, std::uint32_t width, std::uint32_t height)
{
    // Dimensions beyond an int are beyond every limit; they are kept at the largest int so the
    // limit check refuses them.
    const auto clamp = [](std::uint32_t side) { return side > 0x7fffffffu ? 0x7fffffff : static_cast<int>(side); };
    return PictureHeader{format, clamp(width), clamp(height)};
}

std::optional<PictureHeader> readPng(Bytes& bytes)
{
    // The signature, then the first chunk, which is always IHDR: width and height, big-endian.
    if (!bytes.matches(12, "IHDR", 4)) {
        return std::nullopt;
    }
    const std::uint32_t width = bytes.big(16, 4);
    const std::uint32_t height = bytes.big(20, 4);
    if (bytes.failed()) {
        return std::nullopt;
    }
    return make(PictureHeader::Format::Png, width, height);
}

bool isStartOfFrame(unsigned marker)
{
    // SOF0 to SOF15, except DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureHeader> readJpeg(Bytes& bytes)
{
    std::size_t offset = 2;
    while (bytes.has(offset, 2)) {
        if (bytes.big(offset, 1) != 0xFF) {
            return std::nullopt;
        }
        const unsigned marker = bytes.big(offset + 1, 1);
        if (marker == 0xFF) {  // fill byte
            ++offset;
            continue;
        }
        offset += 2;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {  // the end, or the image data, before any frame
            return std::nullopt;
        }
        const std::uint32_t segment = bytes.big(offset, 2);
        if (bytes.failed() || segment < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // length, precision, height, width
            const std::uint32_t height = bytes.big(offset + 3, 2);
            const std::uint32_t width = bytes.big(offset + 5, 2);
            if (bytes.failed()) {
                return std::nullopt;
            }
            return make(PictureHeader::Format::Jpeg, width, height);
        }
        offset += segment;
    }
    return std::nullopt;
}

std::optional<PictureHeader> readTiff(Bytes& bytes, bool bigEndian)
{
    const std::uint32_t directory = bytes.ordered(4, 4, bigEndian);
    const std::uint32_t entries = bytes.ordered(directory, 2, bigEndian);
    if (bytes.failed()) {
        return std::nullopt;
    }
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = std::size_t{directory} + 2 + std::size_t{i} * 12;
        const std::uint32_t tag = bytes.ordered(entry, 2, bigEndian);
        const std::uint32_t type = bytes.ordered(entry + 2, 2, bigEndian);
        // A SHORT (3) sits in the first two bytes of the value field, a LONG (4) fills it.
        const std::uint32_t value = bytes.ordered(entry + 8, type == 3 ? 2 : 4, bigEndian);
        if (bytes.failed()) {
            return std::nullopt;
        }
        if (type != 3 && type != 4) {
            continue;
        }
        if (tag == 256) {
            width = value;
        } else if (tag == 257) {
            height = value;
        }
    }
    if (width == 0 || height == 0) {
        return std::nullopt;
    }
    return make(PictureHeader::Format::Tiff, width, height);
}

} // namespace

std::optional<PictureHeader> PictureHeader::read(const unsigned char* data, std::size_t length)
{
    Bytes bytes(data, length);
    if (bytes.matches(0, "\x89PNG\r\n\x1a\n", 8)) {
        return readPng(bytes);
    }
    if (bytes.matches(0, "\xFF\xD8", 2)) {
        return readJpeg(bytes);
    }
    if (bytes.matches(0, "II*\0", 4)) {
        return readTiff(bytes, false);
    }
    if (bytes.matches(0, "MM\0*", 4)) {
        return readTiff(bytes, true);
    }
    return std::nullopt;
}

bool PictureHeader::withinLimits() const
{
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<long long>(width) * height <= kMaxPixels;
}

const char* PictureHeader::decoderType() const
{
    switch (format) {
    case Format::Png:
        return "PNG";
    case Format::Jpeg:
        return "JPG";
    case Format::Tiff:
        return "TIF";
    }
    return "PNG";
}

} // namespace gfx
