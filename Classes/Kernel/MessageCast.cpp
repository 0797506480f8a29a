/*
 * Logs the actual and wanted classes of a message whose checked cast failed, then aborts the
 * program.
 */
#include "Kernel/MessageCast.h"

#include "Engine/Base/Log.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string>

namespace qv::message_cast_detail {
namespace {

std::string readableName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name != nullptr ? std::string(name.get()) : std::string(type.name());
}

} // namespace

void refuseMessage(const std::type_info& wanted, const SubjectInfo* message)
{
    if (message != nullptr) {
        // The temporary strings live until the logging call returns, which keeps their c_str
        // pointers valid.
        gfx::logCritical("A message of kind %d (%s) was handled as a %s", message->kind,
                         readableName(typeid(*message)).c_str(), readableName(wanted).c_str());
    } else {
        // Without a SubjectInfo there is no kind or dynamic class to read.
        gfx::logCritical("An object that is not a message was handled as a %s", readableName(wanted).c_str());
    }
    std::abort();
}

} // namespace qv::message_cast_detail
