/*
 * Runs a modal window that edits two collections in one tree: bookmarks under the first root node
 * and speed-dial tiles under the second. Edits change FBookmarkList or FSpeedDialList first and
 * then rebuild the tree or update the node's text, so the lists are the data and the tree is their
 * picture. Loading, saving, importing and exporting are requests whose results come back as window
 * messages to WndProc. The status is busy from a posted command until its answer has been handled,
 * and that keeps a second command from starting meanwhile.
 */
#include "bookmarks/ui/uBookmarkManager.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkImporter.h"
#include "bookmarks/ui/uBookmarkImportSelectionFrm.h"
#include "foundation/uFileNames.h"
#include "foundation/uURIChecks.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uBookmarkDatabaseCalls.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSpeedDialCalls.h"
#include "service/manager/uSpeedDialItem.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// Numbers of the interface texts, passed to Tr whenever a menu, dialog or node needs its wording.
constexpr int kSlotFillAllFields = 34;
constexpr int kSlotName = 104;
constexpr int kSlotTitle = 113;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotURI = 119;
constexpr int kSlotNewBookmark = 344;
constexpr int kSlotEditBookmark = 345;
constexpr int kSlotImportIE = 347;
constexpr int kSlotImportHTML = 348;
constexpr int kSlotExportHTML = 349;
constexpr int kSlotImportXBEL = 350;
constexpr int kSlotExportXBEL = 351;
constexpr int kSlotErrorImporting = 354;
constexpr int kSlotImported = 355;
constexpr int kSlotErrorExporting = 358;
constexpr int kSlotExported = 359;
constexpr int kSlotNewFolder = 480;
constexpr int kSlotHTMLFiles = 645;
constexpr int kSlotXBELFiles = 792;
// Serves as a menu caption, a proposed export name and the text of the tiles' root node, which
// IsSpeedDialNode compares against.
constexpr int kSlotSpeedDial = 1630;
constexpr int kSlotImportJSON = 1797;
constexpr int kSlotJSONFiles = 1798;
constexpr int kSlotURLIncorrect = 1809;
constexpr int kSlotEmpty = 1817;

// Picture numbers that LoadButtonImages hands to the image library.
constexpr int kIconBookmark = 89;
constexpr int kIconFolder = 111;

}  // namespace

TBookmarkManager::TBookmarkManager(TComponent* AOwner, IBookmarkHTMLParser* aHTMLParser)
    : TCommonBookmarkManager(AOwner), FHTMLParser(aHTMLParser) {}

// The worker is stopped before the tiles are freed. This destructor has to do it itself, because a
// virtual call made later from the base destructor would no longer reach this class's
// DestroyThread.
TBookmarkManager::~TBookmarkManager() {
  DestroyThread();
  FSpeedDialList.ClearAndFree();
}

// The base builds the menu first and the web entries are appended below its own. The parent item
// takes ownership of each new entry, so the pointers kept in the fields are only borrowed.
void TBookmarkManager::CreatePopupMenu() {
  TCommonBookmarkManager::CreatePopupMenu();
  const auto AddEntry = [&](TMenuItem& aParent, const QString& aCaption, std::function<void()> aClick) {
    auto Item = std::make_unique<TMenuItemEx>(FPopupMenu);
    Item->SetCaption(aCaption);
    // An empty handler leaves OnClick unset, as for the separators, whose caption is a dash, and
    // for the speed-dial entry, which only opens a submenu.
    if (aClick) Item->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return static_cast<TMenuItemEx*>(aParent.Add(std::move(Item)));
  };
  TMenuItem& Top = FPopupMenu->Items();
  AddEntry(Top, QStringLiteral("-"), nullptr);
  FImportIEMI = AddEntry(Top, Tr(kSlotImportIE), [this] { ImportIEFavoritesClick(); });
  FImportJSONMI = AddEntry(Top, Tr(kSlotImportJSON), [this] { ImportJSONClick(); });
  AddEntry(Top, QStringLiteral("-"), nullptr);
  FImportHTMLMI = AddEntry(Top, Tr(kSlotImportHTML), [this] { ImportHTMLClick(); });
  FExportHTMLMI = AddEntry(Top, Tr(kSlotExportHTML), [this] { ExportHTMLClick(); });
  AddEntry(Top, QStringLiteral("-"), nullptr);
  FSpeedDialMI = AddEntry(Top, Tr(kSlotSpeedDial), nullptr);
  FImportSDXBELMI = AddEntry(*FSpeedDialMI, Tr(kSlotImportXBEL), [this] { ImportSpeedDialClick(); });
  FExportSDXBELMI = AddEntry(*FSpeedDialMI, Tr(kSlotExportXBEL), [this] { ExportSpeedDialClick(); });
}

