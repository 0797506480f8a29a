/*
 * Loads the save, or failing that its backup, and replaces the save in steps that can be
 * interrupted. Loading parses each candidate into a scratch document, so the caller receives
 * columns from one readable file at most. Writing runs in a fixed order: temporary file, sync,
 * backup of the old save, rename, folder sync. The backup's copying fallback goes through the same
 * replacing routine.
 */
#include "Data/SaveFile.h"

#include "Data/DataLog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <utility>

namespace qv {

namespace {

bool fileExists(const std::string& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0;
}

// Closes a descriptor when the block is left.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd(fd) {}
    ~FileDescriptor()
    {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd; }
    // Closes now; false when the close reports a failed write.
    bool close()
    {
        // Forgets the number before closing, so the destructor does not close it again when it may
        // already belong to another file.
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }

private:
    int fd;
};

} // namespace

// The path is built from the member, because the parameter of the same name has already been moved
// from; this needs `folder` declared before `path`.
SaveFile::SaveFile(std::string folder, std::string fileName) : folder(std::move(folder)), path(this->folder + fileName)
{
}

SaveFile::LoadOutcome SaveFile::load(XMLParser& document)
{
    setAsidePaths.clear();
    bool anyFound = false;
    for (const std::string& candidate : {path, getBackupPath()}) {
        switch (readInto(candidate, document)) {
        case ReadResult::Parsed:
            if (candidate == path) {
                return LoadOutcome::Loaded;
            }
            logDataError("save file %s unusable; its backup was read", path.c_str());
            return LoadOutcome::RestoredBackup;
        case ReadResult::Unparseable:
            anyFound = true;
            setAside(candidate);
            break;
        case ReadResult::Missing:
            break;
        }
    }
    // One damaged file is enough to land here, even when the other is missing; only two missing
    // files count as a first start.
    if (anyFound) {
        logDataError("save file %s is damaged and has no usable backup; the damaged files are kept aside and the "
                     "game starts afresh",
                     path.c_str());
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::FirstStart;
}

SaveFile::ReadResult SaveFile::readInto(const std::string& file, XMLParser& document)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        // A file that exists but cannot be opened is treated as damage, so it is not mistaken for
        // a first start.
        return fileExists(file) ? ReadResult::Unparseable : ReadResult::Missing;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        return ReadResult::Unparseable;
    }
    // Parsing goes to a scratch document first: a file that fails leaves nothing behind to mix
    // with the backup's columns.
    XMLParser parsed;
    if (parsed.loadText(text.data(), text.size()) != XMLParser::LoadResult::Loaded) {
        return ReadResult::Unparseable;
    }
    while (XMLColum* column = parsed.pop()) {
        document.insertData(column);
    }
    return ReadResult::Parsed;
}

void SaveFile::setAside(const std::string& file)
{
    // Tries `.damaged`, then `.damaged2`, `.damaged3` and so on, because a rename would silently
    // replace a file kept earlier.
    std::string aside = file + ".damaged";
    for (int number = 2; fileExists(aside); ++number) {
        aside = file + ".damaged" + std::to_string(number);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        logDataError("could not keep the damaged save %s aside: %s", file.c_str(), std::strerror(errno));
        return;
    }
    syncFolder();
    setAsidePaths.push_back(aside);
    logDataError("damaged save kept as %s", aside.c_str());
}

bool SaveFile::write(const std::string& text)
{
    return replaceDurably(path, text.data(), text.size(), true) && syncFolder();
}

bool SaveFile::replaceDurably(const std::string& file, const char* data, std::size_t size, bool backupFirst)
{
    const std::string temporary = file + ".tmp";
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return false;
    }
    const bool synced = writeAll(fd.get(), data, size) && ::fsync(fd.get()) == 0;
    // The order matters: the close runs whatever happened before, the backup is touched only once
    // the new text is synced, and the rename comes last. A failure at any of these steps removes
    // the temporary file and leaves `file` as it was.
    if (!fd.close() || !synced || (backupFirst && !keepBackup()) || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool SaveFile::keepBackup()
{
    // Before the first save there is nothing to back up, and that must count as success or the
    // first write would fail.
    if (!fileExists(path)) {
        return true;
    }
    // A second name for the file about to be replaced costs no copy; only where the folder
    // cannot link is the old file copied.
    const std::string backup = getBackupPath();
    // A link cannot take a name in use, so it is made under a spare name, cleared of leftovers,
    // and renamed over the old backup.
    const std::string linking = backup + ".link";
    ::unlink(linking.c_str());
    if (linkFile(path, linking)) {
        return ::rename(linking.c_str(), backup.c_str()) == 0;
    }
    std::ifstream stream(path, std::ios::binary);
    const std::string previous{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Passing false stops the backup from asking for a backup of itself. Its temporary name ends
    // in `.bak.tmp`, so it does not touch the save's own waiting `.tmp`.
    return !stream.bad() && replaceDurably(backup, previous.data(), previous.size(), false);
}

bool SaveFile::writeAll(int fd, const char* data, std::size_t size)
{
    // A write may accept fewer bytes than asked: of 10 bytes with 4 written, the pointer moves on
    // by 4 and 6 remain.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A signal interrupted the call before any byte was written, so the same bytes are
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool SaveFile::linkFile(const std::string& from, const std::string& to)
{
    return ::link(from.c_str(), to.c_str()) == 0;
}

bool SaveFile::syncFolder()
{
    // A rename changes the folder, not the file, so the folder itself has to be synced for the new
    // name to last.
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

} // namespace qv
