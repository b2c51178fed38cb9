/*
 * Hashes bytes with Crypto++ and writes hashes as lower-case hex, from which function selectors
 * are cut.
 */
#include "engine/chain/Keccak256.h"

#include <cryptopp/keccak.h>

namespace engine {

Hash256 Keccak256(std::string_view data) {
    CryptoPP::Keccak_256 keccak;
    // CalculateDigest writes DIGESTSIZE bytes into hash, so the sizes must agree.
    static_assert(CryptoPP::Keccak_256::DIGESTSIZE == sizeof(Hash256));
    Hash256 hash{};
    keccak.CalculateDigest(hash.data(), reinterpret_cast<const CryptoPP::byte*>(data.data()),
                           data.size());
    return hash;
}

std::string ToHex(const Hash256& hash) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : hash) {
        // High half first, so byte 0x0a gives "0a" and keeps its leading zero.
        text.push_back(kHex[byte >> 4]);
        text.push_back(kHex[byte & 0xf]);
    }
    return text;
}

std::string FunctionSelector(std::string_view signature) {
    return ToHex(Keccak256(signature)).substr(0, 8);
}

}  // namespace engine