// The worker receives this window's handle for its answers. Its thread ID is recorded after Start,
// once there is a thread to name.
void TBookmarkManager::CreateThread() {
  FThread = std::make_unique<TBookmarkImporter>(Handle(), FHTMLParser);
  FThread->Start();
  SetThreadID(FThread->ThreadID());
}

// Does nothing when there is no worker, so a second call does no harm. The recorded ID is cleared
// first, so the window no longer names a thread that is ending, and the object is released only
// after the thread has finished.
void TBookmarkManager::DestroyThread() {
  if (!FThread) return;
  SetThreadID(0);
  FThread->StopAndWait();
  FThread.reset();
}

// Clears the opener's pointer to this window, so that BookmarkManager() does not return a window
// that is going away.
void TBookmarkManager::DetachViewer() {
  if (FViewer != nullptr) FViewer->SetBookmarkManager(nullptr);
}

// Without an image library the indexes are -1. FEmptyItemIndex takes the value of the file index,
// so it has to be set after it.
void TBookmarkManager::LoadButtonImages() {
  TCommonBookmarkManager::LoadButtonImages();
  // The bookmark and folder pictures, and a third entry whose room the favicons take.
  FFileItemIndex = GlobalImgLibrary != nullptr ? GlobalImgLibrary->LoadImage(kIconBookmark, FImageList, 16, 16) : -1;
  FFolderItemIndex = GlobalImgLibrary != nullptr ? GlobalImgLibrary->LoadImage(kIconFolder, FImageList, 16, 16) : -1;
  FEmptyItemIndex = FFileItemIndex;
}

// Entries that are not web bookmarks are left to the base. A bookmark gets the favicon index only
// if it has both a nonzero icon hash and an icon; either one alone gives the file picture.
int TBookmarkManager::NodeImage(const TCommonBookmark& aBookmark) const {
  const auto* Web = dynamic_cast<const TBookmark*>(&aBookmark);
  if (Web == nullptr) return TCommonBookmarkManager::NodeImage(aBookmark);
  if (Web->BookmarkType() == BOOKMARK_TYPE_FOLDER) return FFolderItemIndex;
  return Web->IconHash() != 0 && Web->HasFavIcon() ? FEmptyItemIndex : FFileItemIndex;
}

// Only asks for the bookmarks: true means that the request was made, not that anything has loaded.
// The answer arrives as BOOKMARKS_SELECTED_MSG and leads to LoadTree.
bool TBookmarkManager::LoadBookmarks() {
  if (DownloadManager() == nullptr) return false;
  BookmarkDatabaseCalls(DownloadManager())->Bookmark_SelectAll(Handle());
  return true;
}

// --- Speed-dial nodes ----------------------------------------------------------

TTreeNode* TBookmarkManager::SpeedDialNode() const {
  // The tiles' node is found by its place as the second root, so AddOtherNodes has to add it
  // directly after the bookmark root. With fewer than two roots, as before the tree is built, the
  // result is nullptr.
  TTreeNodes& Items = FBookmarksTv->Items();
  return Items.RootCount() >= 2 ? Items.Root(1) : nullptr;
}

// Place, missing data and text must all agree. The text is compared with the current translation,
// so it has to stay as AddOtherNodes set it.
bool TBookmarkManager::IsSpeedDialNode(const TTreeNode* aNode) const {
  return aNode != nullptr && aNode->Data() == 0 && aNode->Parent() == nullptr && aNode == SpeedDialNode() &&
         aNode->Text() == Tr(kSlotSpeedDial);
}

// A tile node sits directly below the speed-dial node and carries its tile's address as data, so
// zero data rules a node out.
bool TBookmarkManager::IsSpeedDialTileNode(const TTreeNode* aNode) const {
  return aNode != nullptr && aNode->Data() != 0 && aNode->Level() == 1 && IsSpeedDialNode(aNode->Parent());
}

// A tile is identified by its node's place among its siblings, which matches the list because the
// tree is built in list order. A place beyond the end of the list gives -1, as does any other kind
// of node, so callers can use a result of 0 or more as an index without a further check.
int TBookmarkManager::TileIndex(const TTreeNode* aNode) const {
  if (!IsSpeedDialTileNode(aNode)) return -1;
  const TTreeNode* Parent = aNode->Parent();
  for (int I = 0; I < Parent->Count(); ++I)
    if (Parent->Item(I) == aNode) return I < FSpeedDialList.Count() ? I : -1;
  return -1;
}

TSpeedDialItem* TBookmarkManager::TileOf(const TTreeNode* aNode) const {
  const int Index = TileIndex(aNode);
  return Index >= 0 ? FSpeedDialList[Index] : nullptr;
}

