/*
 * Decodes numbers and strings from an owned byte vector by advancing one read position. The number
 * readers go through `readLittleEndian`, which, like `readString`, asks `hasRemain` before it
 * touches a byte. `readBuffer` stands apart: it takes absolute offsets and checks them itself.
 */
#include "Kernel/BufferControl.h"

#include <utility>

namespace qv {

BufferControl::BufferControl(std::vector<unsigned char> buffer)
{
    initBufferControl(std::move(buffer));
}

BufferControl::~BufferControl()
{
    destroyBufferControl();
}

void BufferControl::initBufferControl(std::vector<unsigned char> buffer)
{
    mBuffer = std::move(buffer);
    mPosition = 0;
    mFailed = false;
}

void BufferControl::destroyBufferControl()
{
    mBuffer = {};
    mPosition = 0;
}

void BufferControl::setSeek(std::size_t position)
{
    // A position equal to the length is valid and means the end. A good seek does not clear an
    // earlier failure.
    if (position > mBuffer.size()) {
        mPosition = mBuffer.size();
        mFailed = true;
        return;
    }
    mPosition = position;
}

bool BufferControl::hasRemain(std::size_t count)
{
    // Comparing with the remainder, instead of adding `count` to the position, cannot overflow for
    // a huge `count`. The position never passes the end, so the remainder cannot wrap either.
    if (count <= getRemain()) {
        return true;
    }
    mPosition = mBuffer.size();
    mFailed = true;
    return false;
}

std::uint32_t BufferControl::readLittleEndian(std::size_t count)
{
    if (!hasRemain(count)) {
        return 0;
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // For a count of 2, bytes 0x34 0x12 give 0x34 | (0x12 << 8) = 0x1234. The count must stay
        // at 4 or below, or the shift would reach the width of the result.
        value |= static_cast<std::uint32_t>(mBuffer[mPosition + i]) << (8 * i);
    }
    mPosition += count;
    return value;
}

std::uint32_t BufferControl::readDword()
{
    return readLittleEndian(4);
}

std::int32_t BufferControl::readInt()
{
    return static_cast<std::int32_t>(readLittleEndian(4));
}

std::int16_t BufferControl::readShort()
{
    return static_cast<std::int16_t>(readLittleEndian(2));
}

std::uint16_t BufferControl::readWord()
{
    return static_cast<std::uint16_t>(readLittleEndian(2));
}

char BufferControl::readChar()
{
    return static_cast<char>(readLittleEndian(1));
}

unsigned char BufferControl::readByte()
{
    return static_cast<unsigned char>(readLittleEndian(1));
}

std::uint16_t BufferControl::readReverseWord()
{
    return readWord();
}

std::int16_t BufferControl::readReverseShort()
{
    return readShort();
}

std::int32_t BufferControl::readReverseInt()
{
    return readInt();
}

std::uint32_t BufferControl::readReverseDword()
{
    return readDword();
}

std::string BufferControl::readString(std::size_t length)
{
    if (!hasRemain(length)) {
        return {};
    }
    std::string text(reinterpret_cast<const char*>(mBuffer.data() + mPosition), length);
    mPosition += length;
    return text;
}

std::optional<std::vector<unsigned char>> BufferControl::readBuffer(std::size_t from, std::size_t to)
{
    // Both bounds are checked before any iterator is formed. Equal bounds are valid and give an
    // empty vector, which differs from the empty optional of a failure.
    if (from > to || to > mBuffer.size()) {
        mFailed = true;
        return std::nullopt;
    }
    return std::vector<unsigned char>(mBuffer.begin() + static_cast<std::ptrdiff_t>(from),
                                      mBuffer.begin() + static_cast<std::ptrdiff_t>(to));
}

} // namespace qv
