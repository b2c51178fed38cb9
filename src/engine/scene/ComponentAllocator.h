#pragma once
// Components come from size-class slabs, so components of one type sit side by side in memory
// and the per-frame loops walk them without a cache miss each. Main thread only, like the rest
// of the object model.
#include <cstddef>

namespace engine::detail {

void* AllocateComponent(std::size_t size);
void FreeComponent(void* block, std::size_t size) noexcept;

}  // namespace engine::detail
