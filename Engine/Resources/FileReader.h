#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gfx {

// The one way the engine and the game read a file they do not control (the save and its backup,
// pictures, data and text files): a regular file only, opened without blocking on a pipe or a
// device, never more than a limit fitted to the file's kind, and every failure a reported result
// (nothing throws). What is refused is never read, so a named pipe cannot hang the caller and a
// link to an endless device cannot exhaust memory.
//
// The two system calls it makes are virtual so that tests can inject failures a real disk gives
// only rarely (a read error, a refused permission). Stateless: safe from any thread.
class FileReader {
public:
    // Why a read failed. `Missing` is the normal case of an optional file; `NotAFile` and
    // `TooLarge` mean something other than the expected file holds the name; `NoPermission` and
    // `ReadError` mean the file is there but cannot be read now.
    enum class Failure { None, Missing, NotAFile, TooLarge, NoPermission, ReadError };

    struct Result {
        Failure failure = Failure::None;
        std::vector<unsigned char> bytes;  // the whole file when `failure` is None
        std::string error;                 // what went wrong, with the path; "" on success

        bool ok() const { return failure == Failure::None; }
        // Present but not readable as it is: the file must be left alone, not replaced.
        bool cannotRead() const { return failure == Failure::NoPermission || failure == Failure::ReadError; }
    };

    // Limits by kind of file, in bytes: far above anything the game ships or writes (a late
    // game's save is under 2 KiB, the largest data file under 30 KiB, the largest picture under
    // 700 KiB), low enough that even a file of tiny elements parses into tens of megabytes, not
    // gigabytes.
    static constexpr std::size_t kSaveLimit = 256u << 10;    // the save and its backup
    static constexpr std::size_t kDataLimit = 2u << 20;      // data, text, layout and font files
    static constexpr std::size_t kPictureLimit = 16u << 20;  // one encoded picture

    FileReader() = default;
    virtual ~FileReader() = default;
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    // The reader with the real system calls.
    static const FileReader& standard();

    // The whole of the regular file `path` if it holds at most `maxBytes` bytes.
    Result read(const std::string& path, std::size_t maxBytes) const;
    // Whether `path` names a regular file (following links), without opening it.
    static bool isRegularFile(const std::string& path);

protected:
    // open(2) for reading without blocking; -1 with errno set on failure.
    virtual int openFile(const char* path) const;
    // read(2); -1 with errno set on failure.
    virtual ssize_t readSome(int fd, void* buffer, std::size_t size) const;

private:
    // The open descriptor of a regular file, or -1 with `result` telling why not.
    int openRegular(const std::string& path, Result& result, off_t* size) const;
};

} // namespace gfx
