// The resource lists: the pending list every fetch waits on, the kind lists the
// service object owns, their look-ups, sweeps and removals, and the identifiers.
//
// Lock order: a kind list's lock, then DMPendingCS; nothing takes a kind list's
// lock while it holds DMPendingCS.
#include <array>
#include <vector>

#include "resources/elements/uResourceElement.h"
#include "resources/elements/uResourceKindViews.h"
#include "resources/elements/uSafeBrowsingResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "storage/core/uDatabaseThread.h"

namespace {

// Resource types the information lines name; every other type is "Unknown".
QString ResourceTypePrefix(qint32 aType) {
  switch (aType) {
    case 0: return QStringLiteral("None - ");
    case 1: return QStringLiteral("Image - ");
    case 2: return QStringLiteral("Text - ");
    case 3: return QStringLiteral("Style - ");
    default: return QStringLiteral("Unknown - ");
  }
}


}  // namespace

// Puts the element on the shared pending list, which holds bare pointers and does not own them.
// Job loaders call this while they hold their kind list's lock, which fits the lock order.
void TDownloadManager::DMWT_AddPendingResource(TResourceElement* aElement) {
  if (aElement == nullptr) return;
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  // A stopped element that is queued again stays listed once: removal takes out
  // one entry, and a second one would outlive the element.
  if (FPendingList->IndexOf(aElement) < 0) FPendingList->Add(aElement);
  // Runs for an element that was already listed too, so queuing it again still sends the list on.
  // DMPendingCS is held during the call.
  DMWT_SendPendingResources();
}

// Hands out the pending elements that can be claimed, best priority first. They are appended to
// aList, whose earlier entries stay. Claimed elements also stay on the pending list, so
// GetResourceByID still finds them until they are removed.
void TDownloadManager::GetPendingResourcesList(TFastList<TResourceElement>& aList) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  // Priorities 4, 3, 2 and 1, then every other value; queuing order within each.
  std::array<std::vector<TResourceElement*>, 5> Buckets;
  for (int I = 0; I < FPendingList->Count(); ++I) {
    TResourceElement* Element = (*FPendingList)[I];
    // Claiming moves the status from pending to claimed under the element's own
    // lock, so an element already taken is not taken again.
    if (Element == nullptr || !Element->CheckIdleStatus()) continue;
    const quint8 Priority = Element->DownloadPriority();
    // Maps priority 4 to bucket 0, 3 to 1, 2 to 2 and 1 to 3; anything else, such as 0 or 9, falls
    // into bucket 4. Elements queued with priorities 0, 2, 4, 2 therefore come out as 4, 2, 2, 0,
    // with the two 2s in queuing order.
    Buckets[Priority >= 1 && Priority <= 4 ? 4 - Priority : 4].push_back(Element);
  }
  for (const auto& Bucket : Buckets) {
    for (TResourceElement* Element : Bucket) aList.Add(Element);
  }
}

// Takes out the list entry only; the element itself is not freed. The sweep calls this while
// holding a kind list's lock, so nothing in here may take one.
void TDownloadManager::RemoveResourceFromPending(qint32 aResourceID) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  const int Index = LastIndexOfID(*FPendingList, aResourceID);
  if (Index >= 0) FPendingList->Delete(Index);
}

// Elements stay listed and only drop their tie to the document. RemoveDocID runs under
// DMPendingCS, so it must not take a kind list's lock.
void TDownloadManager::RemoveDocFromResources(qint32 aDocID) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  for (int I = FPendingList->Count() - 1; I >= 0; --I) {
    if (TResourceElement* Element = (*FPendingList)[I]) Element->RemoveDocID(aDocID);
  }
}

void TDownloadManager::RemoveHTMLPanelFromResources(win::HWND aHandle) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  for (int I = FPendingList->Count() - 1; I >= 0; --I) {
    if (TResourceElement* Element = (*FPendingList)[I]) Element->RemoveHTMLPanel(aHandle);
  }
}

