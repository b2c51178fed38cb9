/*
 * Keeps the secrets in an ordered map that lasts as long as the object; reads copy the value out,
 * and a refused write leaves the old one in place.
 */
#include "engine/storage/MemorySecretStore.h"

namespace engine {

std::optional<std::string> MemorySecretStore::Read(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemorySecretStore::Write(const std::string& key, const std::string& value) {
    if (failWrites_) return false;
    values_[key] = value;
    return true;
}

bool MemorySecretStore::Remove(const std::string& key) {
    values_.erase(key);
    return true;
}

}  // namespace engine
