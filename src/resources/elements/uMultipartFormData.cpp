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
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) + "\r\n\r\n" +
            Encode(aValue) + "\r\n";
}

bool TMultiPartFormDataStream::AddFile(const QString& aName, const QString& aFilePath) {
  QFile File(aFilePath);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QByteArray Data = File.readAll();
  if (File.error() != QFileDevice::NoError) return false;
  const QFileInfo Info(aFilePath);
  QString Type = GetMimeTypeFromExtension(Info.suffix().isEmpty() ? QString() : QLatin1Char('.') + Info.suffix().toLower(),
                                          QString());
  if (Type.isEmpty()) Type = QStringLiteral("application/octet-stream");
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) +
            "; filename=" + QuotedName(Info.fileName()) + "\r\nContent-Type: " + Type.toLatin1() + "\r\n\r\n" + Data +
            "\r\n";
  return true;
}

void TMultiPartFormDataStream::AddEmptyFile(const QString& aName) {
  FParts += "--" + FBoundary + "\r\nContent-Disposition: form-data; name=" + QuotedName(aName) +
            "; filename=\"\"\r\nContent-Type: application/octet-stream\r\n\r\n\r\n";
}

QString TMultiPartFormDataStream::RequestContentType() const {
  return QStringLiteral("multipart/form-data; boundary=") + QString::fromLatin1(FBoundary);
}

QByteArray TMultiPartFormDataStream::Body() const { return FParts + "--" + FBoundary + "--\r\n"; }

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