// The caller borrows the pointer. The guard ends on return, and the element lives only until a
// sweep or a job removal frees it.
TResourceElement* TDownloadManager::GetResourceByID(qint32 aResourceID) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return nullptr;
  const int Index = LastIndexOfID(*FPendingList, aResourceID);
  return Index >= 0 ? (*FPendingList)[Index] : nullptr;
}

// Takes no lock itself: the result and aIndex hold only while the caller keeps the list from
// changing, which for this list means holding DMTextsCS. Without a list, aIndex is 0 and the
// result null.
TResourceElement* TDownloadManager::FindTextResourceByHash(quint64 aHash, int& aIndex) {
  aIndex = 0;
  return FTextResourceList ? FindResourceByHash(*FTextResourceList, aHash, aIndex) : nullptr;
}

TResourceElement* TDownloadManager::FindStyleResourceByHash(quint64 aHash, int& aIndex) {
  aIndex = 0;
  return FStyleResourceList ? FindResourceByHash(*FStyleResourceList, aHash, aIndex) : nullptr;
}

// A non-null result is the matching element already listed; the argument was then not inserted and
// remains the caller's to deal with. Null comes back after an insertion, but also for a null
// argument, a failed lock or a missing list.
TResourceElement* TDownloadManager::AddImageResource(TResourceElement* aElement) {
  if (aElement == nullptr) return nullptr;
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return nullptr;
  int Index = 0;
  if (TResourceElement* Listed = FindListedResource(*FImageResourceList, *aElement, Index)) return Listed;
  // The failed look-up leaves in Index the place where the element belongs, so the insertion must
  // follow under the same lock, before the list can shift.
  FImageResourceList->Insert(Index, aElement);
  return nullptr;
}

bool TDownloadManager::SearchImageResource(qint32 aResourceID) {
  if (aResourceID < 1) return false;
  const TCSGuard Guard(&DMImagesCS);
  return Guard && FImageResourceList && LastIndexOfID(*FImageResourceList, aResourceID) >= 0;
}

// The copy is made under the images lock, so a sweep cannot free the source halfway. An unknown
// identifier returns false and leaves the destination untouched.
bool TDownloadManager::CopyImageResource(qint32 aResourceID, TResourceElement* aDstResource) {
  if (aDstResource == nullptr) return false;
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return false;
  const int Index = LastIndexOfID(*FImageResourceList, aResourceID);
  return Index >= 0 && aDstResource->CopyResource((*FImageResourceList)[Index]);
}

int TDownloadManager::ImageCount() {
  const TCSGuard Guard(&DMImagesCS);
  return Guard && FImageResourceList ? FImageResourceList->Count() : 0;
}

void TDownloadManager::FitImageOnRect(int aIndex, gfx::TDeviceContext* aDestHDC, const TRect& aDestRect) {
  const TCSGuard Guard(&DMImagesCS);
  // An index based on an earlier ImageCount call may be out of date, because that call gave up the
  // lock on return; the range is therefore checked again here.
  if (!Guard || !FImageResourceList || aIndex < 0 || aIndex >= FImageResourceList->Count()) return;
  // The cast yields null for an empty entry or an element without the image interface, and then
  // nothing is drawn. Drawing happens under the lock, so the element cannot be swept meanwhile.
  if (auto* Image = dynamic_cast<IImageResourceKind*>((*FImageResourceList)[aIndex])) Image->FitImageOnRect(aDestHDC, aDestRect);
}

int TDownloadManager::FeedCount() {
  const TCSGuard Guard(&DMFeedsCS);
  return Guard && FFeedResourceList ? FFeedResourceList->Count() : 0;
}

void TDownloadManager::GetResourcesInfo(QStringList& aList) {
  const TCSGuard Guard(&DMPendingCS);
  if (!Guard || !FPendingList) return;
  for (int I = 0; I < FPendingList->Count(); ++I) {
    if (TResourceElement* Element = (*FPendingList)[I])
      aList.append(ResourceTypePrefix(Element->ResourceType()) + Element->GetInfoString());
  }
}

void TDownloadManager::GetImagesInfo(QStringList& aList) {
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return;
  for (int I = 0; I < FImageResourceList->Count(); ++I) {
    if (TResourceElement* Element = (*FImageResourceList)[I]) aList.append(Element->GetInfoString());
  }
}

