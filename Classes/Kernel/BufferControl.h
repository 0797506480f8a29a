#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// A reader over a byte buffer that it owns, for the game's binary files. Multi-byte values are
// little-endian. Every read is bounded: a read that needs more bytes than remain returns 0 (or an
// empty string), moves to the end and sets a failure flag that stays set until the reader is given
// a new buffer, so a parser checks `isFailed()` once after a record instead of after every value.
class BufferControl {
public:
    BufferControl() = default;
    explicit BufferControl(std::vector<unsigned char> buffer);
    virtual ~BufferControl();

    // Takes `buffer`, reads from its start and clears the failure flag.
    virtual void initBufferControl(std::vector<unsigned char> buffer);
    // Frees the buffer.
    virtual void destroyBufferControl();

    // Moves the read position; a position past the end moves to the end and fails.
    void setSeek(std::size_t position);
    bool isEnd() const { return mPosition >= mBuffer.size(); }
    bool isFailed() const { return mFailed; }
    std::size_t getLength() const { return mBuffer.size(); }
    std::size_t getPosition() const { return mPosition; }
    std::size_t getRemain() const { return mBuffer.size() - mPosition; }

    std::uint32_t readDword();
    std::int32_t readInt();
    std::int16_t readShort();
    std::uint16_t readWord();
    char readChar();
    unsigned char readByte();

    // The same values assembled byte by byte, lowest byte first: files written that way read the
    // same, whatever the machine.
    std::uint16_t readReverseWord();
    std::int16_t readReverseShort();
    std::int32_t readReverseInt();
    std::uint32_t readReverseDword();

    // Exactly `length` bytes from the read position, or empty (and failed) when fewer remain.
    std::string readString(std::size_t length);
    // A copy of bytes [from, to) without moving the read position; nothing (and failed) unless
    // from <= to <= length.
    std::optional<std::vector<unsigned char>> readBuffer(std::size_t from, std::size_t to);

private:
    // The next `count` bytes as a little-endian number, or 0 when fewer remain.
    std::uint32_t readLittleEndian(std::size_t count);
    // Whether `count` bytes remain; otherwise moves to the end and fails.
    bool hasRemain(std::size_t count);

    std::vector<unsigned char> mBuffer;
    std::size_t mPosition = 0;
    bool mFailed = false;
};

} // namespace qv
