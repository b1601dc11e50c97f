/*
 * Backs the web bookmark panel: a worker thread loads a folder, and the window collects it into
 * FBookmark, which the row queries, the popup menu, editing and deletion then read.
 * CopyThreadResults moves the loaded folder out of the worker under BookmarkCS. Row queries go
 * through SelectedChild with that lock held and give back values or copies, so no lock is held
 * while a dialog is open. Edits and deletions go to the database calls with the window's handle;
 * FBookmark is not changed in place. The address check travels to the worker as a message, and its
 * answer comes back through WndProc.
 */
#include "bookmarks/ui/uBookmarkExplorer.h"

#include "bookmarks/uBookmarkThread.h"
#include "bookmarks/ui/uBookmarkServiceLink.h"
#include "i18n/uTranslations.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Translation slots of the edit dialogs.
constexpr int kSlotName = 104;
constexpr int kSlotURI = 119;
constexpr int kSlotEditFolder = 481;
constexpr int kSlotEditBookmark = 345;
constexpr int kSlotFillAllFields = 34;

}  // namespace

TBookmarkExplorer::TBookmarkExplorer(TComponent* AOwner) : TCommonBookmarkExplorer(AOwner) {
  SetAlwaysShowPopUpMenu(true);
}

TBookmarkExplorer::~TBookmarkExplorer() {
  // Timers, drop handlers and the worker all reach back into this object, so they end before the
  // folder is freed. DestroyThread has to be called here: once this destructor is done, a base
  // destructor would no longer reach this override.
  FDestroying = true;
  StopTimers();
  FinalizeDragAndDrop();
  DestroyThread();
  TCSGuard Guard(BookmarkCS.get());
  FBookmark.reset();
}

void TBookmarkExplorer::AfterCreation() {
  TCommonBookmarkExplorer::AfterCreation();
  // Installing needs the window's widget and does nothing without one, so it follows the base
  // class's creation.
  InstallDropTarget();
}

