#include "resources/elements/uResourceElement.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/uCharSetList.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uCodePages.h"
#include "foundation/uDateTime.h"
#include "foundation/uEncodings.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uFileNames.h"
#include "foundation/uLocaleInfo.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uResourceArchives.h"

namespace {
constexpr double kSecondsPerDay = 86400.0;
}

QString ResourceStatusText(quint8 aStatus) {
  switch (aStatus) {
    case RES_STATUS_IDLE: return QStringLiteral("IDLE");
    case RES_STATUS_LOADING: return QStringLiteral("LOADING");
    case RES_STATUS_PROCESSING: return QStringLiteral("PROCESSING");
    case RES_STATUS_OK: return QStringLiteral("OK");
    case RES_STATUS_DOWNLOAD_ERROR: return QStringLiteral("DOWNLOAD_ERROR");
    case RES_STATUS_DOWNLOAD_CANCELLED: return QStringLiteral("DOWNLOAD_CANCELLED");
    case RES_STATUS_PROCESSING_ERROR: return QStringLiteral("PROCESSING_ERROR");
    case RES_STATUS_ABORTED: return QStringLiteral("ABORTED");
    default: return QStringLiteral("UNKNOWN");
  }
}

QString DownloadPriorityText(quint8 aPriority) {
  switch (aPriority) {
    case 0: return QStringLiteral("lowest");
    case 1: return QStringLiteral("lower");
    case 2: return QStringLiteral("normal");
    case 3: return QStringLiteral("higher");
    case 4: return QStringLiteral("highest");
    default: return QStringLiteral("unknown!!!");
  }
}

TResourceElement::TResourceElement(quint32 aID)
    : FCacheControl(std::make_unique<TCacheControl>()),
      FContentType(std::make_unique<TContentType>()),
      FID(static_cast<qint32>(aID)) {}

TResourceElement::~TResourceElement() {
  // Late callers on other threads are refused from here on instead of waiting.
  StatusCS.MarkDestroyed();
  RawDataStreamCS.MarkDestroyed();
  OwnerInfoListCS.MarkDestroyed();
  DownloaderThreadCS.MarkDestroyed();
  TaskThreadCS.MarkDestroyed();
}

QString TResourceElement::DefaultExtension() const {
  return FContentType ? FContentType->DefaultExtension() : QString();
}

quint8 TResourceElement::Status() {
  TCSGuard Guard(&StatusCS);
  return Guard ? FStatus : RES_STATUS_IDLE;
}

