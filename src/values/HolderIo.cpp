/*
 * Holds the non-template part of the holders' reads: the shared error line and the unparsed text.
 */
#include "values/HolderIo.h"

#include "values/ValueLog.h"

namespace Dravikon {

void LogParseValueError() {
    WriteLog(kLogError, kParseValueError);
}

std::string StoredText(const AESEncryptedText& record, std::string_view whenEmpty) {
    if (record.IsEmpty()) return std::string(whenEmpty);
    return EncryptHelper::Decrypt(record);
}

}  // namespace Dravikon
