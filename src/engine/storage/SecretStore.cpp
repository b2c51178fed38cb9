/*
 * Wraps the Read, Write and Remove of a concrete store so that values are registered for masking
 * in one place, whichever store is used. CreateDefault picks that store from a setting, trying
 * memory, then the secret service where it is built in, then a file, and hands ownership to the
 * caller.
 */
#include "engine/storage/SecretStore.h"

#include "engine/base/Log.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/storage/FileSecretStore.h"
#include "engine/storage/MemorySecretStore.h"
#ifdef TESSEL_HAVE_LIBSECRET
#include "engine/storage/LibsecretStore.h"
#endif

namespace engine {

std::optional<std::string> SecretStore::Get(const std::string& key) const {
    auto value = Read(key);
    // Registered before the value is returned, so the caller receives it already masked for
    // logging.
    if (value) Log::RegisterSecret(*value);
    return value;
}

bool SecretStore::Set(const std::string& key, const std::string& value) {
    // Registered first: a failure message below must not be able to carry it.
    Log::RegisterSecret(value);
    return Write(key, value);
}

bool SecretStore::Delete(const std::string& key) {
    return Remove(key);
}

std::unique_ptr<SecretStore> SecretStore::CreateDefault() {
    const auto wanted = Settings::Global().GetString("secret-store", "auto");
    if (wanted == "memory") {
        Log::Info("Secrets are kept in memory only");
        return std::make_unique<MemorySecretStore>();
    }
#ifdef TESSEL_HAVE_LIBSECRET
    if (wanted == "auto" || wanted == "libsecret") {
        // Asked before a store is made. Without an answer both settings go on to the file store
        // below: "auto" silently, "libsecret" after a warning.
        if (LibsecretStore::ServiceAnswers()) {
            Log::Info("Secrets are kept in the desktop secret service");
            return std::make_unique<LibsecretStore>();
        }
        if (wanted == "libsecret") Log::Warning("The desktop secret service does not answer");
    }
#else
    if (wanted == "libsecret") Log::Warning("This build has no secret service support");
#endif
    // An unknown word such as "disk" only warns; the file store is still returned.
    if (wanted != "auto" && wanted != "file" && wanted != "libsecret") {
        Log::Warning("Setting 'secret-store' is not auto, file, libsecret or memory; using a file");
    }
    auto dir = Paths::PrivateDir();
    Log::Info("Secrets are kept in an owner-only file in " + dir.string());
    return std::make_unique<FileSecretStore>(dir);
}

}  // namespace engine
