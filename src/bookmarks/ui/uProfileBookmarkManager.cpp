/*
 * Keeps a kind's whole collection in one list, shows it as a tree and changes it through dialogs
 * and imports. Imports and exports are posted to the worker thread: StartCommand sets the status
 * to busy, and a window message handled in WndProc brings the outcome back and ends in
 * FinishCommand. Loading answers the same way, through LoadTree. Edits touch only the window's
 * list until SaveBookmarks hands it to the database thread.
 */
#include "bookmarks/ui/uProfileBookmarkManager.h"

#include <QFileInfo>
#include <algorithm>

#include "bookmarks/uProfileBookmarkImporter.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotName = 104;
constexpr int kSlotErrorImporting = 354;
constexpr int kSlotImported = 355;
constexpr int kSlotErrorExporting = 358;
constexpr int kSlotExported = 359;
constexpr int kSlotNewFolder = 480;

constexpr int kIconServer = 89;
constexpr int kIconFolder = 111;

}  // namespace

// The worker is stopped here because a base class destructor could no longer reach this class's
// DestroyThread.
TProfileBookmarkManager::~TProfileBookmarkManager() { DestroyThread(); }

// Reads the four values before CopyBookmark and writes them back afterwards, so whatever the
// dialog's profile carries in them cannot move the entry in the tree or change its identity.
void TProfileBookmarkManager::TakeDialogProfile(TCommonBookmark& aEntry, const TCommonBookmark& aProfile) {
  const int ID = aEntry.ID(), ParentID = aEntry.ParentID(), Position = aEntry.Position(), Type = aEntry.BookmarkType();
  aEntry.CopyBookmark(&aProfile);
  aEntry.SetID(ID);
  aEntry.SetParentID(ParentID);
  aEntry.SetPosition(Position);
  aEntry.SetBookmarkType(Type);
}

void TProfileBookmarkManager::CreateThread() {
  FThread = NewImporter();
  FThread->Start();
  SetThreadID(FThread->ThreadID());
}

void TProfileBookmarkManager::DestroyThread() {
  if (!FThread) return;
  // The window forgets the thread id first, and the worker object is freed only after StopAndWait
  // has returned.
  SetThreadID(0);
  FThread->StopAndWait();
  FThread.reset();
}

// Only sends the request: true means it was made, not that entries are there. They arrive with
// BOOKMARKS_SELECTED_MSG, which leads to LoadTree.
bool TProfileBookmarkManager::LoadBookmarks() {
  if (DownloadManager() == nullptr) return false;
  SelectAll(*DownloadManager());
  return true;
}

void TProfileBookmarkManager::LoadButtonImages() {
  TCommonBookmarkManager::LoadButtonImages();
  FFileItemIndex = GlobalImgLibrary != nullptr ? GlobalImgLibrary->LoadImage(kIconServer, FImageList, 16, 16) : -1;
  FFolderItemIndex = GlobalImgLibrary != nullptr ? GlobalImgLibrary->LoadImage(kIconFolder, FImageList, 16, 16) : -1;
}

int TProfileBookmarkManager::NodeImage(const TCommonBookmark& aBookmark) const {
  return aBookmark.BookmarkType() == BOOKMARK_TYPE_BOOKMARK ? FFileItemIndex : FFolderItemIndex;
}

void TProfileBookmarkManager::LoadTree(bool aSuccess) {
  TDownloadManager* Manager = DownloadManager();
  if (aSuccess && FBookmarksTv != nullptr && Manager != nullptr) {
    FBookmarkList.ClearAndFree();
    // If the copy fails, the former root id stays and the tree is still rebuilt from whatever the
    // list holds.
    if (CopyAllResults(*Manager, FBookmarkList)) SetRootBookmarkID(RootID(*Manager));
    RebuildTree();
    if (TTreeNode* Root = FBookmarksTv->Items().GetFirstNode(); Root != nullptr && IsRootNode(Root)) {
      Root->SetExpanded(true);
      FBookmarksTv->SetSelected(Root);
    }
  } else {
    // Nothing to edit: the window goes without a word.
    FButtonClicked = true;
    FClosing = true;
    Close();
  }
  FinishCommand();
}