QString TDownloadManager::ThreadsInfo() {
  QString Result = DispatchersInfo();
  for (TManagedThread Which : {TManagedThread::CacheDB, TManagedThread::BookmarksDB, TManagedThread::FTPBookmarksDB,
                               TManagedThread::IRCBookmarksDB, TManagedThread::CookiesDB}) {
    // An empty slot, or a thread that is not a database thread, fails the cast and adds nothing to
    // the text.
    if (const auto* Database = dynamic_cast<const TDatabaseThread*>(FThreads[static_cast<std::size_t>(Which)].get()))
      Result += Database->GetThreadsInfo();
  }
  return Result;
}

// Frees the finished, unowned elements of one kind list. It holds that list's lock throughout and
// takes DMPendingCS inside it, in the order the lock rule demands.
void TDownloadManager::FreeUnusedResources(TCriticalSectionWrapper& aLock, TResourceList* aList) {
  const TCSGuard Guard(&aLock);
  if (!Guard || aList == nullptr) return;
  for (int I = aList->Count() - 1; I >= 0; --I) {
    TResourceElement* Element = (*aList)[I];
    // Still on its way, or someone still waits for it.
    if (Element == nullptr || Element->Status() <= RES_STATUS_PROCESSING || Element->OwnerInfoListCount() != 0)
      continue;
    bool Revalidated = false;
    // An element stays while another listed one names it as its old element. If B names A's
    // identifier 7, A is kept. When B sits at a higher index and is freed first, A can go in the
    // same pass; when B sits lower, A waits for the next sweep.
    for (int J = 0; J < aList->Count() && !Revalidated; ++J) {
      const TResourceElement* Other = (*aList)[J];
      Revalidated = J != I && Other != nullptr && Other->CheckOldResElementID(Element->ID());
    }
    if (Revalidated) continue;
    // Both lists must drop the pointer before the element is freed, or the next walk over the
    // pending list would touch freed memory.
    RemoveResourceFromPending(Element->ID());
    aList->Delete(I);
    std::unique_ptr<TResourceElement> Freed(Element);
  }
}

// Each list must be passed with the lock that its other methods use; the sweep cannot tell if the
// two do not match.
void TDownloadManager::FreeTextResources() { FreeUnusedResources(DMTextsCS, FTextResourceList.get()); }

void TDownloadManager::FreeStyleResources() { FreeUnusedResources(DMStylesCS, FStyleResourceList.get()); }

void TDownloadManager::FreeImageResources() { FreeUnusedResources(DMImagesCS, FImageResourceList.get()); }

// Only posts a message to the working thread, so the caller does not wait for a sweep.
void TDownloadManager::SendFreeResources() {
  PostThreadMsg(ThreadID(TManagedThread::DownloadManagerWorking), DMWT_FREE_CACHED_MSG, 0, 0);
}

void TDownloadManager::RemoveJobResource(TCriticalSectionWrapper& aLock, TResourceList* aList, qint32 aResourceID,
                                         bool aStopUsage) {
  const TCSGuard Guard(&aLock);
  if (!Guard || aList == nullptr) return;
  const int Index = LastIndexOfID(*aList, aResourceID);
  if (Index < 0) return;
  // Takes ownership before the entry disappears. Being declared after the guard, the element is
  // destroyed before the lock is released, on every path out of here.
  std::unique_ptr<TResourceElement> Element((*aList)[Index]);
  aList->Delete(Index);
  // A job still on a thread lets go of it before it is freed; a finished check's
  // fetch thread may still be telling its panel, so even that one lets go first.
  if (!Element) return;
  // Email and newsgroup removals pass false and only detach the element; the other job kinds pass
  // true and stop its thread usage.
  if (aStopUsage)
    Element->StopThreadUsage(false);
  else
    Element->DetachFromThreads();
}

void TDownloadManager::RemoveEmailResource(qint32 aResourceID) {
  RemoveJobResource(DMEmailAccountsCS, FEmailResourceList.get(), aResourceID, false);
}

