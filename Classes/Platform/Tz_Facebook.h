#pragma once

#include "Platform/Tz_Shared.h"

#include <string>

namespace qv {

class Tz_FacebookDelegate;
class Tz_FacebookHost;

// The social bridge: signing in and posting to the feed go to the host, and every request gets
// one result on the main thread (a failure, on the next frame, when no host is installed, so a
// screen waiting for the answer never waits for ever).
class Tz_Facebook : public Tz_Shared<Tz_Facebook> {
public:
    ~Tz_Facebook();

    // The host's half (borrowed; installed by the host at start, null to uninstall).
    void setHost(Tz_FacebookHost* facebookHost) { host = facebookHost; }
    // The receiver of results (borrowed), and its leaving (see Tz_Store).
    void setDelegate(Tz_FacebookDelegate* facebookDelegate) { delegate = facebookDelegate; }
    void resignDelegate(Tz_FacebookDelegate* facebookDelegate);
    Tz_FacebookDelegate* getDelegate() const { return delegate; }

    void requestConnect();
    void requestFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     const std::string& e);

    // Host entry points, callable from any thread: the result reaches the delegate on the main
    // thread at the start of the next frame.
    static void connectionResult(bool ok, const std::string& text);
    static void feedResult(bool ok, const std::string& text);

private:
    friend class Tz_Shared<Tz_Facebook>;
    Tz_Facebook() = default;

    using ResultCall = void (Tz_FacebookDelegate::*)(const std::string&);

    void deliverConnection(bool ok, const std::string& text);
    void deliverFeed(bool ok, const std::string& text);
    // Calls the delegate there is now, if any.
    void deliver(ResultCall call, const std::string& text);

    Tz_FacebookHost* host = nullptr;
    Tz_FacebookDelegate* delegate = nullptr;
};

} // namespace qv
