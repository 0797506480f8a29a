/*
 * Decodes PNG, JPEG and TIFF pictures from a file or from memory into an Image, which owns one SDL
 * surface. Both entries limit the encoded size and meet in decode, which checks the header,
 * prepares SDL_image, decodes, and passes the surface to fromSurface. There it is converted to
 * RGBA32 if needed, and the pixel methods rely on that layout of four bytes per pixel. Failures
 * come back as null, with a message if the caller gave a string for it.
 */
#include "Engine/Resources/Image.h"

#include "Engine/Resources/FileReader.h"
#include "Engine/Resources/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <mutex>

namespace gfx {

namespace {

// SDL_image's set-up is not safe to run twice at once; decoding afterwards is.
//
// Surfaces of one pixel format share one SDL_PixelFormat from SDL's cache, made by whichever
// thread first asks for it and guarded by a lock the thread sanitizer cannot see. The formats the
// decoders produce are therefore made here, once, before any worker decodes, and kept for the
// life of the process, so every worker only ever reads formats published by this call.
void initDecoders()
{
    // Threads arriving during the first call wait until it has finished. The array never releases
    // its formats, and the references it holds keep them in SDL's cache.
    static std::once_flag once;
    static std::array<SDL_PixelFormat*, 6> keptFormats{};
    std::call_once(once, [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
        const std::array<Uint32, 6> formats = {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB24,
                                               SDL_PIXELFORMAT_BGR24,  SDL_PIXELFORMAT_RGB888,   SDL_PIXELFORMAT_INDEX8};
        std::transform(formats.begin(), formats.end(), keptFormats.begin(), SDL_AllocFormat);
    });
}

// Appends SDL's own message, so it has to follow the failed SDL call before another one replaces
// that text.
void setError(std::string* error, const std::string& what)
{
    if (error != nullptr) {
        *error = what + ": " + SDL_GetError();
    }
}

// For refusals decided without SDL, where SDL_GetError would give nothing or the text of some
// earlier failure.
void setPlainError(std::string* error, const std::string& what)
{
    if (error != nullptr) {
        *error = what;
    }
}

// Decodes the picture in `bytes`, named `what` in errors. Its dimensions are checked before the
// decoder allocates anything for them.
std::unique_ptr<Image> decode(const void* bytes, std::size_t length, const std::string& what, std::string* error)
{
    const std::optional<PictureHeader> header = PictureHeader::read(static_cast<const unsigned char*>(bytes), length);
    if (!header) {
        setPlainError(error, "cannot decode " + what + ": not a PNG, JPEG or TIFF picture");
        return nullptr;
    }
    if (!header->withinLimits()) {
        setPlainError(error, "cannot decode " + what + ": it declares " + std::to_string(header->width) + " x " +
                                 std::to_string(header->height) + " pixels, more than a picture may have");
        return nullptr;
    }
    // The stream borrows the bytes, which must stay alive until decoding ends. The cast to int
    // keeps the value because both callers limit the length to kPictureLimit, 16 MiB.
    SDL_RWops* source = SDL_RWFromConstMem(bytes, static_cast<int>(length));
    if (source == nullptr) {
        setError(error, "cannot read " + what);
        return nullptr;
    }
    initDecoders();
    // The argument 1 makes SDL_image close the stream whether or not decoding succeeds, so neither
    // path below frees it.
    SDL_Surface* surface = IMG_LoadTyped_RW(source, 1, header->decoderType());
    if (surface == nullptr) {
        setError(error, "cannot decode " + what);
        return nullptr;
    }
    return Image::fromSurface(surface, error);
}

} // namespace

// Looks for the extension anywhere in the path, ignoring case, and tests PNG first: "a.png.jpg"
// gives Png. The lambda takes unsigned char because tolower is undefined for negative values other
// than EOF.
Image::Format Image::formatFromPath(const std::string& path)
{
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find(".png") != std::string::npos) {
        return Format::Png;
    }
    if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos) {
        return Format::Jpeg;
    }
    if (lower.find(".tif") != std::string::npos) {
        return Format::Tiff;
    }
    return Format::Unknown;
}

