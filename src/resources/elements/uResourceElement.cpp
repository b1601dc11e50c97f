/*
 * Holds the state a resource shares between documents, a fetch thread and a task thread, and works
 * out whether a cached copy is still fresh. CheckIdleStatus claims an idle element for loading;
 * SetProcessed or StopThreadUsage gives it an end status. StatusCS guards the status, and each
 * thread link has a lock of its own. A stop goes from RemoveDownloaderThreadInfo into the fetch
 * thread and back into StopDownload, so the lock order along that path matters. The age methods
 * build on each other, from SecondsOf up to ResponseIsFresh and MustRevalidate.
 */
#include "resources/elements/uResourceElement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/uDateTime.h"

namespace {
// Date values count days as fractions, so a difference times this gives seconds.
constexpr double kSecondsPerDay = 86400.0;

#ifndef QT_NO_DEBUG
// The element whose stop this thread is running, between the call into the fetch
// thread and its return: StopDownload must find itself here.
thread_local const TResourceElement* tStopping = nullptr;
#endif

// Marks this thread as inside the element's stop for the scope.
class TStopScope {
 public:
#ifndef QT_NO_DEBUG
  // The previous mark is kept and put back at the end, so a stop nested inside another element's
  // stop leaves the outer one marked.
  explicit TStopScope(const TResourceElement* aElement) : FOuter(tStopping) { tStopping = aElement; }
  ~TStopScope() { tStopping = FOuter; }

 private:
  const TResourceElement* FOuter;
#else
  explicit TStopScope(const TResourceElement*) {}
#endif
};
}  // namespace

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

// The cache control made here must stay set: CopyResource and the freshness methods use it without
// a null test.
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
  ContentTypeCS.MarkDestroyed();
  AddressCS.MarkDestroyed();
}

QString TResourceElement::DefaultExtension() const {
  return FContentType ? FContentType->DefaultExtension() : QString();
}

quint8 TResourceElement::Status() {
  TCSGuard Guard(&StatusCS);
  // A refused lock, as during destruction, reads as idle.
  return Guard ? FStatus : RES_STATUS_IDLE;
}

void TResourceElement::SetStatus(quint8 aValue) {
  TCSGuard Guard(&StatusCS);
  if (Guard) FStatus = aValue;
}

// Test and change happen under one lock, so of several threads asking at once only one gets true
// and starts the load.
bool TResourceElement::CheckIdleStatus() {
  TCSGuard Guard(&StatusCS);
  if (!Guard || FStatus != RES_STATUS_IDLE) return false;
  FStatus = RES_STATUS_LOADING;
  return true;
}

// Reports an abort once: the call that returns ABORTED also resets the status to idle, so the
// resource can be loaded again.
quint8 TResourceElement::CheckStatus() {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return RES_STATUS_IDLE;
  const quint8 Result = FStatus;
  if (Result == RES_STATUS_ABORTED) FStatus = RES_STATUS_IDLE;
  return Result;
}

void TResourceElement::SetProcessed(bool aDone) {
  if (aDone) SetTickCount();
  // The contents first: whoever sees the status may read them.
  HasContents = aDone;
  SetStatus(aDone ? RES_STATUS_OK : RES_STATUS_PROCESSING_ERROR);
}

// The lock spans both the check and AddDocument. SetStatus needs the same lock, so a document
// either gets a finished status back or is listed before one can be set.
quint8 TResourceElement::CheckDownloadStatus(IResourceDocument* aDocument) {
  TCSGuard Guard(&StatusCS);
  if (!Guard) return RES_STATUS_IDLE;
  const quint8 Result = FStatus;
  // Finished, well or badly: the document is not listed, as it already has its answer. The range
  // test depends on the numeric order of the status constants.
  if (Result >= RES_STATUS_OK && Result <= RES_STATUS_PROCESSING_ERROR) return Result;
  // An aborted element goes back to idle and is not counted as pending, yet the caller still gets
  // ABORTED.
  if (Result == RES_STATUS_ABORTED)
    FStatus = RES_STATUS_IDLE;
  else if (aDocument != nullptr)
    CountAsPending(aDocument);
  AddDocument(aDocument);
  return Result;
}

bool TResourceElement::ErrorStatus() {
  const quint8 Value = Status();
  // Aborted counts as an error here, although CheckDownloadStatus does not treat it as finished.
  return Value >= RES_STATUS_DOWNLOAD_ERROR && Value <= RES_STATUS_ABORTED;
}

