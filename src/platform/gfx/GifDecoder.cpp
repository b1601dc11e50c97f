// GIF's LZW: codes of 1 to 12 bits, packed low bit first into sub-blocks of at
// most 255 bytes, each naming a string of palette indexes in a table that grows
// by one string per code. Strings are kept as (prefix code, last index) with their
// length, so that each code's indexes are written back to front straight into the
// frame's row: no string is copied or allocated per code. The code width and the
// table follow what giflib does, so that both decode every file alike.
#include "platform/gfx/GifDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace gfx::detail {

namespace {

constexpr int kMaxCodes = 4096;
constexpr int kMaxCodeBits = 12;

// The codes of the image data, read across its sub-blocks.
class TCodeReader {
 public:
  TCodeReader(const uchar* aData, qsizetype aSize, qsizetype aPos) : FData(aData), FSize(aSize), FPos(aPos) {}

  // The next code of aBits bits; -1 when the data ends before it or is cut short.
  int Next(int aBits) {
    while (FCount < aBits) {
      if (FBlockLeft == 0) {
        if (FPos >= FSize) return -1;
        FBlockLeft = FData[FPos++];
        // A sub-block is read whole or not at all, as giflib reads it.
        if (FBlockLeft == 0 || FPos + FBlockLeft > FSize) return -1;
      }
      FBuffer |= quint32(FData[FPos++]) << FCount;
      FCount += 8;
      --FBlockLeft;
    }
    const int Code = static_cast<int>(FBuffer & ((1u << aBits) - 1));
    FBuffer >>= aBits;
    FCount -= aBits;
    return Code;
  }

  // Passes over what data is left to its terminator; false when the file ends
  // first.
  bool SkipToEnd(qsizetype& aPos) {
    qsizetype Pos = FPos + FBlockLeft;
    while (Pos < FSize) {
      const uchar Size = FData[Pos++];
      if (Size == 0) {
        aPos = Pos;
        return true;
      }
      Pos += Size;
    }
    return false;
  }

 private:
  const uchar* FData;
  qsizetype FSize;
  qsizetype FPos;
  qsizetype FBlockLeft = 0;
  quint32 FBuffer = 0;
  int FCount = 0;
};

// The frame's rows in the file's order, each handed out where its indexes go: on
// the screen when the whole row lies on it, else in a row of its own whose part
// on the screen, if any, is copied there once it is full.
class TRowWriter {
 public:
  explicit TRowWriter(const TGifRaster& aRaster)
      : FRaster(aRaster),
        FOnScreen(aRaster.Left >= aRaster.ScreenWidth ? 0 : std::min(aRaster.Width, aRaster.ScreenWidth - aRaster.Left)),
        FPastRight(FOnScreen < aRaster.Width) {
    if (FPastRight || qint64(aRaster.Top) + aRaster.Height > aRaster.ScreenHeight)
      FOwnRow.resize(static_cast<size_t>(aRaster.Width));
    StartRow();
  }

  bool Done() const { return FDone; }

  // Writes the string of aCode, aLength indexes long, at the current place.
  void Write(const quint16* aPrefix, const uchar* aSuffix, int aCode, int aLength) {
    if (aLength <= FLeft) {
      WriteBackwards(FOut, aPrefix, aSuffix, aCode, aLength);
      FOut += aLength;
      FLeft -= aLength;
      if (FLeft == 0) EndRow();
      return;
    }
    // The string runs on into the next rows.
    WriteBackwards(FString.data(), aPrefix, aSuffix, aCode, aLength);
    const uchar* From = FString.data();
    while (aLength > 0 && !FDone) {
      const int Count = std::min(aLength, FLeft);
      std::memcpy(FOut, From, static_cast<size_t>(Count));
      From += Count;
      aLength -= Count;
      FOut += Count;
      FLeft -= Count;
      if (FLeft == 0) EndRow();
    }
  }

 private:
  static void WriteBackwards(uchar* aTo, const quint16* aPrefix, const uchar* aSuffix, int aCode, int aLength) {
    uchar* At = aTo + aLength;
    while (aLength-- > 0) {
      *--At = aSuffix[aCode];
      aCode = aPrefix[aCode];
    }
  }

  uchar* ScreenRow() const { return FRaster.Pixels + FRaster.Stride * (FRaster.Top + FRow) + FRaster.Left; }
  bool RowOnScreen() const { return qint64(FRaster.Top) + FRow < FRaster.ScreenHeight; }