// The bracketed placeholder appears only when address and title are both empty. A tile with an
// address but no title shows an empty text.
QString TBookmarkManager::TileText(const TSpeedDialItem& aTile) const {
  if (aTile.URI().isEmpty() && aTile.Title().isEmpty())
    return QStringLiteral("< ") + Tr(kSlotEmpty).toLower() + QStringLiteral(" >");
  return aTile.Title();
}

// Adds the speed-dial root and one child for each tile in list order, the order TileIndex depends
// on. The root gets no data, which is how IsSpeedDialNode tells it from a node that stands for an
// entry.
void TBookmarkManager::AddOtherNodes() {
  TTreeNode* Node = FBookmarksTv->Items().AddChild(nullptr, Tr(kSlotSpeedDial));
  Node->SetImageIndex(FFolderItemIndex);
  for (int I = 0; I < FSpeedDialList.Count(); ++I) {
    TSpeedDialItem* Tile = FSpeedDialList[I];
    TTreeNode* TileNode = FBookmarksTv->Items().AddChild(Node, TileText(*Tile));
    // The node only borrows the tile. Whoever frees a tile must rebuild the tree before this
    // address is used again.
    TileNode->SetData(reinterpret_cast<std::intptr_t>(Tile));
    TileNode->SetImageIndex(Tile->FavIcon().isEmpty() ? FFileItemIndex : FEmptyItemIndex);
  }
}

// Replaces the tiles with one for each cell of the configured grid: 3 rows and 4 columns give 12
// tiles at positions 0 to 11. A cell without stored information still gets a tile, left blank, so
// that list index and cell number agree after loading.
void TBookmarkManager::LoadSpeedDialNodes() {
  FSpeedDialList.ClearAndFree();
  TDownloadManager* Manager = DownloadManager();
  const int Cells = ManagerSettings(Manager)->SpeedDialRows() * ManagerSettings(Manager)->SpeedDialCols();
  for (int I = 0; I < Cells; ++I) {
    auto Tile = std::make_unique<TSpeedDialItem>();
    Tile->SetPosition(I);
    QString URI;
    QString Title;
    QByteArray Snapshot;
    QByteArray FavIcon;
    QByteArray CustomImg;
    qint32 UsedImg = 0;
    if (SpeedDialCalls(Manager)->GetSpeedDialInfo(I, URI, Title, Snapshot, FavIcon, CustomImg, UsedImg)) {
      Tile->SetURI(URI);
      Tile->SetTitle(Title);
      Tile->SetUsedImg(UsedImg);
      Tile->LoadSnapshot(Snapshot);
      Tile->LoadFavIcon(FavIcon);
      Tile->LoadCustomImg(CustomImg);
    }
    FSpeedDialList.Add(Tile.release());  // the list owns its tiles
  }
}

// --- Loading -------------------------------------------------------------------

void TBookmarkManager::LoadTree(bool aSuccess) {
  // Handles the database's answer. Bookmarks and tiles must both be in their lists before
  // RebuildTree, because the nodes are made from them.
  TDownloadManager* Manager = DownloadManager();
  if (aSuccess && FBookmarksTv != nullptr && Manager != nullptr) {
    FBookmarkList.ClearAndFree();
    // The root ID is taken over only when the results were copied, since it belongs to that set of
    // entries.
    if (BookmarkDatabaseCalls(Manager)->Bookmark_CopyAllResults(FBookmarkList))
      SetRootBookmarkID(BookmarkDatabaseCalls(Manager)->Bookmark_RootBookmarkID());
    LoadSpeedDialNodes();
    RebuildTree();
    if (TTreeNode* Root = FBookmarksTv->Items().GetFirstNode(); Root != nullptr && IsRootNode(Root)) {
      Root->SetExpanded(true);
      FBookmarksTv->SetSelected(Root);
    }
    if (TTreeNode* SpeedDial = SpeedDialNode()) SpeedDial->SetExpanded(true);
  } else {
    // With nothing loaded there is nothing to edit, so the window closes. Both flags are set
    // before Close so that they already hold while it runs.
    FButtonClicked = true;
    FClosing = true;
    Close();
  }
  SetStatus(MANAGER_STATUS_IDLE);
  UpdateControls();
  UpdateScreenCursor();
  // The request is cleared before the choice is shown, so a later load does not ask again. It
  // comes after the status has gone idle, because the import handlers refuse to run while the
  // window is busy.
  if (ShowImportWarning() && aSuccess) {
    SetShowImportWarning(false);
    ShowImportChoice();
  }
}

// A cancelled dialog counts as type 0 and falls to the default branch, which acts like the
// window's Cancel button.
void TBookmarkManager::ShowImportChoice() {
  TBookmarkImportSelectionFrmViewer Selection;
  const int Type = Selection.Execute(this) ? Selection.SelectedType() : 0;
  switch (Type) {
    case 1: ImportIEFavoritesClick(); break;
    case 2: ImportHTMLClick(); break;
    case 3: ImportJSONClick(); break;
    default: CancelBtnClick(); break;
  }
}

