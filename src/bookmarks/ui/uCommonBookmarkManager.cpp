/*
 * Shows a bookmark list as a tree and lets the user edit it in memory before a single save.
 * FBookmarkList owns the entries, and tree nodes only carry their addresses, which FNodeBookmarks
 * turns back into entries. Moving or deleting changes the entries, sets FModified and calls
 * RebuildTree, which makes every node anew, so node pointers must not be used after it. These
 * edits are refused while Busy() holds. OK passes the work to SaveBookmarks, and the reply in
 * WndProc either closes the window or leaves the edits for another try. Loading, saving and the
 * extra top-level nodes come from methods supplied elsewhere.
 */
#include "bookmarks/ui/uCommonBookmarkManager.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QWidget>
#include <algorithm>

#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uFileNames.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uTreeViewEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

constexpr int kSlotName = 104;
constexpr int kSlotBookmarks = 118;
constexpr int kSlotCancel = 186;
constexpr int kSlotOk = 187;
constexpr int kSlotImportXBEL = 350;
constexpr int kSlotExportXBEL = 351;
constexpr int kSlotErrorSaving = 352;
constexpr int kSlotSavingFile = 398;
constexpr int kSlotFileExists = 399;
constexpr int kSlotReplaceIt = 400;
constexpr int kSlotEditFolder = 481;
constexpr int kSlotXBELFiles = 792;
constexpr int kSlotTools = 1150;
constexpr int kSlotAddFolder = 1156;
constexpr int kSlotRemove = 1180;
constexpr int kSlotAddBookmark = 1181;
constexpr int kSlotEditBookmark = 1182;
constexpr int kSlotUp = 1183;
constexpr int kSlotDown = 1184;
constexpr int kSlotManageBookmarks = 1224;

// Icons of the tool buttons, in button order.
constexpr int kButtonIcons[] = {4, 178, 10, 156, 72, 53, 41};

int Px(int aValue) { return ScaleToScreen(aValue); }

}  // namespace

