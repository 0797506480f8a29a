/*
 * Looks up one attribute by name and converts its text, giving the caller's fallback when the
 * attribute is absent.
 */
#include "Data/Xml/XMLAttributeRead.h"

#include <cmath>

namespace qv {

std::string readAttributeString(const XMLColum& column, const std::string& name, const std::string& fallback)
{
    const XMLValue* value = column.getAttributeValue(name);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return value != nullptr ? value->getValue() : fallback;
}

int readAttributeInt(const XMLColum& column, const std::string& name, int fallback)
{
    const XMLValue* value = column.getAttributeValue(name);
    // The fallback covers only a missing attribute; text that is no number gives whatever getInt
    // makes of it.
    return value != nullptr ? value->getInt() : fallback;
}

float readAttributeFloat(const XMLColum& column, const std::string& name, float fallback)
{
    const XMLValue* value = column.getAttributeValue(name);
    if (value == nullptr) {
        return fallback;
    }
    // NaN would slip through later range checks, since comparisons with it are false.
    const float read = value->getFloat();
    return std::isfinite(read) ? read : fallback;
}

bool readAttributeBool(const XMLColum& column, const std::string& name, bool fallback)
{
    const XMLValue* value = column.getAttributeValue(name);
    return value != nullptr ? value->getBoolean() : fallback;
}

bool hasAttribute(const XMLColum& column, const std::string& name)
{
    return column.getAttributeValue(name) != nullptr;
}

} // namespace qv
