#pragma once
// Everything of the hidden values: the six holders, their operators and the cipher.
#include "values/AESEncryptedText.h"
#include "values/BoolMemory.h"
#include "values/DoubleMemory.h"
#include "values/EncryptHelper.h"
#include "values/FloatMemory.h"
#include "values/IntMemory.h"
#include "values/LongMemory.h"
#include "values/MemoryOperators.h"
#include "values/NumberCast.h"
#include "values/StringMemory.h"
#include "values/ValueLog.h"
