#pragma once

#include <unistd.h>

#include <utility>

namespace gfx {

// An open file descriptor that is closed when it goes out of scope (or by `close`, which says
// whether the close succeeded: for a file just written, a failed close is a failed write).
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
    bool close()
    {
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0;
    }

private:
    int fd;
};

} // namespace gfx