void TResourceElement::SetStatus(quint8 aValue) {
  TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

bool TResourceElement::CheckIdleStatus() {
  TCSGuard Guard(&StatusCS);
  if (!Guard || FStatus != RES_STATUS_IDLE) return false;
  FStatus = RES_STATUS_LOADING;
  return true;
}

quint8 TResourceElement::CheckStatus() {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return RES_STATUS_IDLE;
  const quint8 Result = FStatus;
  if (Result == RES_STATUS_ABORTED) FStatus = RES_STATUS_IDLE;
  return Result;
}

quint8 TResourceElement::CheckDownloadStatus(IResourceDocument* aDocument) {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return RES_STATUS_IDLE;
  const quint8 Result = FStatus;
  if (Result >= RES_STATUS_OK && Result <= RES_STATUS_PROCESSING_ERROR) return Result;
  if (Result == RES_STATUS_ABORTED) FStatus = RES_STATUS_IDLE;
  AddDocument(aDocument);
  return Result;
}

bool TResourceElement::ErrorStatus() {
  const quint8 Value = Status();
  return Value >= RES_STATUS_DOWNLOAD_ERROR && Value <= RES_STATUS_ABORTED;
}

bool TResourceElement::Stopping() {
  TCSGuard Guard(&RawDataStreamCS);
  return Guard && FStopping;
}

void TResourceElement::SetStopping(bool aValue) {
  TCSGuard Guard(&RawDataStreamCS);
  if (Guard) FStopping = aValue;
}

void TResourceElement::StopThreadUsage(bool aSoftStop) {
  const quint8 Before = Status();
  SetStopping(true);
  RemoveDownloaderThreadInfo(aSoftStop);
  RemoveTaskThreadInfo();
  if (Before <= RES_STATUS_PROCESSING) SetStatus(RES_STATUS_ABORTED);
}

void TResourceElement::RemoveDownloaderThreadInfo(bool aSoftStop) {
  // The link is read under its lock but the thread is called after leaving it:
  // the thread's redirect hand-over takes its queue lock and then this lock, so
  // holding this one into the thread's queue lock could deadlock against it.
  IResourceFetchThread* Thread = DownloaderThread();
  if (Thread != nullptr) Thread->StopResourceDownload(this, aSoftStop);
}

void TResourceElement::StopDownload(bool aSoftStop) {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return;
  IResourceFetchThread* Thread = DownloaderThread();
  if (Thread == nullptr) return;
  if (FStatus == RES_STATUS_LOADING) Thread->StopDownload(FID, aSoftStop);
  Thread->RemoveResource(FID);
  CheckAndRemoveDownloaderThread(Thread);
}

void TResourceElement::RemoveTaskThreadInfo() {
  TCSGuard Guard(&TaskThreadCS);
  if (!Guard) return;
  if (FTaskThread != nullptr) FTaskThread->RemoveResource(FID);
  FTaskThread = nullptr;
}

IResourceFetchThread* TResourceElement::DownloaderThread() {
  TCSGuard Guard(&DownloaderThreadCS);
  return Guard ? FDownloaderThread : nullptr;
}

void TResourceElement::SetDownloaderThread(IResourceFetchThread* aValue) {
  TCSGuard Guard(&DownloaderThreadCS);
  if (Guard) FDownloaderThread = aValue;
}

IResourceTaskThread* TResourceElement::TaskThread() {
  TCSGuard Guard(&TaskThreadCS);
  return Guard ? FTaskThread : nullptr;
}

void TResourceElement::SetTaskThread(IResourceTaskThread* aValue) {
  TCSGuard Guard(&TaskThreadCS);
  if (Guard) FTaskThread = aValue;
}

bool TResourceElement::CheckAndRemoveDownloaderThread(const IResourceFetchThread* aThread) {
  TCSGuard Guard(&DownloaderThreadCS);
  if (!Guard || aThread == nullptr || FDownloaderThread != aThread) return false;
  FDownloaderThread = nullptr;
  return true;
}

void TResourceElement::SetOldResElement(TResourceElement* aValue) {
  FOldResElement = aValue;
  FOldResLastModified = aValue ? aValue->LastModified : 0;
  FOldResETag = aValue ? aValue->ETag : QString();
}

bool TResourceElement::CheckOldResElementID(qint32 aID) const {
  return FOldResElement != nullptr && FOldResElement->FID == aID;
}

void TResourceElement::SetDownloadPriority(quint8 aValue) {
  if (aValue > FDownloadPriority) FDownloadPriority = aValue;
}

void TResourceElement::SetLoadedFromObject(bool aValue) {
  if (!FLoadedFromObject) FLoadedFromObject = aValue;
}

bool TResourceElement::OwnerExists(qint32 aDocID, qint32 aPageID) const {
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->DocID == aDocID && Owner->PageID == aPageID) return true;
  }
  return false;
}

bool TResourceElement::AddDocument(IResourceDocument* aDocument) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard || aDocument == nullptr) return false;
  if (OwnerExists(aDocument->DocID(), aDocument->PageID())) return false;
  auto Owner = std::make_unique<TOwnerInfo>();
  Owner->ResDocument = aDocument;
  Owner->OwnerType = OWNER_TYPE_DOCUMENT;
  Owner->DocID = aDocument->DocID();
  Owner->PageID = aDocument->PageID();
  Owner->ThreadID = aDocument->EngineThreadID();
  Owner->IsReloading = aDocument->IsReloading();
  OwnerInfoList.push_back(std::move(Owner));
  DoOwnerAdded();
  return true;
}

bool TResourceElement::AddThreadID(win::DWORD aThreadID, qint32 aJobID, quint8 aJobType) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  auto Owner = std::make_unique<TOwnerInfo>();
  Owner->OwnerType = OWNER_TYPE_THREAD;
  Owner->ThreadID = aThreadID;
  Owner->JobID = aJobID;
  Owner->JobType = aJobType;
  OwnerInfoList.push_back(std::move(Owner));
  DoOwnerAdded();
  return true;
}

bool TResourceElement::AddWinControl(win::HWND aHandle, qint32 aPageID, qint32 aOwnerType) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard || aHandle == 0) return false;
  auto Owner = std::make_unique<TOwnerInfo>();
  Owner->OwnerType = aOwnerType;
  Owner->Handle = aHandle;
  Owner->PageID = aPageID;
  OwnerInfoList.push_back(std::move(Owner));
  DoOwnerAdded();
  return true;
}

bool TResourceElement::RemoveDocID(qint32 aDocID) {
  {
    TCSGuard Guard(&OwnerInfoListCS);
    if (!Guard) return false;
    for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
      if ((*It)->DocID == aDocID) {
        OwnerInfoList.erase(std::next(It).base());
        break;
      }
    }
    if (!OwnerInfoList.empty()) return false;
    DoOwnersEmpty();
  }
  // Stopping reaches the fetch thread's queue lock; the owner lock is not held
  // into it.
  StopThreadUsage(false);
  return true;
}

