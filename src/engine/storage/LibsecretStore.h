#pragma once
// Secrets in the desktop's secret service (GNOME Keyring, KWallet) through libsecret, under the
// schema "org.tessel.Secret" with one attribute "key". Built only with libsecret
// (TESSEL_HAVE_LIBSECRET). Calls are synchronous D-Bus round trips.
#ifdef TESSEL_HAVE_LIBSECRET

#include "engine/storage/SecretStore.h"

namespace engine {

class LibsecretStore final : public SecretStore {
public:
    // True when a session bus exists, the secret service answers a ping within `timeoutMs`
    // milliseconds, and its default collection is unlocked (so no password prompt can block).
    static bool ServiceAnswers(int timeoutMs = 500);

    std::string_view Kind() const override { return "libsecret"; }

protected:
    std::optional<std::string> Read(const std::string& key) const override;
    bool Write(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;
};

}  // namespace engine

#endif
