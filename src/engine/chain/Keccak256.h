#pragma once
// Keccak-256 as the chain uses it (the original Keccak padding: not the FIPS SHA3-256, which
// gives other hashes), and the function selectors made from it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Hash256 = std::array<std::uint8_t, 32>;

Hash256 Keccak256(std::string_view data);
std::string ToHex(const Hash256& hash);
// The first four bytes of the hash of a canonical signature, "balanceOf(address)" giving
// "70a08231" (8 lower-case hex digits, no prefix).
std::string FunctionSelector(std::string_view signature);

}  // namespace engine
