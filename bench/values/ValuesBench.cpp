// Cost of hidden-value arithmetic beside its floor: one AES-256-CBC encryption and one decryption
// of a single block with contexts that are already keyed (each re-armed with its IV, as a plain
// EVP user would). The aim is to stay within twice of it. The library keeps its contexts' CBC
// chain instead of re-arming them, so it can run below that floor; BM_AesBlocksOnly shows the
// AES work alone, without any re-arming, for scale.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <map>
#include <string>

#include "values/HiddenValues.h"

namespace {

void BM_CipherFloor(benchmark::State& state) {
    unsigned char key[32] = {1, 2, 3, 4};
    unsigned char iv[16] = {5, 6, 7, 8};
    const unsigned char plain[] = "1234567";
    unsigned char cipher[32];
    unsigned char back[48];
    EVP_CIPHER_CTX* encrypt = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decrypt = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(encrypt, EVP_aes_256_cbc(), nullptr, key, nullptr, 1);
    EVP_CipherInit_ex(decrypt, EVP_aes_256_cbc(), nullptr, key, nullptr, 0);
    for (auto _ : state) {
        int written = 0;
        int last = 0;
        ++iv[0];
        EVP_CipherInit_ex(encrypt, nullptr, nullptr, nullptr, iv, 1);
        EVP_CipherUpdate(encrypt, cipher, &written, plain, 7);
        EVP_CipherFinal_ex(encrypt, cipher + written, &last);
        EVP_CipherInit_ex(decrypt, nullptr, nullptr, nullptr, iv, 0);
        EVP_CipherUpdate(decrypt, back, &written, cipher, 16);
        EVP_CipherFinal_ex(decrypt, back + written, &last);
        benchmark::DoNotOptimize(back);
    }
    EVP_CIPHER_CTX_free(encrypt);
    EVP_CIPHER_CTX_free(decrypt);
}
BENCHMARK(BM_CipherFloor);

void BM_AesBlocksOnly(benchmark::State& state) {
    unsigned char key[32] = {1, 2, 3, 4};
    unsigned char block[16] = {5, 6, 7, 8};
    unsigned char cipher[16];
    unsigned char back[16];
    EVP_CIPHER_CTX* encrypt = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* decrypt = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(encrypt, EVP_aes_256_cbc(), nullptr, key, block, 1);
    EVP_CipherInit_ex(decrypt, EVP_aes_256_cbc(), nullptr, key, block, 0);
    EVP_CIPHER_CTX_set_padding(encrypt, 0);
    EVP_CIPHER_CTX_set_padding(decrypt, 0);
    for (auto _ : state) {
        int written = 0;
        EVP_CipherUpdate(encrypt, cipher, &written, block, 16);
        EVP_CipherUpdate(decrypt, back, &written, cipher, 16);
        benchmark::DoNotOptimize(back);
    }
    EVP_CIPHER_CTX_free(encrypt);
    EVP_CIPHER_CTX_free(decrypt);
}
BENCHMARK(BM_AesBlocksOnly);

void BM_IntMemoryIncrement(benchmark::State& state) {
    Dravikon::IntMemory value = 1000;
    for (auto _ : state) {
        value += 1;
        benchmark::DoNotOptimize(value);
    }
    if (static_cast<int>(value) <= 1000) state.SkipWithError("the increments were lost");
}
BENCHMARK(BM_IntMemoryIncrement);

void BM_FloatMemoryMultiply(benchmark::State& state) {
    Dravikon::FloatMemory value = 1.5f;
    for (auto _ : state) {
        value *= -1.0f;  // keeps the value, so every round does the same work
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_FloatMemoryMultiply);

// Prints the usual table, then each operation's time against the floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            nanoseconds_[run.benchmark_name()] =
                run.GetAdjustedRealTime() *
                benchmark::GetTimeUnitMultiplier(benchmark::kNanosecond) /
                benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    void PrintRatios() const {
        auto floor = nanoseconds_.find("BM_CipherFloor");
        if (floor == nanoseconds_.end()) return;
        std::printf("\nfloor (AES-256-CBC, one block encrypted and decrypted): %.1f ns/op\n",
                    floor->second);
        auto blocks = nanoseconds_.find("BM_AesBlocksOnly");
        for (const auto& [name, ns] : nanoseconds_) {
            if (name == floor->first || (blocks != nanoseconds_.end() && name == blocks->first)) {
                continue;
            }
            std::printf("%-24s %8.1f ns/op  %.2fx the floor\n", name.c_str(), ns,
                        ns / floor->second);
        }
        if (blocks != nanoseconds_.end()) {
            std::printf("(the AES work alone, without re-arming the contexts: %.1f ns/op)\n",
                        blocks->second);
        }
    }

private:
    std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
