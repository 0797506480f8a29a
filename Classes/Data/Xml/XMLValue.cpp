/*
 * Keeps a single string and converts at the edges: the typed setters format into it, and the
 * getters parse it again on each call.
 */
#include "Data/Xml/XMLValue.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace qv {

XMLValue::XMLValue(std::string name, std::string value) : mName(std::move(name)), mValue(std::move(value)) {}

XMLValue::XMLValue(std::string name, int value) : mName(std::move(name)) { setValue(value); }

XMLValue::XMLValue(std::string name, float value) : mName(std::move(name)) { setValue(value); }

XMLValue::XMLValue(std::string name, bool value) : mName(std::move(name)) { setValue(value); }

void XMLValue::setValue(int value)
{
    mValue = std::to_string(value);
}

void XMLValue::setValue(float value)
{
    // The longest float in this format needs 48 bytes: sign, 39 digits, point, six decimals and
    // the final zero.
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    mValue = text;
}

void XMLValue::setValue(bool value)
{
    mValue = value ? "true" : "false";
}

float XMLValue::getFloat() const
{
    return static_cast<float>(std::strtod(mValue.c_str(), nullptr));
}

bool XMLValue::getBoolean() const
{
    return mValue == "true";
}

int XMLValue::getInt() const
{
    return parseBoundedInt(mValue);
}

int parseBoundedInt(const std::string& text)
{
    // A successful strtoll leaves errno alone, so an old ERANGE would otherwise be taken for this
    // call's.
    errno = 0;
    const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || parsed > INT_MAX) {
        // On ERANGE strtoll returns its own limit, whose sign picks the side; "3000000000" merely
        // exceeds INT_MAX and also gives INT_MAX.
        return parsed < 0 ? INT_MIN : INT_MAX;
    }
    if (parsed < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(parsed);
}

} // namespace qv
