/*
 * Plays the store's part by asking a chooser how each purchase ends and reporting that through
 * Tz_Store before requestPayment returns. A bought purchase stays in `unfinished` until
 * finishTransaction names its id, and requestConnection reports the remaining ones again with
 * their original ids.
 */
#include "DesktopStoreHost.h"

#include "Platform/Tz_Store.h"

#include <SDL.h>

#include <chrono>

namespace qv {

DesktopStoreHost::Chooser DesktopStoreHost::askInMessageBox(SDL_Window* window)
{
    // The lambda keeps the bare window pointer, so the window must outlive every call of the
    // chooser.
    return [window](const std::string& pid) {
        // Each button's id is the number of its Choice, which is what lets the pressed id be cast
        // straight back below.
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, int(Choice::Buy), "Buy (test)"},
            {0, int(Choice::Fail), "Fail (test)"},
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, int(Choice::Cancel), "Cancel"},
        };
        // Held in a local because the box stores just the c_str() pointer, which must stay valid
        // while the box is shown.
        const std::string text = "Desktop test store: nothing is charged.\nProduct: " + pid;
        const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window, "Store (desktop test stand-in)", text.c_str(),
                                     SDL_arraysize(buttons), buttons, nullptr};
        int pressed = int(Choice::Cancel);
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "store stand-in: no message box (%s); purchase cancelled",
                         SDL_GetError());
            return Choice::Cancel;
        }
        return static_cast<Choice>(pressed);
    };
}

DesktopStoreHost::Chooser DesktopStoreHost::buyAlways()
{
    return [](const std::string&) { return Choice::Buy; };
}

void DesktopStoreHost::requestPayment(int, const std::string& aid, const std::string& pid, const std::string&,
                                      const std::string&)
{
    switch (chooser(pid)) {
    case Choice::Buy:
        // Stored before it is reported, so the purchase is already on the list when the game hears
        // of it. Failed and cancelled ones are not stored and get no id.
        unfinished.push_back(Bought{aid, pid, makeTransactionID()});
        Tz_Store::paymentOk(aid, pid, unfinished.back().transactionID);
        break;
    case Choice::Fail:
        Tz_Store::paymentFailed(aid, pid, "failed (desktop test)");
        break;
    case Choice::Cancel:
        Tz_Store::paymentCancelled(aid, pid);
        break;
    }
}

void DesktopStoreHost::requestConnection()
{
    for (const Bought& purchase : unfinished) {
        Tz_Store::paymentOk(purchase.aid, purchase.pid, purchase.transactionID);
    }
}

void DesktopStoreHost::finishTransaction(const std::string& transactionID)
{
    std::erase_if(unfinished, [&](const Bought& purchase) { return purchase.transactionID == transactionID; });
}

std::string DesktopStoreHost::makeTransactionID()
{
    // The game credits each transaction once, also across runs: the clock keeps ids apart.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // The counter separates purchases made within the same microsecond: the first id of a run ends
    // in "-1", the next in "-2".
    return "desktop-test-" + std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + "-" +
           std::to_string(++purchases);
}

} // namespace qv
