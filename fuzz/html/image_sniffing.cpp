// Every fetched picture's format is told from its first bytes, its content type and
// its address: whatever they are, the answer is one of the seven kinds, and a known
// signature always wins.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/uContentType.h"
#include "foundation/uGlobalVarInitialization.h"
#include "html/document/uImageResourceElement.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static const bool Ready = [] {
    CreateMimeTypeLists();
    return true;
  }();
  (void)Ready;
  if (aSize < 1) return 0;
  // The first byte picks the content type, the bytes up to the first 0 are the
  // address, the rest the picture.
  static const std::array<const char*, 10> kTypes{"",           "image/png", "image/jpeg", "image/gif",
                                                  "image/webp", "image/bmp", "image/x-icon", "text/html",
                                                  "image/svg+xml", "application/octet-stream"};
  TContentType Type;
  if (const char* Name = kTypes[aData[0] % kTypes.size()]; Name[0] != '\0') Type.SetAsString(QString::fromLatin1(Name));
  const auto* Rest = reinterpret_cast<const char*>(aData + 1);
  const size_t RestSize = aSize - 1;
  const auto* Zero = static_cast<const char*>(std::memchr(Rest, 0, RestSize));
  const size_t AddressSize = Zero != nullptr ? static_cast<size_t>(Zero - Rest) : RestSize;
  const QString Address = QString::fromUtf8(Rest, static_cast<qsizetype>(AddressSize));
  const QByteArray Picture = Zero != nullptr ? QByteArray(Zero + 1, static_cast<qsizetype>(RestSize - AddressSize - 1))
                                             : QByteArray();
  const quint32 Kind = RecognizeImageFileType(Picture, aData[0] % 2 == 0 ? &Type : nullptr, Address);
  if (Kind > IMAGE_FILE_WEBP) std::abort();
  if (Picture.startsWith("GIF") && Kind != IMAGE_FILE_GIF) std::abort();
  if (Picture.size() >= 4 && Picture.mid(1, 3) == "PNG" && !Picture.startsWith("GIF") && Kind != IMAGE_FILE_PNG)
    std::abort();
  return 0;
}
