#pragma once

#include "Data/Xml/XMLColum.h"

#include <string>

namespace qv {

// Typed reading of one attribute of a column, with the value to use when the attribute is
// missing. Numbers follow the reading rules of XMLValue; a real that is not finite (a text such
// as "nan" or "inf") counts as missing, so no table ever computes with it.
std::string readAttributeString(const XMLColum& column, const std::string& name, const std::string& fallback = "");
int readAttributeInt(const XMLColum& column, const std::string& name, int fallback = 0);
float readAttributeFloat(const XMLColum& column, const std::string& name, float fallback = 0.0f);
// True exactly for the text "true"; `fallback` when the attribute is missing.
bool readAttributeBool(const XMLColum& column, const std::string& name, bool fallback = false);
bool hasAttribute(const XMLColum& column, const std::string& name);

} // namespace qv