TCommonBookmarkManager::TCommonBookmarkManager(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

TCommonBookmarkManager::~TCommonBookmarkManager() {
  // The kinds stop their workers in their own destructors, before the list goes.
  // The tree outlives this object's members (the form frees its controls last):
  // its events must not reach them.
  if (FBookmarksTv != nullptr) {
    FBookmarksTv->OnChange = nullptr;
    FBookmarksTv->OnClick = nullptr;
    FBookmarksTv->OnMouseMove = nullptr;
  }
  if (StatusCS) StatusCS->MarkDestroyed();
  FBookmarkList.ClearAndFree();
}

void TCommonBookmarkManager::AfterCreation() {
  // The controls are built before the pictures are loaded, because LoadButtonImages writes into
  // the tool buttons.
  TResourcelessChildFormEx::AfterCreation();
  CreateControls();
  LoadButtonImages();
}

// Falls back to idle when the lock is not obtained, so a caller always gets a usable value.
int TCommonBookmarkManager::Status() const {
  TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : MANAGER_STATUS_IDLE;
}

void TCommonBookmarkManager::SetStatus(int aValue) {
  TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

void TCommonBookmarkManager::CreateControls() {
  // Created before any control, since the event handlers set below reach Status(), which locks it.
  StatusCS = std::make_unique<TCriticalSectionWrapper>();

  FLowerButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FLowerButtonPnl->SetParent(this);
  FLowerButtonPnl->SetAlign(alBottom);
  FLowerButtonPnl->SetDoubleBuffered(true);
  FLowerButtonPnl->SetShowCaption(false);
  const auto AddButton = [&](int aSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TButton>(*this);
    Button->SetParent(FLowerButtonPnl);
    Button->SetCaption(Tr(aSlot));
    Button->SetBounds(0, Px(3), Px(75), Px(25));
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  FOkBtn = AddButton(kSlotOk, [this] { OkBtnClick(); });
  FOkBtn->SetDefault(true);
  FOkBtn->SetTabOrder(0);
  // OK starts disabled; UpdateControls enables it once there is something to save and the status
  // is idle.
  FOkBtn->SetEnabled(false);
  FCancelBtn = AddButton(kSlotCancel, [this] { CancelBtnClick(); });
  FCancelBtn->SetCancel(true);
  FCancelBtn->SetTabOrder(1);
  FLowerButtonPnl->SetHeight(FOkBtn->Height() + Px(6));
  FLowerButtonPnl->OnResize = [this](TObject*) { ResizeLowerStrip(); };

  FUpperButtonPnl = TComponent::CreateOwned<TPanel>(*this);
  FUpperButtonPnl->SetParent(this);
  FUpperButtonPnl->SetAlign(alTop);
  FUpperButtonPnl->SetHeight(Px(28));
  FUpperButtonPnl->SetShowCaption(false);
  FUpperButtonPnl->SetDoubleBuffered(true);
  FUpperButtonPnl->SetTabStop(false);
  const auto AddSpeedButton = [&](int aSlot, std::function<void()> aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FUpperButtonPnl);
    Button->SetBounds(0, Px(3), Px(23), Px(22));
    Button->SetFlat(true);
    Button->SetEnabled(false);
    Button->SetHint(Tr(aSlot));
    Button->SetShowHint(true);
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateScreenCursor(); };
    return Button;
  };
  FAddItemBtn = AddSpeedButton(kSlotAddBookmark, [this] { AddItemBtnClick(); });
  FRemoveBtn = AddSpeedButton(kSlotRemove, [this] { RemoveBtnClick(); });
  FAddDirBtn = AddSpeedButton(kSlotAddFolder, [this] { AddDirBtnClick(); });
  FEditBtn = AddSpeedButton(kSlotEditBookmark, [this] { EditBtnClick(); });
  FUpBtn = AddSpeedButton(kSlotUp, [this] { UpBtnClick(); });
  FDownBtn = AddSpeedButton(kSlotDown, [this] { DownBtnClick(); });
  // The menu opens at the lower left corner of the button, turned into screen coordinates because
  // Popup is given a screen position.
  FToolsBtn = AddSpeedButton(kSlotTools, [this] {
    const TPoint Corner = FToolsBtn->ClientToScreen(TPoint{0, FToolsBtn->Height()});
    FPopupMenu->Popup(Corner.X, Corner.Y);
  });
  FUpperButtonPnl->OnResize = [this](TObject*) { ResizeUpperStrip(); };
  ResizeUpperStrip();

  CreatePopupMenu();

  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(Px(16), Px(16));

  FBookmarksTv = TComponent::CreateOwned<TTreeViewEx>(*this);
  FBookmarksTv->SetParent(this);
  FBookmarksTv->SetAlign(alClient);
  FBookmarksTv->SetColor(clWhite);
  FBookmarksTv->SetTabStop(true);
  FBookmarksTv->SetTabOrder(1);
  FBookmarksTv->SetImages(FImageList);
  FBookmarksTv->SetItemHeight(Px(20));
  FBookmarksTv->SetDoubleBuffered(true);
  FBookmarksTv->OnClick = [this](TObject*) { UpdateControls(); };
  FBookmarksTv->OnChange = [this](TObject*) { UpdateControls(); };
  FBookmarksTv->OnDblClick = [this](TObject*) { TreeDblClick(); };
  FBookmarksTv->OnKeyUp = [this](TObject*, int& aKey, TShiftState aShift) { TreeKeyUp(aKey, aShift); };
  FBookmarksTv->OnMouseMove = [this](TObject*, TShiftState, int, int) { UpdateScreenCursor(); };
  FBookmarksTv->OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    // A drag starts only with a node selected, because DropNode takes the selected node as the
    // thing being moved.
    if (aButton == mbLeft && FBookmarksTv->Selected() != nullptr) BeginDrag(*FBookmarksTv, false);
  };
  TDragEvents& Drag = FBookmarksTv->DragEvents();
  // Accepts a drag only if it comes from a tree control; whether the target node suits is decided
  // later, in DropNode.
  Drag.OnDragOver = [](TObject*, TObject* aSource, int, int, TDragState, bool& aAccept) {
    const auto* Object = dynamic_cast<TDragControlObject*>(aSource);
    aAccept = Object != nullptr && dynamic_cast<TTreeViewEx*>(Object->Control()) != nullptr;
  };
  Drag.OnDragDrop = [this](TObject*, TObject*, int, int aY) { DropNode(NodeAt(aY)); };

  // The root entry is held by this pointer and not by FBookmarkList, so freeing the list leaves it
  // alone. SetRootBookmarkID and RebuildTree need it to exist.
  FRootBookmark = std::make_unique<TCommonBookmark>();
  FRootBookmark->SetRoot();

  OnCloseQuery = [this](TObject*, bool& aCanClose) {
    // A close by the title bar is refused during a save, while Cancel and a finished save set
    // FClosing and get through. DetachViewer runs only once the close is agreed, so a refused
    // close leaves the viewer attached.
    aCanClose = FClosing || (!FButtonClicked && !FSaving);
    if (aCanClose) DetachViewer();
  };
  OnClose = [](TObject*, TCloseAction& aAction) { aAction = caHide; };
  OnShow = [this](TObject*) { SetCaption(Tr(kSlotManageBookmarks)); };
  // Comes last, so that a worker started here finds the controls, the root entry and the handlers
  // in place when its ready message is handled.
  CreateThread();
}

