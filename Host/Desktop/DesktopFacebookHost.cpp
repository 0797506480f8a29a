/*
 * Answers sign-in and post requests by reporting straight back to the bridge, within the request
 * call itself. A post becomes a share-page address whose link and text are percent-encoded.
 */
#include "DesktopFacebookHost.h"

#include "Platform/Tz_Facebook.h"
#include "Platform/Tz_Utils.h"

#include <cstdio>

namespace qv {

namespace {

// Percent-encodes everything but the unreserved characters of a URL.
std::string encode(const std::string& text)
{
    std::string encoded;
    // Reading bytes as unsigned keeps values above 127 from turning negative, which would print
    // more than two hex digits. A UTF-8 "é" becomes "%C3%A9", a space "%20".
    for (const unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating zero.
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

} // namespace

void DesktopFacebookHost::requestConnection()
{
    Tz_Facebook::connectionResult(true, "desktop (test)");
}

void DesktopFacebookHost::requestFeed(const std::string& a, const std::string&, const std::string& c,
                                      const std::string&, const std::string&)
{
    // The link comes first in sharePage, so the request's third argument goes before its first.
    const std::string page = sharePage(c, a);
    if (Tz_Utils::shared()->openUrl(page)) {
        // On success the second argument carries the page's address, on failure the reason.
        Tz_Facebook::feedResult(true, page);
    } else {
        Tz_Facebook::feedResult(false, "the share page could not be opened");
    }
}

std::string DesktopFacebookHost::sharePage(const std::string& link, const std::string& text)
{
    return "https://www.facebook.com/sharer/sharer.php?u=" + encode(link) + "&quote=" + encode(text);
}

} // namespace qv
