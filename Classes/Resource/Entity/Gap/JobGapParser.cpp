/*
 * Decodes the bytes of a gap file into a GapInfo, with a layout that depends on the file's
 * version. One GapReading goes strictly forward through the header, the animations with their
 * frames and objects, the effect and draw records and the image names, and adds records to the
 * info as it goes. Any count or length the file cannot hold fails the whole reading, and the
 * half-filled info is emptied again, so callers get either a complete file or no records.
 */
#include "Resource/Entity/Gap/JobGapParser.h"

#include <utility>

namespace qv {

namespace {

// Versions are ASCII digits; anything above '4' reads as '4'.
constexpr int kFirstVersion = '0';
constexpr int kLastVersion = '4';

// The fewest bytes each record can take, to check a count against the bytes left.
constexpr std::size_t kAnimationBytes = 2;
constexpr std::size_t kRectangleBytes = 9;
constexpr std::size_t kEffectBytes = 4;
constexpr std::size_t kDrawBytes = 8;
constexpr std::size_t kDrawExtendBytes = 12;
constexpr std::size_t kNameBytes = 4;

// One reading of a gap file: the reader, the version and what the file has given so far.
class GapReading {
public:
    GapReading(std::vector<unsigned char> bytes, GapInfo& info) : buffer(std::move(bytes)), info(info) {}

    bool read(const std::string& name);

private:
    // Whether `count` records of at least `size` bytes each can still be in the file; a count
    // that cannot fails the reading.
    bool fits(std::size_t count, std::size_t size)
    {
        // Called before each counted loop, so a false count cannot cause a long run of
        // allocations: 200 rectangles of 9 bytes need 1800 bytes left.
        if (count * size > buffer.getRemain()) {
            failed = true;
        }
        return !failed && !buffer.isFailed();
    }
    bool ok() const { return !failed && !buffer.isFailed(); }
    std::size_t skipBytes() const { return version <= '1' ? 6 : 10; }
    // Must match what readObject takes: x, y and clip as shorts, one byte, then a last value of
    // one byte in version '0' (8 in all) or a short after it (9). Version '4' adds the image
    // index, another short (11).
    std::size_t objectBytes() const { return version == '0' ? 8 : version < '4' ? 9 : 11; }
    // The object count and rectangle count bytes plus the skipped block: 8 or 12 bytes for a frame
    // with nothing in it.
    std::size_t frameBytes() const { return 2 + skipBytes(); }
    // A count stored as a byte in version '0' and as a short after it (negative: none).
    std::size_t readCount()
    {
        const int count = version == '0' ? buffer.readByte() : buffer.readShort();
        return count > 0 ? static_cast<std::size_t>(count) : 0;
    }

    bool readAnimation();
    bool readFrame(AniInfo& animation);
    bool readObject(FrameInfo& frame);
    bool readRecords();
    bool readImageNames(const std::string& folder);

