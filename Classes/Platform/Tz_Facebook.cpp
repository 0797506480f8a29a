/*
 * Passes sign-in and feed requests to the host and brings results back to the delegate. Results
 * are queued for the main thread, then delivered to whichever delegate is set at that moment. A
 * missing host is reported through the same queue.
 */
#include "Platform/Tz_Facebook.h"

#include "Platform/Tz_FacebookDelegate.h"
#include "Platform/Tz_FacebookHost.h"

namespace qv {

namespace {
constexpr const char* kNoHost = "no social network";
} // namespace

Tz_Facebook::~Tz_Facebook() = default;

void Tz_Facebook::resignDelegate(Tz_FacebookDelegate* facebookDelegate)
{
    // A delegate that leaves late must not remove the one that has since replaced it.
    if (delegate == facebookDelegate) {
        delegate = nullptr;
    }
}

void Tz_Facebook::requestConnect()
{
    if (host != nullptr) {
        host->requestConnection();
    } else {
        // Going through the queue means the caller's request returns before its delegate is
        // called.
        connectionResult(false, kNoHost);
    }
}

void Tz_Facebook::requestFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                              const std::string& e)
{
    if (host != nullptr) {
        host->requestFeed(a, b, c, d, e);
    } else {
        feedResult(false, kNoHost);
    }
}

void Tz_Facebook::connectionResult(bool ok, const std::string& text)
{
    // The lambda captures by value because it runs after this call has returned, when the caller's
    // text may be gone.
    onMainThread([=](Tz_Facebook& facebook) { facebook.deliverConnection(ok, text); });
}

void Tz_Facebook::feedResult(bool ok, const std::string& text)
{
    onMainThread([=](Tz_Facebook& facebook) { facebook.deliverFeed(ok, text); });
}

void Tz_Facebook::deliverConnection(bool ok, const std::string& text)
{
    deliver(ok ? &Tz_FacebookDelegate::resultConnectionOk : &Tz_FacebookDelegate::resultConnectionFailed, text);
}

void Tz_Facebook::deliverFeed(bool ok, const std::string& text)
{
    deliver(ok ? &Tz_FacebookDelegate::resultFeedOk : &Tz_FacebookDelegate::resultFeedFailed, text);
}

void Tz_Facebook::deliver(ResultCall call, const std::string& text)
{
    // Tested at delivery, so a delegate that resigned after the request is not called.
    if (delegate != nullptr) {
        (delegate->*call)(text);
    }
}

} // namespace qv
