#pragma once
// The demo player of the stand-in services' seed data (services/data/players.json): the refresh
// token its login QR code holds, and its wallet address.
namespace gametest {

inline constexpr const char* kDemoRefreshToken = "tessel-demo-refresh-token";
inline constexpr const char* kDemoAddress = "0x5e55e1a0000000000000000000000000000d3e00";

}  // namespace gametest