// --- Buttons -------------------------------------------------------------------

bool TBookmarkManager::UpdateToolButtons() {
  if (TCommonBookmarkManager::UpdateToolButtons()) return true;
  TTreeNode* Selected = FBookmarksTv->Selected();
  const auto Set = [&](bool aRemove, bool aEdit, bool aUp, bool aDown) {
    FToolsBtn->SetEnabled(true);
    FAddItemBtn->SetEnabled(true);
    FRemoveBtn->SetEnabled(aRemove);
    FAddDirBtn->SetEnabled(false);
    FEditBtn->SetEnabled(aEdit);
    FUpBtn->SetEnabled(aUp);
    FDownBtn->SetEnabled(aDown);
  };
  if (IsSpeedDialNode(Selected)) {
    Set(false, false, false, false);
    return true;
  }
  const int Index = TileIndex(Selected);
  if (Index < 0) return false;
  // The first tile cannot go up and the last cannot go down: with 12 tiles, index 0 disables Up
  // and index 11 disables Down, since 11 + 1 is not below 12.
  Set(true, true, Index > 0, Index + 1 < FSpeedDialList.Count());
  return true;
}

// What is added depends on the selected branch: a bookmark near bookmark nodes, a tile near
// speed-dial nodes. With no fitting selection nothing happens.
void TBookmarkManager::ProcessSelectedItem() {
  TTreeNode* Selected = FBookmarksTv->Selected();
  if (IsBookmarkItemNode(Selected) || IsRootNode(Selected) || IsFolderNode(Selected))
    AddBookmarkAt(Selected);
  else if (IsSpeedDialNode(Selected) || IsSpeedDialTileNode(Selected))
    AddSpeedDialNode();
}

void TBookmarkManager::AddBookmarkAt(TTreeNode* aNode) {
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotNewBookmark));
  Viewer.SetLabel1(Tr(kSlotName));
  Viewer.SetLabel2(Tr(kSlotURI));
  Viewer.SetErrorMsg(Tr(kSlotFillAllFields));
  Viewer.SetMinLength1(0);
  Viewer.SetMinLength2(0);
  if (Viewer.Execute(this)) {
    auto Entry = std::make_unique<TBookmark>();
    Entry->SetName(Viewer.ResultStr1());
    Entry->SetURI(Viewer.ResultStr2());
    Entry->SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
    // The list takes ownership here, and Added stays usable as a borrowed pointer. Filing it needs
    // the present tree nodes, so PlaceEntry comes before RebuildTree.
    TCommonBookmark* Added = AppendEntry(std::move(Entry));
    PlaceEntry(Added, FolderNodeFor(aNode));
    SetModified();
    RebuildTree();
  }
  UpdateControls();
  UpdateScreenCursor();
}

// Creates a folder, not a bookmark, in the folder that belongs to the selection. Without such a
// folder no dialog appears, and an empty name creates nothing.
void TBookmarkManager::AddNewItem() {
  TTreeNode* Selected = FBookmarksTv->Selected();
  TTreeNode* Folder = FolderNodeFor(Selected);
  if (Folder == nullptr) return;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotNewFolder));
  Viewer.SetLabel1(Tr(kSlotName));
  Viewer.SetShowSecondInput(false);
  if (Viewer.Execute(this) && !Viewer.ResultStr1().isEmpty()) {
    auto Entry = std::make_unique<TBookmark>();
    Entry->SetName(Viewer.ResultStr1());
    Entry->SetBookmarkType(BOOKMARK_TYPE_FOLDER);
    PlaceEntry(AppendEntry(std::move(Entry)), Folder);
    SetModified();
    RebuildTree();
  }
  UpdateControls();
  UpdateScreenCursor();
}

// Appends a tile at the end of the list, whichever tile is selected. An address that IsFullURI
// refuses brings up an error and the input is dropped.
void TBookmarkManager::AddSpeedDialNode() {
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotNewBookmark));
  Viewer.SetLabel1(Tr(kSlotTitle));
  Viewer.SetLabel2(Tr(kSlotURI));
  Viewer.SetErrorMsg(Tr(kSlotFillAllFields));
  Viewer.SetMinLength1(0);
  Viewer.SetMinLength2(0);
  if (Viewer.Execute(this)) {
    if (!IsFullURI(Viewer.ResultStr2())) {
      ShowErrorMsg(Tr(kSlotNewBookmark), Tr(kSlotURLIncorrect));
    } else {
      auto Tile = std::make_unique<TSpeedDialItem>();
      Tile->SetTitle(Viewer.ResultStr1());
      Tile->SetURI(Viewer.ResultStr2());
      // The position is read before the tile is added, so it equals the tile's coming index: with
      // 12 tiles present the new one gets 12.
      Tile->SetPosition(FSpeedDialList.Count());
      FSpeedDialList.Add(Tile.release());  // the list owns its tiles
      SetModified();
      RebuildTree();
    }
  }
  UpdateControls();
}