// Common end of a load, an import and an export. The status turns idle before the refreshes, so
// that controls and cursor are updated for the finished state.
void TProfileBookmarkManager::FinishCommand() {
  SetStatus(MANAGER_STATUS_IDLE);
  UpdateControls();
  UpdateScreenCursor();
}

// Adds a new bookmark to the folder that FolderNodeFor finds for the selected node. The entry
// joins the list only after the dialog is confirmed; a cancelled one is freed with its unique_ptr
// and the collection does not count as modified.
void TProfileBookmarkManager::ProcessSelectedItem() {
  TTreeNode* Folder = FBookmarksTv != nullptr ? FolderNodeFor(FBookmarksTv->Selected()) : nullptr;
  if (Folder != nullptr) {
    std::unique_ptr<TCommonBookmark> Entry = NewEntry();
    if (EditEntry(*Entry, false)) {
      Entry->SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
      // AppendEntry takes over ownership, so Added is only a borrowed pointer for placing the
      // entry.
      TCommonBookmark* Added = AppendEntry(std::move(Entry));
      PlaceEntry(Added, Folder);
      SetModified();
      RebuildTree();
    }
  }
  UpdateControls();
  UpdateScreenCursor();
}

void TProfileBookmarkManager::AddNewItem() {
  TTreeNode* Folder = FBookmarksTv != nullptr ? FolderNodeFor(FBookmarksTv->Selected()) : nullptr;
  if (Folder != nullptr) {
    TDoubleInputBoxViewer Viewer;
    Viewer.SetFormCaption(Tr(kSlotNewFolder));
    Viewer.SetLabel1(Tr(kSlotName));
    Viewer.SetShowSecondInput(false);
    // An empty name counts as a cancel, so no nameless folder is created here.
    if (Viewer.Execute(this) && !Viewer.ResultStr1().isEmpty()) {
      std::unique_ptr<TCommonBookmark> Entry = NewEntry();
      Entry->SetName(Viewer.ResultStr1());
      Entry->SetBookmarkType(BOOKMARK_TYPE_FOLDER);
      TCommonBookmark* Added = AppendEntry(std::move(Entry));
      PlaceEntry(Added, Folder);
      SetModified();
      RebuildTree();
    }
  }
  UpdateControls();
  UpdateScreenCursor();
}

// Edits the list's own entry in place, so updating the text of its node is enough and the tree is
// not rebuilt.
void TProfileBookmarkManager::EditBookmarkItem(TTreeNode* aNode, TCommonBookmark* aBookmark) {
  if (aNode != nullptr && aBookmark != nullptr && EditEntry(*aBookmark, true)) {
    aNode->SetText(aBookmark->Name());
    FBookmarksTv->Invalidate();
    SetModified();
  }
  UpdateControls();
  UpdateScreenCursor();
}

// The idle check and the switch to busy share one lock, so two commands cannot both find the
// window idle. A command that fails a check is dropped without a message and leaves the status as
// it was.
void TProfileBookmarkManager::StartCommand(win::UINT aCommand, const QString& aPath, bool aMustExist,
                                           bool aHandList) {
  {
    TCSGuard Guard(StatusCS.get());
    // An import needs a file that exists; an export needs only a path, since it may create the
    // file.
    const bool PathFits = !aPath.isEmpty() && (!aMustExist || QFileInfo::exists(aPath));
    if (Guard && FThread && FThread->ThreadID() != 0 && FStatus == MANAGER_STATUS_IDLE && PathFits) {
      // The worker's inputs are filled before the message is posted, because the worker may act on
      // it at once.
      FThread->SetFilePath(aPath);
      if (aHandList) {
        FThread->SetRootID(FRootBookmarkID);
        FThread->CopyBookmarkList(FBookmarkList);
      }
      FStatus = MANAGER_STATUS_BUSY;
      // If posting fails no answer will come to end the busy state, so it is taken back here.
      if (!SendThreadMessage(aCommand, 0, 0)) FStatus = MANAGER_STATUS_IDLE;
    }
  }
  UpdateControls();
  UpdateScreenCursor();
}

void TProfileBookmarkManager::ImportFromFile(const QString& aFileName) {
  StartCommand(IMPORT_XBEL_MSG, aFileName, true, false);
}

