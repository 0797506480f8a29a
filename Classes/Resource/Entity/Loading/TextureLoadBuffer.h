#pragma once

#include "Kernel/BufferControl.h"
#include "Resource/Entity/Loading/TextureLoadInfo.h"

#include <string>
#include <vector>

namespace qv {

// A picture decoded from bytes in memory (an image taken out of a packed image file), with no
// format given: the decoder recognises the picture by its signature.
class TextureLoadBuffer : public TextureLoadInfo {
public:
    TextureLoadBuffer(std::string name, std::vector<unsigned char> bytes, int format = 0);

    void loadTexture() override;

    BufferControl& getBuffer() { return buffer; }
    int getFormat() const { return format; }

private:
    BufferControl buffer;
    const int format;   // kept with the bytes; decoding ignores it
};

} // namespace qv