// The format argument is ignored: the header in the bytes chooses the decoder, so a JPEG named
// "a.png" is decoded as a JPEG.
std::unique_ptr<Image> Image::decodeFile(const std::string& path, Format, std::string* error)
{
    const FileReader::Result file = FileReader::standard().read(path, FileReader::kPictureLimit);
    if (!file.ok()) {
        setPlainError(error, "cannot read " + file.error);
        return nullptr;
    }
    return decode(file.bytes.data(), file.bytes.size(), path, error);
}

std::unique_ptr<Image> Image::decodeMemory(const void* bytes, std::size_t length, Format, std::string* error)
{
    // Applies the limit that decodeFile gets from FileReader, before the bytes are looked at.
    if (length > FileReader::kPictureLimit) {
        setPlainError(error, "cannot decode " + std::to_string(length) + " bytes: more than a picture may have");
        return nullptr;
    }
    return decode(bytes, length, std::to_string(length) + " bytes", error);
}

// The colour is 0xRRGGBBAA, each cast keeping the low eight bits of the shifted value: 0xFF000080
// gives red 255, green 0, blue 0, alpha 128.
std::unique_ptr<Image> Image::filled(int width, int height, unsigned rgba)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGBA(surface->format, Uint8(rgba >> 24), Uint8(rgba >> 16), Uint8(rgba >> 8), Uint8(rgba)));
    return std::unique_ptr<Image>(new Image(surface));
}

// Takes over the surface, which must not be null: it ends up in the Image or is freed here, also
// when the conversion fails. The caller must not use it afterwards.
std::unique_ptr<Image> Image::fromSurface(SDL_Surface* surface, std::string* error)
{
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        if (converted == nullptr) {
            setError(error, "cannot convert the pixels");
            return nullptr;
        }
        surface = converted;
    }
    return std::unique_ptr<Image>(new Image(surface));
}

Image::~Image()
{
    SDL_FreeSurface(mSurface);
}

int Image::getWidth() const
{
    return mSurface->w;
}

int Image::getHeight() const
{
    return mSurface->h;
}

unsigned Image::getPixel(int x, int y) const
{
    // Rows are pitch bytes apart, which may be more than width * 4. With a pitch of 16, pixel (2,
    // 1) starts at byte 16 + 8 = 24. The position must lie inside the picture.
    const auto* p = static_cast<const Uint8*>(mSurface->pixels) + y * mSurface->pitch + x * 4;
    // RGBA32 fixes the order of the bytes in memory, so building the value byte by byte gives
    // 0xRRGGBBAA on either endianness.
    return unsigned(p[0]) << 24 | unsigned(p[1]) << 16 | unsigned(p[2]) << 8 | unsigned(p[3]);
}

// The inverse of getPixel, with the same precondition on the position.
void Image::setPixel(int x, int y, unsigned rgba)
{
    auto* p = static_cast<Uint8*>(mSurface->pixels) + y * mSurface->pitch + x * 4;
    p[0] = Uint8(rgba >> 24), p[1] = Uint8(rgba >> 16), p[2] = Uint8(rgba >> 8), p[3] = Uint8(rgba);
}

bool Image::isOpaque(int x, int y, int width, int height) const
{
    for (int row = y; row < y + height; ++row) {
        // The + 3 starts at the alpha byte of the row's first pixel, and steps of 4 go from alpha
        // to alpha. The rectangle must lie inside the picture; an empty one counts as opaque.
        const auto* p = static_cast<const Uint8*>(mSurface->pixels) + row * mSurface->pitch + x * 4 + 3;
        for (int column = 0; column < width; ++column, p += 4) {
            if (*p != 0xFF) {
                return false;
            }
        }
    }
    return true;
}

bool Image::savePng(const std::string& path, std::string* error) const
{
    // Saving may be the first use of SDL_image in the process, so it runs the same one-time set-up
    // as decoding.
    initDecoders();
    if (IMG_SavePNG(mSurface, path.c_str()) != 0) {
        setError(error, "cannot write " + path);
        return false;
    }
    return true;
}

} // namespace gfx
