/*
 * Implements global memory handles as heap records holding the bytes, their size and a lock count.
 * The count only serves GlobalUnlock's answer: blocks never move, and freeing ignores it.
 */
#include "platform/ole/OleMemory.h"

#include <atomic>
#include <cstring>
#include <memory>
#include <new>

namespace ole {

struct TGlobalBlock {
  std::unique_ptr<std::byte[]> FBytes;
  std::size_t FSize = 0;
  std::atomic<int> FLocks{0};
};

HGLOBAL GlobalAlloc(std::uint32_t, std::size_t aSize) {
  auto block = std::unique_ptr<TGlobalBlock>(new (std::nothrow) TGlobalBlock);
  if (!block) return nullptr;
  if (aSize != 0) {
    // value-initialised: zeroed whatever the flags say, so no block shows old heap
    block->FBytes.reset(new (std::nothrow) std::byte[aSize]());
    if (!block->FBytes) return nullptr;
  }
  block->FSize = aSize;
  return block.release();
}

void* GlobalLock(HGLOBAL aBlock) {
  // An empty block has no bytes to give and takes no lock.
  if (aBlock == nullptr || aBlock->FSize == 0) return nullptr;
  ++aBlock->FLocks;
  return aBlock->FBytes.get();
}

bool GlobalUnlock(HGLOBAL aBlock) {
  if (aBlock == nullptr) return false;
  int locks = aBlock->FLocks.load();
  // A failed exchange reloads locks, so the count never drops below zero when threads unlock
  // together.
  while (locks > 0 && !aBlock->FLocks.compare_exchange_weak(locks, locks - 1)) {
  }
  // locks is the count before this call: after two locks the first unlock sees 2 and answers true,
  // the second sees 1 and answers false.
  return locks > 1;
}

std::size_t GlobalSize(HGLOBAL aBlock) { return aBlock != nullptr ? aBlock->FSize : 0; }

HGLOBAL GlobalFree(HGLOBAL aBlock) {
  std::unique_ptr<TGlobalBlock> gone(aBlock);
  return nullptr;
}

HGLOBAL GlobalFromBytes(const void* aData, std::size_t aSize) {
  HGLOBAL block = GlobalAlloc(GHND, aSize);
  if (block == nullptr || aSize == 0) return block;
  std::memcpy(GlobalLock(block), aData, aSize);
  GlobalUnlock(block);
  return block;
}

}  // namespace ole