void TDownloadManager::RemoveNewsgroupResource(qint32 aResourceID) {
  RemoveJobResource(DMNewsgroupSubsCS, FNewsgroupResourceList.get(), aResourceID, false);
}

void TDownloadManager::RemoveTLDResource(qint32 aResourceID) {
  RemoveJobResource(DMTLDCS, FTLDResourceList.get(), aResourceID, true);
}

void TDownloadManager::RemovePhishTankUpdateResource(qint32 aResourceID) {
  RemoveJobResource(DMPhishingTankCS, FPhishingTankResourceList.get(), aResourceID, true);
}

void TDownloadManager::RemoveSafeBrowsingResource(qint32 aResourceID) {
  RemoveJobResource(DMSafeBrowsingCS, FSafeBrowsingResourceList.get(), aResourceID, true);
}

void TDownloadManager::RemoveExternalIPResource(qint32 aResourceID) {
  RemoveJobResource(DMExternalIPCS, FExternalIPList.get(), aResourceID, true);
}

void TDownloadManager::RemoveVersionResource(qint32 aResourceID) {
  RemoveJobResource(DMVersionCS, FVersionResourceList.get(), aResourceID, true);
}

void TDownloadManager::RemoveDictResource(qint32 aResourceID) {
  RemoveJobResource(DMDictCS, FDictResourceList.get(), aResourceID, true);
}

void TDownloadManager::RemoveSNTPResource(qint32 aResourceID) {
  RemoveJobResource(DMSNTPCS, FSNTPResourceList.get(), aResourceID, true);
}

void TDownloadManager::ExternalIP_SendRemoveResource(qint32 aResourceID) {
  SendDMMessage(DM_REMOVE_EXTERNALIP_MSG, static_cast<win::WPARAM>(aResourceID), 0);
}

void TDownloadManager::ExternalIP_RemoveResource(int aResourceID) {
  // The pending entry goes first, since it is a bare pointer to the element that the next call
  // frees. Each call takes and releases its own lock, so the two are not nested.
  RemoveResourceFromPending(aResourceID);
  RemoveExternalIPResource(aResourceID);
}

bool TDownloadManager::GetSafeBrowsingResourceInfo(qint32 aResourceID, QString& aURL, quint8& aStatus,
                                                   bool& aThreatFound) {
  // Reset before any early return, so a false result leaves an empty address, status 0 and no
  // threat. On success the values are read under the list's lock.
  aURL.clear();
  aStatus = 0;
  aThreatFound = false;
  const TCSGuard Guard(&DMSafeBrowsingCS);
  if (!Guard || !FSafeBrowsingResourceList) return false;
  const int Index = LastIndexOfID(*FSafeBrowsingResourceList, aResourceID);
  auto* Element =
      Index >= 0 ? dynamic_cast<TSafeBrowsingResourceElement*>((*FSafeBrowsingResourceList)[Index]) : nullptr;
  if (Element == nullptr) return false;
  aURL = Element->SuspiciousURL;
  aStatus = Element->Status();
  aThreatFound = Element->ThreatFound;
  return true;
}

// Wraps before the int range ends: 2147483645 gives 2147483646, and that gives 0, so the increment
// cannot overflow.
int TDownloadManager::IdentifierSuccessor(int aValue) { return aValue > 0x7FFFFFFD ? 0 : aValue + 1; }

// Advances first and then returns, so a counter at 0 hands out 1. If the lock fails, the result is
// 0 and the counter is unchanged.
int TDownloadManager::NextIdentifier(TCriticalSectionWrapper& aLock, int& aCounter) {
  const TCSGuard Guard(&aLock);
  if (!Guard) return 0;
  aCounter = IdentifierSuccessor(aCounter);
  return aCounter;
}

// Document and link action identifiers have separate counters and locks, so the same number can
// occur in both.
int TDownloadManager::GetNextDocID() { return NextIdentifier(DocIDGeneratorCS, FDocIDGenerator); }

int TDownloadManager::GetNextLinkActionID() { return NextIdentifier(LinkActionIDGeneratorCS, FLinkActionIDGenerator); }
