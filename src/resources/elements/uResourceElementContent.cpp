#include "resources/elements/uResourceElement.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"
#include "foundation/uEncodings.h"
#include "foundation/uFileNames.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uLocaleInfo.h"
#include "foundation/uShell.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uResourceArchives.h"
#include "resources/elements/uResourcesLog.h"

QString TResourceElement::ContentType() const {
  TCSGuard Guard(&ContentTypeCS);
  return Guard && FContentType ? FContentType->AsString() : QString();
}

void TResourceElement::SetContentType(const QString& aValue) {
  TCSGuard Guard(&ContentTypeCS);
  if (!Guard || aValue.isEmpty() || !FContentType) return;
  const qsizetype Semicolon = aValue.indexOf(QLatin1Char(';'));
  if (Semicolon < 0) {
    FContentType->SetAsString(aValue);
    return;
  }
  FContentType->SetAsString(aValue.left(Semicolon).trimmed());
  QString Params = aValue.mid(Semicolon + 1).trimmed();
  while (!Params.isEmpty()) {
    const qsizetype Next = Params.indexOf(QLatin1Char(';'));
    const QString Param = (Next < 0 ? Params : Params.left(Next)).trimmed();
    Params = Next < 0 ? QString() : Params.mid(Next + 1).trimmed();
    const qsizetype Equals = Param.indexOf(QLatin1Char('='));
    if (Equals < 0) continue;
    if (Param.left(Equals).trimmed().toLower() == QLatin1String("charset")) {
      SetCharSet(Param.mid(Equals + 1).trimmed());
      return;
    }
  }
}

void TResourceElement::SetCharSet(const QString& aValue) {
  FCharSet = aValue.trimmed();
  if (FCharSet.isEmpty() || GlobalCharSetList == nullptr) return;
  FCharSetValue = GlobalCharSetList->GetCharSetByName(FCharSet.toLower());
}

bool TResourceElement::CopyFromBuffer(const QByteArray& aSrcBuffer) {
  if (aSrcBuffer.isEmpty()) return false;
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard) return false;
  RawDataStream = std::make_unique<QByteArray>(aSrcBuffer);
  return true;
}

bool TResourceElement::CopyString(const QString& aString, bool aDecoded) {
  if (aString.isEmpty()) return false;
  QByteArray Bytes;
  if (aDecoded) {
    Bytes = QByteArray(reinterpret_cast<const char*>(aString.utf16()), aString.size() * 2);
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
      for (qsizetype i = 0; i + 1 < Bytes.size(); i += 2) std::swap(Bytes[i], Bytes[i + 1]);
    }
  } else {
    qint32 CodePage = GlobalCharSetList ? GlobalCharSetList->GetCodePageByCharSet(FCharSetValue) : kNoCodePage;
    if (CodePage == kNoCodePage) CodePage = GetDefaultAnsiCodePage();
    // The raw data holds every byte, so a UTF-16 or UTF-32 charset is encoded as
    // such rather than falling back to UTF-8 bytes under that label.
    TCodePageOptions Options;
    Options.UnicodeForms = true;
    if (CodePage == kNoCodePage || !EncodeToCodePage(aString, CodePage, Options, Bytes)) Bytes = aString.toUtf8();
  }
  return CopyFromBuffer(Bytes);
}

bool TResourceElement::LoadFromStream(QIODevice* aStream) {
  if (aStream == nullptr || !aStream->isOpen() || !aStream->seek(0)) return false;
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard) return false;
  constexpr qint64 kChunk = 1024 * 1024;
  auto Data = std::make_unique<QByteArray>();
  // A buffer's bytes are shared, not copied: a fetched body of hundreds of
  // megabytes is then held once.
  if (const auto* Buffer = qobject_cast<const QBuffer*>(aStream)) {
    *Data = Buffer->data();
    RawDataStream = std::move(Data);
    return true;
  }
  while (!aStream->atEnd()) {
    const QByteArray Chunk = aStream->read(kChunk);
    if (Chunk.isEmpty()) break;
    Data->append(Chunk);
  }
  aStream->seek(0);
  RawDataStream = std::move(Data);
  return true;
}

