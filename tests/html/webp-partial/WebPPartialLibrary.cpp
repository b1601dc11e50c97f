// A library that offers libwebp's size reader but not its decoder, for the test of
// a binding that finds only one of its two names.
#include <cstddef>
#include <cstdint>

extern "C" __attribute__((visibility("default"))) int WebPGetInfo(const std::uint8_t*, std::size_t, int* aWidth,
                                                                  int* aHeight) {
  if (aWidth != nullptr) *aWidth = 0;
  if (aHeight != nullptr) *aHeight = 0;
  return 0;
}
