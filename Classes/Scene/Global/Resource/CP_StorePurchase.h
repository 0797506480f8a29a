#pragma once

#include "Engine/Base/Ref.h"
#include "Kernel/GameCommandProcess.h"
#include "Platform/Tz_StoreDelegate.h"

namespace qv {

// The store's resident delegate for the whole run: it settles the store's results while no coin
// shop is open (a shop closed before its purchase was answered), and at start takes up the
// purchase an earlier run left waiting in the save, so that the store's report of it, which comes
// when the session opens, is credited once (or, when it was credited before the run ended, only
// finished). Added by the application at launch; survives every scene change.
class CP_StorePurchase : public gfx::Ref, public GameCommandProcess, public Tz_StoreDelegate {
public:
    static constexpr int kKind = 0x3000004;

    CP_StorePurchase();
    ~CP_StorePurchase() override;

    // Becomes the resident delegate; the first time, asks for the purchase left waiting.
    void enterCommandSource() override;
    int updateCommandSource(float) override { return 0; }

    void resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                  const std::string& text) override;
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override;

    void reciverWaiting(void* requester, void* message);
    void reciverCredit(void* requester, void* message);

private:
    bool askedWaiting = false;
};

} // namespace qv
