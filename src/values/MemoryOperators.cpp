/*
 * Logs zero integer divisors for the operator templates, whose header needs no logging include.
 */
#include "values/MemoryOperators.h"

#include "values/ValueLog.h"

namespace Dravikon::detail {

void LogDivisionByZero() {
    WriteLog(kLogError, kDivisionByZero);
}

}  // namespace Dravikon::detail
