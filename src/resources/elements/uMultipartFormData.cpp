#include "resources/elements/uMultipartFormData.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "foundation/uCodePageConverter.h"
#include "foundation/uFileExtensions.h"

TMultiPartFormDataStream::TMultiPartFormDataStream(int aCodePage) : FCodePage(aCodePage) {
  QByteArray Random(16, '\0');
  for (char& c : Random) c = static_cast<char>(QRandomGenerator::system()->bounded(256));
  FBoundary = "----QuillmereFormBoundary" + Random.toHex();
}

void TMultiPartFormDataStream::SetEncType(const QString& aEncType) {
  const QString Type = aEncType.trimmed().toLower();
  if (Type == QLatin1String("multipart/form-data")) {
    FEncoding = TEncoding::Multipart;
  } else if (Type == QLatin1String("text/plain")) {
    FEncoding = TEncoding::TextPlain;
  } else {
    FEncoding = TEncoding::UrlEncoded;
  }
}

namespace {

// application/x-www-form-urlencoded: letters, digits and *-._ stay, a space is "+",
// every other byte an escape.
QByteArray FormUrlEncode(const QByteArray& aBytes) {
  QByteArray Result;
  for (const char Byte : aBytes) {
    const auto c = static_cast<unsigned char>(Byte);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
        c == '.' || c == '_') {
      Result += Byte;
    } else if (c == ' ') {
      Result += '+';
    } else {
      Result += '%' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0');
    }
  }
  return Result;
}

// Line breaks travel as CR LF outside multipart, as browsers send them.
QString WithCRLF(const QString& aText) {
  QString Result = aText;
  Result.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
  return Result.replace(QLatin1String("\n"), QLatin1String("\r\n"));
}

}  // namespace

void TMultiPartFormDataStream::AddPair(const QString& aName, const QString& aValue) {
  if (FEncoding == TEncoding::TextPlain) {
    FParts += Encode(WithCRLF(aName)) + '=' + Encode(WithCRLF(aValue)) + "\r\n";
  } else {
    if (FCount > 0) FParts += '&';
    FParts += FormUrlEncode(Encode(WithCRLF(aName))) + '=' + FormUrlEncode(Encode(WithCRLF(aValue)));
  }
  ++FCount;
}

QByteArray TMultiPartFormDataStream::Encode(const QString& aText) const {
  QByteArray Bytes;
  TCodePageOptions Options;
  if (FCodePage != 0xFFFF && EncodeToCodePage(aText, FCodePage, Options, Bytes)) return Bytes;
  return aText.toUtf8();
}

// Quotes, CR and LF inside a name would end the header parameter early; they are
// percent-encoded as browsers do.
QByteArray TMultiPartFormDataStream::QuotedName(const QString& aText) const {
  QByteArray Bytes = Encode(aText);
  Bytes.replace("\r", "%0D").replace("\n", "%0A").replace("\"", "%22");
  return '"' + Bytes + '"';
}

void TMultiPartFormDataStream::AddFormField(const QString& aName, const QString& aValue) {
  if (FEncoding != TEncoding::Multipart) return AddPair(aName, aValue);
  ++FCount;
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) + "\r\n\r\n" +
            Encode(aValue) + "\r\n";
}

bool TMultiPartFormDataStream::AddFile(const QString& aName, const QString& aFilePath) {
  const QFileInfo Info(aFilePath);
  if (FEncoding != TEncoding::Multipart) {
    if (!Info.isFile()) return false;
    AddPair(aName, Info.fileName());
    return true;
  }
  QFile File(aFilePath);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QByteArray Data = File.readAll();
  if (File.error() != QFileDevice::NoError) return false;
  QString Type = GetMimeTypeFromExtension(Info.suffix().isEmpty() ? QString() : QLatin1Char('.') + Info.suffix().toLower(),
                                          QString());
  if (Type.isEmpty()) Type = QStringLiteral("application/octet-stream");
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) +
            "; filename=" + QuotedName(Info.fileName()) + "\r\nContent-Type: " + Type.toLatin1() + "\r\n\r\n" + Data +
            "\r\n";
  ++FCount;
  return true;
}

void TMultiPartFormDataStream::AddEmptyFile(const QString& aName) {
  if (FEncoding != TEncoding::Multipart) return AddPair(aName, QString());
  ++FCount;
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) +
            "; filename=\"\"\r\nContent-Type: application/octet-stream\r\n\r\n\r\n";
}

QString TMultiPartFormDataStream::RequestContentType() const {
  switch (FEncoding) {
    case TEncoding::UrlEncoded: return QStringLiteral("application/x-www-form-urlencoded");
    case TEncoding::TextPlain: return QStringLiteral("text/plain");
    case TEncoding::Multipart: break;
  }
  return QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(FBoundary);
}

QByteArray TMultiPartFormDataStream::Body() const {
  if (FEncoding != TEncoding::Multipart) return FParts;
  return FParts + "--" + FBoundary + "--\r\n";
}

bool BuildMultipartFormData(const TFormDataSetList& aFormDataSetList,
                            const std::function<bool(const QString&)>& aIsUserPicked,
                            TMultiPartFormDataStream& aSource) {
  for (int i = 0; i < aFormDataSetList.Count(); ++i) {
    const TFormDataSetItem* Item = aFormDataSetList[i];
    if (Item == nullptr) continue;
    if (Item->ValueType != kFormDataFileValue) {
      aSource.AddFormField(Item->Name, Item->Value);
      continue;
    }
    const bool Picked = !Item->Value.isEmpty() && aIsUserPicked && aIsUserPicked(Item->Value) &&
                        QFileInfo(Item->Value).isFile();
    if (!Picked || !aSource.AddFile(Item->Name, Item->Value)) aSource.AddEmptyFile(Item->Name);
  }
  return aFormDataSetList.Count() > 0;
}