bool TResourceElement::Stopping() { return FStopping.load(); }

void TResourceElement::SetStopping(bool aValue) { FStopping.store(aValue); }

void TResourceElement::StopThreadUsage(bool aSoftStop) {
  // Read before the links are cut, because the last line judges by the status at entry: an element
  // not yet past processing ends as aborted, while a finished one keeps its result.
  const quint8 Before = Status();
  SetStopping(true);
  RemoveDownloaderThreadInfo(aSoftStop);
  RemoveTaskThreadInfo();
  if (Before <= RES_STATUS_PROCESSING) SetStatus(RES_STATUS_ABORTED);
}

// Unlinks only: unlike StopThreadUsage it sets no stopping flag, leaves the status alone and does
// not ask for the download to be stopped. The inner scope frees the downloader lock before the
// task lock is taken.
void TResourceElement::DetachFromThreads() {
  {
    TCSGuard Guard(&DownloaderThreadCS);
    IResourceFetchThread* Thread = Guard ? FDownloaderThread.exchange(nullptr) : nullptr;
    // The thread marks its entry under its queue lock, which it holds around every
    // hand-over: once this returns, no hand-over can reach the element any more.
    if (Thread != nullptr) Thread->RemoveResource(FID);
  }
  RemoveTaskThreadInfo();
}

void TResourceElement::RemoveDownloaderThreadInfo(bool aSoftStop) {
  // Held across the call: the dispatcher cannot detach the thread, and so not free
  // it, until the stop has returned. The thread's locks all come after this one.
  TCSGuard Guard(&DownloaderThreadCS);
  if (!Guard) return;
  IResourceFetchThread* Thread = FDownloaderThread.load();
  if (Thread == nullptr) return;
  const TStopScope Scope(this);
  Thread->StopResourceDownload(this, aSoftStop);
}

void TResourceElement::StopDownload(bool aSoftStop) {
  // StatusCS is held while the thread takes its queue lock: sound only because the
  // thread already holds that lock around this call-back.
#ifndef QT_NO_DEBUG
  Q_ASSERT_X(tStopping == this, "TResourceElement::StopDownload",
             "only the fetch thread's call-back inside RemoveDownloaderThreadInfo may stop the download");
#endif
  TCSGuard Guard(&StatusCS);
  if (!Guard) return;
  // The link lock of the stop that led here keeps the thread alive.
  IResourceFetchThread* Thread = FDownloaderThread.load();
  if (Thread == nullptr) return;
  // Only a running load needs its transfer stopped, but the thread's entry for this ID is removed
  // in either case.
  if (FStatus == RES_STATUS_LOADING) Thread->StopDownload(FID, aSoftStop);
  Thread->RemoveResource(FID);
  // Clears the link only if it still names this thread, so a link changed meanwhile is kept.
  FDownloaderThread.compare_exchange_strong(Thread, nullptr);
}

void TResourceElement::RemoveTaskThreadInfo() {
  TCSGuard Guard(&TaskThreadCS);
  if (!Guard) return;
  // Called with the lock held, so SetTaskThread cannot change the link until the task thread has
  // dropped its entry. A second call finds nullptr and does nothing.
  if (FTaskThread != nullptr) FTaskThread->RemoveResource(FID);
  FTaskThread = nullptr;
}

IResourceFetchThread* TResourceElement::DownloaderThread() { return FDownloaderThread.load(); }

void TResourceElement::SetDownloaderThread(IResourceFetchThread* aValue) { FDownloaderThread.store(aValue); }

// The lock covers only the reading of the pointer, not what the caller does with it.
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
  IResourceFetchThread* Linked = Guard ? FDownloaderThread.load() : nullptr;
  // A hand-over may clear the link meanwhile; only a link to aThread is cleared.
  return Linked != nullptr && Linked == aThread && FDownloaderThread.compare_exchange_strong(Linked, nullptr);
}

// The date and tag are copied, so later changes to the old element do not reach them. The pointer
// is kept as well and is read by CheckOldResElementID and GetInfoString, so the old element must
// live until it is replaced here. nullptr clears all three.
void TResourceElement::SetOldResElement(TResourceElement* aValue) {
  FOldResElement.store(aValue);
  FOldResLastModified = aValue ? aValue->LastModified : 0;
  FOldResETag = aValue ? aValue->ETag : QString();
}

bool TResourceElement::CheckOldResElementID(qint32 aID) const {
  const TResourceElement* Old = FOldResElement.load();
  return Old != nullptr && Old->FID == aID;
}

