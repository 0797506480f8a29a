#pragma once

#include <string>

namespace qv {

// A name with a text value: an attribute of an XML element, and the base of the element
// column itself (tag and text). Every value is kept as text; typed setters format it and typed
// getters read it back, so a file written today reads the same tomorrow.
class XMLValue {
public:
    XMLValue() = default;
    XMLValue(std::string name, std::string value);
    XMLValue(std::string name, int value);
    XMLValue(std::string name, float value);
    XMLValue(std::string name, bool value);
    virtual ~XMLValue() = default;

    void setValue(const std::string& value) { mValue = value; }
    // "%d".
    void setValue(int value);
    // "%f": six decimals, 1.5 becomes "1.500000".
    void setValue(float value);
    // "true" or "false".
    void setValue(bool value);
    // Without this overload a string literal would pick the bool one.
    void setValue(const char* value) { mValue = value; }

    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }

    std::string getString() const { return mValue; }
    const std::string& getValue() const { return mValue; }
    // The leading number of the text, as strtod reads it; 0 when there is none.
    float getFloat() const;
    // True exactly for the four letters "true".
    bool getBoolean() const;
    // The leading integer of the text (optional blanks and sign, then digits); 0 when there is
    // none, and saturated at the int range when the digits run past it.
    int getInt() const;

private:
    std::string mName;
    std::string mValue;
};

// The integer reading rule of XMLValue::getInt, for texts that are not values.
int parseBoundedInt(const std::string& text);

} // namespace qv
