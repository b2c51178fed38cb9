/*
 * Runs the mixed holder operators once and logs the results.
 */
#include "values/TestMemoryVariable.h"

#include <optional>
#include <string>

#include "values/MemoryOperators.h"
#include "values/ValueLog.h"

namespace Dravikon {

void TestMemoryVariable::Start() const {
    bool greater = intMem > floatMem;
    WriteLog(kLogInfo, std::string("compare intMem > floatMem: ") + (greater ? "True" : "False"));

    // The kinds widen from left to right: int with float gives float, adding the double gives
    // double, and adding the long stays double.
    DoubleMemory sum = ((intMem + floatMem) + doubleMem) + longMem;
    StringMemory withText = sum + stringMem;
    StringMemory total = "sum total: " + withText;
    WriteLog(kLogInfo, static_cast<std::optional<std::string>>(total).value_or(""));

    if (boolMem == true) WriteLog(kLogInfo, "Boolean memory == true ");
}

}  // namespace Dravikon
