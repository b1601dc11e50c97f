// Pictures whose headers announce 30,000 x 30,000 pixels are refused before their
// pixels are allocated: the peak memory of a process that decodes them stays small.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QtEndian>
#include <algorithm>
#include <cstdio>

#include "ImageTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uLibWebP.h"
#include "platform/gfx/ImageCodec.h"
#include "support/TestChild.h"

namespace {

constexpr quint32 kHuge = 30000;

QByteArray LE32(quint32 aValue) {
  QByteArray Bytes(4, '\0');
  qToLittleEndian(aValue, Bytes.data());
  return Bytes;
}

QByteArray BE32(quint32 aValue) {
  QByteArray Bytes(4, '\0');
  qToBigEndian(aValue, Bytes.data());
  return Bytes;
}

quint32 Crc32(const QByteArray& aBytes) {
  quint32 Crc = 0xFFFFFFFFu;
  for (const char Byte : aBytes) {
    Crc ^= static_cast<quint8>(Byte);
    for (int Bit = 0; Bit < 8; ++Bit) Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
  }
  return ~Crc;
}

QByteArray PngChunk(const QByteArray& aType, const QByteArray& aData) {
  return BE32(static_cast<quint32>(aData.size())) + aType + aData + BE32(Crc32(aType + aData));
}

QByteArray HugePNG() {
  const QByteArray Header = BE32(kHuge) + BE32(kHuge) + QByteArray("\x08\x06\x00\x00\x00", 5);
  // A little compressed data: one empty stored block.
  const QByteArray Data("\x78\x01\x01\x00\x00\xFF\xFF\x00\x00\x00\x01", 11);
  return QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", Header) + PngChunk("IDAT", Data) +
         PngChunk("IEND", QByteArray());
}

QByteArray HugeGIF() {
  QByteArray Size(4, '\0');
  qToLittleEndian<quint16>(kHuge, Size.data());
  qToLittleEndian<quint16>(kHuge, Size.data() + 2);
  return "GIF89a" + Size + QByteArray("\x80\x00\x00", 3) + QByteArray(6, '\0') + ',' + QByteArray(4, '\0') + Size +
         QByteArray("\x00\x02\x02\x4C\x01\x00;", 7);
}

// An extended header whose canvas is 30,000 pixels square, over a 1 x 1 picture.
QByteArray HugeWebP() {
  QByteArray Canvas(6, '\0');
  for (int i = 0; i < 3; ++i) {
    Canvas[i] = static_cast<char>(((kHuge - 1) >> (8 * i)) & 0xFF);
    Canvas[3 + i] = static_cast<char>(((kHuge - 1) >> (8 * i)) & 0xFF);
  }
  const QByteArray Extended = "VP8X" + LE32(10) + QByteArray("\x02\x00\x00\x00", 4) + Canvas;
  const QByteArray Animation = "ANIM" + LE32(6) + QByteArray(6, '\0');
  const QByteArray Body = "WEBP" + Extended + Animation;
  return "RIFF" + LE32(static_cast<quint32>(Body.size())) + Body;
}

// LZW data of aPixels pixels of colour 0, as a GIF encoder writes a picture of one
// colour: ever longer runs, each one code, until the table is full; then the
// longest run, 4095 pixels, over and over in 12 bits.
QByteArray OneColourLZW(qint64 aPixels) {
  constexpr int kMinCodeSize = 2;
  constexpr int kClear = 1 << kMinCodeSize;
  QByteArray Data;
  quint32 Bits = 0;
  int Count = 0;
  int Size = kMinCodeSize + 1;
  const auto Emit = [&](int aCode) {
    Bits |= quint32(aCode) << Count;
    for (Count += Size; Count >= 8; Count -= 8, Bits >>= 8) Data.append(static_cast<char>(Bits & 0xFF));
  };
  Emit(kClear);
  // The run of n pixels is code 0 for n = 1, else the code made after the run of n - 1.
  int Next = kClear + 2;
  qint64 Run = 1;
  for (qint64 Left = aPixels; Left > 0;) {
    const qint64 Taken = std::min(Run, Left);
    Emit(Taken == 1 ? 0 : kClear + 2 + static_cast<int>(Taken) - 2);
    Left -= Taken;
    if (Taken == Run && Next < 4096 && Left > 0) {
      ++Next;
      ++Run;
      // Decoders widen the codes one code after the table reaches the width's end.
      if (Next == (1 << Size) + 1 && Size < 12) ++Size;
    }
  }
  Emit(kClear + 1);
  if (Count > 0) Data.append(static_cast<char>(Bits & 0xFF));
  return Data;
}

// An image block at (0, 0) of aWidth x aHeight pixels of colour 0, after a control
// extension.
QByteArray OneColourImage(int aWidth, int aHeight) {
  QByteArray Size(4, '\0');
  qToLittleEndian<quint16>(static_cast<quint16>(aWidth), Size.data());
  qToLittleEndian<quint16>(static_cast<quint16>(aHeight), Size.data() + 2);
  QByteArray Block = QByteArray("\x21\xF9\x04\x00\x00\x00\x00\x00", 8) + ',' + QByteArray(4, '\0') + Size +
                     QByteArray("\x00\x02", 2);
  const QByteArray Data = OneColourLZW(qint64(aWidth) * aHeight);
  for (qsizetype At = 0; At < Data.size(); At += 255) {
    const QByteArray Part = Data.mid(At, 255);
    Block += char(Part.size()) + Part;
  }
  return Block + char(0);
}

TEST(ImageLimits, FramesFarBeyondTheScreenEndTheAnimationBeforeTheyAreDecoded) {
  // A 16 x 16 screen with one frame on it, then frames that claim 16384 x 16384
  // pixels each: about 100 KB of data apiece, over a quarter of a billion pixels
  // to decode apiece.
  const QByteArray Head = QByteArray("GIF89a\x10\x00\x10\x00\x80\x00\x00", 13) + QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
  const QByteArray Small = OneColourImage(16, 16);
  const QByteArray Huge = OneColourImage(16384, 16384);
  ASSERT_LT(Huge.size(), 150000);
  // giflib reads such data whole: a frame of 16 million pixels, more than the
  // runs that fill the code table, is no broken frame.
  const auto Alone = gfx::DecodeCodecImage(Head + OneColourImage(4096, 4096) + ';');
  ASSERT_NE(Alone, nullptr);
  ASSERT_EQ(Alone->FrameCount(), 1);
  gfx::TCodecBitmapData Pixels;
  EXPECT_TRUE(Alone->LockBits(Pixels));

  QByteArray File = Head + Small;
  for (int i = 0; i < 8; ++i) File += Huge;
  File += ';';
  const auto Picture = gfx::DecodeCodecImage(File);
  ASSERT_NE(Picture, nullptr);
  EXPECT_EQ(Picture->FrameCount(), 1);
  EXPECT_EQ(Picture->Width(), 16);
  // The element shows the one frame there is.
  CreateMimeTypeLists();
  TImageResourceElement Element(1, true);
  ASSERT_TRUE(Element.CopyFromBuffer(File));
  ASSERT_TRUE(Element.ProcessElementNoInc());
  EXPECT_EQ(Element.FrameCount(), 1u);
  // A file whose first frame is beyond the bound has nothing to show.
  EXPECT_EQ(gfx::DecodeCodecImage(Head + Huge + Huge + ';'), nullptr);
}

TEST(ImageLimits, APhotoOfThirtySixMegapixelsIsWithinTheLimitsOfQtsReadersToo) {
  CreateMimeTypeLists();
  const QByteArray Large = ImageFile(QStringLiteral("large.png"));
  ASSERT_FALSE(Large.isEmpty());
  TImageResourceElement Element(1, true);
  ASSERT_TRUE(Element.CopyFromBuffer(Large));
  ASSERT_TRUE(Element.ProcessElementNoInc());
  EXPECT_EQ(Element.Width(), 6000);
  EXPECT_EQ(Element.Height(), 6000);
  const TImageFrame& Frame = *Element.ImageFrameList()->front();
  EXPECT_EQ(Frame.BufferBits()[qsizetype(5999) * 6000 + 5999], 0xFF3060C0u);
}

long PeakKilobytes() {
  rusage Usage{};
  getrusage(RUSAGE_SELF, &Usage);
  return Usage.ru_maxrss;
}

const TRegisterTestChild kHugeChild("image-huge", [](const QStringList&) {
  CreateMimeTypeLists();
  (void)LoadWebPLibrary();
  const long Before = PeakKilobytes();
  std::printf("webp-size=%d", [] {
    int W = 0;
    int H = 0;
    const QByteArray Header = HugeWebP();
    return WebP().WebPGetInfo != nullptr &&
                   WebP().WebPGetInfo(reinterpret_cast<const uint8_t*>(Header.constData()), Header.size(), &W, &H) != 0
               ? W
               : 0;
  }());
  for (const auto& [Name, Data] : {std::pair{"webp", HugeWebP()}, std::pair{"png", HugePNG()},
                                   std::pair{"gif", HugeGIF()}}) {
    TImageResourceElement Element(1, true);
    (void)Element.CopyFromBuffer(Data);
    std::printf(" %s=%d/%u", Name, Element.ProcessElementNoInc(), RecognizeImageFileType(Data, nullptr, QString()));
  }
  std::printf(" grew-mb=%ld\n", (PeakKilobytes() - Before) / 1024);
  std::fflush(stdout);
  return 0;
});

TEST(ImageLimits, AHugeAnnouncedSizeIsRefusedWithoutAllocatingIt) {
  TChildProcess Child;
  ASSERT_TRUE(Child.StartTestChild(QStringLiteral("image-huge"), {}));
  const QByteArray Line = Child.ReadLine(60000).trimmed();
  Child.Wait(10000);
  // The WebP header does announce the size; each file is taken for its format
  // and refused.
  ASSERT_TRUE(Line.startsWith("webp-size=30000 webp=0/6 png=0/2 gif=0/1 grew-mb=")) << Line.toStdString();
  EXPECT_LT(Line.mid(Line.lastIndexOf('=') + 1).toInt(), 64) << Line.toStdString();
}

}  // namespace