// Changes name and address in place. Order and nesting stay as they were, so updating the node's
// text is enough and the tree need not be rebuilt.
void TBookmarkManager::EditBookmarkItem(TTreeNode* aNode, TCommonBookmark* aBookmark) {
  auto* Web = dynamic_cast<TBookmark*>(aBookmark);
  if (Web != nullptr) {
    TDoubleInputBoxViewer Viewer;
    Viewer.SetFormCaption(Tr(kSlotEditBookmark));
    Viewer.SetLabel1(Tr(kSlotName));
    Viewer.SetLabel2(Tr(kSlotURI));
    Viewer.SetText1(Web->Name());
    Viewer.SetText2(Web->URI());
    Viewer.SetErrorMsg(Tr(kSlotFillAllFields));
    Viewer.SetMinLength1(0);
    Viewer.SetMinLength2(0);
    if (Viewer.Execute(this)) {
      Web->SetName(Viewer.ResultStr1());
      Web->SetURI(Viewer.ResultStr2());
      aNode->SetText(Web->Name());
      FBookmarksTv->Invalidate();
      SetModified();
    }
  }
  UpdateControls();
  UpdateScreenCursor();
}

// --- Tile operations -----------------------------------------------------------

bool TBookmarkManager::RenameItem(TTreeNode* aNode) {
  if (TCommonBookmarkManager::RenameItem(aNode)) return true;
  TSpeedDialItem* Tile = TileOf(aNode);
  if (Tile == nullptr || Busy()) return false;
  bool Result = false;
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(kSlotEditBookmark));
  Viewer.SetLabel1(Tr(kSlotTitle));
  Viewer.SetLabel2(Tr(kSlotURI));
  Viewer.SetText1(Tile->Title());
  Viewer.SetText2(Tile->URI());
  Viewer.SetErrorMsg(Tr(kSlotFillAllFields));
  Viewer.SetMinLength1(0);
  Viewer.SetMinLength2(0);
  if (Viewer.Execute(this)) {
    if (!IsFullURI(Viewer.ResultStr2())) {
      ShowErrorMsg(Tr(kSlotEditBookmark), Tr(kSlotURLIncorrect));
    } else {
      Tile->SetTitle(Viewer.ResultStr1());
      Tile->SetURI(Viewer.ResultStr2());
      aNode->SetText(TileText(*Tile));
      FBookmarksTv->Invalidate();
      SetModified();
      Result = true;
    }
  }
  UpdateControls();
  return Result;
}

bool TBookmarkManager::DeleteItem(TTreeNode* aNode) {
  if (TCommonBookmarkManager::DeleteItem(aNode)) return true;
  const int Index = TileIndex(aNode);
  if (Index < 0 || Busy()) return false;
  // Holds the tile until the method returns. Its node still carries the tile's address up to
  // RebuildTree, so the tile must outlive that call.
  std::unique_ptr<TSpeedDialItem> Gone(FSpeedDialList[Index]);
  FSpeedDialList.Delete(Index);
  // The selection moves to the speed-dial node while aNode is still valid, so it does not rest on
  // the node of a removed tile.
  FBookmarksTv->SetSelected(aNode->Parent());
  SetModified();
  RebuildTree();
  return true;
}

// Reorders FSpeedDialList and lets the rebuilt tree follow, instead of moving the node itself.
// MoveItemDown works the same way.
bool TBookmarkManager::MoveItemUp(TTreeNode* aNode) {
  if (TCommonBookmarkManager::MoveItemUp(aNode)) return true;
  const int Index = TileIndex(aNode);
  if (Index < 0 || Busy()) return false;
  FSpeedDialList.MoveUp(Index);
  SetModified();
  RebuildTree();
  return true;
}

bool TBookmarkManager::MoveItemDown(TTreeNode* aNode) {
  if (TCommonBookmarkManager::MoveItemDown(aNode)) return true;
  const int Index = TileIndex(aNode);
  if (Index < 0 || Busy()) return false;
  FSpeedDialList.MoveDown(Index);
  SetModified();
  RebuildTree();
  return true;
}

// Makes a separate bookmark from title and address only; the tile stays where it is. Callers mark
// the change and rebuild the tree, which keeps aFolderNode valid during PlaceEntry.
void TBookmarkManager::CopyTileToBookmarks(const TSpeedDialItem& aTile, TTreeNode* aFolderNode) {
  auto Entry = std::make_unique<TBookmark>();
  Entry->SetName(aTile.Title());
  Entry->SetURI(aTile.URI());
  Entry->SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
  PlaceEntry(AppendEntry(std::move(Entry)), aFolderNode);
}