// Each item is moved into the menu, which then owns it; the fields keep plain pointers that are
// valid only as long as the menu.
void TCommonBookmarkManager::CreatePopupMenu() {
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  const auto AddEntry = [&](int aSlot, std::function<void()> aClick) {
    auto Item = std::make_unique<TMenuItemEx>(FPopupMenu);
    Item->SetCaption(Tr(aSlot));
    Item->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return static_cast<TMenuItemEx*>(FPopupMenu->Items().Add(std::move(Item)));
  };
  FImportXBELMI = AddEntry(kSlotImportXBEL, [this] { ImportXBELClick(); });
  FExportXBELMI = AddEntry(kSlotExportXBEL, [this] { ExportXBELClick(); });
}

void TCommonBookmarkManager::LoadButtonImages() {
  if (GlobalImgLibrary == nullptr) return;
  // The order must match kButtonIcons, as one index reads both arrays. A new button needs an entry
  // in each and a higher loop limit.
  TSpeedButton* const Buttons[] = {FAddItemBtn, FRemoveBtn, FAddDirBtn, FEditBtn, FUpBtn, FDownBtn, FToolsBtn};
  for (int I = 0; I < 7; ++I) (void)GlobalImgLibrary->LoadImage(kButtonIcons[I], Buttons[I], clBtnFace, true, 16, 16);
}

int TCommonBookmarkManager::NodeImage(const TCommonBookmark& aBookmark) const {
  return aBookmark.BookmarkType() == BOOKMARK_TYPE_FOLDER ? FFolderItemIndex : FFileItemIndex;
}

// Works from the right edge: at an unscaled strip width of 400, Cancel starts at 400 - 6 - 75 =
// 319 and OK at 319 - 6 - 75 = 238.
void TCommonBookmarkManager::ResizeLowerStrip() {
  FCancelBtn->SetLeft(FLowerButtonPnl->Width() - Px(6) - FCancelBtn->Width());
  FOkBtn->SetLeft(FCancelBtn->Left() - Px(6) - FOkBtn->Width());
  const int Height = FOkBtn->Top() + FOkBtn->Height() + Px(3);
  // This runs inside the strip's OnResize, so the height is set only when it differs; otherwise
  // each resize could cause another.
  if (FLowerButtonPnl->Height() != Height) FLowerButtonPnl->SetHeight(Height);
}

// Hidden buttons take no room, so the row closes up without gaps. Unscaled, the first three
// visible buttons start at 3, 29 and 55.
void TCommonBookmarkManager::ResizeUpperStrip() {
  int Left = Px(3);
  for (TSpeedButton* Button : {FAddItemBtn, FRemoveBtn, FAddDirBtn, FEditBtn, FUpBtn, FDownBtn, FToolsBtn}) {
    if (!Button->Visible()) continue;
    Button->SetLeft(Left);
    Left += Button->Width() + Px(3);
  }
}

// --- Node tests ----------------------------------------------------------------

TCommonBookmark* TCommonBookmarkManager::BookmarkOf(const TTreeNode* aNode) const {
  return aNode != nullptr ? FNodeBookmarks.value(aNode->Data(), nullptr) : nullptr;
}

// The caption is compared as well as the place, because without a root bookmark id RebuildTree
// adds no root and the first top-level node may be one from AddOtherNodes.
bool TCommonBookmarkManager::IsRootNode(const TTreeNode* aNode) const {
  return aNode != nullptr && aNode->Parent() == nullptr && FBookmarksTv->Items().GetFirstNode() == aNode &&
         aNode->Text() == Tr(kSlotBookmarks);
}

bool TCommonBookmarkManager::IsFolderNode(const TTreeNode* aNode) const {
  const TCommonBookmark* Entry = BookmarkOf(aNode);
  return Entry != nullptr && Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER;
}

bool TCommonBookmarkManager::IsBookmarkItemNode(const TTreeNode* aNode) const {
  const TCommonBookmark* Entry = BookmarkOf(aNode);
  return Entry != nullptr && Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK;
}

// Returns kNoBookmarkID for an empty list, which AppendEntry uses as its starting point.
int TCommonBookmarkManager::GetMaxBookmarkID() const {
  int Result = kNoBookmarkID;
  for (int I = 0; I < FBookmarkList.Count(); ++I)
    if (FBookmarkList[I] != nullptr) Result = std::max(Result, FBookmarkList[I]->ID());
  return Result;
}

// --- The tree from the list ----------------------------------------------------

void TCommonBookmarkManager::SetRootBookmarkID(int aValue) {
  FRootBookmarkID = aValue;
  FRootBookmark->SetID(aValue);
}

// Node data and map entry are written together, since BookmarkOf finds the entry only if both are
// there.
TTreeNode* TCommonBookmarkManager::AddBookmarkNode(TTreeNode* aParent, TCommonBookmark* aBookmark) {
  TTreeNode* Node = FBookmarksTv->Items().AddChild(aParent, aBookmark->Name());
  Node->SetData(reinterpret_cast<std::intptr_t>(aBookmark));
  Node->SetImageIndex(NodeImage(*aBookmark));
  FNodeBookmarks.insert(Node->Data(), aBookmark);
  return Node;
}

