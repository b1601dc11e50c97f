// Tab notices, the operations that pass on to the download list window and the
// bookmark manager, and the main window's helpers.
#include "i18n/uLanguageCodes.h"
#include "service/manager/uDownloadManager.h"

namespace {

// The flag tells the receiver which kind of tab is meant, and the count shares the same word.
// Count bits outside the mask are dropped, so a larger count wraps instead of being capped.
win::WPARAM TabNewItemsWParam(win::WPARAM aFlag, quint32 aNewItems) {
  return aFlag | (aNewItems & TAB_NEW_ITEMS_COUNT_MASK);
}

}  // namespace

bool TDownloadManager::PostTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Without an owner there is no window to tell, so the notice is dropped and the caller gets
  // false.
  return FOwner != nullptr && FOwner->PostBrowserTabBodyMessage(aMsg, aWParam, aLParam);
}

bool TDownloadManager::UpdateFeedTabs(int aJobID, quint32 aNewItems) {
  // The job's identifier travels in the LPARAM. Feeds, email and news share this one message and
  // differ only in the flag.
  return PostTabBodyMessage(TAB_NEW_ITEMS_MSG, TabNewItemsWParam(TAB_NEW_ITEMS_FEEDS_FLAG, aNewItems), aJobID);
}

void TDownloadManager::SetFeedFailure(int aSubscriptionID, const QString& aText) {
  const std::lock_guard Lock(FFeedFailuresLock);
  // An empty text means the subscription works again. Its entry goes, so the map holds failing
  // subscriptions only.
  if (aText.isEmpty())
    FFeedFailures.erase(aSubscriptionID);
  else
    FFeedFailures[aSubscriptionID] = aText;
}

QString TDownloadManager::FeedFailure(int aSubscriptionID) const {
  const std::lock_guard Lock(FFeedFailuresLock);
  const auto Found = FFeedFailures.find(aSubscriptionID);
  // The text is copied out while the lock is still held. An empty result means that no failure is
  // recorded.
  return Found != FFeedFailures.end() ? Found->second : QString();
}

bool TDownloadManager::UpdateEmailTabs(int aJobID, quint32 aNewItems) {
  return PostTabBodyMessage(TAB_NEW_ITEMS_MSG, TabNewItemsWParam(TAB_NEW_ITEMS_EMAIL_FLAG, aNewItems), aJobID);
}

bool TDownloadManager::UpdateNNTPTabs(int aJobID, quint32 aNewItems) {
  return PostTabBodyMessage(TAB_NEW_ITEMS_MSG, TabNewItemsWParam(TAB_NEW_ITEMS_NNTP_FLAG, aNewItems), aJobID);
}

bool TDownloadManager::DestroyingBrowser() const {
  return FOwner != nullptr && FOwner->DestroyingBrowser();
}

// Takes ownership and frees the viewer set before. With a null viewer the show, hide and flash
// calls do nothing, and the two queries answer false.
void TDownloadManager::SetDownloadFormViewer(std::unique_ptr<IDownloadFormViewer> aViewer) {
  FDownloadFormViewer = std::move(aViewer);
}

void TDownloadManager::SetBookmarkManagerViewer(std::unique_ptr<IBookmarkManagerViewer> aViewer) {
  FBookmarkManagerViewer = std::move(aViewer);
}

void TDownloadManager::ShowDownloadDlg() {
  if (!FDownloadFormViewer) return;
  // A second Execute on a form already on screen is avoided: that form is only brought forward.
  if (FDownloadFormViewer->IsShowing()) {
    FDownloadFormViewer->BringToFront();
  } else {
    FDownloadFormViewer->Execute(this);
  }
}

void TDownloadManager::HideDownloadDlg() {
  if (FDownloadFormViewer) FDownloadFormViewer->Hide();
}

void TDownloadManager::DestroyDownloadDlg() {
  if (FDownloadFormViewer) FDownloadFormViewer->DestroyForm();
}

void TDownloadManager::FlashDownloadForm() {
  if (FDownloadFormViewer) FDownloadFormViewer->FlashTaskbarButton();
}

bool TDownloadManager::DownloadFormIsShowing() const { return FDownloadFormViewer && FDownloadFormViewer->IsShowing(); }

bool TDownloadManager::DownloadFormIsForeground() const {
  return FDownloadFormViewer && FDownloadFormViewer->IsShowing() && FDownloadFormViewer->IsForeground();
}

void TDownloadManager::SendDownloadDlgDestroyed() { PostOwnerMessage(DM_DOWNLOADS_CLOSED_MSG, 0, 0); }

// Sends the count as a message and leaves the viewer alone; UpdateFileDownloaderItemCount is what
// hands a count to the viewer.
void TDownloadManager::SendUpdateFDItemCount(int aCount) { SendDMMessage(DM_DOWNLOAD_COUNT_MSG, 0, aCount); }

void TDownloadManager::UpdateFileDownloaderItemCount(int aCount) {
  if (FDownloadFormViewer) FDownloadFormViewer->UpdateItemCount(aCount);
}

void TDownloadManager::UpdateTranslation() {
  if (FDownloadFormViewer) FDownloadFormViewer->UpdateTranslation();
  if (FLanguageCodes) FLanguageCodes->UpdateTranslation();
}

bool TDownloadManager::ShowBookmarksEditorDlg(win::HWND aParent, bool aShowImportWarning) {
  // False can mean that no viewer is set or that Execute itself returned false; callers cannot
  // tell the two apart.
  return FBookmarkManagerViewer && FBookmarkManagerViewer->Execute(aParent, aShowImportWarning);
}

bool TDownloadManager::MainFormCanResize(int aNewWidth, int aNewHeight) const {
  // Both sides must reach their minimum, and the minimum itself is allowed. With minimums of 400
  // and 300, 400 by 300 passes and 900 by 299 does not.
  return aNewWidth >= FFormMinWidth && aNewHeight >= FFormMinHeight;
}
