#pragma once
// Pseudo-random numbers for game play (xoshiro256**, the same sequence for a seed on every
// machine), and random ids from the operating system's secure generator.
// A generator is not locked: the shared one is for the main thread.
#include <cstdint>
#include <iterator>
#include <ranges>
#include <string>
#include <utility>

namespace engine {

class Random {
public:
    // Seeded from the operating system's secure generator.
    Random();
    explicit Random(uint64_t seed) { Seed(seed); }

    // The one generator that game code shares; seeded from the system at first use.
    static Random& Shared();

    // Restarts the sequence; the same seed gives the same numbers.
    void Seed(uint64_t seed);

    // Uniform in [min, maxExclusive); `min` when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, maxInclusive] (either order).
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value01();
    // Uniform in [0, bound); 0 when bound is 0. Unbiased.
    uint64_t Below(uint64_t bound);
    // The next raw 64 bits.
    uint64_t Next();

    // Shuffles in place (Fisher-Yates: with n the count, while n > 1 pick k in [0, n), decrease n,
    // swap the elements at k and n). Works on spans, vectors and arrays.
    template <std::ranges::random_access_range R>
    void Shuffle(R&& items) {
        auto first = std::ranges::begin(items);
        auto n = static_cast<uint64_t>(std::ranges::distance(items));
        while (n > 1) {
            auto k = Below(n);
            --n;
            std::ranges::iter_swap(first + static_cast<std::ptrdiff_t>(k),
                                   first + static_cast<std::ptrdiff_t>(n));
        }
    }

    // A random 128-bit id (version-4 layout) as 32 lower-case hex digits, from the system's
    // secure generator, never from a seeded one.
    static std::string NewGuid();
    // Fills `size` bytes from the system's secure generator (getrandom).
    static void SecureBytes(void* data, std::size_t size);

private:
    uint64_t state_[4]{};
};

}  // namespace engine