// Groups the entries by parent, sorts each group and then walks down from the root id. An entry
// whose chain of parents does not lead to the root gets no node, though it stays in the list.
void TCommonBookmarkManager::AddTreeNodes(TTreeNode* aRootNode) {
  // Every folder's entries by parent id, in position order; ties keep list order.
  QHash<int, QVector<TCommonBookmark*>> Children;
  for (int I = 0; I < FBookmarkList.Count(); ++I) {
    TCommonBookmark* Entry = FBookmarkList[I];
    if (Entry != nullptr && Entry != FRootBookmark.get()) Children[Entry->ParentID()].append(Entry);
  }
  for (auto& Run : Children)
    std::stable_sort(Run.begin(), Run.end(), [](const TCommonBookmark* aLeft, const TCommonBookmark* aRight) {
      // With positions 2, 0, 0 for A, B, C in list order, the result is B, C, A.
      return aLeft->Position() < aRight->Position();
    });
  // Without recursion: collections nest as deep as their users made them. Each
  // folder is entered once, so an id that loops back cannot trap the walk.
  QSet<int> Entered{FRootBookmarkID};
  std::vector<std::pair<TTreeNode*, int>> Stack{{aRootNode, FRootBookmarkID}};
  while (!Stack.empty()) {
    // The pair is copied before the pop, which destroys the element on the stack. The order of the
    // stack decides only which folder is filled first; within a folder the nodes follow the sorted
    // order.
    const auto [Node, ParentID] = Stack.back();
    Stack.pop_back();
    for (TCommonBookmark* Entry : Children.value(ParentID)) {
      TTreeNode* Child = AddBookmarkNode(Node, Entry);
      // A folder whose id was entered before still gets its own node, but its contents are not
      // added again. If folder 5 holds a folder that also has id 5, the inner one is shown empty.
      if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER && !Entered.contains(Entry->ID())) {
        Entered.insert(Entry->ID());
        Stack.emplace_back(Child, Entry->ID());
      }
    }
  }
}

// Records the open and selected nodes by key, throws the tree away, builds it from the list and
// puts that state back. Entry addresses serve as keys because entries survive a rebuild while
// nodes do not. Positions and parent ids must be up to date before the call, as the new tree shows
// nothing else.
void TCommonBookmarkManager::RebuildTree() {
  // What the user opened and chose, by the data the nodes show (top-level nodes
  // without data by their place).
  const auto KeyOf = [](const TTreeNode* aNode) -> std::intptr_t {
    // Key 0 means the node cannot be recognised again, and both passes skip it. Top-level nodes
    // without data share the key -2, so they are opened as a group.
    if (aNode->Data() != 0) return aNode->Data();
    // Only the kinds' own top-level nodes (the speed dial) carry no data.
    return aNode->Parent() == nullptr ? -2 : 0;
  };
  QSet<std::intptr_t> Expanded;
  std::vector<TTreeNode*> Stack;
  for (int I = 0; I < FBookmarksTv->Items().RootCount(); ++I) Stack.push_back(FBookmarksTv->Items().Root(I));
  while (!Stack.empty()) {
    TTreeNode* Node = Stack.back();
    Stack.pop_back();
    if (Node->Expanded()) Expanded.insert(KeyOf(Node));
    for (int I = 0; I < Node->Count(); ++I) Stack.push_back(Node->Item(I));
  }
  const TTreeNode* Selected = FBookmarksTv->Selected();
  const std::intptr_t SelectedKey = Selected != nullptr ? KeyOf(Selected) : 0;

  // The selection is dropped before the nodes go, so the tree's change handlers do not look at a
  // node that is being removed.
  FBookmarksTv->SetSelected(nullptr);
  FBookmarksTv->Items().Clear();
  FNodeBookmarks.clear();
  if (FRootBookmarkID != kNoBookmarkID) {
    TTreeNode* Root = FBookmarksTv->Items().AddChild(nullptr, Tr(kSlotBookmarks));
    Root->SetData(reinterpret_cast<std::intptr_t>(FRootBookmark.get()));
    Root->SetImageIndex(FFolderItemIndex);
    FNodeBookmarks.insert(Root->Data(), FRootBookmark.get());
    AddTreeNodes(Root);
  }
  AddOtherNodes();

  TTreeNode* Reselect = nullptr;
  for (int I = 0; I < FBookmarksTv->Items().RootCount(); ++I) Stack.push_back(FBookmarksTv->Items().Root(I));
  while (!Stack.empty()) {
    TTreeNode* Node = Stack.back();
    Stack.pop_back();
    const std::intptr_t Key = KeyOf(Node);
    if (Key != 0 && Expanded.contains(Key)) Node->SetExpanded(true);
    if (Key != 0 && Key == SelectedKey) Reselect = Node;
    for (int I = 0; I < Node->Count(); ++I) Stack.push_back(Node->Item(I));
  }
  if (Reselect != nullptr) {
    // Opens every ancestor so that the selected node is in view, even if an entry has just been
    // moved into a closed folder.
    for (TTreeNode* Up = Reselect->Parent(); Up != nullptr; Up = Up->Parent()) Up->SetExpanded(true);
    FBookmarksTv->SetSelected(Reselect);
  }
}

