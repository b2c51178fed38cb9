#pragma once
// Where the cipher passphrase comes from when the app has not set one: the environment, or
// else random bytes made once per process (cipher texts never leave the process, so nothing
// needs a fixed key).
#include <string>

namespace Dravikon {

inline constexpr const char* kPassphraseVariable = "TESSEL_CIPHER_PASSPHRASE";

// fromEnvironment is the variable's value, or null when it is not set. An empty value counts
// as not set.
std::string DefaultPassphrase(const char* fromEnvironment);

}  // namespace Dravikon
