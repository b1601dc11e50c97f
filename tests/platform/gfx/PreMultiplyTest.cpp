// The loop that premultiplies whole pictures (built for several instruction sets)
// gives each pixel what the one-pixel form gives, for every alpha and colour and
// for lengths that leave a partial vector at the end.
#include <gtest/gtest.h>

#include <vector>

#include "platform/gfx/PreMultiply.h"

TEST(PreMultiply, ThePictureLoopGivesEachPixelWhatTheOnePixelFormGives) {
  std::vector<quint32> Straight;
  for (quint32 A = 0; A < 256; ++A)
    for (quint32 C = 0; C < 256; ++C) Straight.push_back((A << 24) | (C << 16) | ((255 - C) << 8) | (C ^ 0x5A));
  for (const qsizetype Length : {qsizetype(0), qsizetype(1), qsizetype(7), qsizetype(13), qsizetype(Straight.size())}) {
    SCOPED_TRACE(Length);
    std::vector<quint32> Pixels(Straight.begin(), Straight.begin() + Length);
    gfx::PreMultiplyPixels(Pixels.data(), Length);
    int Differ = 0;
    for (qsizetype I = 0; I < Length; ++I) Differ += Pixels[I] != gfx::PreMultipliedPixel(Straight[I]);
    EXPECT_EQ(Differ, 0);
  }
}