// Nodes without an entry are left out, so an index into the result can differ from the node's
// index in the tree. A null node gives an empty result.
QVector<TCommonBookmark*> TCommonBookmarkManager::ChildEntries(const TTreeNode* aNode) const {
  QVector<TCommonBookmark*> Result;
  for (int I = 0; aNode != nullptr && I < aNode->Count(); ++I)
    if (TCommonBookmark* Entry = BookmarkOf(aNode->Item(I))) Result.append(Entry);
  return Result;
}

// Makes the positions follow the order of the vector, from 0 without gaps. AddTreeNodes sorts by
// them, so a new order shows only if this runs before RebuildTree.
void TCommonBookmarkManager::RenumberEntries(const QVector<TCommonBookmark*>& aEntries) {
  for (int I = 0; I < aEntries.size(); ++I) aEntries[I]->SetPosition(I);
}

void TCommonBookmarkManager::RenumberChildPositions(const TTreeNode* aNode) { RenumberEntries(ChildEntries(aNode)); }

int TCommonBookmarkManager::FolderIDOf(const TTreeNode* aNode) const {
  return IsRootNode(aNode) ? FRootBookmarkID : (BookmarkOf(aNode) != nullptr ? BookmarkOf(aNode)->ID() : 0);
}

// Taking the entry out first prevents a duplicate when it stays in the same folder. A negative or
// too large index appends: placing A at the end of A, B, C gives B, C, A with positions 0, 1, 2.
// The folder it left may keep a gap, such as 0 and 2, which does no harm because only the relative
// order counts.
void TCommonBookmarkManager::PlaceEntry(TCommonBookmark* aEntry, TTreeNode* aFolderNode, int aIndex) {
  QVector<TCommonBookmark*> Entries = ChildEntries(aFolderNode);
  Entries.removeAll(aEntry);
  Entries.insert(aIndex < 0 || aIndex > Entries.size() ? Entries.size() : aIndex, aEntry);
  aEntry->SetParentID(FolderIDOf(aFolderNode));
  RenumberEntries(Entries);
}

TCommonBookmark* TCommonBookmarkManager::AppendEntry(std::unique_ptr<TCommonBookmark> aEntry) {
  const int MaxID = GetMaxBookmarkID();
  // The new id is one above the highest in the list, so ids 3 and 9 lead to 10.
  aEntry->SetID(MaxID == kNoBookmarkID ? kNoBookmarkID + 1 : MaxID + 1);
  FBookmarkList.Add(aEntry.get());
  // The returned pointer is only borrowed; the caller must not delete it.
  return aEntry.release();  // the list owns its entries
}

// Finds the folder that a new entry would go into: a folder or the root stands for itself, a
// bookmark for the folder around it. Other nodes give null, which callers must check for.
TTreeNode* TCommonBookmarkManager::FolderNodeFor(TTreeNode* aNode) const {
  if (IsRootNode(aNode) || IsFolderNode(aNode)) return aNode;
  return IsBookmarkItemNode(aNode) ? aNode->Parent() : nullptr;
}

// --- Node operations -----------------------------------------------------------

bool TCommonBookmarkManager::RenameItem(TTreeNode* aNode) {
  TCommonBookmark* Entry = BookmarkOf(aNode);
  if (Entry == nullptr || Busy()) return false;
  if (Entry->BookmarkType() == BOOKMARK_TYPE_FOLDER && !IsRootNode(aNode)) {
    TDoubleInputBoxViewer Viewer;
    Viewer.SetFormCaption(Tr(kSlotEditFolder));
    Viewer.SetLabel1(Tr(kSlotName));
    Viewer.SetText1(Entry->Name());
    Viewer.SetShowSecondInput(false);
    if (Viewer.Execute(this) && !Viewer.ResultStr1().isEmpty()) {
      Entry->SetName(Viewer.ResultStr1());
      aNode->SetText(Entry->Name());
      FModified = true;
      FBookmarksTv->Invalidate();
    }
    UpdateControls();
  } else if (Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) {
    EditBookmarkItem(aNode, Entry);
  }
  return true;
}

