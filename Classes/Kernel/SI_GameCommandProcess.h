#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class GameCommandProcess;

// A life-cycle request for one command process, for the command pool: delete (0), add (1),
// remove (2), succeed (3), cancel (4), or cancel everything (5, no process).
//
// The message owns its process only while it carries a delete or an add: if it is dropped or
// cancelled before delivery, that process is deleted (through the registry, after leaving the
// pool). A remove, succeed or cancel that is dropped leaves its process alone, since the process
// is still in the pool. The process's command id is kept with the pointer, so a request for a
// process that has gone never reaches another one made at the same address.
class SI_GameCommandProcess : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 2;

    enum Code : int {
        kDelete = 0,
        kAdd = 1,
        kRemove = 2,
        kSuccess = 3,
        kCancel = 4,
        kCancelAll = 5,
    };

    explicit SI_GameCommandProcess(int ownerRegisterID);
    ~SI_GameCommandProcess() override;

    // Takes code and process over from another such message, which is left without a process.
    void fromClone(SubjectInfo* other) override;

    // Sets the request; an owned process the message carried before is deleted.
    void setGameCommand(int requestCode, GameCommandProcess* p);
    // The process, or null. Read `getCommandID` before trusting the pointer for codes 2 to 4.
    GameCommandProcess* getGameCommand() const { return process; }
    int getCommandID() const { return commandID; }
    // Hands the process to the caller; the message carries none afterwards.
    GameCommandProcess* takeGameCommand();
    bool ownsGameCommand() const { return isOwningCode(code); }
    // Whether a message of `requestCode` owns its process (delete and add).
    static bool isOwningCode(int requestCode) { return requestCode == kDelete || requestCode == kAdd; }

    // Requests posted to the command pool; whether each was posted.
    static bool addGameCommand(GameCommandProcess* p);
    static bool removeGameCommand(GameCommandProcess* p);
    static bool successGameCommand(GameCommandProcess* p);
    static bool cancelGameCommand(GameCommandProcess* p);
    static bool allClearGameCommand();

    int code = kDelete;

private:
    static bool sendGameCommand(int requestCode, GameCommandProcess* p);
    void deleteOwnedGameCommand();

    GameCommandProcess* process = nullptr;
    int commandID = 0;   // the process's command id, read when it was set
};

} // namespace qv
