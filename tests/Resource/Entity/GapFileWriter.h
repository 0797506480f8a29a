/*
 * Builds the bytes of gap and gid files for the tests from plain descriptions. ByteWriter appends
 * little-endian values, GapDescription and GidDescription use it to lay out a whole file, and
 * writeBytes puts the result on disk. The descriptions check nothing: indices, names and images
 * are written as given, which lets a test describe a file whose parts do not fit together.
 */
#pragma once

#include "Engine/Resources/Image.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qv::test {

using Bytes = std::vector<unsigned char>;

// Little-endian values appended to a byte string, as the game's binary files store them.
class ByteWriter {
public:
    // Keeps the low 8 bits, so a count of 256 would be written as 0.
    ByteWriter& byte(int value)
    {
        bytes.push_back(static_cast<unsigned char>(value));
        return *this;
    }
    // A negative value keeps its two's complement low bytes: -4 is written as FC FF.
    ByteWriter& shortValue(int value) { return little(static_cast<std::uint32_t>(value), 2); }
    // The 64-bit parameter takes sizes and unsigned 32-bit words without a sign problem; bits
    // above the lowest 32 are dropped.
    ByteWriter& intValue(std::int64_t value) { return little(static_cast<std::uint32_t>(value), 4); }
    ByteWriter& text(const std::string& value)
    {
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    ByteWriter& raw(const Bytes& value)
    {
        bytes.insert(bytes.end(), value.begin(), value.end());
        return *this;
    }
    ByteWriter& zeros(std::size_t count)
    {
        bytes.insert(bytes.end(), count, 0);
        return *this;
    }

    Bytes bytes;

private:
    ByteWriter& little(std::uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Lowest byte first: 0x1234 with a count of 2 gives 34 12.
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
        }
        return *this;
    }
};

// A gap file as a readable description; `bytes()` writes it in the layout of its version. Fields
// a version does not store (image indices and names before '4', extended draw records before '3')
// are left out of the bytes.
struct GapDescription {
    struct Object {
        int x = 0;
        int y = 0;
        int image = 0;
        int clip = 0;
        int v = 1;      // stored as v - 1
        int last = 0;
    };
    struct Rectangle {
        int x1, y1, x2, y2;
    };
    struct Frame {
        std::vector<Object> objects;
        std::vector<Rectangle> rectangles;
    };
    struct Animation {
        int number = 0;
        std::vector<Frame> frames;
    };
    struct Draw {
        int a, b;
        std::uint32_t c;
    };
    struct DrawExtend {
        int a, b, d, e;
        std::uint32_t c;
    };

    char version = '4';
    std::vector<Animation> animations;
    std::vector<std::uint32_t> effects;
    std::vector<Draw> draws;
    std::vector<DrawExtend> drawExtends;
    std::vector<std::string> images;

    Bytes bytes() const
    {
        // A version above '4' gets the layout of '4', but the header still carries the version as
        // it was set.
        const int level = version > '4' ? '4' : version;
        ByteWriter out;
        out.text("GAP").byte(version).byte(static_cast<int>(animations.size()));
        for (const Animation& animation : animations) {
            out.byte(animation.number).byte(static_cast<int>(animation.frames.size()));
            for (const Frame& frame : animation.frames) {
                out.byte(static_cast<int>(frame.objects.size()));
                for (const Object& object : frame.objects) {
                    out.shortValue(object.x).shortValue(object.y);
                    if (level >= '4') {
                        out.shortValue(object.image);
                    }
                    out.shortValue(object.clip).byte(object.v);
                    // One byte in version '0', two from '1' on. An object therefore takes 8 bytes
                    // in '0', 9 in '1' to '3', and 11 in '4' with its image index.
                    level == '0' ? out.byte(object.last) : out.shortValue(object.last);
                }
                // The zero block between objects and rectangles has 6 bytes in versions '0' and
                // '1' and 10 from '2' on; a wrong length would shift everything after it.
                out.zeros(level <= '1' ? 6 : 10).byte(static_cast<int>(frame.rectangles.size()));
                for (const Rectangle& r : frame.rectangles) {
                    out.shortValue(r.x1).shortValue(r.y1).shortValue(r.x2).shortValue(r.y2).byte(0);
                }
            }
        }
        count(out, level, effects.size());
        for (std::uint32_t word : effects) {
            out.intValue(word);
        }
        count(out, level, draws.size());
        for (const Draw& draw : draws) {
            out.shortValue(draw.a).shortValue(draw.b).intValue(draw.c);
        }
        if (level >= '3') {
            out.shortValue(static_cast<int>(drawExtends.size()));
            for (const DrawExtend& draw : drawExtends) {
                out.shortValue(draw.a).shortValue(draw.b).shortValue(draw.d).shortValue(draw.e).intValue(draw.c);
            }
        }
        if (level >= '4') {
            // The number of names and each name's length take four bytes, and no terminator
            // follows the text. With no images the file ends in four zero bytes.
            out.intValue(static_cast<std::int64_t>(images.size()));
            for (const std::string& name : images) {
                out.intValue(static_cast<std::int64_t>(name.size())).text(name);
            }
        }
        return out.bytes;
    }

private:
    static void count(ByteWriter& out, int level, std::size_t value)
    {
        // Used for effects and draws, whose counts grew from one byte in version '0' to two; the
        // extended draws are always counted in two.
        level == '0' ? out.byte(static_cast<int>(value)) : out.shortValue(static_cast<int>(value));
    }
};

// A packed image file: a count, the table, 15 header bytes per image behind the table, then the
// images back to back; each table value is the image's offset less 15.
struct GidDescription {
    std::vector<Bytes> images;

    Bytes bytes() const
    {
        ByteWriter out;
        out.text("GID").shortValue(static_cast<int>(images.size()));
        // The first image starts behind 5 bytes of magic and count, plus 4 table bytes and 15
        // header bytes per image. For two images that is 5 + 38 = 43, so the first table value is
        // 28.
        std::int64_t offset = 5 + 19 * static_cast<std::int64_t>(images.size());
        for (const Bytes& image : images) {
            out.intValue(offset - 15);
            offset += static_cast<std::int64_t>(image.size());
        }
        out.zeros(15 * images.size());
        for (const Bytes& image : images) {
            out.raw(image);
        }
        return out.bytes;
    }
};

// The PNG bytes of a `w` x `h` picture of one colour (0xRRGGBBAA), made through `scratch`.
inline Bytes pngBytes(const std::string& scratch, int w, int h, unsigned rgba)
{
    // The folder has to exist before the picture is saved and read back. The scratch file is
    // removed afterwards, so the same path can serve for the next picture.
    std::filesystem::create_directories(std::filesystem::path(scratch).parent_path());
    gfx::Image::filled(w, h, rgba)->savePng(scratch);
    std::ifstream file(scratch, std::ios::binary);
    Bytes bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::filesystem::remove(scratch);
    return bytes;
}

inline void writeBytes(const std::string& path, const Bytes& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file can be read as soon as the function returns. An existing file is replaced.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace qv::test
