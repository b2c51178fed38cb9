#pragma once
// Random bytes for IVs from the CSPRNG, drawn in batches: a single RAND_bytes call costs about
// three times a whole AES block operation, so fetching one IV at a time would dominate every
// write. IVs are stored beside their cipher texts, so the pool holds nothing secret. A forked
// child refills before use, so parent and child never hand out the same IV. Not thread-safe:
// each thread keeps its own pool.
#include <array>
#include <cstddef>
#include <cstdint>

namespace Dravikon {

class RandomPool {
public:
    RandomPool() = default;
    RandomPool(const RandomPool&) = delete;
    RandomPool& operator=(const RandomPool&) = delete;

    // Throws std::runtime_error when the CSPRNG fails.
    void Fill(unsigned char* out, std::size_t count);

private:
    void Refill();

    std::array<unsigned char, 4096> bytes_{};
    std::size_t used_ = bytes_.size();
    std::uint64_t forkGeneration_ = 0;
};

// Fills out from the CSPRNG directly. Throws std::runtime_error on failure.
void SecureRandomBytes(unsigned char* out, std::size_t count);

}  // namespace Dravikon
