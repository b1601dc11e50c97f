#include "foundation/uDataURI.h"

#include <QBuffer>
#include <new>

#include "foundation/uAsciiCase.h"
#include "foundation/uEncodings.h"
#include "foundation/uFileExtensions.h"
#include "foundation/uFoundationLog.h"
#include "foundation/uStreams.h"

namespace {
// What a "data:" address without a media type stands for.
const QString kDefaultType = QStringLiteral("text/plain");
const QString kDefaultParameters = QStringLiteral(";charset=US-ASCII");
const QString kBase64Word = QStringLiteral("base64");

int HexValue(QChar aChar) {
  const char16_t unit = aChar.unicode();
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

// The payload's escapes (RFC 2397): "%" and two hexadecimal digits is that byte, a zero
// byte included; any other "%" is a percent sign ("50% off").
QString DecodePayload(const QString& aText) {
  QString result;
  result.reserve(aText.size());
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const int high = aText[i] == u'%' && i + 2 < aText.size() ? HexValue(aText[i + 1]) : -1;
    const int low = high >= 0 ? HexValue(aText[i + 2]) : -1;
    if (low < 0) {
      result += aText[i];
      continue;
    }
    result += QChar(static_cast<char16_t>(high * 16 + low));
    i += 2;
  }
  return result;
}
}  // namespace

TDataURI::TDataURI() : FContentType(std::make_unique<TContentType>()) {}

QString TDataURI::MediaType() const { return FContentType->AsString() + FParameters; }

QString TDataURI::Charset() const {
  for (const QString& parameter : FParameters.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = parameter.indexOf(u'=');
    if (equals < 0 || AsciiLowerCase(TrimURIText(parameter.left(equals))) != QLatin1String("charset")) continue;
    QString value = TrimURIText(parameter.mid(equals + 1));
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"')) value = value.mid(1, value.size() - 2);
    return value;
  }
  return {};
}

void TDataURI::SetMediaType(const QString& aMediaType) {
  // The parameters are split off, so that the type and subtype are looked up bare and
  // "text/html;charset=utf-8" is HTML to every question asked of the type.
  const qsizetype semicolon = aMediaType.indexOf(u';');
  FContentType->SetAsString(TrimURIText(semicolon < 0 ? aMediaType : aMediaType.left(semicolon)));
  FParameters = semicolon < 0 ? QString() : aMediaType.mid(semicolon);
}

void TDataURI::SetURI(const QString& aValue) {
  TURI::SetURI(aValue);
  try {
    FBase64Enc = false;
    FData.clear();
    FContentType->Initialize();
    FParameters.clear();
    // A "?" is part of the payload; only "#" ends it.
    const QString body = HasQuery() ? RawPath() + u'?' + Query() : RawPath();
    QString payload;
    const qsizetype comma = body.indexOf(u',');
    if (comma < 0) {
      SetMediaType(QString());
      payload = body;
    } else {
      QString header = TrimURIText(body.left(comma));
      payload = TrimURIText(body.mid(comma + 1));
      const qsizetype semicolon = header.lastIndexOf(u';');
      if (semicolon >= 0 && AsciiLowerCase(TrimURIText(header.mid(semicolon + 1))) == kBase64Word) {
        FBase64Enc = true;
        header = TrimURIText(header.left(semicolon));
      } else if (semicolon < 0 && AsciiLowerCase(header) == kBase64Word) {
        // The bare word is a type name, not the flag, and no known one.
        header.clear();
      }
      SetMediaType(header);
    }
    if (FContentType->NoneMIMEType()) {
      // No type is plain text, ";charset=utf-8" plain text in that charset (RFC 2397).
      FContentType->SetAsString(kDefaultType);
      if (FParameters.isEmpty()) FParameters = kDefaultParameters;
    }
    if (!payload.isEmpty()) {
      FData = DecodePayload(payload);
      if (FBase64Enc) FData = Base64DecodeText(FData);
    }
  } catch (const std::bad_alloc&) {
    // A page's address too large to decode: what was set stays.
    qCWarning(lcFoundation).noquote() << "a data: address of" << aValue.size() << "characters could not be decoded";
  }
}

bool TDataURI::LoadFromStream(QIODevice* aStream, const QString& aContentType) {
  try {
    SetMediaType(aContentType);
    FBase64Enc = true;
    if (!StreamToByteString(aStream, FData)) return false;
    QBuffer encoded;
    if (!encoded.open(QIODevice::ReadWrite) || !Base64EncodeStream(aStream, &encoded)) return false;
    const QString base64 = QString::fromLatin1(encoded.data());
    // Only the address is parsed: payload, type and flag are already known.
    TURI::SetURI(QLatin1String("data:") + aContentType + QLatin1String(";base64,") + PercentEscape(base64));
    return true;
  } catch (const std::bad_alloc&) {
    // The address of a resource takes several times its size.
    qCWarning(lcFoundation).noquote() << "a resource of" << FData.size() << "bytes is too large for a data: address";
    return false;
  }
}

bool TDataURI::LoadImageRsc(IImageResourceElement* aResource) {
  if (aResource == nullptr) return false;
  QBuffer stream;
  if (!stream.open(QIODevice::ReadWrite)) return false;
  if (!aResource->SaveToStream(&stream)) return false;
  return LoadFromStream(&stream, GetMimeTypeFromExtension(aResource->DefaultExtension(), QString()));
}
