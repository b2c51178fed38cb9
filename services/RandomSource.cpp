/*
 * Produces hex text from either a seeded engine or OpenSSL, chosen once at construction.
 */
#include "services/RandomSource.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace services {

RandomSource::RandomSource(std::optional<std::uint64_t> seed) {
    if (seed) seeded_.emplace(*seed);
}

std::string RandomSource::Hex(std::size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    {
        // The engine's state changes with every draw; holding the lock for the whole fill keeps
        // one call's bytes consecutive in the seeded sequence.
        std::lock_guard lock(mutex_);
        if (seeded_) {
            for (auto& byte : raw)
                byte = static_cast<unsigned char>((*seeded_)() & 0xff);
        } else if (RAND_bytes(raw.data(), int(raw.size())) != 1) {
            // Without entropy no token can be trusted; there is no sensible fallback.
            throw std::runtime_error("random generator failed");
        }
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes * 2);
    for (const auto byte : raw) {
        // High half first: byte 0xa7 gives "a" from 0xa7 >> 4 = 10, then "7".
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0xf]);
    }
    return text;
}

}  // namespace services
