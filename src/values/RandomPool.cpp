/*
 * Serves small requests from a buffered batch of random bytes and larger ones straight from
 * OpenSSL. A process-wide fork count tells each pool when its batch was inherited from a parent
 * and must be replaced.
 */
#include "values/RandomPool.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace Dravikon {
namespace {

std::atomic<std::uint64_t> forkCount{1};

void CountFork() {
    forkCount.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t ForkGeneration() {
    static std::once_flag registered;
    std::call_once(registered, [] { pthread_atfork(nullptr, nullptr, CountFork); });
    return forkCount.load(std::memory_order_relaxed);
}

}  // namespace

void SecureRandomBytes(unsigned char* out, std::size_t count) {
    while (count > 0) {
        // RAND_bytes takes an int length, hence the chunks.
        int chunk = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
        if (RAND_bytes(out, chunk) != 1) {
            throw std::runtime_error("hidden values: the random source failed");
        }
        out += chunk;
        count -= static_cast<std::size_t>(chunk);
    }
}

void RandomPool::Fill(unsigned char* out, std::size_t count) {
    if (count > bytes_.size()) {
        SecureRandomBytes(out, count);
        return;
    }
    std::uint64_t generation = ForkGeneration();
    // A remainder too short for the request is dropped: at 4090 used, asking for 16 refills. The
    // generation is stored after Refill, so a throw leaves the pool still due for one.
    if (generation != forkGeneration_ || used_ + count > bytes_.size()) {
        Refill();
        forkGeneration_ = generation;
    }
    std::memcpy(out, bytes_.data() + used_, count);
    used_ += count;
}

void RandomPool::Refill() {
    SecureRandomBytes(bytes_.data(), bytes_.size());
    used_ = 0;
}

}  // namespace Dravikon
