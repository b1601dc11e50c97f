#pragma once
// The memory a parse takes for its nodes, in blocks of a document's own arena.
//
// A parse makes tens of thousands of small objects (the nodes, their styles,
// selection records and attribute maps, and the rules the element classes make of
// presentational attributes, with their selectors, declarations and places in the
// rule tree) and a closed page frees them all at once.
// Taken one by one from the heap, freeing them leaves the allocator a long list of
// small chunks to merge at the next large request, which costs as much as the parse
// itself. The classes made in bulk derive from TArenaAllocated: while a TNodeArena
// scope is open on a thread, their objects come from the scope's arena, at any other
// time from the heap. Every block says where it came from, so an object is freed
// the same way wherever it lives and whoever frees it; the owners keep their
// std::unique_ptr with the default deleter.
//
// The document that parses holds its arena through a TNodeArenaHolder. The holder and
// every live block each keep the arena; the last of them to go frees its memory.
// Children are freed after the document's members, so the arena outlives them. A
// block freed while the arena lives is kept for the next object of that size.
//
// An arena is used by one thread at a time: the engine thread of its document makes
// and frees that document's nodes and rules (sheets that the download thread parses
// take their rules from the heap, as that thread opens no scope). Nothing here locks.
#include <cstddef>

class TNodeArena;

// Keeps one arena alive for the holder's life.
class TNodeArenaHolder {
 public:
  TNodeArenaHolder();
  ~TNodeArenaHolder();
  TNodeArenaHolder(const TNodeArenaHolder&) = delete;
  TNodeArenaHolder& operator=(const TNodeArenaHolder&) = delete;

  TNodeArena* Arena() const { return FArena; }

 private:
  TNodeArena* FArena;
};

// While it exists, the objects of TArenaAllocated classes that this thread makes come
// from aArena (from the heap with nullptr). Scopes nest; each one restores the arena
// that was current before it.
class TNodeArenaScope {
 public:
  explicit TNodeArenaScope(TNodeArena* aArena);
  ~TNodeArenaScope();
  TNodeArenaScope(const TNodeArenaScope&) = delete;
  TNodeArenaScope& operator=(const TNodeArenaScope&) = delete;

 private:
  TNodeArena* FPrevious;
};

// A block of aSize bytes from the thread's current arena, or from the heap; aligned
// as the heap aligns.
void* AllocateNodeBlock(std::size_t aSize);
// Frees a block of AllocateNodeBlock where it came from.
void ReleaseNodeBlock(void* aBlock) noexcept;

// The base of the classes whose objects a parse makes in bulk.
struct TArenaAllocated {
  static void* operator new(std::size_t aSize) { return AllocateNodeBlock(aSize); }
  static void operator delete(void* aBlock) noexcept { ReleaseNodeBlock(aBlock); }
};