void TBookmarkExplorer::CreateThread() {
  if (FThread || FDownloadManager == nullptr) return;
  // The worker keeps a plain pointer to the link, so the link is made first and must outlive the
  // thread.
  FServiceLink = std::make_unique<TBookmarkServiceLink>(*FDownloadManager);
  FThread = std::make_unique<TBookmarkThread>(FServiceLink.get(), this, Handle());
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TBookmarkExplorer::DestroyThread() {
  if (!FThread) return;
  // The terminate flag is set before WM_QUIT goes out, so a worker woken by the message already
  // finds itself terminated.
  FThread->Terminate();
  (void)SendThreadMessage(win::WM_QUIT, 0, 0);
  FThreadID = 0;
  FThread->StopAndWait();
  FThread.reset();
}

// The caller must hold BookmarkCS for as long as it uses the pointer, because collecting a new
// folder frees the children. FLastSelectIdx may be left over from a longer folder, hence the check
// against the count: with 3 children only 0 to 2 pass.
const TBookmark* TBookmarkExplorer::SelectedChild() const {
  if (!FBookmark || FLastPosition <= EXPLORER_POS_GRIPPER || FLastSelectIdx < 0 ||
      FLastSelectIdx >= FBookmark->Children().Count())
    return nullptr;
  return dynamic_cast<const TBookmark*>(FBookmark->Children()[FLastSelectIdx]);
}

int TBookmarkExplorer::GetSelectedBookmarkType() {
  TCSGuard Guard(BookmarkCS.get());
  const TBookmark* Child = Guard ? SelectedChild() : nullptr;
  // No selection also answers BOOKMARK_TYPE_BOOKMARK, so a caller that must tell the two apart has
  // to check for a row first, as UpdatePopupMenuItems does.
  return Child != nullptr ? Child->BookmarkType() : BOOKMARK_TYPE_BOOKMARK;
}

int TBookmarkExplorer::GetSelectedBookmarkID() {
  TCSGuard Guard(BookmarkCS.get());
  const TBookmark* Child = Guard ? SelectedChild() : nullptr;
  return Child != nullptr ? Child->ID() : -1;
}

QString TBookmarkExplorer::SelectedBookmarkURI() {
  TCSGuard Guard(BookmarkCS.get());
  const TBookmark* Child = Guard ? SelectedChild() : nullptr;
  return Child != nullptr ? Child->URI() : QString();
}

// Lends the object without taking BookmarkCS. CopyThreadResults replaces it under that lock, so
// the pointer is good only until the next folder is collected.
bool TBookmarkExplorer::GetShownBookmark(TCommonBookmark*& aBookmark) {
  aBookmark = FBookmark.get();
  return aBookmark != nullptr;
}

// The id of the folder shown, which is the parent of the rows; GetAncestorBookmarkID goes one
// level higher. Both answer -1 while no folder is held.
int TBookmarkExplorer::GetParentBookmarkID() {
  TCSGuard Guard(BookmarkCS.get());
  return Guard && FBookmark ? FBookmark->ID() : -1;
}

int TBookmarkExplorer::GetAncestorBookmarkID() {
  TCSGuard Guard(BookmarkCS.get());
  return Guard && FBookmark ? FBookmark->ParentID() : -1;
}

int TBookmarkExplorer::GetRootBookmarkID() {
  return FDownloadManager != nullptr ? BookmarkDatabaseCalls(FDownloadManager)->Bookmark_RootBookmarkID() : -1;
}

bool TBookmarkExplorer::GetDocked() const { return FButtonBar != nullptr && FButtonBar->DockedBookmarks(); }

bool TBookmarkExplorer::GetValidSelectedBookmark() {
  TCSGuard Guard(BookmarkCS.get());
  // Works from the mouse position rather than from FLastSelectIdx: the position less
  // EXPLORER_POS_FIRST_ROW is the row index, so with 3 children an index of 3 fails.
  return Guard && FBookmark && FBookmark->HasChildren() && FLastPosition > EXPLORER_POS_GRIPPER &&
         FLastPosition - EXPLORER_POS_FIRST_ROW < FBookmark->Children().Count();
}

bool TBookmarkExplorer::CopySelectedBookmark(TCommonBookmark* aDstBookmark) {
  if (aDstBookmark == nullptr) return false;
  TCSGuard Guard(BookmarkCS.get());
  const TBookmark* Child = Guard ? SelectedChild() : nullptr;
  if (Child == nullptr) return false;
  // A copy made under the lock stays usable after the lock is released, which EditSelectedBookmark
  // relies on while its dialog is open.
  aDstBookmark->CopyBookmark(Child);
  return true;
}

bool TBookmarkExplorer::GetChildrenURIs(QStringList* aURIStringList) {
  if (aURIStringList == nullptr) return false;
  TCSGuard Guard(BookmarkCS.get());
  if (!Guard || !FBookmark) return false;
  // Cleared only once a folder is at hand; on the earlier failures the caller's list keeps its old
  // contents.
  aURIStringList->clear();
  const TFastList<TCommonBookmark>& Children = FBookmark->Children();
  for (int i = 0; i < Children.Count(); ++i) {
    const auto* Child = dynamic_cast<const TBookmark*>(Children[i]);
    if (Child != nullptr && Child->BookmarkType() == BOOKMARK_TYPE_BOOKMARK && !Child->URI().isEmpty())
      aURIStringList->append(Child->URI());
  }
  return !aURIStringList->isEmpty();
}

void TBookmarkExplorer::CheckBookmarkedURI(const QString& aURI) {
  if (!FThread || aURI.isEmpty()) return;
  // The message carries only the window to answer, so the address must be in the thread before it
  // is sent.
  FThread->SetCurrentURI(aURI);
  (void)SendThreadMessage(BOOKMARK_CHECK_URI_MSG, static_cast<win::WPARAM>(Handle()), 0);
}

bool TBookmarkExplorer::CopyThreadResults(bool aReplaced) {
  if (!FThread) return false;
  bool Result;
  {
    TCSGuard Guard(BookmarkCS.get());
    // Takes the thread's ResultsCS inside BookmarkCS, the order to keep everywhere. On failure
    // FBookmark stays as it was, since the thread assigns it only after a complete transfer.
    Result = Guard && FThread->CopyToBookmark(FBookmark, FBookmarksSelectID, aReplaced);
  }
  SetSelectedBookmarkPath(FThread->BookmarkPath());
  return Result;
}

void TBookmarkExplorer::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == BOOKMARK_URI_CHECKED_MSG) {
    // The worker's answer to CheckBookmarkedURI: a nonzero WParam is passed on as true. The
    // message stops here and does not reach the base class.
    if (OnResult) OnResult(this, aMessage.WParam != 0);
    return;
  }
  TCommonBookmarkExplorer::WndProc(aMessage);
}

