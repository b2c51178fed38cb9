#pragma once
// What the login keeps between runs. The refresh token lives in the secret store under
// "refresh_token" and nowhere else; the other keys are texts in the preference store: "token"
// (only ever cleared), "version" (the app version of the last start) and the access-group keys
// copied from farm-status replies. Main thread only.
#include <memory>
#include <string>

namespace engine {
class Preferences;
class SecretStore;
}  // namespace engine

class SavedLogin {
public:
    static constexpr const char* kRefreshToken = "refresh_token";
    static constexpr const char* kToken = "token";
    static constexpr const char* kVersion = "version";
    static constexpr const char* kServerTime = "serverTime";
    static constexpr const char* kCurrentGroup = "currentGroup";
    static constexpr const char* kTotalGroup = "totalGroup";
    static constexpr const char* kInGroup = "inGroup";
    static constexpr const char* kNextGroup = "nextGroup";

    // The saved refresh token, or "" when none is saved.
    static std::string RefreshToken();
    // A refresh token is saved and is not empty.
    static bool HasRefreshToken();
    // False (logged without the token) when the secret store could not keep it.
    static bool SaveRefreshToken(const std::string& token);
    // Forgets both saved tokens; the tokens held in memory stay as they are.
    static void ClearTokens();

    static engine::Preferences& Preferences();
    static engine::SecretStore& Secrets();

    // Stores to use instead of the process's own (tests); null restores the default. The
    // caller keeps them alive while they are in use.
    static void UseStores(engine::Preferences* preferences, engine::SecretStore* secrets);
};