bool TResourceElement::LoadFromFile(const QString& aFileName) {
  if (!QFileInfo(aFileName).isFile()) return false;
  QFile File(aFileName);
  return File.open(QIODevice::ReadOnly) && LoadFromStream(&File);
}

bool TResourceElement::LoadFromString(const QString& aString, int aTextEncoding) {
  if (aString.isEmpty()) return false;
  QByteArray Bytes;
  if (aTextEncoding == 1) {
    const QString Decoded = Base64DecodeText(aString);
    if (Decoded.isEmpty()) return false;
    Bytes = ByteStringToBytes(Decoded);
  } else if (aTextEncoding == 2) {
    if (aString.size() < 2) return false;
    QString Text = aString;
    if (Text.at(Text.size() - 2) != QLatin1Char('\r') && !Text.endsWith(QLatin1Char('\n'))) Text += QStringLiteral("\r\n");
    QBuffer Decoded(&Bytes);
    Decoded.open(QIODevice::ReadWrite);
    if (!QPDecodeToStream(Text, &Decoded)) return false;
    Decoded.close();
  } else if (AlreadyDecoded) {
    return CopyString(aString, true);
  } else {
    Bytes = ByteStringToBytes(aString);
  }
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard) return false;
  RawDataStream = std::make_unique<QByteArray>(Bytes);
  return true;
}

bool TResourceElement::CopyToBuffer(QByteArray& aDstBuffer) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream || RawDataStream->isEmpty() || RawDataStream->size() > kMaxRawBufferSize) return false;
  aDstBuffer = *RawDataStream;
  return true;
}

QByteArray TResourceElement::RawData() {
  TCSGuard Guard(&RawDataStreamCS);
  return Guard && RawDataStream ? *RawDataStream : QByteArray();
}

qint64 TResourceElement::GetRawStreamSize() {
  TCSGuard Guard(&RawDataStreamCS);
  return Guard && RawDataStream ? RawDataStream->size() : 0;
}

bool TResourceElement::CopyStreamToResource(TResourceElement* aResource) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || aResource == nullptr || !RawDataStream) return false;
  return aResource->CopyFromBuffer(*RawDataStream);
}

bool TResourceElement::DecompressZLIBStream(const QString& aPath, const QString& aName) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream) return false;
  return DecompressZLIBData(*RawDataStream, aPath, aName, kDownloadDecompressLimit);
}

bool TResourceElement::DecompressZIPStream(const QString& aPath) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream) return false;
  return DecompressZIPData(*RawDataStream, aPath, kDownloadDecompressLimit);
}

namespace {
// The save itself succeeded; a file system that keeps no marks only loses the mark.
void MarkAsDownloaded(const QString& aPath) {
  if (!WriteAlternateStream(aPath, kZoneIdentifierStream, kInternetZoneMark))
    qCWarning(lcResources).noquote() << "the download mark could not be kept on" << aPath;
}
}  // namespace

QString TResourceElement::GetDefaultFileName() const { return GlobalTranslations().GetItem(2); }

bool TResourceElement::SaveToDirectory(const QString& aDestDirectory, QString* aSavedPath) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream || aDestDirectory.isEmpty()) return false;
  const QString Folder = aDestDirectory.endsWith(QLatin1Char('/')) ? aDestDirectory : aDestDirectory + QLatin1Char('/');
  const TURI* Base = BaseURI();
  // The name comes from the server's address: separators, "..", device names and
  // control characters must not decide where the file lands.
  QString Name = Base ? SanitizeFileName(Base->FileName()) : QString();
  if (Name == QLatin1String("..")) Name.clear();
  QString Ext;
  if ((Base && Base->Scheme() == kSchemeData) || Name.isEmpty()) {
    Name = SanitizeFileName(GetDefaultFileName());
    Ext = DefaultExtension();
  } else {
    const qsizetype Dot = Name.lastIndexOf(QLatin1Char('.'));
    if (Dot < 0) {
      Ext = DefaultExtension();
    } else {
      Ext = Name.mid(Dot);
      Name = Name.left(Dot);
    }
  }
  if (Name.isEmpty()) Name = GlobalTranslations().GetItem(2);
  if (Name.isEmpty()) Name = QStringLiteral("File");
  const QString Path = GetUniqueFileName(Folder + Name + Ext);
  QFile Out(Path);
  if (!Out.open(QIODevice::NewOnly | QIODevice::WriteOnly) || Out.write(*RawDataStream) != RawDataStream->size()) {
    Out.close();
    QFile::remove(Path);
    return false;
  }
  Out.close();
  MarkAsDownloaded(Path);
  if (aSavedPath != nullptr) *aSavedPath = Path;
  return true;
}