void TBookmarkExplorer::UpdatePopupMenuItems() {
  TCommonBookmarkExplorer::UpdatePopupMenuItems();
  // The items that make sense only for a row; they are shown or hidden as one group, separators
  // included.
  TMenuItemEx* const RowItems[] = {FOpenBookmarkMI,   FOpenBookmarkBkgMI, FOpenBookmarkIncognitoMI,
                                   FHyphen1MI,        FEditBookmarkMI,    FHyphen2MI,
                                   FDeleteBookmarkMI, FHyphen3MI};
  if (FLastPosition <= EXPLORER_POS_GRIPPER || FLastSelectIdx >= ChildCount()) {
    for (TMenuItemEx* Item : RowItems) Item->SetVisible(false);
    return;
  }
  for (TMenuItemEx* Item : RowItems) Item->SetVisible(true);
  FEditBookmarkMI->SetEnabled(true);
  FDeleteBookmarkMI->SetEnabled(true);
  FOpenBookmarkIncognitoMI->SetVisible(IncognitoModeAvailable());
  const int Type = GetSelectedBookmarkType();
  if (Type == BOOKMARK_TYPE_FOLDER || Type == BOOKMARK_TYPE_BOOKMARK) {
    // A folder cannot be opened as a page, so its open items are greyed out but stay visible.
    const bool Open = Type == BOOKMARK_TYPE_BOOKMARK;
    FOpenBookmarkMI->SetEnabled(Open);
    FOpenBookmarkBkgMI->SetEnabled(Open);
    FOpenBookmarkIncognitoMI->SetEnabled(Open && IncognitoModeAvailable());
  }
}

void TBookmarkExplorer::DeleteSelectedBookmark() {
  const int ID = GetSelectedBookmarkID();
  // The id is -1 without a selection, so this test also covers a click outside the rows.
  if (FDownloadManager == nullptr || ID <= 0) return;
  BookmarkDatabaseCalls(FDownloadManager)->Bookmark_DeleteBookmark(ID, Handle());
}

void TBookmarkExplorer::EditSelectedBookmark() {
  TBookmark Copy;
  if (FDownloadManager == nullptr || !CopySelectedBookmark(&Copy)) return;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetLabel1(Tr(kSlotName));
  Viewer.SetText1(Copy.Name());
  // A folder has no address, so the second input is hidden and only the name is taken over.
  // Cancelling or an empty name leaves the stored folder unchanged.
  if (Copy.BookmarkType() == BOOKMARK_TYPE_FOLDER) {
    Viewer.SetFormCaption(Tr(kSlotEditFolder));
    Viewer.SetShowSecondInput(false);
    if (!Viewer.Execute(GetParentForm(this)) || Viewer.ResultStr1().isEmpty()) return;
    Copy.SetName(Viewer.ResultStr1());
  } else {
    Viewer.SetLabel2(Tr(kSlotURI));
    Viewer.SetFormCaption(Tr(kSlotEditBookmark));
    Viewer.SetErrorMsg(Tr(kSlotFillAllFields));
    Viewer.SetText2(Copy.URI());
    // Both fields must hold something: a bookmark without a name or an address
    // is of no use, and the dialog refuses one with the error text.
    Viewer.SetMinLength1(0);
    Viewer.SetMinLength2(0);
    if (!Viewer.Execute(GetParentForm(this)) || Viewer.ResultStr1().isEmpty() || Viewer.ResultStr2().isEmpty())
      return;
    Copy.SetName(Viewer.ResultStr1());
    Copy.SetURI(Viewer.ResultStr2());
  }
  (void)BookmarkDatabaseCalls(FDownloadManager)->Bookmark_UpdateBookmark(Copy, Handle());
}
