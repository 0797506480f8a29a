#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;

namespace gfx {

// A decoded picture: straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
// Decoding is safe on any thread, so loaders decode on worker threads and hand the image whole
// to the main thread (as a std::unique_ptr), where a texture is made from it.
class Image {
public:
    // What the caller believes the bytes are. Pictures are PNG, JPEG or TIFF and recognised by
    // their signature whatever the hint says.
    enum class Format { Unknown, Png, Jpeg, Tiff };

    // The format a file name suggests: ".png" PNG, ".jpg"/".jpeg" JPEG, ".tif"/".tiff" TIFF
    // (in any case, anywhere in the name), else Unknown.
    static Format formatFromPath(const std::string& path);

    // Decodes a file (a path as given, not resolved through search paths), read through the
    // bounded reader. Null when the file cannot be read or decoded, or when the dimensions its
    // header declares are beyond PictureHeader's limits (checked before any pixel memory is
    // allocated); the reason goes into `error` when one is passed.
    static std::unique_ptr<Image> decodeFile(const std::string& path, Format format = Format::Unknown,
                                             std::string* error = nullptr);
    static std::unique_ptr<Image> decodeMemory(const void* bytes, std::size_t length,
                                               Format format = Format::Unknown, std::string* error = nullptr);
    // An image of the given size filled with one colour (0xRRGGBBAA).
    static std::unique_ptr<Image> filled(int width, int height, unsigned rgba);
    // Takes ownership of `surface`, converting it to this class's pixel layout. Null (and
    // `surface` freed) if the conversion fails.
    static std::unique_ptr<Image> fromSurface(SDL_Surface* surface, std::string* error = nullptr);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int getWidth() const;
    int getHeight() const;
    // The pixels, RGBA32 in memory order; the surface stays owned by the image.
    SDL_Surface* getSurface() const { return mSurface; }
    // One pixel as 0xRRGGBBAA, origin top left (pictures drawn in code, tests).
    unsigned getPixel(int x, int y) const;
    void setPixel(int x, int y, unsigned rgba);
    // Whether every pixel of the rectangle (whole pixels inside the image, origin top left) is
    // fully opaque.
    bool isOpaque(int x, int y, int width, int height) const;

    // Writes the image as a PNG file; false (with the reason in `error`) on failure.
    bool savePng(const std::string& path, std::string* error = nullptr) const;

private:
    explicit Image(SDL_Surface* surface) : mSurface(surface) {}

    SDL_Surface* mSurface;
};

} // namespace gfx
