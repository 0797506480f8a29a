#pragma once

#include <cstdint>
#include <string>

namespace gfx::test {

// The first bytes of picture files, as small as a decoder's header check needs, declaring any
// dimensions: the pictures a hostile or damaged file would be.

inline std::string bigEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

inline std::string littleEndian(std::uint32_t value, int bytes)
{
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return out;
}

// The signature and the IHDR chunk (8-bit RGBA), then a few bytes of pretended image data.
inline std::string pngHeader(std::uint32_t width, std::uint32_t height)
{
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) +
           bigEndian(height, 4) + std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0, 4) + bigEndian(4, 4) + "IDAT" +
           std::string(8, '\0');
}

// The start, an application segment, (fill bytes,) and a baseline frame header.
inline std::string jpegHeader(std::uint16_t width, std::uint16_t height, bool fill = false)
{
    const std::string app =
        std::string("\xFF\xE0", 2) + bigEndian(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    const std::string frame = std::string("\xFF\xC0", 2) + bigEndian(17, 2) + "\x08" + bigEndian(height, 2) +
                              bigEndian(width, 2) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return std::string("\xFF\xD8", 2) + app + (fill ? std::string("\xFF\xFF", 2) : std::string()) + frame;
}

// The byte order mark, the first directory at offset 8 with the width (a SHORT) and the height (a
// LONG), and no next directory.
inline std::string tiffHeader(std::uint32_t width, std::uint32_t height, bool big)
{
    const auto number = [big](std::uint32_t value, int bytes) {
        return big ? bigEndian(value, bytes) : littleEndian(value, bytes);
    };
    const auto entry = [&](std::uint32_t tag, std::uint32_t type, std::uint32_t value) {
        const std::string field = type == 3 ? number(value, 2) + std::string(2, '\0') : number(value, 4);
        return number(tag, 2) + number(type, 2) + number(1, 4) + field;
    };
    return std::string(big ? "MM\0*" : "II*\0", 4) + number(8, 4) + number(3, 2) + entry(256, 3, width) +
           entry(257, 4, height) + entry(258, 3, 8) + number(0, 4);
}

} // namespace gfx::test
