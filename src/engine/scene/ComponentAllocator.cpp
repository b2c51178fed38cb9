/*
 * Hands out component memory from 64 KiB slabs, with separate slabs for each block size, and uses
 * the global heap above 1024 bytes. A freed block goes to the front of its class's free list and
 * is reused first; slabs are kept for good.
 */
#include "engine/scene/ComponentAllocator.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kSlabBytes = 64 * 1024;

// Overlays a freed block, so the list needs no memory of its own.
struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    std::size_t used = kSlabBytes;  // bytes taken from the newest slab
};

std::array<SizeClass, kMaxPooled / kGranule>& Classes() {
    // Never destroyed: components may be freed during static destruction.
    static auto* classes = new std::array<SizeClass, kMaxPooled / kGranule>();
    return *classes;
}

std::size_t ClassIndex(std::size_t size) {
    // For 40 bytes, 55 / 16 - 1 gives class 2, whose blocks are 48 bytes.
    return (size + kGranule - 1) / kGranule - 1;
}

}  // namespace

void* AllocateComponent(std::size_t size) {
    if (size == 0 || size > kMaxPooled) return ::operator new(size);
    std::size_t index = ClassIndex(size);
    std::size_t blockSize = (index + 1) * kGranule;
    SizeClass& sc = Classes()[index];
    if (sc.free) {
        FreeBlock* block = sc.free;
        sc.free = block->next;
        return block;
    }
    // A tail too short for a block stays unused: 1365 blocks of 48 bytes leave 16.
    if (sc.used + blockSize > kSlabBytes) {
        sc.slabs.push_back(std::make_unique<std::byte[]>(kSlabBytes));
        sc.used = 0;
    }
    void* block = sc.slabs.back().get() + sc.used;
    sc.used += blockSize;
    return block;
}

// size must equal the allocated size, since it alone selects the heap or the class.
void FreeComponent(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size == 0 || size > kMaxPooled) {
        ::operator delete(block);
        return;
    }
    SizeClass& sc = Classes()[ClassIndex(size)];
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sc.free;
    sc.free = freed;
}

}  // namespace engine::detail