// Gathers the node's whole subtree first, then removes those entries from the list in one go.
// Deleting a folder therefore also deletes everything shown below it.
bool TCommonBookmarkManager::DeleteItem(TTreeNode* aNode) {
  if (!IsBookmarkNode(aNode) || IsRootNode(aNode) || Busy()) return false;
  QSet<const TCommonBookmark*> Doomed;
  std::vector<const TTreeNode*> Stack{aNode};
  while (!Stack.empty()) {
    const TTreeNode* Node = Stack.back();
    Stack.pop_back();
    if (const TCommonBookmark* Entry = BookmarkOf(Node)) Doomed.insert(Entry);
    for (int I = 0; I < Node->Count(); ++I) Stack.push_back(Node->Item(I));
  }
  // One pass over the list, however large the subtree.
  int Kept = 0;
  // Kept is the next slot to write and never passes I, so no unread entry is overwritten. With a,
  // b, c, d and b and c doomed, a stays in slot 0, d moves to slot 1 and the two slots at the end
  // are dropped.
  for (int I = 0; I < FBookmarkList.Count(); ++I) {
    TCommonBookmark* Entry = FBookmarkList[I];
    if (Doomed.contains(Entry)) {
      std::unique_ptr<TCommonBookmark> Gone(Entry);  // the list owns its entries
      continue;
    }
    FBookmarkList[Kept++] = Entry;
  }
  while (FBookmarkList.Count() > Kept) FBookmarkList.Delete(FBookmarkList.Count() - 1);
  // The selection moves to the parent, whose entry still exists, because the entries below aNode
  // are already freed. RebuildTree then remembers the parent and selects it again.
  FBookmarksTv->SetSelected(aNode->Parent());
  FModified = true;
  RebuildTree();
  return true;
}

bool TCommonBookmarkManager::MoveItemUp(TTreeNode* aNode) {
  TCommonBookmark* Entry = BookmarkOf(aNode);
  if (Entry == nullptr || IsRootNode(aNode) || Busy()) return false;
  QVector<TCommonBookmark*> Entries = ChildEntries(aNode->Parent());
  const int Index = static_cast<int>(Entries.indexOf(Entry));
  // The swap comes before the renumbering, which turns the new order into positions: moving C up
  // in A, B, C gives A, C, B as 0, 1, 2. RebuildTree selects the same entry again, so repeated
  // clicks keep moving it.
  if (Index > 0) Entries.swapItemsAt(Index, Index - 1);
  RenumberEntries(Entries);
  FModified = true;
  RebuildTree();
  return true;
}

bool TCommonBookmarkManager::MoveItemDown(TTreeNode* aNode) {
  TCommonBookmark* Entry = BookmarkOf(aNode);
  if (Entry == nullptr || IsRootNode(aNode) || Busy()) return false;
  QVector<TCommonBookmark*> Entries = ChildEntries(aNode->Parent());
  const int Index = static_cast<int>(Entries.indexOf(Entry));
  // The last entry has no neighbour to swap with, so the test on the size keeps the swap inside
  // the vector.
  if (Index >= 0 && Index + 1 < Entries.size()) Entries.swapItemsAt(Index, Index + 1);
  RenumberEntries(Entries);
  FModified = true;
  RebuildTree();
  return true;
}

// Dropping on a folder or the root appends to it; dropping on a bookmark puts the source just
// before that bookmark, in the same folder. The caller must have ruled out a target inside the
// source, as DropNode does.
bool TCommonBookmarkManager::MoveItemTo(TTreeNode* aSource, TTreeNode* aTarget) {
  TCommonBookmark* Source = BookmarkOf(aSource);
  if (Source == nullptr || IsRootNode(aSource) || Busy()) return false;
  if (IsRootNode(aTarget) || IsFolderNode(aTarget)) {
    PlaceEntry(Source, aTarget);
  } else if (IsBookmarkItemNode(aTarget)) {
    QVector<TCommonBookmark*> Entries = ChildEntries(aTarget->Parent());
    // The index is taken with the source already removed, matching the list PlaceEntry inserts
    // into. Dragging A onto C in A, B, C, D finds C at 1 in B, C, D and gives B, A, C, D.
    Entries.removeAll(Source);
    PlaceEntry(Source, aTarget->Parent(), static_cast<int>(Entries.indexOf(BookmarkOf(aTarget))));
  } else {
    return false;
  }
  FModified = true;
  RebuildTree();
  return true;
}

void TCommonBookmarkManager::DropNode(TTreeNode* aTarget) {
  TTreeNode* Source = FBookmarksTv->Selected();
  bool Refused = Source == nullptr || aTarget == nullptr || aTarget == Source || Busy();
  // Walks from the target up to the top and refuses if it meets the source. A folder moved into
  // its own subtree would lose its link to the root, and AddTreeNodes would no longer reach it.
  for (const TTreeNode* Up = aTarget; !Refused && Up != nullptr; Up = Up->Parent()) Refused = Up == Source;
  if (!Refused) (void)MoveItemTo(Source, aTarget);
  UpdateControls();
}

