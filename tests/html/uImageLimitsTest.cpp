// Pictures whose headers announce 30,000 x 30,000 pixels are refused before their
// pixels are allocated: the peak memory of a process that decodes them stays small.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QtEndian>
#include <cstdio>

#include "ImageTestSupport.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"
#include "html/document/uLibWebP.h"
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
