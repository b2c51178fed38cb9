#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>

namespace services {

// Random texts for tokens and ids. Without a seed they come from OpenSSL's generator; with one they
// repeat from run to run, which makes a recorded session replayable (never use a seed outside
// tests).
class RandomSource {
public:
    explicit RandomSource(std::optional<std::uint64_t> seed = std::nullopt);

    // `bytes` random bytes as lower-case hex (twice as many characters).
    std::string Hex(std::size_t bytes);

private:
    std::mutex mutex_;
    std::optional<std::mt19937_64> seeded_;
};

}  // namespace services
