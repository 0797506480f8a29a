/*
 * Records each address, then answers from the queue, defaulting to success.
 */
#include "Host/Headless/FakeDevice.h"

namespace qv {

bool FakeDevice::openUrl(const std::string& url)
{
    urlLog.record(url);
    return openAnswers.take().value_or(true);
}

} // namespace qv
