#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qv {

// One value for a placeholder of a data text: a whole number, a real or a text.
class DataTextArgument {
public:
    enum class Kind { Integer, Real, Text };

    DataTextArgument(int value) : kind(Kind::Integer), integer(value) {}
    DataTextArgument(long value) : kind(Kind::Integer), integer(value) {}
    DataTextArgument(long long value) : kind(Kind::Integer), integer(value) {}
    DataTextArgument(double value) : kind(Kind::Real), real(value) {}
    DataTextArgument(const char* value) : kind(Kind::Text), text(value != nullptr ? value : "") {}
    DataTextArgument(std::string value) : kind(Kind::Text), text(std::move(value)) {}

    Kind kind;
    long long integer = 0;
    double real = 0.0;
    std::string text;
};

// Fills the placeholders of a text that comes from a data file (a localized message, a share post)
// with `arguments`, one after the other. Such a text is never handed to printf as a format: only
// %d and %i (a whole number), %f (a real) and %s (a text), each with optional flags "-+ 0", a width
// and a precision of up to two digits, are placeholders, and %% is a percent sign. A placeholder
// whose argument is missing or of another kind uses up that argument and stays in the text as
// written, and so does anything else after a '%', so a wrong text shows its placeholder instead of
// reading memory. The result may be of any length.
std::string formatDataText(std::string_view text, std::initializer_list<DataTextArgument> arguments);

} // namespace qv
