#include "foundation/uDataURI.h"

#include <QBuffer>

#include "foundation/uAsciiCase.h"
#include "foundation/uEncodings.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uStreams.h"

namespace {
// What a "data:" address without a media type stands for.
const QString kDefaultDataType = QStringLiteral("text/plain;charset=US-ASCII");
const QString kBase64Word = QStringLiteral("base64");
}  // namespace

TDataURI::TDataURI() : FContentType(std::make_unique<TContentType>()) {}

void TDataURI::SetURI(const QString& aValue) {
  TURI::SetURI(aValue);
  try {
    FBase64Enc = false;
    FData.clear();
    FContentType->Initialize();
    const QString& rawPath = RawPath();
    QString payload;
    const qsizetype comma = rawPath.indexOf(u',');
    if (comma < 0) {
      FContentType->SetAsString(kDefaultDataType);
      payload = rawPath;
    } else {
      QString header = TrimURIText(rawPath.left(comma));
      payload = TrimURIText(rawPath.mid(comma + 1));
      const qsizetype semicolon = header.lastIndexOf(u';');
      if (semicolon >= 0) {
        if (AsciiLowerCase(TrimURIText(header.mid(semicolon + 1))) == kBase64Word) {
          FBase64Enc = true;
          header = TrimURIText(header.left(semicolon));
          FContentType->SetAsString(header.isEmpty() ? kDefaultDataType : header);
        } else {
          FContentType->SetAsString(header);
        }
      } else if (!header.isEmpty() && AsciiLowerCase(header) != kBase64Word) {
        FContentType->SetAsString(header);
      } else {
        FContentType->SetAsString(kDefaultDataType);
      }
    }
    if (!payload.isEmpty()) {
      FData = PercentUnescape(payload);
      if (FBase64Enc) FData = Base64DecodeText(FData);
    }
  } catch (...) {
    // What was set stays.
  }
}

bool TDataURI::LoadFromStream(QIODevice* aStream, const QString& aContentType) {
  try {
    FContentType->SetAsString(aContentType);
    FBase64Enc = true;
    if (!StreamToByteString(aStream, FData)) return false;
    QBuffer encoded;
    if (!encoded.open(QIODevice::ReadWrite) || !Base64EncodeStream(aStream, &encoded)) return false;
    const QString base64 = QString::fromLatin1(encoded.data());
    // Only the address is parsed: payload, type and flag are already known.
    TURI::SetURI(QLatin1String("data:") + aContentType + QLatin1String(";base64,") + PercentEscape(base64));
    return true;
  } catch (...) {
    return false;
  }
}

bool TDataURI::LoadImageRsc(IImageResourceElement* aResource) {
  if (aResource == nullptr) return false;
  try {
    QBuffer stream;
    if (!stream.open(QIODevice::ReadWrite)) return false;
    aResource->SaveToStream(&stream);
    return LoadFromStream(&stream, GetMimeTypeFromExtension(aResource->DefaultExtension(), QString()));
  } catch (...) {
    return false;
  }
}
