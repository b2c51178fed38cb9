#pragma once
// Protected storage for secrets (the refresh token) by key. Every value read or written is
// registered with Log::RegisterSecret, so it is masked in any log line. Secrets never go to the
// preference file. Calls block briefly (file or D-Bus round trip); use them from the main thread.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored value, or nullopt when the key has none (or the store cannot be read).
    std::optional<std::string> Get(const std::string& key) const;
    // Stores `value` under `key`; false (logged, without the value) when it could not be kept.
    bool Set(const std::string& key, const std::string& value);
    // Removes the key; true when it is gone afterwards (also when it never existed).
    bool Delete(const std::string& key);

    // "libsecret", "file" or "memory", for the start-up log and tests.
    virtual std::string_view Kind() const = 0;

    // The desktop's secret service when one answers within a short time, else an owner-only
    // file in Paths::PrivateDir(). The setting "secret-store" ("file", "memory", "libsecret")
    // forces a kind.
    static std::unique_ptr<SecretStore> CreateDefault();

protected:
    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual bool Write(const std::string& key, const std::string& value) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

}  // namespace engine
