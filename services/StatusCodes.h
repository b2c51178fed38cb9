#pragma once

// The "status" codes of the reply envelope. 0, 1, 3, 444 and 556 are the ones the client acts on;
// the others are this backend's own and must appear in the client's error-code table.
namespace services::status {

constexpr int kOk = 0;
constexpr int kRefreshTokenRejected = 1;  // unknown refresh token
constexpr int kAccessTokenExpired = 3;    // missing, unknown or expired access token
constexpr int kSessionExpired = 444;      // never sent by itself; tests force it
constexpr int kCaptchaRequired = 556;     // never sent by itself; tests force it
constexpr int kBadRequest = 100;          // body or arguments malformed
constexpr int kUnsupportedClient = 101;   // token refresh from an unknown client identifier

}  // namespace services::status
