// The legacy tab's pending tasks: the raisers its browser events and the worker
// call, the TAB_PENDING_TASK handler that does the screen work of every raised
// bit at once, the history rows and the private-data clearing with its replies.
#include <exception>

#include "foundation/uDateTime.h"
#include "i18n/uTranslations.h"
#include "service/manager/uHTTPIEPanelCalls.h"
#include "service/manager/uHTTPPanelCalls.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/tabs/uTabPage.h"
#include "web/common/uButtonBar.h"
#include "web/trident/uHTTPIEPanel.h"
#include "web/trident/uHTTPIEPanelTasks.h"
#include "web/trident/uTridentLog.h"

namespace {
constexpr int kSlotPrivateData = 35;      // "Private data"
constexpr int kSlotPrivDataCleared = 36;  // "Private data cleared successfully."
constexpr int kSlotPrivDataError = 37;    // "There was an error clearing the Private data."
const QString kErrorPagePrefix = QStringLiteral("res://ieframe.dll");
}  // namespace

// --- Raising ------------------------------------------------------------------------------------------

void THTTPIEPanel::RaisePendingTask(quint32 aBit, const std::function<void()>& aStore) {
  const TCSGuard Guard(PendingTaskCS.get());
  if (!Guard) return;
  if (aStore) aStore();
  const bool WasEmpty = FPendingTask == 0;
  FPendingTask |= aBit;
  // One message per burst: the handler clears the mask, the next raise posts again.
  // A message that cannot be posted (no window yet) leaves no mask behind that
  // would keep every later raise from posting.
  if (WasEmpty && !SendCompMessage(IE_TAB_PENDING_TASK, 0, 0)) FPendingTask = 0;
}

quint32 THTTPIEPanel::PendingTaskMask() {
  const TCSGuard Guard(PendingTaskCS.get());
  return Guard ? FPendingTask : 0;
}

void THTTPIEPanel::PendingTaskStatus() { RaisePendingTask(IE_PT_STATUS, {}); }

void THTTPIEPanel::PendingTaskStatusBar(const QString& aText) {
  RaisePendingTask(IE_PT_STATUS_BAR, [&] { FStatusText = aText; });
}

void THTTPIEPanel::PendingTaskLock(int aLock) {
  RaisePendingTask(IE_PT_LOCK, [&] { FSecureLockIcon = aLock; });
}

void THTTPIEPanel::PendingTaskTitle() { RaisePendingTask(IE_PT_TITLE, {}); }

void THTTPIEPanel::PendingTaskFeeds() { RaisePendingTask(IE_PT_FEEDS, {}); }

void THTTPIEPanel::PendingTaskNewTab(const QString& aURL) {
  RaisePendingTask(IE_PT_NEW_TAB, [&] { FPendingNewTabURL = aURL; });
}

// --- The handler --------------------------------------------------------------------------------------

