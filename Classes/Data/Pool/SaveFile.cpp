#include "Data/Pool/SaveFile.h"

#include "Data/Pool/DataLog.h"
#include "Engine/Resources/FileDescriptor.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace qv {

namespace {

// Whether anything (a file, a folder, a link, even one that leads nowhere) holds the name.
bool nameTaken(const std::string& name)
{
    struct stat status {};
    return ::lstat(name.c_str(), &status) == 0;
}

// Frees `name` when it is a leftover of this program: a plain file of this user. A link, a
// folder or anything else is left alone; false then, and the caller uses another name.
bool removeLeftover(const std::string& name)
{
    struct stat status {};
    if (::lstat(name.c_str(), &status) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) {
        return false;
    }
    return ::unlink(name.c_str()) == 0 || errno == ENOENT;
}


} // namespace

SaveFile::SaveFile(std::string folder, std::string fileName, const gfx::FileReader& reader)
    : folder(std::move(folder)), path(this->folder.empty() ? std::string() : this->folder + fileName), reader(reader)
{
}

SaveFile::LoadOutcome SaveFile::load(XMLParser& document)
{
    setAsidePaths.clear();
    blocked = false;
    currentIsGood = false;
    if (folder.empty()) {
        return LoadOutcome::NoFolder;
    }
    bool anyDamaged = false;
    for (const std::string& candidate : {path, getBackupPath()}) {
        switch (readInto(candidate, document)) {
        case ReadResult::Parsed:
            if (candidate == path) {
                currentIsGood = true;
                return LoadOutcome::Loaded;
            }
            logDataError("save file %s unusable; its backup was read", path.c_str());
            return LoadOutcome::RestoredBackup;
        case ReadResult::Unreadable:
            // Whatever this run wrote would replace the one copy of the player's progress.
            blocked = true;
            logDataError("save file %s cannot be read now; it is left as it is and nothing is saved until the "
                         "game starts again",
                         candidate.c_str());
            return LoadOutcome::Unreadable;
        case ReadResult::Damaged:
            anyDamaged = true;
            setAside(candidate);
            break;
        case ReadResult::Missing:
            break;
        }
    }
    if (anyDamaged) {
        logDataError("save file %s is damaged and has no usable backup; the damaged files are kept aside and the "
                     "game starts afresh",
                     path.c_str());
        return LoadOutcome::Damaged;
    }
    return LoadOutcome::FirstStart;
}

SaveFile::ReadResult SaveFile::readInto(const std::string& file, XMLParser& document)
{
    const gfx::FileReader::Result read = reader.read(file, gfx::FileReader::kSaveLimit);
    switch (read.failure) {
    case gfx::FileReader::Failure::None:
        break;
    case gfx::FileReader::Failure::Missing:
        return ReadResult::Missing;
    case gfx::FileReader::Failure::NoPermission:
    case gfx::FileReader::Failure::ReadError:
        logDataError("cannot read %s", read.error.c_str());
        return ReadResult::Unreadable;
    case gfx::FileReader::Failure::NotAFile:
    case gfx::FileReader::Failure::TooLarge:
        logDataError("not a save: %s", read.error.c_str());
        return ReadResult::Damaged;
    }
    XMLParser parsed;
    if (parsed.loadText(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()) !=
        XMLParser::LoadResult::Loaded) {
        logDataError("save %s does not parse", file.c_str());
        return ReadResult::Damaged;
    }
    if (const std::string missing = missingRecords(parsed); !missing.empty()) {
        logDataError("save %s is incomplete: it lacks %s", file.c_str(), missing.c_str());
        return ReadResult::Damaged;
    }
    while (XMLColum* column = parsed.pop()) {
        document.insertData(column);
    }
    return ReadResult::Parsed;
}

std::string SaveFile::missingRecords(const XMLParser& parsed) const
{
    std::string missing;
    for (const std::string& name : requiredRecords) {
        bool found = false;
        for (const XMLColum* column : parsed) {
            if (column->getKind() == XMLColum::KIND_ELEMENT && column->getName() == name) {
                found = true;
                break;
            }
        }
        if (!found) {
            missing += (missing.empty() ? "" : ", ") + name;
        }
    }
    return missing;
}

void SaveFile::setAside(const std::string& file)
{
    std::string aside = file + ".damaged";
    for (int number = 2; nameTaken(aside); ++number) {
        aside = file + ".damaged" + std::to_string(number);
    }
    // A rename moves the name itself: a link is kept aside as a link, a folder as a folder.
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
    if (!canWrite()) {
        return false;
    }
    if (!replaceDurably(path, text.data(), text.size(), true) || !syncFolder()) {
        return false;
    }
    currentIsGood = true;
    return true;
}

int SaveFile::createTemporary(const std::string& file, std::string& temporary)
{
    // Created new, so a link planted under the name is never followed and no file is reused.
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    temporary = file + ".tmp";
    int fd = ::open(temporary.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST && removeLeftover(temporary)) {
        fd = ::open(temporary.c_str(), kFlags, 0644);
    }
    if (fd >= 0 || errno != EEXIST) {
        return fd;
    }
    // The usual name is taken by something that is not ours: a fresh name beside it.
    std::string pattern = file + ".tmp.XXXXXX";
    fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
        temporary = pattern;
    }
    return fd;
}

bool SaveFile::replaceDurably(const std::string& file, const char* data, std::size_t size, bool backupFirst)
{
    std::string temporary;
    gfx::FileDescriptor fd(createTemporary(file, temporary));
    if (fd.get() < 0) {
        return false;
    }
    const bool synced = writeAll(fd.get(), data, size) && ::fsync(fd.get()) == 0;
    if (!fd.close() || !synced) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Only a good save becomes the backup; without one the old backup stays. A backup that
    // cannot be kept does not stop the save: the rename below is safe on its own.
    if (backupFirst && currentIsGood && nameTaken(path) && !keepBackup() && !backupFailureLogged) {
        logDataError("the backup %s could not be refreshed; the save is written without it", getBackupPath().c_str());
        backupFailureLogged = true;
    }
    // A rename never follows a link at the destination; something else that holds the name (a
    // folder) is put aside first so that it cannot stop saving.
    bool renamed = ::rename(temporary.c_str(), file.c_str()) == 0;
    if (!renamed && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST)) {
        setAside(file);
        renamed = ::rename(temporary.c_str(), file.c_str()) == 0;
    }
    if (!renamed) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool SaveFile::keepBackup()
{
    // A second name for the file about to be replaced costs no copy; only where the folder
    // cannot link is the old file copied.
    const std::string backup = getBackupPath();
    const std::string linking = backup + ".link";
    if (removeLeftover(linking) && linkFile(path, linking)) {
        bool renamed = ::rename(linking.c_str(), backup.c_str()) == 0;
        if (!renamed && (errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST)) {
            setAside(backup);
            renamed = ::rename(linking.c_str(), backup.c_str()) == 0;
        }
        if (!renamed) {
            ::unlink(linking.c_str());
        }
        return renamed;
    }
    const gfx::FileReader::Result previous = reader.read(path, gfx::FileReader::kSaveLimit);
    return previous.ok() &&
           replaceDurably(backup, reinterpret_cast<const char*>(previous.bytes.data()), previous.bytes.size(), false);
}

bool SaveFile::writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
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
    // Without AT_SYMLINK_FOLLOW a link at `from` is linked itself, never what it points to.
    return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0;
}

bool SaveFile::syncFolder()
{
    gfx::FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

} // namespace qv
