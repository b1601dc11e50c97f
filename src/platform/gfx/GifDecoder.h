#pragma once
// The compressed pixels of one GIF image block, decoded straight into a block of
// 8-bit palette indexes the size of the logical screen.
#include <QtGlobal>

namespace gfx::detail {

// Where a frame's rows go: the frame's rectangle as the file gives it, laid on a
// screen of 8-bit indexes and clipped to it (what falls outside is decoded and
// dropped). Interlaced frames give their rows in four passes.
struct TGifRaster {
  uchar* Pixels = nullptr;  // the screen's top row
  qsizetype Stride = 0;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  int Left = 0;
  int Top = 0;
  int Width = 0;  // both above 0
  int Height = 0;
  bool Interlaced = false;
};

// Decodes the image data at aPos (its sub-blocks, after the minimum code size
// byte, which is at most 8) into aRaster. True with aPos after the data's
// terminator when every pixel of the frame was decoded; false when the data is
// cut short, ends early or names a code the table does not hold: the screen's
// pixels are then partly written.
[[nodiscard]] bool DecodeGifImageData(const uchar* aData, qsizetype aSize, qsizetype& aPos, int aMinCodeSize,
                                      const TGifRaster& aRaster);

}  // namespace gfx::detail