bool TResourceElement::XHTMLMIMEType() const { return FContentType && FContentType->XHTMLMIMEType(); }

bool TResourceElement::CopyFileStream(QIODevice* aSrcStream) {
  if (aSrcStream == nullptr || aSrcStream->size() <= 0) return false;
  return LoadFromStream(aSrcStream);
}

void TResourceElement::DestroyRawStream() {
  TCSGuard Guard(&RawDataStreamCS);
  if (Guard) RawDataStream.reset();
}

bool TResourceElement::SaveToStream(QIODevice* aStream) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream || aStream == nullptr || !aStream->isWritable() || !aStream->seek(0)) return false;
  const bool Written = aStream->write(*RawDataStream) == RawDataStream->size();
  aStream->seek(0);
  return Written;
}

bool TResourceElement::SaveToFile(const QString& aFileName) {
  TCSGuard Guard(&RawDataStreamCS);
  if (!Guard || !RawDataStream || !HasContents || aFileName.isEmpty()) return false;
  // Written beside the target and renamed over it at the end, so a failed write
  // leaves the previous file (a suffix list, a phishing list) whole.
  QSaveFile Out(aFileName);
  if (!Out.open(QIODevice::WriteOnly) || Out.write(*RawDataStream) != RawDataStream->size() || !Out.commit())
    return false;
  MarkAsDownloaded(aFileName);
  return true;
}

bool TResourceElement::CopyCIDToStream(QByteArray& aStream, QString& aContentType) {
  const QString ContentID = FURI ? FURI->DecodedPath() : QString();
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    IResourceDocument* Doc = (*It)->Document();
    if (Doc != nullptr && Doc->CopyCIDToStream(ContentID, aStream, aContentType)) return true;
  }
  return false;
}

bool TResourceElement::CopyFormDataSetList(std::unique_ptr<TFormDataSetList>& aFormDataSetList,
                                           std::unique_ptr<TContentType>& aEncType, qint32& aCodePage) {
  aEncType.reset();
  aCodePage = kNoCodePage;
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard || OwnerInfoList.empty()) return false;
  const IResourceDocument* Doc = OwnerInfoList.front()->Document();
  if (Doc == nullptr) return false;
  aCodePage = Doc->PrevCodePage();
  aFormDataSetList = ::CopyFormDataSetList(Doc->FormDataSetList());
  if (!aFormDataSetList) aFormDataSetList = std::make_unique<TFormDataSetList>();
  const QString EncType = Doc->EncType();
  if (!EncType.isEmpty()) {
    aEncType = std::make_unique<TContentType>();
    aEncType->SetAsString(EncType);
  }
  return true;
}

bool TResourceElement::CreateMultipartFormData(std::unique_ptr<TMultiPartFormDataStream>& aSource) {
  aSource.reset();
  std::unique_ptr<TFormDataSetList> FormData;
  std::unique_ptr<TContentType> EncType;
  qint32 CodePage = kNoCodePage;
  if (!CopyFormDataSetList(FormData, EncType, CodePage) || !FormData) return false;
  aSource = std::make_unique<TMultiPartFormDataStream>(CodePage);
  if (EncType) aSource->SetEncType(EncType->AsString());
  // A page's markup or script can put any path into a file field; only a file the
  // user picked in the file dialog leaves the machine.
  const auto IsUserPicked = [this](const QString& aPath) {
    TCSGuard Guard(&OwnerInfoListCS);
    if (!Guard || OwnerInfoList.empty()) return false;
    const IResourceDocument* Doc = OwnerInfoList.front()->Document();
    return Doc != nullptr && Doc->IsUserPickedFile(aPath);
  };
  return BuildMultipartFormData(*FormData, IsUserPicked, *aSource);
}
