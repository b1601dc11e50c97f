#include "html/dom/uNodeArena.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define QUILL_POISON(Address, Size) ASAN_POISON_MEMORY_REGION(Address, Size)
#define QUILL_UNPOISON(Address, Size) ASAN_UNPOISON_MEMORY_REGION(Address, Size)
#else
#define QUILL_POISON(Address, Size) ((void)(Address), (void)(Size))
#define QUILL_UNPOISON(Address, Size) ((void)(Address), (void)(Size))
#endif

namespace {
// What the heap guarantees, and so what callers of operator new may rely on.
constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// The largest object an arena keeps: a style is just under 1 KB, the largest element
// classes are about as big. Anything larger is rare and goes to the heap.
constexpr std::size_t kLargestPooled = 2048;
constexpr std::size_t kSizeClasses = kLargestPooled / kGranule + 1;
// A small page parses into the first chunk; large ones grow to chunks of a megabyte,
// few enough that freeing them costs nothing.
constexpr std::size_t kFirstChunk = 16 * 1024;
constexpr std::size_t kLargestChunk = 1024 * 1024;

// In front of every block. A heap block has no arena; a free block of an arena is
// marked by kFreeBlock and linked into the arena's list of its size.
struct alignas(kGranule) TBlockHeader {
  TNodeArena* Arena;
  union {
    std::size_t SizeClass;
    TBlockHeader* NextFree;
  };
};
static_assert(sizeof(TBlockHeader) == kGranule);

TNodeArena* const kFreeBlock = reinterpret_cast<TNodeArena*>(alignof(TBlockHeader));

thread_local TNodeArena* tCurrentArena = nullptr;

void* Payload(TBlockHeader* aHeader) { return aHeader + 1; }
}  // namespace

class TNodeArena {
 public:
  TNodeArena() = default;
  TNodeArena(const TNodeArena&) = delete;
  TNodeArena& operator=(const TNodeArena&) = delete;

  ~TNodeArena() {
    for (const TChunk& chunk : FChunks) QUILL_UNPOISON(chunk.Memory.get(), chunk.Size);
  }

  void* Take(std::size_t aSizeClass) {
    TBlockHeader* header = FFree[aSizeClass];
    if (header != nullptr) {
      FFree[aSizeClass] = header->NextFree;
    } else {
      header = Carve((aSizeClass + 1) * kGranule);
    }
    header->Arena = this;
    header->SizeClass = aSizeClass;
    QUILL_UNPOISON(Payload(header), aSizeClass * kGranule);
    ++FReferences;
    return Payload(header);
  }

  void Give(TBlockHeader* aHeader) {
    const std::size_t sizeClass = aHeader->SizeClass;
    QUILL_POISON(Payload(aHeader), sizeClass * kGranule);
    aHeader->Arena = kFreeBlock;
    aHeader->NextFree = FFree[sizeClass];
    FFree[sizeClass] = aHeader;
    Drop();
  }

  // The last reference frees the arena and all its memory.
  void Drop() {
    if (--FReferences == 0) std::unique_ptr<TNodeArena> last(this);
  }

 private:
  struct TChunk {
    std::unique_ptr<std::byte[]> Memory;
    std::size_t Size;
  };

  TBlockHeader* Carve(std::size_t aBytes) {
    if (static_cast<std::size_t>(FEnd - FNext) < aBytes) {
      const std::size_t size = FChunks.empty() ? kFirstChunk : std::min(FChunks.back().Size * 2, kLargestChunk);
      FChunks.push_back({std::make_unique_for_overwrite<std::byte[]>(size), size});
      FNext = FChunks.back().Memory.get();
      FEnd = FNext + size;
      QUILL_POISON(FNext, size);
    }
    auto* const header = reinterpret_cast<TBlockHeader*>(FNext);
    FNext += aBytes;
    QUILL_UNPOISON(header, sizeof(TBlockHeader));
    return header;
  }

  // The holder's reference and one per live block.
  std::size_t FReferences = 1;
  std::vector<TChunk> FChunks;
  std::byte* FNext = nullptr;
  std::byte* FEnd = nullptr;
  std::array<TBlockHeader*, kSizeClasses> FFree{};
};

TNodeArenaHolder::TNodeArenaHolder() : FArena(std::make_unique<TNodeArena>().release()) {}

TNodeArenaHolder::~TNodeArenaHolder() { FArena->Drop(); }

TNodeArenaScope::TNodeArenaScope(TNodeArena* aArena) : FPrevious(tCurrentArena) { tCurrentArena = aArena; }

TNodeArenaScope::~TNodeArenaScope() { tCurrentArena = FPrevious; }

void* AllocateNodeBlock(std::size_t aSize) {
  const std::size_t sizeClass = (std::max<std::size_t>(aSize, 1) + kGranule - 1) / kGranule;
  if (tCurrentArena != nullptr && sizeClass < kSizeClasses) return tCurrentArena->Take(sizeClass);
  auto* const header = static_cast<TBlockHeader*>(::operator new(sizeof(TBlockHeader) + aSize));
  header->Arena = nullptr;
  header->SizeClass = 0;
  return Payload(header);
}

void ReleaseNodeBlock(void* aBlock) noexcept {
  if (aBlock == nullptr) return;
  TBlockHeader* const header = static_cast<TBlockHeader*>(aBlock) - 1;
  if (header->Arena == nullptr) {
    ::operator delete(header);
    return;
  }
  Q_ASSERT_X(header->Arena != kFreeBlock, "ReleaseNodeBlock", "a block freed twice");
  header->Arena->Give(header);
}
