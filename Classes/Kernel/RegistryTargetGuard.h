#pragma once

namespace qv {

class Register;
class RegisterPerform;
class Registry;
class RegistryTruck;

// What a callback remembers about its target so that it can later tell whether the target is
// still alive without touching it: whether the target is a register or a performer, its ids and
// its address, all read when the callback is made (the target is alive then). Ids are never
// reused, so id and address together are exact. While the call runs the target is marked in use,
// so a target handed to the registry meanwhile is not deleted under a callback on another thread.
class RegistryTargetGuard {
public:
    RegistryTargetGuard() = default;
    // `target` is the target as a registry entry, or null when it is not one.
    explicit RegistryTargetGuard(const Registry* target);

    // Whether the target is a registry entry (otherwise nothing is checked).
    bool isEntry() const { return mRole != Role::None; }

    // Runs `call` if the target is still registered (always, for targets that are not entries).
    // The registry deletes entries only after the callbacks its pass runs itself, so for those
    // (`entry` runs on the main thread) finding the target registered is enough; a callback on a
    // worker thread also marks the target in use until `call` returns.
    template <typename Call>
    void callIfAlive(const Registry* entry, Call call) const
    {
        if (mRole == Role::None) {
            call();
        } else if (runsOnPassThread(entry)) {
            if (isAlive()) {
                call();
            }
        } else if (enter()) {
            call();
            leave();
        }
    }

private:
    enum class Role { None, Register, Perform };

    static bool runsOnPassThread(const Registry* entry);
    bool isAlive() const;
    bool enter() const;
    void leave() const;
    // Whether the target is still registered, marking it in use when asked to.
    bool reach(bool markInUse) const;

    Role mRole = Role::None;
    int mRegisterID = 0;
    int mOwnerRegisterID = 0;                  // performers only
    const Register* mRegister = nullptr;       // compared, never dereferenced
    const RegisterPerform* mPerform = nullptr; // compared, never dereferenced
    RegistryTruck* mTruck = nullptr;
};

} // namespace qv
