#pragma once

#include "Data/XMLParser.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The player's save file on disk. Writing never leaves a half-written file where the game looks
// for it: the text goes to a temporary file in the same folder, is synced to the device and then
// takes the file's name in one rename, and the file it replaces stays behind as the backup.
// Reading tells a first start (no file at all) from damage: a file that is present but cannot be
// parsed is put aside under a new name, never overwritten, and the backup is read instead.
// Owned by the data pool.
class SaveFile {
public:
    enum class LoadOutcome {
        Loaded,          // the save file itself
        FirstStart,      // neither the file nor a backup exists
        RestoredBackup,  // the file was missing or damaged; the backup was read
        Damaged,         // neither the file nor a backup was usable; what was damaged was put aside
    };

    // The save `fileName` in `folder` (which ends with '/').
    SaveFile(std::string folder, std::string fileName);
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    virtual ~SaveFile() = default;

    // Appends the top-level columns of the save (or of its backup) to `document`.
    LoadOutcome load(XMLParser& document);
    // Replaces the save with `text`, keeping the file it replaces as the backup. False when the
    // text could not be made durable; the save on disk is then the one before.
    virtual bool write(const std::string& text);

    const std::string& getPath() const { return path; }
    std::string getBackupPath() const { return path + ".bak"; }
    std::string getTemporaryPath() const { return path + ".tmp"; }  // written, synced, then renamed
    // The names the last load put damaged files under, in the order they were put aside.
    const std::vector<std::string>& getSetAsidePaths() const { return setAsidePaths; }

protected:
    // Writes all `size` bytes to the open file `fd`; the step tests cut short or fail.
    virtual bool writeAll(int fd, const char* data, std::size_t size);
    // Gives the file at `from` the second name `to` (which does not exist); false where the
    // folder cannot do that, and the backup is then copied instead.
    virtual bool linkFile(const std::string& from, const std::string& to);

private:
    enum class ReadResult { Parsed, Missing, Unparseable };
    ReadResult readInto(const std::string& file, XMLParser& document);
    // Writes `size` bytes to `file` through a synced temporary file and a rename, keeping the
    // file it replaces as the backup first when asked.
    bool replaceDurably(const std::string& file, const char* data, std::size_t size, bool backupFirst);
    bool keepBackup();
    bool syncFolder();
    void setAside(const std::string& file);

    const std::string folder;
    const std::string path;
    std::vector<std::string> setAsidePaths;
};

} // namespace qv