void THTTPIEPanel::HandlePendingTasks() {
  const TTabPage* Page = ParentPage();
  if (WaitingDestruction() || (Page != nullptr && Page->DestroyingTabs())) return;
  TButtonBar* Bar = ButtonBar();
  QString NewTabURL;
  bool OpenNewTab = false;
  bool AddressChanged = false;
  {
    // Held while the browser is read and the bar updated; StatusCS and
    // BrowserInfoCS are taken inside it by the getters, in the panel's lock order.
    const TCSGuard Guard(PendingTaskCS.get());
    if (!Guard) return;
    const quint32 Mask = FPendingTask;
    UpdateStatus();
    if ((Mask & IE_PT_LOCK) != 0) {
      if (Bar != nullptr) Bar->SetShowLock(FSecureLockIcon > 0);
      const QString Document = DocumentURL();
      if (!Document.isEmpty()) {
        SetCurrentURI(Document);
        AddressChanged = UpdateAddressBarURI(Document) || AddressChanged;
      }
    }
    if ((Mask & IE_PT_TITLE) != 0 && FFirstCompleted) {
      FCurrentTitle = DocumentTitle();
      const QString Document = DocumentURL();
      if (!Document.isEmpty()) {
        SetCurrentURI(Document);
        AddressChanged = UpdateAddressBarURI(Document) || AddressChanged;
      }
      if (Document != FCurrentTitle) (void)InsertHistoryItem(Document, FCurrentTitle);
    }
    if ((Mask & IE_PT_STATUS_BAR) != 0) SetStatusBarText(FStatusText);
    if ((Mask & IE_PT_FEEDS) != 0 && Bar != nullptr) Bar->SetShowFeed(FeedItemsCount() > 0);
    if ((Mask & IE_PT_NEW_TAB) != 0) {
      OpenNewTab = true;
      NewTabURL = FPendingNewTabURL;
    }
    FPendingTask = 0;
  }
  RefreshTabs();
  if (Page != nullptr && Page->SelectedPage()) SetScreenCursor();
  LogShownPage();
  if (OpenNewTab) (void)RequestNewTab_URL(NewTabURL);
  if (AddressChanged) CheckBookmarkedURI(CurrentURI());
}

// --- History ------------------------------------------------------------------------------------------

bool THTTPIEPanel::InsertHistoryItem(const QString& aURI, const QString& aTitle) {
  const TTabPage* Page = ParentPage();
  if (PrivateMode() || (Page != nullptr && Page->DestroyingTabs()) || aURI.isEmpty() || aTitle.isEmpty() ||
      !FIECalls)
    return false;
  const QString Trimmed = aURI.trimmed();
  if (Trimmed.compare(QStringLiteral("about:blank"), Qt::CaseInsensitive) == 0 ||
      Trimmed.left(kErrorPagePrefix.size()).compare(kErrorPagePrefix, Qt::CaseInsensitive) == 0)
    return false;
  const TBrowserTabPage* Browser = ParentBrowserPage();
  const double TabDate = Browser != nullptr ? Browser->CreationDate() : NowUTC();
  if (!FIECalls->History_InsertHistoryItem(aURI, aTitle, NowUTC(), TabDate,
                                           UTCDateTimeFromQDateTime(CurrentURIDate())))
    return false;
  return AddLocalHistoryItem(aURI, aTitle, NowLocal());
}

// --- Private data -------------------------------------------------------------------------------------

void THTTPIEPanel::ButtonBarClearPrivData(TObject*, int) {
  InitPrivDataDeletion(true, true, true, true, true, false, true);
  if (FWebBrowser != nullptr && !FWebBrowser->ClearAllPrivateData())
    qCWarning(trident::lcTrident) << "the control did not clear its private data";
  const win::HWND Reply = Handle();
  (void)SendPanelThreadMessage(IETHREAD_CLEAR_CACHE_MSG, static_cast<win::WPARAM>(Reply), 0);
  std::unique_ptr<IHTTPPanelCalls> Calls = CreateHTTPPanelCalls(DownloadManager());
  if (!Calls) return;
  Calls->Bookmark_Cache_Delete(Reply);
  Calls->Cookies_Delete(Reply);
  (void)Calls->History_DeleteOldHistoryItems(Reply, true);
  Calls->Cache_Delete(Reply);
  // Without its database thread no answer comes: that kind failed.
  if (!Calls->Web_DeleteLoginAutoFill(Reply)) PrivDataDeleted(3, false);
}

void THTTPIEPanel::PrivDataDeleted(int aKind, bool aSuccess) {
  bool AnyFailed = false;
  if (!SetPrivDataDeleted(aKind, PrivDataResultState(aSuccess), AnyFailed)) return;
  if (AnyFailed)
    ShowErrorMsg(Tr(kSlotPrivateData), Tr(kSlotPrivDataError));
  else
    ShowInfoMsg(Tr(kSlotPrivateData), Tr(kSlotPrivDataCleared));
}
