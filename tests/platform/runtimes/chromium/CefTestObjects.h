#pragma once
// Structures the program implements, as the runtime tests make them: each counts the
// references the runtime takes and gives back, and is never freed by the runtime
// (the test owns it and checks that it holds only its own reference at the end).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <type_traits>

#include <gtest/gtest.h>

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

// How a test waits for the runtime whose threads run on their own.
struct TRuntimeThreadsRun {
  static bool Until(const std::function<bool()>& aDone, int aMs = 20000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(aMs);
    while (!aDone()) {
      if (std::chrono::steady_clock::now() >= deadline) return aDone();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
};

// A structure handed to the runtime, counted: the runtime may keep the reference it was
// given past the call and let it go later, on whichever of its threads drops the call
// last, so the structure's end waits (through TWait, a runtime served by the test's
// event loop names its own) until that reference is back.
template <class TStruct, class TWait = TRuntimeThreadsRun>
struct THandedStruct : TOwnStruct<TStruct> {
  ~THandedStruct() {
    EXPECT_TRUE(TWait::Until([this] { return this->Refs.load() == 1; })) << "the runtime kept its reference";
  }
};

// The object of a structure a test made: the structure is its first member.
template <class TObject, class TStruct>
TObject* ObjectOf(TStruct* aStruct) {
  return reinterpret_cast<TObject*>(aStruct);
}

inline std::uint64_t ThisThreadId() { return static_cast<std::uint64_t>(::syscall(SYS_gettid)); }
