#pragma once
// Developer self-check of the holders and their mixed operators: the owner fills the six
// fields (from code or from stored records) and calls Start once, which writes three lines to
// the library log. No game screen uses it.
#include "values/BoolMemory.h"
#include "values/DoubleMemory.h"
#include "values/FloatMemory.h"
#include "values/IntMemory.h"
#include "values/LongMemory.h"
#include "values/StringMemory.h"

namespace Dravikon {

class TestMemoryVariable {
public:
    IntMemory intMem;
    FloatMemory floatMem;
    DoubleMemory doubleMem;
    LongMemory longMem;
    StringMemory stringMem;
    BoolMemory boolMem;

    // Logs "compare intMem > floatMem: True|False", then the text of
    // "sum total: " + (((intMem + floatMem) + doubleMem) + longMem + stringMem), then
    // "Boolean memory == true " when boolMem is true.
    void Start() const;
};

}  // namespace Dravikon
