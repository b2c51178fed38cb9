#pragma once
// Secrets held in memory only (tests and runs that must not touch the desktop).
#include <cstddef>
#include <map>

#include "engine/storage/SecretStore.h"

namespace engine {

class MemorySecretStore final : public SecretStore {
public:
    std::string_view Kind() const override { return "memory"; }
    // Number of keys held (tests).
    std::size_t Count() const { return values_.size(); }
    // Makes every later Set fail, as a locked or full store would (tests).
    void SetFailWrites(bool fail) { failWrites_ = fail; }

protected:
    std::optional<std::string> Read(const std::string& key) const override;
    bool Write(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;

private:
    std::map<std::string, std::string> values_;
    bool failWrites_ = false;
};

}  // namespace engine
