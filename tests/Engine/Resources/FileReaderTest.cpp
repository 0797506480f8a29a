/*
 * Checks how a file reader sorts paths and system-call failures into its failure kinds, and that
 * bytes come back only from a complete read. One test builds real files, links, a pipe and a
 * socket in a temporary folder and reads them through the standard reader. The others go through a
 * subclass whose open and read steps are replaceable functions, so errors that are hard to provoke
 * on a real disk can be injected beneath the reader's unchanged logic. Handlers must be replaced
 * before the read call that is to meet them.
 */
#include "Engine/Resources/FileReader.h"

#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace gfx {
namespace {

using Failure = FileReader::Failure;

// Turns a failure into text so that a failed comparison prints both names. The switch has no
// default; a value outside the listed ones falls through to "?".
const char* nameOf(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return "None";
    case Failure::Missing:
        return "Missing";
    case Failure::NotAFile:
        return "NotAFile";
    case Failure::TooLarge:
        return "TooLarge";
    case Failure::NoPermission:
        return "NoPermission";
    case Failure::ReadError:
        return "ReadError";
    }
    return "?";
}

// Everything a phone or a PC can leave under a file's name, read with a limit of 16 bytes. A
// pipe must be refused without waiting for a writer, an endless device without reading it.
TEST(FileReaderTest, ReadsOnlyRegularFilesWithinTheLimit)
{
    test::TempFolder folder;
    const std::string small = folder.write("small.sm", "<a/>");
    folder.write("limit.sm", std::string(16, 'x'));
    folder.write("over.sm", std::string(17, 'x'));
    folder.write("empty.sm", "");
    std::filesystem::create_directories(folder.path("folder"));
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0644), 0) << std::strerror(errno);
    std::filesystem::create_symlink("/dev/zero", folder.path("endless"));
    std::filesystem::create_symlink(folder.path("folder"), folder.path("folderlink"));
    std::filesystem::create_symlink(small, folder.path("filelink"));
    std::filesystem::create_symlink(folder.path("nowhere"), folder.path("dangling"));
    // The relative target is resolved from the link's own folder, so this link points to itself
    // and can never be resolved.
    std::filesystem::create_symlink("loop", folder.path("loop"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = folder.path("socket");
    // The strict comparison leaves room for a terminating zero: copy() writes none, and the zeroed
    // address supplies it.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the folder; nothing has to listen or connect.
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << std::strerror(errno);

    struct Case {
        const char* name;
        Failure failure;
        std::size_t bytes;
    };
    // The limit is inclusive: 16 bytes are read whole, 17 are refused with no bytes at all. A path
    // that goes through a regular file, as "small.sm/below" does, counts as missing.
    const Case cases[] = {
        {"small.sm", Failure::None, 4},        {"limit.sm", Failure::None, 16},
        {"empty.sm", Failure::None, 0},        {"filelink", Failure::None, 4},
        {"over.sm", Failure::TooLarge, 0},     {"missing.sm", Failure::Missing, 0},
        {"folder/missing", Failure::Missing, 0}, {"small.sm/below", Failure::Missing, 0},
        {"dangling", Failure::Missing, 0},     {"folder", Failure::NotAFile, 0},
        {"folderlink", Failure::NotAFile, 0},  {"pipe", Failure::NotAFile, 0},
        {"endless", Failure::NotAFile, 0},     {"loop", Failure::NotAFile, 0},
        {"socket", Failure::NotAFile, 0},
    };
    for (const Case& c : cases) {
        const FileReader::Result result = FileReader::standard().read(folder.path(c.name), 16);
        EXPECT_STREQ(nameOf(result.failure), nameOf(c.failure)) << c.name << ": " << result.error;
        EXPECT_EQ(result.bytes.size(), c.bytes) << c.name;
        EXPECT_EQ(result.error.empty(), c.failure == Failure::None) << c.name << ": " << result.error;
        // The limit plays no part here, so "over.sm" is still a regular file although reading it
        // is refused.
        EXPECT_EQ(FileReader::isRegularFile(folder.path(c.name)),
                  c.failure == Failure::None || c.failure == Failure::TooLarge)
            << c.name;
    }
    EXPECT_EQ(FileReader::standard().read("", 16).failure, Failure::Missing);
    ::close(listening);
}

// A reader over the real system calls with one of them made to fail the way a disk, a card or
// the system's permissions make it fail.
class FailingReader : public FileReader {
public:
    // The defaults name the base class explicitly; a plain openFile call would reach the override
    // below, which calls this handler again without end. They also capture this, so a copied
    // reader's defaults would still refer to the original object.
    std::function<int(const char*)> onOpen = [this](const char* path) { return FileReader::openFile(path); };
    std::function<ssize_t(int, void*, std::size_t)> onRead = [this](int fd, void* buffer, std::size_t size) {
        return FileReader::readSome(fd, buffer, size);
    };

protected:
    int openFile(const char* path) const override { return onOpen(path); }
    ssize_t readSome(int fd, void* buffer, std::size_t size) const override { return onRead(fd, buffer, size); }
};

// Fails as a system call does, with errno set and -1 returned. The type suits a read; an open
// handler narrows it to int.
ssize_t failWith(int error)
{
    errno = error;
    return -1;
}

TEST(FileReaderTest, InjectedFailuresAreReportedAndGiveNoBytes)
{
    test::TempFolder folder;
    const std::string file = folder.write("save.sm", "<gameinfomation gold=\"5\"/>");

    struct Case {
        const char* what;
        std::function<void(FailingReader&)> inject;
        Failure failure;
    };
    // Builds an injector for one error number: the outer call fixes the error, and the returned
    // function installs an open handler that fails with it.
    const auto openFails = [](int error) {
        return [error](FailingReader& r) { r.onOpen = [error](const char*) { return int(failWith(error)); }; };
    };
    const Case cases[] = {
        {"permission refused", openFails(EACCES), Failure::NoPermission},
        {"operation not permitted", openFails(EPERM), Failure::NoPermission},
        {"open fails on the device", openFails(EIO), Failure::ReadError},
        {"no descriptors left", openFails(EMFILE), Failure::ReadError},
        {"read error at once", [](FailingReader& r) { r.onRead = [](int, void*, std::size_t) { return failWith(EIO); }; },
         Failure::ReadError},
        {"read error after some bytes",
         [](FailingReader& r) {
             // The counter lives inside the handler, hence mutable. The first call delivers three
             // real bytes, "<ga", and the second fails, so the test shows that bytes already read
             // are dropped.
             r.onRead = [calls = 0](int fd, void* buffer, std::size_t) mutable {
                 return ++calls == 1 ? ::read(fd, buffer, 3) : failWith(EIO);
             };
         },
         Failure::ReadError},
        {"the file grows past the limit while read",
         [](FailingReader& r) {
             // Fills every buffer and never reports the end, so the 26-byte file on disk seems to
             // grow past the 1024 allowed.
             r.onRead = [](int, void* buffer, std::size_t size) {
                 std::memset(buffer, 'x', size);
                 return ssize_t(size);
             };
         },
         Failure::TooLarge},
    };
    for (const Case& c : cases) {
        // A fresh reader for each case keeps one injected handler from leaking into the next.
        FailingReader reader;
        c.inject(reader);
        const FileReader::Result result = reader.read(file, 1024);
        EXPECT_STREQ(nameOf(result.failure), nameOf(c.failure)) << c.what;
        EXPECT_TRUE(result.bytes.empty()) << c.what;
        EXPECT_NE(result.error.find(file), std::string::npos) << c.what << ": " << result.error;
        // Only refused permission and read errors count as being unable to read; a file that is
        // too large does not.
        EXPECT_EQ(result.cannotRead(), c.failure == Failure::NoPermission || c.failure == Failure::ReadError)
            << c.what;
    }
}

TEST(FileReaderTest, InterruptedAndShortReadsStillReadTheWholeFile)
{
    test::TempFolder folder;
    const std::string text = "<gameinfomation gold=\"5\"/>";
    const std::string file = folder.write("save.sm", text);
    FailingReader reader;
    // Calls 1, 3, 5 and so on fail, and the even ones give a byte each, so the 26 bytes take 52
    // calls. Neither an interruption nor a short count may be taken for the end of the file.
    reader.onRead = [calls = 0](int fd, void* buffer, std::size_t size) mutable {
        // Every other call is interrupted by a signal; the others read one byte at a time.
        return ++calls % 2 == 1 ? failWith(EINTR) : ::read(fd, buffer, std::min<std::size_t>(size, 1));
    };
    const FileReader::Result result = reader.read(file, 1024);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), text);
}

} // namespace
} // namespace gfx