    BufferControl buffer;
    GapInfo& info;
    int version = 0;
    // Objects announced so far in the whole file, not in one frame.
    std::size_t objects = 0;
    bool failed = false;
};

bool GapReading::read(const std::string& name)
{
    buffer.readString(3);
    version = buffer.readByte();
    if (version < kFirstVersion) {
        return false;
    }
    version = version > kLastVersion ? kLastVersion : version;
    const std::size_t animationCount = buffer.readByte();
    if (!fits(animationCount, kAnimationBytes)) {
        return false;
    }
    for (std::size_t i = 0; i < animationCount; ++i) {
        if (!readAnimation()) {
            return false;
        }
    }
    // Image names are relative to the gap file: for "npc/a" the folder is "npc/", and without a
    // slash it is empty.
    const std::size_t slash = name.find_last_of('/');
    return readRecords() && readImageNames(slash == std::string::npos ? std::string() : name.substr(0, slash + 1)) && ok();
}

bool GapReading::readAnimation()
{
    auto* animation = new AniInfo();
    // Inserted before it is filled, so the info already holds the record when a read fails and
    // emptying the info frees it. Frames and objects below do the same.
    info.animations.insertData(animation);
    animation->number = buffer.readByte();
    const std::size_t frameCount = buffer.readByte();
    if (!fits(frameCount, frameBytes())) {
        return false;
    }
    for (std::size_t i = 0; i < frameCount; ++i) {
        if (!readFrame(*animation)) {
            return false;
        }
    }
    return ok();
}

bool GapReading::readFrame(AniInfo& animation)
{
    auto* frame = new FrameInfo();
    animation.frames.insertData(frame);
    const std::size_t objectCount = buffer.readByte();
    objects += objectCount;
    // One frame's count is at most 255, but many frames can add up, so the running total is
    // limited as well. The flag is set here because fits knows nothing of that limit.
    if (objects > JobGapParser::kMaxObjects || !fits(objectCount, objectBytes())) {
        failed = true;
        return false;
    }
    for (std::size_t i = 0; i < objectCount; ++i) {
        if (!readObject(*frame)) {
            return false;
        }
    }
    // These bytes are not kept but must be passed over, or the rectangle count would be read from
    // the middle of them.
    buffer.readString(skipBytes());
    const std::size_t rectangleCount = buffer.readByte();
    if (!fits(rectangleCount, kRectangleBytes)) {
        return false;
    }
    for (std::size_t i = 0; i < rectangleCount; ++i) {
        const int x1 = buffer.readShort();
        const int y1 = buffer.readShort();
        const int x2 = buffer.readShort();
        const int y2 = buffer.readShort();
        // The ninth byte of a rectangle, read only to reach the next one.
        buffer.readByte();
        frame->collisionAreas.insertData(new CollisionArea(x1, y1, x2, y2));
    }
    return ok();
}

bool GapReading::readObject(FrameInfo& frame)
{
    auto* object = new ObjectInfo();
    frame.objects.insertData(object);
    object->x = buffer.readShort();
    object->y = buffer.readShort();
    if (version >= '4') {
        object->imageIndex = static_cast<std::uint8_t>(buffer.readShort());
    }
    object->clipIndex = static_cast<std::uint8_t>(buffer.readShort());
    // The cast wraps around: a file byte of 1 is stored as 0, and 0 as 255.
    object->stored = static_cast<std::uint8_t>(buffer.readByte() - 1);
    object->lastValue = version == '0' ? buffer.readByte() : static_cast<std::uint16_t>(buffer.readShort());
    if (!ok()) {
        return false;
    }
    if (version >= '4') {
        info.clipsPerImage[object->imageIndex].push_back(object->clipIndex);
    }
    return true;
}

bool GapReading::readRecords()
{
    const std::size_t effectCount = readCount();
    if (!fits(effectCount, kEffectBytes)) {
        return false;
    }
    for (std::size_t i = 0; i < effectCount; ++i) {
        auto* effect = new EffectInfo();
        effect->makeEffectInfo(buffer.readDword());
        info.effects.insertData(effect);
    }
    const std::size_t drawCount = readCount();
    if (!fits(drawCount, kDrawBytes)) {
        return false;
    }
    for (std::size_t i = 0; i < drawCount; ++i) {
        auto* draw = new DrawInfo();
        draw->a = buffer.readShort();
        draw->b = buffer.readShort();
        draw->c = buffer.readDword();
        info.draws.insertData(draw);
    }
    // Older versions end with the draw records, so nothing more may be read for them.
    if (version < '3') {
        return ok();
    }
    const int extendCount = buffer.readShort();
    const std::size_t extends = extendCount > 0 ? static_cast<std::size_t>(extendCount) : 0;
    if (!fits(extends, kDrawExtendBytes)) {
        return false;
    }
    for (std::size_t i = 0; i < extends; ++i) {
        auto* draw = new DrawInfoExtend();
        // The order of these reads is the file's, with c last; it differs from the plain draw
        // record above.
        draw->a = buffer.readShort();
        draw->b = buffer.readShort();
        draw->d = buffer.readShort();
        draw->e = buffer.readShort();
        draw->c = buffer.readDword();
        info.drawExtends.insertData(draw);
    }
    return ok();
}

bool GapReading::readImageNames(const std::string& folder)
{
    if (version < '4') {
        return ok();
    }
    const std::int32_t nameCount = buffer.readInt();
    // The sign is tested before the cast, which would turn a negative count into a huge one. Each
    // name takes at least the 4 bytes of its length.
    if (nameCount < 0 || !fits(static_cast<std::size_t>(nameCount), kNameBytes)) {
        failed = true;
        return false;
    }
    for (std::int32_t i = 0; i < nameCount; ++i) {
        const std::int32_t length = buffer.readInt();
        if (length < 0 || static_cast<std::size_t>(length) > buffer.getRemain()) {
            failed = true;
            return false;
        }
        const std::string imageName = buffer.readString(static_cast<std::size_t>(length));
        // A refused name still takes its slot, so the indices of later names do not shift: if the
        // second of three is refused, index 2 still means the third.
        info.imageFiles.push_back(JobGapParser::isSafeImageName(imageName) ? folder + imageName : std::string());
    }
    return ok();
}

} // namespace

JobGapParser::JobGapParser(int ownerRegisterID, int loadID, std::string name, ResourceFolders folders)
    : Job(ownerRegisterID), loadID(loadID), folders(std::move(folders)), gapInfo(std::make_unique<GapInfo>())
{
    gapInfo->name = std::move(name);
}

void JobGapParser::excute()
{
    std::optional<std::vector<unsigned char>> bytes = folders.readDataFile(gapInfo->name, kMaxFileBytes);
    // Without bytes parseGap is not run, and the info keeps just its name.
    readable = bytes.has_value() && parseGap(std::move(*bytes), gapInfo->name, *gapInfo);
}

bool JobGapParser::parseGap(std::vector<unsigned char> bytes, const std::string& name, GapInfo& info)
{
    // excute passes the info's own name as `name`, so this call must leave that string alone;
    // clearing it would also lose the folder that read takes from it.
    info.initGapInfo();
    info.name = name;
    if (GapReading(std::move(bytes), info).read(name)) {
        return true;
    }
    // Drops the records read before the failure, so no partial animations reach the entity.
    info.initGapInfo();
    return false;
}

bool JobGapParser::isSafeImageName(const std::string& name)
{
    // ".." is refused anywhere, so "a..b" fails as well, while "sub/a" passes and may lead into a
    // folder below the gap file's.
    return !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find("..") == std::string::npos;
}

} // namespace qv