// The new tile goes to the end of the list, even when the bookmark was dropped on a particular
// tile.
void TBookmarkManager::CopyBookmarkToTiles(const TBookmark& aBookmark) {
  auto Tile = std::make_unique<TSpeedDialItem>();
  Tile->SetTitle(aBookmark.Name());
  Tile->SetURI(aBookmark.URI());
  Tile->SetPosition(FSpeedDialList.Count());
  FSpeedDialList.Add(Tile.release());  // the list owns its tiles
}

// The base gets the first try, and then three cases remain: a tile onto a tile reorders, a tile
// onto the bookmark side copies, and a bookmark onto the speed-dial side copies. Other pairs
// return false and change nothing.
bool TBookmarkManager::MoveItemTo(TTreeNode* aSource, TTreeNode* aTarget) {
  if (TCommonBookmarkManager::MoveItemTo(aSource, aTarget)) return true;
  if (Busy()) return false;
  const int SourceTile = TileIndex(aSource);
  const int TargetTile = TileIndex(aTarget);
  if (SourceTile >= 0 && TargetTile >= 0) {
    // Just before the target: from behind it the tile takes the target's index,
    // from in front of it the index before.
    if (SourceTile == TargetTile) return false;
    // Tile 4 dropped on tile 1 moves to index 1. Tile 1 dropped on tile 4 moves to index 3,
    // because taking it out shifts the target down by one.
    FSpeedDialList.Move(SourceTile, SourceTile > TargetTile ? TargetTile : TargetTile - 1);
  } else if (SourceTile >= 0 && (IsRootNode(aTarget) || IsFolderNode(aTarget) || IsBookmarkItemNode(aTarget))) {
    CopyTileToBookmarks(*FSpeedDialList[SourceTile], FolderNodeFor(aTarget));
  } else if (IsBookmarkItemNode(aSource) && (TargetTile >= 0 || IsSpeedDialNode(aTarget))) {
    const auto* Web = dynamic_cast<const TBookmark*>(BookmarkOf(aSource));
    if (Web == nullptr) return false;
    CopyBookmarkToTiles(*Web);
  } else {
    return false;
  }
  SetModified();
  RebuildTree();
  return true;
}

// --- Commands to the worker ----------------------------------------------------

void TBookmarkManager::StartCommand(win::UINT aCommand, const QString& aPath, bool aMustExist,
                                    TPreparation aPreparation) {
  {
    TCSGuard Guard(StatusCS.get());
    // The favourites import is exempt from the path test here, since its caller has already
    // checked that the path is a folder. For exports aMustExist is false: the file may be new, but
    // its name may not be empty.
    const bool PathFits = aCommand == IMPORT_IE_FAVORITES_MSG ||
                          (!aPath.isEmpty() && (!aMustExist || QFileInfo::exists(aPath)));
    // The status is tested again under the lock, although the click handlers have already asked
    // Busy(), because it may have changed while a file dialog was open. Being idle also means that
    // no earlier command still needs the path and lists replaced below.
    if (Guard && FThread && FThread->ThreadID() != 0 && FStatus == MANAGER_STATUS_IDLE && PathFits) {
      FThread->SetFilePath(aPath);
      if (aPreparation == TPreparation::Bookmarks) {
        FThread->SetRootID(FRootBookmarkID);
        // The worker is given its own bookmark list to export from, filled before the command is
        // posted so that the data is there when the command arrives.
        FThread->CopyBookmarkList(FBookmarkList);
      } else if (aPreparation == TPreparation::SpeedDial) {
        FThread->CopyFromSpeedDial(FSpeedDialList);
      }
      // Busy is set before posting, so the worker cannot answer while the status still reads idle.
      // If posting fails no answer will come, so the status is put back at once.
      FStatus = MANAGER_STATUS_BUSY;
      if (!SendThreadMessage(aCommand, 0, 0)) FStatus = MANAGER_STATUS_IDLE;
    }
  }
  // The lock's block has ended here, so the controls are refreshed without holding it, whether or
  // not a command was posted.
  UpdateControls();
  UpdateScreenCursor();
}

void TBookmarkManager::ImportFromFile(const QString& aFileName) {
  StartCommand(IMPORT_XBEL_MSG, aFileName, true, TPreparation::None);
}

void TBookmarkManager::ExportToFile(const QString& aFileName) {
  StartCommand(EXPORT_XBEL_MSG, aFileName, false, TPreparation::Bookmarks);
}

