/*
 * Reads a whole regular file into memory under a byte limit and turns failed system calls into a
 * Result that says why. The public read gets its descriptor from openRegular, which refuses
 * everything but a regular file, then loops over readSome until the end of the file. Both system
 * calls behind the virtual methods report through errno, which is copied at once because later
 * calls may overwrite it.
 */
#include "Engine/Resources/FileReader.h"

#include "Engine/Resources/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gfx {

namespace {

// A path through a non-folder or with too long a name cannot lead to a file, so it counts as
// Missing. Codes not listed, such as running out of descriptors, become ReadError, for which
// Result::cannotRead holds.
FileReader::Failure failureOfOpen(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileReader::Failure::Missing;
    case EACCES:
    case EPERM:
        return FileReader::Failure::NoPermission;
    case ELOOP:   // a chain of links that does not end in a file
    case ENXIO:   // a socket
    case EISDIR:
        return FileReader::Failure::NotAFile;
    case EFBIG:
    case EOVERFLOW:
        return FileReader::Failure::TooLarge;
    default:
        return FileReader::Failure::ReadError;
    }
}

std::string describe(const std::string& path, const char* what)
{
    return path + ": " + what;
}


} // namespace

const FileReader& FileReader::standard()
{
    static const FileReader reader;
    return reader;
}

int FileReader::openFile(const char* path) const
{
    // Without O_NONBLOCK opening a named pipe waits for a writer; a regular file ignores the flag.
    return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

ssize_t FileReader::readSome(int fd, void* buffer, std::size_t size) const
{
    return ::read(fd, buffer, size);
}

int FileReader::openRegular(const std::string& path, Result& result, off_t* size) const
{
    if (path.empty()) {
        result.failure = Failure::Missing;
        result.error = "no file named";
        return -1;
    }
    const int fd = openFile(path.c_str());
    if (fd < 0) {
        const int error = errno;
        result.failure = failureOfOpen(error);
        result.error = describe(path, std::strerror(error));
        return -1;
    }
    // The type is asked of the open descriptor, not of the path, so the file checked is the one
    // later read even if the name is changed meanwhile.
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        result.failure = Failure::ReadError;
        result.error = describe(path, std::strerror(error));
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        result.failure = Failure::NotAFile;
        result.error = describe(path, S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file");
        return -1;
    }
    *size = status.st_size;
    return fd;
}

FileReader::Result FileReader::read(const std::string& path, std::size_t maxBytes) const
{
    Result result;
    off_t declared = 0;
    // On failure this holds -1, which the destructor leaves alone; openRegular has then closed
    // whatever it opened.
    const FileDescriptor fd(openRegular(path, result, &declared));
    if (fd.get() < 0) {
        return result;
    }
    const auto tooLarge = [&] {
        result.failure = Failure::TooLarge;
        result.error = describe(path, ("larger than " + std::to_string(maxBytes) + " bytes").c_str());
        result.bytes.clear();
        result.bytes.shrink_to_fit();
        return std::move(result);
    };
    // The sign is tested first, because a negative size cast to unsigned would become a huge
    // number.
    if (declared < 0 || static_cast<std::uintmax_t>(declared) > maxBytes) {
        return tooLarge();
    }
    // The size can change while the file is read (or be 0 for files the system makes up), so the
    // file is read to its end, one byte past the limit at most.
    result.bytes.resize(static_cast<std::size_t>(declared) + 1);
    std::size_t filled = 0;
    for (;;) {
        // With a declared size of 10 the buffer has 11 bytes: one read fills 10, the next returns
        // 0 and the loop ends without growing.
        if (filled == result.bytes.size()) {
            if (filled > maxBytes) {
                return tooLarge();
            }
            // From a declared size of 0 the buffer grows from 1 byte to 4096, then 8192, up to
            // maxBytes + 1. It always gains room here, as a read of zero bytes would look like the
            // end of the file.
            result.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(filled * 2, 4096)));
        }
        const ssize_t got = readSome(fd.get(), result.bytes.data() + filled, result.bytes.size() - filled);
        if (got < 0) {
            // A signal interrupted the call before it delivered anything, so the same read is
            // tried again.
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            result.failure = Failure::ReadError;
            result.error = describe(path, std::strerror(error));
            result.bytes.clear();
            return result;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        return tooLarge();
    }
    result.bytes.resize(filled);
    return result;
}

bool FileReader::isRegularFile(const std::string& path)
{
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace gfx
