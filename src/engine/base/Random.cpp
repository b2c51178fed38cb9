/*
 * Produces game numbers from a four-word state and ids from the system generator. Seed fills the
 * state, Next advances it, and Below, both Range overloads and Value01 draw from Next, so the
 * order of calls decides what each one gets. SecureBytes and NewGuid never touch that state.
 */
#include "engine/base/Random.h"

#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// Advances the caller's x by a fixed step and returns a scrambled copy, so repeated calls give
// different words.
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// k must stay within 1 to 63, as a shift by 64 is undefined.
constexpr uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random() {
    uint64_t seed = 0;
    SecureBytes(&seed, sizeof seed);
    Seed(seed);
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::Seed(uint64_t seed) {
    // SplitMix64 spreads any seed, 0 included, over a state that is never all zero.
    for (auto& word : state_)
        word = SplitMix64(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    // The order of these updates matters: later lines use words already changed by earlier ones.
    // Any reordering gives another sequence for the same seed.
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

uint64_t Random::Below(uint64_t bound) {
    if (bound == 0) return 0;
    // Lemire's multiply-and-reject: no modulo bias.
    unsigned __int128 product = static_cast<unsigned __int128>(Next()) * bound;
    auto low = static_cast<uint64_t>(product);
    if (low < bound) {
        // This is 2^64 mod bound, computed in 64 bits. For bound 6 it is 4, so draws whose low
        // half is 0 to 3 are repeated. The outer test spares most draws the division when bound is
        // small.
        const uint64_t threshold = (0 - bound) % bound;
        while (low < threshold) {
            product = static_cast<unsigned __int128>(Next()) * bound;
            low = static_cast<uint64_t>(product);
        }
    }
    return static_cast<uint64_t>(product >> 64);
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, because the span can exceed an int: from INT_MIN to INT_MAX it is 2^32 - 1.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(Below(span)));
}

float Random::Value01() {
    // 2^24 + 1 equally likely steps, so both 0 and 1 can come out.
    constexpr uint64_t kSteps = 1u << 24;
    // A float holds every integer up to 2^24 exactly, so the conversion merges no steps.
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float maxInclusive) {
    const float t = Value01();
    const float value = min + (maxInclusive - min) * t;
    // Rounding may step just past an end.
    return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

void Random::SecureBytes(void* data, std::size_t size) {
    auto* out = static_cast<unsigned char*>(data);
    while (size > 0) {
        // getrandom may deliver fewer bytes than asked, so the loop continues from where it
        // stopped.
        ssize_t n = ::getrandom(out, size, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Without a secure source ids and seeds would repeat; nothing sensible can go on.
            std::fputs("[error] The system random generator is unavailable\n", stderr);
            std::abort();
        }
        out += n;
        size -= static_cast<std::size_t>(n);
    }
}

std::string Random::NewGuid() {
    unsigned char bytes[16];
    SecureBytes(bytes, sizeof bytes);
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text(32, '0');
    for (int i = 0; i < 16; ++i) {
        // The high half comes first: byte 0x4b becomes "4b".
        text[2 * i] = kHex[bytes[i] >> 4];
        text[2 * i + 1] = kHex[bytes[i] & 0x0f];
    }
    return text;
}

}  // namespace engine
