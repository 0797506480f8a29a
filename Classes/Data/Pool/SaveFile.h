#pragma once

#include "Data/Xml/XMLParser.h"
#include "Engine/Resources/FileReader.h"

#include <cstddef>
#include <string>
#include <vector>

namespace qv {

// The player's save file on disk. Writing never leaves a half-written file where the game looks
// for it: the text goes to a temporary file in the same folder, created new (never through a link
// or over a file that is there), is synced to the device and then takes the file's name in one
// rename; the file it replaces stays behind as the backup when that file is a good save.
// Nothing is written outside the folder.
//
// Reading goes through the engine's bounded reader and tells apart: a first start (no file at
// all); damage (not a regular file, too large, unparseable, or without the records every save of
// the game has), which is put aside under a new name, never overwritten, with the backup read
// instead; and a file that is there but cannot be read now (permission, read error), which is
// left where it is and blocks every write of this run so that nothing replaces it.
// Owned by the data pool.
class SaveFile {
public:
    enum class LoadOutcome {
        Loaded,          // the save file itself
        FirstStart,      // neither the file nor a backup exists
        RestoredBackup,  // the file was missing or damaged; the backup was read
        Damaged,         // neither the file nor a backup was usable; what was damaged was put aside
        Unreadable,      // the file (or, without it, the backup) cannot be read now; left alone
        NoFolder,        // the run has no writable folder: nothing is read or written
    };

    // The save `fileName` in `folder` (which ends with '/'; "" when the run has no writable
    // folder). Files are read through `reader`, which must outlive the save file.
    SaveFile(std::string folder, std::string fileName,
             const gfx::FileReader& reader = gfx::FileReader::standard());
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;
    virtual ~SaveFile() = default;

    // The top-level records a save must hold to count as good (those the game writes on its
    // first start); none by default.
    void setRequiredRecords(std::vector<std::string> names) { requiredRecords = std::move(names); }

    // Appends the top-level columns of the save (or of its backup) to `document`.
    LoadOutcome load(XMLParser& document);
    // Replaces the save with `text`, keeping the file it replaces as the backup when that is a
    // good save. False when the text could not be made durable (the save on disk is then the one
    // before), and always while writing is blocked.
    virtual bool write(const std::string& text);
    // Whether writes may happen: there is a folder, and the last load found nothing it must
    // leave alone.
    bool canWrite() const { return !folder.empty() && !blocked; }

    const std::string& getPath() const { return path; }
    std::string getBackupPath() const { return path + ".bak"; }
    std::string getTemporaryPath() const { return path + ".tmp"; }  // written, synced, then renamed
    // The names the last load put damaged files under, in the order they were put aside.
    const std::vector<std::string>& getSetAsidePaths() const { return setAsidePaths; }

protected:
    // Writes all `size` bytes to the open file `fd`; the step tests cut short or fail.
    virtual bool writeAll(int fd, const char* data, std::size_t size);
    // Gives the file at `from` the second name `to` (which does not exist), never following a
    // link; false where the folder cannot do that, and the backup is then copied instead.
    virtual bool linkFile(const std::string& from, const std::string& to);

private:
    enum class ReadResult { Parsed, Missing, Damaged, Unreadable };
    ReadResult readInto(const std::string& file, XMLParser& document);
    // The records that `parsed` lacks of those required, joined for the log ("" when none).
    std::string missingRecords(const XMLParser& parsed) const;
    // Writes `size` bytes to `file` through a synced temporary file and a rename, keeping the
    // file it replaces as the backup first when asked.
    bool replaceDurably(const std::string& file, const char* data, std::size_t size, bool backupFirst);
    // A new temporary file for `file`, open for writing, with its name in `temporary`; -1 when
    // none can be made.
    int createTemporary(const std::string& file, std::string& temporary);
    bool keepBackup();
    bool syncFolder();
    void setAside(const std::string& file);

    const std::string folder;
    const std::string path;
    const gfx::FileReader& reader;
    std::vector<std::string> requiredRecords;
    std::vector<std::string> setAsidePaths;
    bool blocked = false;       // the last load left a file that must not be replaced
    bool currentIsGood = false; // the file at `path` was loaded good or written by this run
    bool backupFailureLogged = false;
};

} // namespace qv
