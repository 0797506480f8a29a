#pragma once

#include <string>

namespace qv {

// printf-style formatting into a string of exactly the needed length, however long the result
// (a localized text can be long); nothing is printed. Only for formats written in the code: the
// compiler checks them against the arguments. Texts that come from data files are never formats.
// An invalid format gives an empty string.
[[gnu::format(printf, 1, 2)]] std::string _fnMakeString(const char* format, ...);

} // namespace qv
