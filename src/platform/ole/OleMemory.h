#pragma once
// Movable global memory blocks, the storage of every clipboard and drag-and-drop
// medium: a handle, its size, and the bytes reached while the block is locked.
#include <cstddef>
#include <cstdint>

namespace ole {

struct TGlobalBlock;
using HGLOBAL = TGlobalBlock*;

inline constexpr std::uint32_t GMEM_MOVEABLE = 0x0002;
inline constexpr std::uint32_t GMEM_ZEROINIT = 0x0040;
inline constexpr std::uint32_t GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A new block of aSize bytes, always zeroed; null when memory runs out.
[[nodiscard]] HGLOBAL GlobalAlloc(std::uint32_t aFlags, std::size_t aSize);
// The block's bytes (null for a null handle or an empty block); each lock wants its
// unlock.
[[nodiscard]] void* GlobalLock(HGLOBAL aBlock);
// False once the last lock is undone (as Windows answers), and for no lock.
bool GlobalUnlock(HGLOBAL aBlock);
// The bytes allocated; 0 for a null handle.
[[nodiscard]] std::size_t GlobalSize(HGLOBAL aBlock);
// Frees the block; null on success, as Windows answers.
HGLOBAL GlobalFree(HGLOBAL aBlock);

// A block holding a copy of aSize bytes at aData; null when memory runs out.
[[nodiscard]] HGLOBAL GlobalFromBytes(const void* aData, std::size_t aSize);

}  // namespace ole
