#pragma once

#include "Platform/Tz_StoreHost.h"

#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace qv {

// DESKTOP TEST STAND-IN for the phone's store. A desktop has no store, so no purchase is ever
// charged: the player decides how each one ends (a message box offers "Buy (test)", "Fail (test)"
// and "Cancel"), and a headless run buys automatically. The answer comes at once, through the
// store bridge's entry points like a real store's, with a made-up transaction id that is unique
// across runs. Like a real store it keeps a bought purchase until the game finishes it and
// reports it again when the session next opens (within this run: the stand-in keeps nothing on
// disk).
class DesktopStoreHost : public Tz_StoreHost {
public:
    enum class Choice { Buy, Fail, Cancel };
    // Decides the end of the purchase of product `pid`.
    using Chooser = std::function<Choice(const std::string& pid)>;

    explicit DesktopStoreHost(Chooser chooser) : chooser(std::move(chooser)) {}

    // Asks the player in a message box over `window`.
    static Chooser askInMessageBox(SDL_Window* window);
    // Buys every time (headless runs).
    static Chooser buyAlways();

    // Reports again the purchases not finished yet.
    void requestConnection() override;
    void requestPayment(int type, const std::string& aid, const std::string& pid, const std::string& c,
                        const std::string& d) override;
    void finishTransaction(const std::string& transactionID) override;

private:
    struct Bought {
        std::string aid;
        std::string pid;
        std::string transactionID;
    };

    std::string makeTransactionID();

    Chooser chooser;
    int purchases = 0;
    std::vector<Bought> unfinished;   // main thread, like every call of the stand-in
};

} // namespace qv
