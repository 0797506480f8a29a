/*
 * Reads the whole buffer back and hands it to the image decoder; when no image results, the error
 * text is given the picture's name and a reason.
 */
#include "Resource/Entity/Loading/TextureLoadBuffer.h"

#include <utility>

namespace qv {

TextureLoadBuffer::TextureLoadBuffer(std::string name, std::vector<unsigned char> bytes, int format)
    : TextureLoadInfo(std::move(name), kSourceMemory), buffer(std::move(bytes)), format(format)
{
}

void TextureLoadBuffer::loadTexture()
{
    const std::optional<std::vector<unsigned char>> bytes = buffer.readBuffer(0, buffer.getLength());
    if (bytes.has_value() && !bytes->empty()) {
        image = gfx::Image::decodeMemory(bytes->data(), bytes->size(), gfx::Image::Format::Unknown, &error);
    }
    // An unread or empty buffer skips the decoder, hence the fallback text.
    if (image == nullptr) {
        error = getName() + ": " + (error.empty() ? "no picture bytes" : error);
    }
}

} // namespace qv