void TCommonBookmarkManager::TreeKeyUp(int aKey, TShiftState aShift) {
  // Only a plain Delete counts; with Shift, Ctrl or Alt held it is ignored. The next test lets the
  // key work only where the remove button would.
  if (aKey != win::VK_DELETE || (aShift & (ssShift | ssCtrl | ssAlt)) != 0) return;
  if (FRemoveBtn->Visible() && FRemoveBtn->Enabled()) RemoveBtnClick();
}

void TCommonBookmarkManager::TreeDblClick() { EditBtnClick(); }

// --- Buttons -------------------------------------------------------------------

bool TCommonBookmarkManager::UpdateToolButtons() {
  if (FBookmarksTv == nullptr || FAddItemBtn == nullptr) return false;
  TTreeNode* Selected = FBookmarksTv->Selected();
  const auto Set = [&](bool aTools, bool aAdd, bool aRemove, bool aAddDir, bool aEdit, bool aUp, bool aDown) {
    FToolsBtn->SetEnabled(aTools);
    FAddItemBtn->SetEnabled(aAdd);
    FRemoveBtn->SetEnabled(aRemove);
    FAddDirBtn->SetEnabled(aAddDir);
    FEditBtn->SetEnabled(aEdit);
    FUpBtn->SetEnabled(aUp);
    FDownBtn->SetEnabled(aDown);
  };
  if (Selected == nullptr || Status() == MANAGER_STATUS_BUSY) {
    Set(false, false, false, false, false, false, false);
  } else if (IsRootNode(Selected)) {
    // The root can receive new entries but cannot be removed, edited or moved.
    Set(true, true, false, true, false, false, false);
  } else if (!IsBookmarkNode(Selected)) {
    return false;
  } else {
    // Without a parent the node counts as the only one, which disables both moves. With three
    // siblings, index 0 allows only down, 1 allows both and 2 only up.
    const int Count = Selected->Parent() != nullptr ? Selected->Parent()->Count() : 1;
    int Index = 0;
    while (Index < Count && Selected->Parent() != nullptr && Selected->Parent()->Item(Index) != Selected) ++Index;
    Set(true, true, true, true, true, Index > 0, Index + 1 < Count);
  }
  return true;
}

void TCommonBookmarkManager::UpdateControls() {
  if (FOkBtn == nullptr) return;
  // Needs both a change and an idle status, so the status must be set before this is called.
  FOkBtn->SetEnabled(FModified && Status() == MANAGER_STATUS_IDLE);
  (void)UpdateToolButtons();
}

// Also called on mouse moves over the tree and the tool buttons, so the pointer there soon matches
// a status changed meanwhile. Before the window has a widget it does nothing.
void TCommonBookmarkManager::UpdateScreenCursor() {
  QWidget* W = Widget();
  if (W == nullptr) return;
  if (Status() == MANAGER_STATUS_BUSY)
    W->setCursor(Qt::BusyCursor);
  else
    W->unsetCursor();
}

void TCommonBookmarkManager::AddItemBtnClick() {
  if (!Busy()) ProcessSelectedItem();
}

void TCommonBookmarkManager::RemoveBtnClick() {
  if (TTreeNode* Selected = FBookmarksTv->Selected()) (void)DeleteItem(Selected);
  UpdateControls();
}

void TCommonBookmarkManager::AddDirBtnClick() {
  if (!Busy()) AddNewItem();
}

void TCommonBookmarkManager::EditBtnClick() {
  if (TTreeNode* Selected = FBookmarksTv->Selected()) (void)RenameItem(Selected);
}

void TCommonBookmarkManager::UpBtnClick() {
  if (TTreeNode* Selected = FBookmarksTv->Selected()) (void)MoveItemUp(Selected);
  UpdateControls();
}

void TCommonBookmarkManager::DownBtnClick() {
  if (TTreeNode* Selected = FBookmarksTv->Selected()) (void)MoveItemDown(Selected);
  UpdateControls();
}

void TCommonBookmarkManager::OkBtnClick() {
  // Both tests are needed to keep a second click from starting another save while one is running.
  if (!Busy() && !FSaving) SaveBookmarks();
}

void TCommonBookmarkManager::CancelBtnClick() {
  FButtonClicked = true;
  // Lets OnCloseQuery accept the Close below, even with a save under way.
  FClosing = true;
  SetModalResult(mrCancel);
  Close();
}

// Turns a height inside the tree into a node by counting rows from the first visible one. With
// rows 20 high, TopRow 5 and aY 47, the row is 5 + 47 / 20 = 7. Below the last row the result is
// null, which DropNode refuses.
TTreeNode* TCommonBookmarkManager::NodeAt(int aY) const {
  const int Height = FBookmarksTv->ItemHeight();
  if (Height <= 0 || aY < 0) return nullptr;
  const std::vector<TTreeNode*> Rows = FBookmarksTv->VisibleNodes();
  const std::size_t Row = static_cast<std::size_t>(FBookmarksTv->TopRow() + aY / Height);
  return Row < Rows.size() ? Rows[Row] : nullptr;
}