// The priority can only rise. If it is 2, this call wants 3 and another thread sets 4 first, the
// exchange fails, Current is reloaded as 4 and the loop ends with 4 in place.
void TResourceElement::SetDownloadPriority(quint8 aValue) {
  quint8 Current = FDownloadPriority.load();
  while (aValue > Current && !FDownloadPriority.compare_exchange_weak(Current, aValue)) {
  }
}

void TResourceElement::SetLoadedFromObject(bool aValue) {
  // Once true it stays true; a later false has no effect.
  if (!FLoadedFromObject) FLoadedFromObject = aValue;
}

// Resource lists are shown to the user and written to logs: no password.
QString TResourceElement::ShownAddress(const TURI& aURI) const {
  QString Text = aURI.URI();
  // The colon and the at sign are part of the search, so user:pw@host becomes user@host while the
  // same letters elsewhere in the address stay.
  if (aURI.HasPassword()) Text.replace(QLatin1Char(':') + aURI.Password() + QLatin1Char('@'), QStringLiteral("@"));
  return Text;
}

QString TResourceElement::GetInfoString() {
  QString ContentTypeText = ContentType();
  // Doubled quotes keep a quote inside the content type from ending the quoted value.
  ContentTypeText.replace(QLatin1Char('\''), QStringLiteral("''"));
  QString Info = QStringLiteral("ID:%1, DocIDs:%2, Status:%3, Priority:%4, ContentType:'%5', Size:%6")
                     .arg(FID)
                     .arg(GetDocIDsText(), ResourceStatusText(Status()), DownloadPriorityText(FDownloadPriority.load()),
                          ContentTypeText)
                     .arg(GetRawStreamSize());
  if (const TResourceElement* Old = FOldResElement.load()) Info += QStringLiteral(", OldResource.ID:%1").arg(Old->FID);
  {
    // The lock keeps the thread from being detached while its ID is read.
    TCSGuard Guard(&DownloaderThreadCS);
    if (IResourceFetchThread* Thread = Guard ? FDownloaderThread.load() : nullptr)
      Info += QStringLiteral(", DownloaderThread.ThreadID:%1").arg(Thread->ThreadID());
  }
  // Held to the end of the method, because Base points at an address that this lock guards.
  TCSGuard AddressGuard(&AddressCS);
  if (const TURI* Base = AddressGuard ? BaseURI() : nullptr) {
    // The password goes before the cut: a cut in the middle of it would leave a part that the
    // replacement no longer matches.
    QString Text = ShownAddress(*Base);
    constexpr qsizetype kShownLength = 40;
    if (Text.size() > kShownLength) Text = Text.left(kShownLength) + QStringLiteral("...");
    // The hash is of the whole address, so it can tell apart addresses whose shown parts are
    // alike.
    Info += QStringLiteral(", BaseURI:'%1', Hash:%2").arg(Text).arg(Base->Hash());
  }
  return Info;
}

// Copies the description and the contents, but not the status, the owners or the thread links.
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
  FDownloadPriority.store(aSrcResource->FDownloadPriority.load());
  Processed = aSrcResource->Processed;
  SecureProtocol = aSrcResource->SecureProtocol;
  {
    // The descriptions read the redirected mark under the address lock.
    TCSGuard Guard(&AddressCS);
    Redirected = aSrcResource->Redirected;
  }
  HasContents = aSrcResource->HasContents;
  IsCacheCopy = aSrcResource->IsCacheCopy;
  AuthRequired = aSrcResource->AuthRequired;
  SaveToCache = aSrcResource->SaveToCache;
  // Nothing to copy from: the result is false, yet the fields above have already been taken over.
  if (!aSrcResource->HasContents && !aSrcResource->IsCacheCopy) return false;
  return aSrcResource->CopyStreamToResource(this);
}

quint32 TResourceElement::SecondsOf(TDateTime aLater, TDateTime aEarlier) const {
  // std::round rounds halves away from zero, as the age arithmetic wants.
  const double Seconds = std::round((aLater - aEarlier) * kSecondsPerDay);
  // Written as a negation so that NaN gives 0 as well, like a later time that lies before the
  // earlier one.
  if (!(Seconds > 0)) return 0;
  if (Seconds >= static_cast<double>(std::numeric_limits<quint32>::max())) return std::numeric_limits<quint32>::max();
  return static_cast<quint32>(Seconds);
}