  void StartRow() {
    FOut = RowOnScreen() && !FPastRight ? ScreenRow() : FOwnRow.data();
    FLeft = FRaster.Width;
  }

  void EndRow() {
    if (FPastRight && RowOnScreen() && FOnScreen > 0)
      std::memcpy(ScreenRow(), FOwnRow.data(), static_cast<size_t>(FOnScreen));
    if (!NextRow()) {
      FDone = true;
      return;
    }
    StartRow();
  }

  // Interlaced rows come in four passes: every 8th from 0, every 8th from 4,
  // every 4th from 2, every 2nd from 1.
  bool NextRow() {
    static constexpr std::array<int, 4> kFirst{0, 4, 2, 1};
    static constexpr std::array<int, 4> kStep{8, 8, 4, 2};
    if (!FRaster.Interlaced) return ++FRow < FRaster.Height;
    FRow += kStep[FPass];
    while (FRow >= FRaster.Height) {
      if (++FPass == kFirst.size()) return false;
      FRow = kFirst[FPass];
    }
    return true;
  }

  const TGifRaster& FRaster;
  const int FOnScreen;    // how many of a row's indexes lie on the screen
  const bool FPastRight;  // the rows reach past the screen's right edge
  // Rows that do not lie whole on the screen are decoded here; only a frame
  // reaching past the screen's right or bottom edge has one.
  std::vector<uchar> FOwnRow;
  std::array<uchar, kMaxCodes> FString;  // a string that runs on into the next rows
  int FRow = 0;
  size_t FPass = 0;
  uchar* FOut = nullptr;
  int FLeft = 0;
  bool FDone = false;
};

}  // namespace

bool DecodeGifImageData(const uchar* aData, qsizetype aSize, qsizetype& aPos, int aMinCodeSize,
                        const TGifRaster& aRaster) {
  if (aMinCodeSize < 0 || aMinCodeSize > 8 || aRaster.Width <= 0 || aRaster.Height <= 0) return false;
  // Only the entries below the next free code are ever read.
  std::array<quint16, kMaxCodes> Prefix;
  std::array<uchar, kMaxCodes> Suffix;
  std::array<uchar, kMaxCodes> First;
  std::array<quint16, kMaxCodes> Length;
  const int Clear = 1 << aMinCodeSize;
  const int EndCode = Clear + 1;
  for (int Index = 0; Index < Clear; ++Index) {
    Prefix[static_cast<size_t>(Index)] = 0;
    Suffix[static_cast<size_t>(Index)] = static_cast<uchar>(Index);
    First[static_cast<size_t>(Index)] = static_cast<uchar>(Index);
    Length[static_cast<size_t>(Index)] = 1;
  }
  // giflib widens the codes by a count that runs one ahead of the table after
  // each code read (Running), the table itself growing from the first code after
  // a clear code on.
  int Bits = aMinCodeSize + 1;
  int Limit = 1 << Bits;
  int Running = Clear + 2;
  int Free = Clear + 2;
  int Previous = -1;
  TCodeReader Reader(aData, aSize, aPos);
  TRowWriter Rows(aRaster);
  while (!Rows.Done()) {
    const int Code = Reader.Next(Bits);
    if (Code < 0) return false;
    if (Running < kMaxCodes + 1 && ++Running > Limit && Bits < kMaxCodeBits) {
      Limit <<= 1;
      ++Bits;
    }
    if (Code == Clear) {
      Bits = aMinCodeSize + 1;
      Limit = 1 << Bits;
      Running = Clear + 2;
      Free = Clear + 2;
      Previous = -1;
      continue;
    }
    if (Code == EndCode) return false;  // before the frame's last pixel
    const auto C = static_cast<size_t>(Code);
    const bool Known = Code < Clear || (Code > EndCode && Code < Free);
    if (!Known && !(Code == Free && Previous >= 0)) return false;
    if (Previous >= 0 && Free < kMaxCodes) {
      // The new string: the previous one and the first index of this one (of the
      // previous one again when this code is the one being made).
      const auto P = static_cast<size_t>(Previous);
      const auto F = static_cast<size_t>(Free);
      Prefix[F] = static_cast<quint16>(Previous);
      Suffix[F] = Known ? First[C] : First[P];
      First[F] = First[P];
      Length[F] = static_cast<quint16>(Length[P] + 1);
      ++Free;
    }
    Rows.Write(Prefix.data(), Suffix.data(), Code, Length[C]);
    Previous = Code;
  }
  return Reader.SkipToEnd(aPos);
}

}  // namespace gfx::detail