// --- XBEL through the tools menu -----------------------------------------------

QString TCommonBookmarkManager::ProposedExportName(const QString& aText, const QString& aExtension) {
  // The user's short date with "-" between its fields: no separator of a file name.
  QString Date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
  // Blanks are replaced along with the separators: 5.7.30 becomes 5-7-30, and the proposed name
  // ends in "(5-7-30).xbel" for that extension.
  for (QChar& C : Date)
    if (C == u'/' || C == u'.' || C == u'\\' || C == u':' || C == u' ') C = u'-';
  return aText + QStringLiteral(" (") + Date + QStringLiteral(").") + aExtension;
}

bool TCommonBookmarkManager::AskImportFile(const QString& aFilter, const QString& aExtension, QString& aPath) {
  TOpenDialog Dialog(Application()->MainForm());
  Dialog.SetFilter(aFilter);
  Dialog.SetDefaultExt(aExtension);
  Dialog.SetInitialDir(GetMyDocumentsFolder());
  // A cancelled dialog leaves aPath as it was.
  if (!Dialog.Execute(Handle())) return false;
  aPath = Dialog.FileName();
  return !aPath.isEmpty();
}

bool TCommonBookmarkManager::AskExportFile(const QString& aFilter, const QString& aExtension,
                                           const QString& aProposed, QString& aPath) {
  TSaveDialog Dialog(Application()->MainForm());
  Dialog.SetFilter(aFilter);
  Dialog.SetDefaultExt(aExtension);
  Dialog.SetInitialDir(GetMyDocumentsFolder());
  Dialog.SetFileName(aProposed);
  if (!Dialog.Execute(Handle()) || Dialog.FileName().isEmpty()) return false;
  // The path is stored before the question about replacing the file, so it can be filled in
  // although the user said no. Callers must go by the return value, not by the path.
  aPath = Dialog.FileName();
  if (QFileInfo::exists(aPath) &&
      !ShowQuestionMsg(Tr(kSlotSavingFile), Tr(kSlotFileExists) + QStringLiteral("\r\n\r\n") + Tr(kSlotReplaceIt)))
    return false;
  return true;
}

void TCommonBookmarkManager::ImportXBELClick() {
  QString Path;
  // Busy() is tested first, so no dialog opens while the manager is occupied.
  if (!Busy() && AskImportFile(Tr(kSlotXBELFiles) + QStringLiteral("|*.xbel"), QStringLiteral("xbel"), Path))
    ImportFromFile(Path);
}

void TCommonBookmarkManager::ExportXBELClick() {
  QString Path;
  if (DownloadManager() == nullptr || Busy()) return;
  if (AskExportFile(Tr(kSlotXBELFiles) + QStringLiteral("|*.xbel"), QStringLiteral("xbel"),
                    ProposedExportName(Tr(kSlotBookmarks), QStringLiteral("xbel")), Path))
    ExportToFile(Path);
}

// --- Messages ------------------------------------------------------------------

bool TCommonBookmarkManager::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // An id of 0 stands for no worker. Posting does not wait for an answer: true means only that the
  // message was queued.
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam);
}

void TCommonBookmarkManager::BookmarksSaved(bool aSuccess) {
  // Status and FSaving are reset before UpdateControls, or OK would stay disabled. FModified is
  // not touched, so after a failure the user can click OK again.
  SetStatus(MANAGER_STATUS_IDLE);
  FSaving = false;
  if (!aSuccess) {
    // The edits stay: the user may try again or cancel.
    ShowErrorMsg(Caption(), Tr(kSlotErrorSaving));
    UpdateControls();
    UpdateScreenCursor();
    return;
  }
  UpdateControls();
  UpdateScreenCursor();
  // FClosing and the modal result are set before Close, so that the close is accepted and the
  // caller receives mrOk.
  FClosing = true;
  SetModalResult(mrOk);
  Close();
}

void TCommonBookmarkManager::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case THREAD_READY_MSG: {
      {
        TCSGuard Guard(StatusCS.get());
        // The lock covers the call and the assignment together, so an idle status set by another
        // thread cannot fall between them and be overwritten with busy. The inner scope then frees
        // it before UpdateControls asks for the status again.
        if (Guard) FStatus = LoadBookmarks() ? MANAGER_STATUS_BUSY : MANAGER_STATUS_IDLE;
      }
      UpdateControls();
      UpdateScreenCursor();
      return;
    }
    case BOOKMARKS_SAVED_MSG: BookmarksSaved(aMessage.WParam != 0); return;
    default: TResourcelessChildFormEx::WndProc(aMessage);
  }
}