namespace {
// Sums saturate: a hostile Age header must not wrap an age around to fresh.
quint32 SaturatingAdd(quint32 a, quint32 b) {
  // Added in 64 bits, where two 32-bit values cannot overflow: 4294967290 and 10 give 4294967295
  // instead of 4.
  const quint64 Sum = static_cast<quint64>(a) + b;
  return Sum > std::numeric_limits<quint32>::max() ? std::numeric_limits<quint32>::max() : static_cast<quint32>(Sum);
}
}  // namespace

// A server clock ahead of ours puts Date after ResponseTime, and the age is then 0.
quint32 TResourceElement::ApparentAge() const { return SecondsOf(ResponseTime, Date); }

quint32 TResourceElement::CorrectedReceivedAge() const {
  const quint32 Apparent = ApparentAge();
  // A zero or negative Age counts as not given. Otherwise the larger value wins: an apparent age
  // of 10 and a received one of 60 give 60.
  if (Age <= 0) return Apparent;
  const quint32 Received =
      Age >= static_cast<qint64>(std::numeric_limits<quint32>::max()) ? std::numeric_limits<quint32>::max()
                                                                      : static_cast<quint32>(Age);
  return std::max(Apparent, Received);
}

quint32 TResourceElement::ResponseDelay() const { return SecondsOf(ResponseTime, RequestTime); }

// Adds the whole request time to the age: 60 received and a delay of 2 give 62.
quint32 TResourceElement::CorrectedInitialAge() const { return SaturatingAdd(CorrectedReceivedAge(), ResponseDelay()); }

// FNow takes the place of the system clock when set. The default is UTC, so ResponseTime must be
// UTC too.
quint32 TResourceElement::ResidentTime() const { return SecondsOf(FNow ? FNow() : NowUTC(), ResponseTime); }

// An initial age of 62 and 100 seconds since the response give 162.
quint32 TResourceElement::CurrentAge() const { return SaturatingAdd(CorrectedInitialAge(), ResidentTime()); }

// The first source present decides: s-maxage, then max-age, then Expires less Date. An s-maxage of
// 0 thus gives 0 even beside a max-age of 3600.
quint32 TResourceElement::FreshnessLifetime() const {
  qint32 Given = FCacheControl->cc_SMax_Age();
  if (Given == kCacheControlAbsent) Given = FCacheControl->cc_Max_Age();
  if (Given != kCacheControlAbsent) return Given <= 0 ? 0 : static_cast<quint32>(Given);
  // Without both dates there is no lifetime to work out, and it counts as 0.
  if (Expires == 0 || Date == 0) return 0;
  return SecondsOf(Expires, Date);
}

// Equal values still count as fresh: a lifetime of 100 holds through age 100.
bool TResourceElement::ResponseIsFresh() const { return FreshnessLifetime() >= CurrentAge(); }

// Any of the three directives asks for a check even while the response is fresh; the age is worked
// out only when none of them is set.
bool TResourceElement::MustRevalidate() const {
  return FCacheControl->cc_No_Cache() || FCacheControl->cc_Must_Revalidate() ||
         FCacheControl->cc_Proxy_Revalidate() || !ResponseIsFresh();
}

bool TResourceElement::IsCacheableOnRAM() const {
  // SetResponseCaching writes the cache control and the thread status under this lock, so both
  // values read here belong together. A refused lock means not cacheable.
  const TCSGuard Guard(&StatusCS);
  if (!Guard) return false;
  return !(FCacheControl->cc_No_Store() || HTTPMethod == kHTTPMethodPost || ThreadStatus == kThreadStatusBodyNotRead);
}

// Stricter than the RAM rule: private responses stay off the disk, and so do those from a secure
// or authenticated request unless marked public.
bool TResourceElement::IsCacheableOnDisk() const {
  const TCSGuard Guard(&StatusCS);
  if (!Guard) return false;
  return !(FCacheControl->cc_Private() || FCacheControl->cc_No_Store() ||
           ((SecureProtocol || AuthRequired) && !FCacheControl->cc_Public()) || HTTPMethod == kHTTPMethodPost ||
           ThreadStatus == kThreadStatusBodyNotRead);
}

void TResourceElement::SetResponseCaching(const QString& aCacheControl, quint32 aThreadStatus) {
  const TCSGuard Guard(&StatusCS);
  if (!Guard) return;
  FCacheControl->SetRawValue(aCacheControl);
  ThreadStatus = aThreadStatus;
}