void TProfileBookmarkManager::ExportToFile(const QString& aFileName) {
  StartCommand(EXPORT_XBEL_MSG, aFileName, false, true);
}

void TProfileBookmarkManager::BookmarksImported(bool aSuccess) {
  if (aSuccess) {
    MergeImportedBookmarks();
    SetModified();
    ShowInfoMsg(Caption(), Tr(kSlotImported));
  } else {
    // Drops what the worker may have read before it failed, so none of it reaches the window's
    // list.
    if (FThread) FThread->ClearBookmarkList();
    ShowErrorMsg(Caption(), Tr(kSlotErrorImporting));
  }
  FinishCommand();
}

// Adds copies of the imported entries under the root and shifts their ids past the highest one in
// use. With a highest id of 40, imported entry 3 in folder 2 becomes entry 43 in folder 42. Parent
// links inside the import survive because both ids move by the same offset; a parent of -1 marks a
// top entry, which goes to the window's root.
void TProfileBookmarkManager::MergeImportedBookmarks() {
  TBookmarkList& Imported = FThread->BookmarkList();
  const int MaxID = GetMaxBookmarkID();
  const int Offset = MaxID == kNoBookmarkID ? 0 : MaxID;
  TTreeNode* Root = FBookmarksTv->Items().GetFirstNode();
  // After every entry at the top, whatever gaps earlier moves left in their positions.
  int NextTopPosition = 0;
  // Existing top positions 0, 1 and 5 give 6, so an imported top entry at position 2 lands at 8.
  for (const TCommonBookmark* Entry : ChildEntries(Root))
    NextTopPosition = std::max(NextTopPosition, Entry->Position() + 1);
  for (int I = 0; I < Imported.Count(); ++I) {
    const TCommonBookmark* Source = Imported[I];
    if (Source == nullptr) continue;
    std::unique_ptr<TCommonBookmark> Copy = NewEntry();
    Copy->CopyBookmark(Source);
    Copy->SetID(Source->ID() + Offset);
    if (Source->ParentID() == -1) {
      Copy->SetParentID(FRootBookmarkID);
      Copy->SetPosition(NextTopPosition + Source->Position());
    } else {
      Copy->SetParentID(Source->ParentID() + Offset);
    }
    FBookmarkList.Add(Copy.release());  // the list owns its entries
  }
  FThread->ClearBookmarkList();
  RebuildTree();
  // The rebuild may have replaced the nodes, so the root is fetched again instead of using the
  // earlier pointer.
  Root = FBookmarksTv->Items().GetFirstNode();
  RenumberChildPositions(Root);
  if (Root != nullptr) {
    Root->SetExpanded(true);
    FBookmarksTv->SetSelected(Root);
  }
}

void TProfileBookmarkManager::BookmarksExported(bool aSuccess) {
  if (aSuccess)
    ShowInfoMsg(Caption(), Tr(kSlotExported));
  else
    ShowErrorMsg(Caption(), Tr(kSlotErrorExporting));
  FinishCommand();
}

// Does nothing but refresh the controls while a save is running or without a manager. The list is
// sorted before it is handed over, and the window turns busy and saving only if SaveAll accepts
// it.
void TProfileBookmarkManager::SaveBookmarks() {
  TDownloadManager* Manager = DownloadManager();
  if (!Saving() && Manager != nullptr) {
    FBookmarkList.SortBookmarks();
    // The database thread stores a copy of its own: the window's list stays its own.
    if (SaveAll(*Manager, FBookmarkList)) {
      SetStatus(MANAGER_STATUS_BUSY);
      SetSaving(true);
    }
  }
  UpdateControls();
  UpdateScreenCursor();
}

// The three answers carry success as a nonzero WParam and end here; other messages go on to the
// common manager.
void TProfileBookmarkManager::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case BOOKMARKS_SELECTED_MSG: LoadTree(aMessage.WParam != 0); return;
    case BOOKMARKS_IMPORTED_MSG: BookmarksImported(aMessage.WParam != 0); return;
    case BOOKMARKS_EXPORTED_MSG: BookmarksExported(aMessage.WParam != 0); return;
    default: TCommonBookmarkManager::WndProc(aMessage);
  }
}