void TBookmarkManager::ImportIEFavoritesClick() {
  if (Busy()) return;
  // Linux keeps no favourites folder: the user names the folder of shortcuts.
  QString Folder;
  const auto Service = DialogService();
  // Cancelling or naming something that is not a folder ends the import quietly. The folder test
  // belongs here because StartCommand does not check this command's path.
  if (Service && Service->BrowseForFolder(Handle(), Tr(kSlotImportIE), GetMyDocumentsFolder(), Folder) &&
      QFileInfo(Folder).isDir())
    StartCommand(IMPORT_IE_FAVORITES_MSG, Folder, true, TPreparation::None);
}

void TBookmarkManager::ImportJSONClick() {
  QString Path;
  if (!Busy() && AskImportFile(Tr(kSlotJSONFiles) + QStringLiteral("|*.json"), QStringLiteral("json"), Path))
    StartCommand(IMPORT_JSON_MSG, Path, true, TPreparation::None);
}

void TBookmarkManager::ImportHTMLClick() {
  QString Path;
  if (!Busy() && AskImportFile(Tr(kSlotHTMLFiles) + QStringLiteral("|*.htm;*.html"), QStringLiteral("html"), Path))
    StartCommand(IMPORT_HTML_MSG, Path, true, TPreparation::None);
}

// The bookmark list is copied for the worker as it stands in the window, so edits not yet saved
// are exported too.
void TBookmarkManager::ExportHTMLClick() {
  QString Path;
  if (DownloadManager() == nullptr || Busy()) return;
  if (AskExportFile(Tr(kSlotHTMLFiles) + QStringLiteral("|*.htm;*.html"), QStringLiteral("html"),
                    ProposedExportName(Tr(kSlotBookmarks), QStringLiteral("html")), Path))
    StartCommand(EXPORT_HTML_MSG, Path, false, TPreparation::Bookmarks);
}

void TBookmarkManager::ImportSpeedDialClick() {
  QString Path;
  if (!Busy() && AskImportFile(Tr(kSlotXBELFiles) + QStringLiteral("|*.xbel"), QStringLiteral("xbel"), Path))
    StartCommand(IMPORT_SPEEDDIAL_XBEL_MSG, Path, true, TPreparation::None);
}

// Exports the tiles as they stand in the window, through the worker's own speed-dial list.
void TBookmarkManager::ExportSpeedDialClick() {
  QString Path;
  if (DownloadManager() == nullptr || Busy()) return;
  if (AskExportFile(Tr(kSlotXBELFiles) + QStringLiteral("|*.xbel"), QStringLiteral("xbel"),
                    ProposedExportName(Tr(kSlotSpeedDial), QStringLiteral("xbel")), Path))
    StartCommand(EXPORT_SPEEDDIAL_XBEL_MSG, Path, false, TPreparation::SpeedDial);
}

// --- Answers -------------------------------------------------------------------

void TBookmarkManager::BookmarksImported(bool aSuccess, int aTask) {
  if (aSuccess) {
    if (aTask == IMPORT_TASK_SPEEDDIAL)
      MergeImportedSpeedDial();
    else
      MergeImportedBookmarks();
    SetModified();
    ShowInfoMsg(Caption(), Tr(kSlotImported));
  } else {
    if (FThread) FThread->ClearBookmarkList();
    ShowErrorMsg(Caption(), Tr(kSlotErrorImporting));
  }
  SetStatus(MANAGER_STATUS_IDLE);
  UpdateControls();
  UpdateScreenCursor();
}

// Adds copies of the worker's entries to the window's list under new IDs, then clears the worker's
// list. The worker must still exist, as its list is read directly.
void TBookmarkManager::MergeImportedBookmarks() {
  TBookmarkList& Imported = FThread->BookmarkList();
  const int MaxID = GetMaxBookmarkID();
  // Imported IDs are shifted past the highest one in use. With a highest ID of 40, an imported
  // folder 1 becomes 41, and its child 2 becomes 42 with parent 41. An empty collection needs no
  // shift.
  const int Offset = MaxID == kNoBookmarkID ? 0 : MaxID;
  TTreeNode* Root = FBookmarksTv->Items().GetFirstNode();
  const int RootEntries = ChildEntries(Root).size();
  for (int I = 0; I < Imported.Count(); ++I) {
    const TCommonBookmark* Source = Imported[I];
    if (Source == nullptr) continue;
    auto Copy = std::make_unique<TBookmark>();
    Copy->CopyBookmark(Source);
    Copy->SetID(Source->ID() + Offset);
    // A parent of -1 marks an entry at the top of the import. It is hung below the window's root:
    // with 3 entries already there, positions 0 and 1 become 3 and 4. Deeper entries keep the
    // position they were copied with.
    if (Source->ParentID() == -1) {
      // After every entry at the top; the root's entries are renumbered below.
      Copy->SetParentID(FRootBookmarkID);
      Copy->SetPosition(RootEntries + Source->Position());
    } else {
      Copy->SetParentID(Source->ParentID() + Offset);
    }
    FBookmarkList.Add(Copy.release());  // the list owns its entries
  }
  FThread->ClearBookmarkList();
  RebuildTree();
  // The root is fetched again, so that no node pointer from before the rebuild is used.
  Root = FBookmarksTv->Items().GetFirstNode();
  RenumberChildPositions(Root);
  if (Root != nullptr) {
    Root->SetExpanded(true);
    FBookmarksTv->SetSelected(Root);
  }
}

