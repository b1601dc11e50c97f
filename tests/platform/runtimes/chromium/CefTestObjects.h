#pragma once
// Structures the program implements, as the runtime tests make them: each counts the
// references the runtime takes and gives back, and is never freed by the runtime
// (the test owns it and checks that it holds only its own reference at the end).
#include <atomic>
#include <cstdint>
#include <type_traits>

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"

template <class TStruct>
struct TOwnStruct {
  TStruct Struct{};
  std::atomic<int> Refs{1};

  TOwnStruct() {
    Struct.base.size = sizeof(TStruct);
    Struct.base.add_ref = [](cef_base_ref_counted_t* aSelf) { Of(aSelf)->Refs.fetch_add(1); };
    Struct.base.release = [](cef_base_ref_counted_t* aSelf) {
      Of(aSelf)->Refs.fetch_sub(1);
      return 0;
    };
    Struct.base.has_one_ref = [](cef_base_ref_counted_t* aSelf) { return Of(aSelf)->Refs.load() == 1 ? 1 : 0; };
    Struct.base.has_at_least_one_ref = [](cef_base_ref_counted_t* aSelf) {
      return Of(aSelf)->Refs.load() >= 1 ? 1 : 0;
    };
  }
  TOwnStruct(const TOwnStruct&) = delete;
  TOwnStruct& operator=(const TOwnStruct&) = delete;

  static TOwnStruct* Of(cef_base_ref_counted_t* aBase) { return reinterpret_cast<TOwnStruct*>(aBase); }
  // A pointer carrying one reference, to hand to the runtime.
  TStruct* Give() {
    Refs.fetch_add(1);
    return &Struct;
  }
};

// The object of a structure a test made: the structure is its first member.
template <class TObject, class TStruct>
TObject* ObjectOf(TStruct* aStruct) {
  return reinterpret_cast<TObject*>(aStruct);
}

inline std::uint64_t ThisThreadId() { return static_cast<std::uint64_t>(::syscall(SYS_gettid)); }
