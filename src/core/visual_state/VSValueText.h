#pragma once
// Stored texts of recorded values, read back by the value's type:
// - records: a JSON object of the record's fields by name ({"x":1,"y":2}; a colour as
//   {"r":..,"g":..,"b":..,"a":..}); a missing field keeps 0;
// - texts unchanged; enumeration members by name; numbers from their decimal text ("." for
//   decimals, "," groups allowed in floats and doubles); a flag of one character is true
//   exactly for "1", a longer one is "True" or "False" in any case;
// - references (sprites, objects) are never texts: none.
// A text that does not read logs a warning and gives 0 (or false, or none for records).
#include <string>

#include "core/visual_state/VSValue.h"

namespace vask::vs2 {

class VSValueText {
public:
    static VSValue Parse(const std::string& text, const VSTypeInfo& type);
    // The authoring side: a value as its stored text.
    static std::string Write(const VSValue& value);
};

}  // namespace vask::vs2