// The tiles are taken over before the worker's list is cleared, and the tree is rebuilt from the
// result.
void TBookmarkManager::MergeImportedSpeedDial() {
  FThread->CopyToSpeedDial(FSpeedDialList);
  FThread->ClearSpeedDialList();
  RebuildTree();
  if (TTreeNode* SpeedDial = SpeedDialNode()) {
    SpeedDial->SetExpanded(true);
    FBookmarksTv->SetSelected(SpeedDial);
  }
}

// An export changes nothing in the window, so unlike an import it does not mark the data as
// modified.
void TBookmarkManager::BookmarksExported(bool aSuccess) {
  if (aSuccess)
    ShowInfoMsg(Caption(), Tr(kSlotExported));
  else
    ShowErrorMsg(Caption(), Tr(kSlotErrorExporting));
  SetStatus(MANAGER_STATUS_IDLE);
  UpdateControls();
  UpdateScreenCursor();
}

// Does nothing while an earlier save awaits its answer. The tiles are written directly, while the
// bookmarks go to the database thread, so the window stays busy and saving after this returns. If
// the request is not accepted, neither flag is set.
void TBookmarkManager::SaveBookmarks() {
  TDownloadManager* Manager = DownloadManager();
  if (Saving() || Manager == nullptr) return;
  // The vector only borrows the tiles, for the length of the call below.
  std::vector<const TSpeedDialItem*> Tiles;
  Tiles.reserve(static_cast<std::size_t>(FSpeedDialList.Count()));
  for (int I = 0; I < FSpeedDialList.Count(); ++I) Tiles.push_back(FSpeedDialList[I]);
  (void)SpeedDialCalls(Manager)->SetSpeedDialList(Tiles);
  FBookmarkList.SortBookmarks();
  // The database thread stores a copy of its own: the window's list stays its own.
  if (BookmarkDatabaseCalls(Manager)->Bookmark_SaveAll(Handle(), FBookmarkList)) {
    SetStatus(MANAGER_STATUS_BUSY);
    SetSaving(true);
  }
  UpdateControls();
  UpdateScreenCursor();
}

// Answers to the window's requests come in here. WParam carries success as nonzero, and LParam
// tells an import of tiles from one of bookmarks. Handled messages do not go on to the base.
void TBookmarkManager::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case BOOKMARKS_SELECTED_MSG: LoadTree(aMessage.WParam != 0); return;
    case BOOKMARKS_IMPORTED_MSG: BookmarksImported(aMessage.WParam != 0, static_cast<int>(aMessage.LParam)); return;
    case BOOKMARKS_EXPORTED_MSG: BookmarksExported(aMessage.WParam != 0); return;
    default: TCommonBookmarkManager::WndProc(aMessage);
  }
}

// --- The opener ----------------------------------------------------------------

bool TBookmarkManagerViewer::Execute(win::HWND aParent, bool aShowImportWarning) {
  auto* ParentForm = dynamic_cast<TCustomForm*>(TWinControl::FindControl(aParent));
  auto Manager = std::make_unique<TBookmarkManager>(Application()->MainForm(), FHTMLParser);
  Manager->AfterConstruction();
  FBookmarkManager = Manager.get();
  Manager->SetViewer(this);
  Manager->SetShowImportWarning(aShowImportWarning);
  const QScreen* Screen = QGuiApplication::primaryScreen();
  const QSize Size = Screen != nullptr ? Screen->size() : QSize(1024, 768);
  // The window takes 80 percent of the screen and is centred: 1920 x 1080 gives 1536 x 864 at
  // (192, 108). Without a screen the 1024 x 768 fallback gives 819 x 614 at (102, 77).
  const int W = static_cast<int>(std::lround(static_cast<float>(Size.width()) * 0.8f));
  const int H = static_cast<int>(std::lround(static_cast<float>(Size.height()) * 0.8f));
  Manager->SetBounds((Size.width() - W) / 2, (Size.height() - H) / 2, W, H);
  if (ParentForm != nullptr) Manager->SetPopupParent(ParentForm);
  Manager->AfterCreation();
  (void)Manager->ShowModal();
  // Cleared before the window is destroyed at the end of this method, so that no stale pointer
  // remains.
  FBookmarkManager = nullptr;
  return true;
}
