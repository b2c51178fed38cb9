#include "core/net/SavedLogin.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/SecretStore.h"

namespace {

engine::Preferences* preferencesOverride = nullptr;
engine::SecretStore* secretsOverride = nullptr;

}  // namespace

engine::Preferences& SavedLogin::Preferences() {
    return preferencesOverride ? *preferencesOverride : engine::Preferences::Main();
}

engine::SecretStore& SavedLogin::Secrets() {
    if (secretsOverride) return *secretsOverride;
    // Made on first use, so that the "secret-store" setting is read after start-up.
    static std::unique_ptr<engine::SecretStore> store = engine::SecretStore::CreateDefault();
    return *store;
}

void SavedLogin::UseStores(engine::Preferences* preferences, engine::SecretStore* secrets) {
    preferencesOverride = preferences;
    secretsOverride = secrets;
}

std::string SavedLogin::RefreshToken() {
    return Secrets().Get(kRefreshToken).value_or("");
}

bool SavedLogin::HasRefreshToken() {
    return !RefreshToken().empty();
}

bool SavedLogin::SaveRefreshToken(const std::string& token) {
    return Secrets().Set(kRefreshToken, token);
}

void SavedLogin::ClearTokens() {
    // A secret is removed rather than overwritten with nothing: the store then holds no trace.
    Secrets().Delete(kRefreshToken);
    Preferences().SetString(kToken, "");
}
