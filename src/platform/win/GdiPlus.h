#pragma once
// Start-up and shut-down of the image and drawing library that objects drawing on
// their own threads expect to bracket their work with. Our drawing needs no
// start-up, so the pair only hands out tokens and takes them back; it keeps the
// rules callers rely on: each start gives its own token, each token is shut down
// once, and the library stays up while any token is live.
#include <cstdint>

namespace win {

using ULONG_PTR = std::uintptr_t;

// Status codes, with the numbers the library gives them.
enum class GpStatus : int {
  Ok = 0,
  InvalidParameter = 2,
  UnsupportedGdiplusVersion = 17,
};

struct GdiplusStartupInput {
  std::uint32_t GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  bool SuppressBackgroundThread = false;
  bool SuppressExternalCodecs = false;
};

// Only version 1 exists; a token is never 0.
GpStatus GdiplusStartup(ULONG_PTR* aToken, const GdiplusStartupInput& aInput);
// Unknown or already shut-down tokens are ignored.
void GdiplusShutdown(ULONG_PTR aToken);
// True while at least one token is live.
bool GdiplusActive();

}  // namespace win