qint32 TResourceElement::OwnerInfoListCount() {
  TCSGuard Guard(&OwnerInfoListCS);
  return Guard ? static_cast<qint32>(OwnerInfoList.size()) : 0;
}

bool TResourceElement::ExistsDocID(qint32 aDocID) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->DocID == aDocID) return true;
  }
  return false;
}

bool TResourceElement::GetDocIsReloading() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (const auto& Owner : OwnerInfoList) {
    if (Owner->IsReloading) return true;
  }
  return false;
}

void TResourceElement::SetTickCount() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) (*It)->SetTickCount();
}

quint32 TResourceElement::GetTickCount(qint32 aDocID) {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return 0;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    if ((*It)->DocID == aDocID) return (*It)->TickCount;
  }
  return 0;
}

QString TResourceElement::GetDocIDsText() {
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return QString();
  QStringList IDs;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    IDs << QString::number((*It)->OwnerType == OWNER_TYPE_DOCUMENT ? (*It)->DocID : 0);
  }
  return IDs.join(QStringLiteral(", "));
}

QString TResourceElement::ContentType() const { return FContentType ? FContentType->AsString() : QString(); }

void TResourceElement::SetContentType(const QString& aValue) {
  if (aValue.isEmpty() || !FContentType) return;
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
    TCodePageOptions Options;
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

void TResourceElement::SetURI(const TURI* aURI) {
  if (aURI == nullptr) return;
  auto New = std::make_unique<TURI>();
  New->SetURI(aURI->URI());
  New->SetRawPath(aURI->RawPath());
  SecureProtocol = New->Scheme() == kSchemeHttps;
  FURI = std::move(New);
}

void TResourceElement::SetURI(const QString& aURI) {
  TURI Parsed;
  Parsed.SetURI(aURI);
  SetURI(&Parsed);
}

bool TResourceElement::SetRedirectedURI(const QString& aRedirectedURI) {
  auto Target = std::make_unique<TURI>();
  Target->SetURI(aRedirectedURI);
  // Relative targets resolve against the requested address, never against an
  // earlier redirect target.
  if (FURI) Target->MergeBaseURI(FURI.get());
  if ((Target->Scheme() != kSchemeHttp && Target->Scheme() != kSchemeHttps) || !Target->HasHost()) return false;
  FRedirectedURI = std::move(Target);
  Redirected = true;
  ++FRedirectCount;
  return true;
}

bool TResourceElement::RecursiveURI(const QString& aURI) {
  TURI Target;
  Target.SetURI(aURI);
  if (FURI) Target.MergeBaseURI(FURI.get());
  const QString Resolved = Target.URI();
  TCSGuard Guard(&OwnerInfoListCS);
  if (!Guard) return false;
  for (auto It = OwnerInfoList.rbegin(); It != OwnerInfoList.rend(); ++It) {
    const TOwnerInfo& Owner = **It;
    if (Owner.OwnerType == OWNER_TYPE_DOCUMENT && Owner.ResDocument != nullptr &&
        Owner.ResDocument->RecursiveParentURI(Resolved))
      return true;
  }
  return false;
}

const TURI* TResourceElement::BaseURI() const {
  if (Redirected && FRedirectedURI) return FRedirectedURI.get();
  return FURI.get();
}

QString TResourceElement::BaseURIStr() const {
  const TURI* Base = BaseURI();
  return Base ? Base->URI() : QString();
}

QString TResourceElement::Host() const {
  const TURI* Base = BaseURI();
  return Base ? Base->Host() : QString();
}

namespace {
// Resource lists are shown to the user and written to logs: no password.
QString WithoutPassword(const TURI& aURI) {
  QString Text = aURI.URI();
  if (aURI.HasPassword()) Text.replace(QLatin1Char(':') + aURI.Password() + QLatin1Char('@'), QStringLiteral("@"));
  return Text;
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
  if (aSavedPath != nullptr) *aSavedPath = Path;
  return true;
}

QString TResourceElement::GetInfoString() {
  QString ContentTypeText = ContentType();
  ContentTypeText.replace(QLatin1Char('\''), QStringLiteral("''"));
  QString Info = QStringLiteral("ID:%1, DocIDs:%2, Status:%3, Priority:%4, ContentType:'%5', Size:%6")
                     .arg(FID)
                     .arg(GetDocIDsText(), ResourceStatusText(Status()), DownloadPriorityText(FDownloadPriority),
                          ContentTypeText)
                     .arg(GetRawStreamSize());
  if (FOldResElement != nullptr) Info += QStringLiteral(", OldResource.ID:%1").arg(FOldResElement->FID);
  if (IResourceFetchThread* Thread = DownloaderThread())
    Info += QStringLiteral(", DownloaderThread.ThreadID:%1").arg(Thread->ThreadID());
  if (const TURI* Base = BaseURI()) {
    QString Text = WithoutPassword(*Base);
    constexpr qsizetype kShownLength = 40;
    if (Text.size() > kShownLength) Text = Text.left(kShownLength) + QStringLiteral("...");
    Info += QStringLiteral(", BaseURI:'%1', Hash:%2").arg(Text).arg(Base->Hash());
  }
  return Info;
}

bool TResourceElement::CopyResource(TResourceElement* aSrcResource) {
  if (aSrcResource == nullptr) return false;
  LastModified = aSrcResource->LastModified;
  Expires = aSrcResource->Expires;
  Date = aSrcResource->Date;
  ResponseTime = aSrcResource->ResponseTime;
  RequestTime = aSrcResource->RequestTime;
  Age = aSrcResource->Age;
  ETag = aSrcResource->ETag;
  FCacheControl->SetRawValue(aSrcResource->FCacheControl->RawValue());
  SetContentType(aSrcResource->ContentType());
  FDownloadPriority = aSrcResource->FDownloadPriority;
  Processed = aSrcResource->Processed;
  SecureProtocol = aSrcResource->SecureProtocol;
  Redirected = aSrcResource->Redirected;
  HasContents = aSrcResource->HasContents;
  IsCacheCopy = aSrcResource->IsCacheCopy;
  AuthRequired = aSrcResource->AuthRequired;
  SaveToCache = aSrcResource->SaveToCache;
  if (!aSrcResource->HasContents && !aSrcResource->IsCacheCopy) return false;
  return aSrcResource->CopyStreamToResource(this);
}

quint32 TResourceElement::SecondsOf(TDateTime aLater, TDateTime aEarlier) const {
  // std::round rounds halves away from zero, as the age arithmetic wants.
  const double Seconds = std::round((aLater - aEarlier) * kSecondsPerDay);
  if (!(Seconds > 0)) return 0;
  if (Seconds >= static_cast<double>(std::numeric_limits<quint32>::max())) return std::numeric_limits<quint32>::max();
  return static_cast<quint32>(Seconds);
}

namespace {
// Sums saturate: a hostile Age header must not wrap an age around to fresh.
quint32 SaturatingAdd(quint32 a, quint32 b) {
  const quint64 Sum = static_cast<quint64>(a) + b;
  return Sum > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max() : static_cast<quint32>(Sum);
}
}  // namespace

quint32 TResourceElement::ApparentAge() const { return SecondsOf(ResponseTime, Date); }

quint32 TResourceElement::CorrectedReceivedAge() const {
  const quint32 Apparent = ApparentAge();
  if (Age <= 0) return Apparent;
  const quint32 Received =
      Age >= static_cast<qint64>(std::numeric_limits<quint32>::max()) ? std::numeric_limits<quint32>::max()
                                                                      : static_cast<quint32>(Age);
  return std::max(Apparent, Received);
}

quint32 TResourceElement::ResponseDelay() const { return SecondsOf(ResponseTime, RequestTime); }

quint32 TResourceElement::CorrectedInitialAge() const { return SaturatingAdd(CorrectedReceivedAge(), ResponseDelay()); }

quint32 TResourceElement::ResidentTime() const { return SecondsOf(FNow ? FNow() : NowUTC(), ResponseTime); }

quint32 TResourceElement::CurrentAge() const { return SaturatingAdd(CorrectedInitialAge(), ResidentTime()); }

quint32 TResourceElement::FreshnessLifetime() const {
  qint32 Given = FCacheControl->cc_SMax_Age();
  if (Given == kCacheControlAbsent) Given = FCacheControl->cc_Max_Age();
  if (Given != kCacheControlAbsent) return Given <= 0 ? 0 : static_cast<quint32>(Given);
  if (Expires == 0 || Date == 0) return 0;
  return SecondsOf(Expires, Date);
}

bool TResourceElement::ResponseIsFresh() const { return FreshnessLifetime() >= CurrentAge(); }

bool TResourceElement::MustRevalidate() const {
  return FCacheControl->cc_No_Cache() || FCacheControl->cc_Must_Revalidate() ||
         FCacheControl->cc_Proxy_Revalidate() || !ResponseIsFresh();
}

bool TResourceElement::IsCacheableOnRAM() const {
  return !(FCacheControl->cc_No_Store() || HTTPMethod == kHTTPMethodPost || ThreadStatus == kThreadStatusBodyNotRead);
}

bool TResourceElement::IsCacheableOnDisk() const {
  return !(FCacheControl->cc_Private() || FCacheControl->cc_No_Store() ||
           ((SecureProtocol || AuthRequired) && !FCacheControl->cc_Public()) || HTTPMethod == kHTTPMethodPost ||
           ThreadStatus == kThreadStatusBodyNotRead);
}
