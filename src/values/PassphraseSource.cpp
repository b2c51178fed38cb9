#include "values/PassphraseSource.h"

#include "values/CipherContext.h"
#include "values/RandomPool.h"

namespace Dravikon {

std::string DefaultPassphrase(const char* fromEnvironment) {
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;
    // Exactly one key's worth, so the key fitting keeps every random byte.
    std::string passphrase(kCipherKeySize, '\0');
    SecureRandomBytes(reinterpret_cast<unsigned char*>(passphrase.data()), passphrase.size());
    return passphrase;
}

}  // namespace Dravikon
