// What the user does in the feed tab: selecting feeds and items, the folder and
// feed commands, moving by drag and drop, the read mark and labels, OPML export
// and import, and the layout buttons. Each either opens a dialog or posts a
// command to the coordinator thread.
#include <QFileInfo>
#include <exception>

#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedsLog.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanel.h"
#include "news/ui/uFeedPanelStatus.h"
#include "news/ui/uFeedSelectorTree.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/DragDrop.h"
#include "service/manager/uManagerSettings.h"
#include "service/ui/uFlagBitmaps.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/dialogs/uDoubleInputBox.h"

namespace {

// The keys after whose release the tree and the list follow the selection.
bool IsSelectionKey(int aKey) {
  // These are Windows virtual-key codes: Enter, Page Up, Page Down, End, Home, Up and Down. Left
  // (37) and Right (39) are not among them, so their release starts no reload.
  switch (aKey) {
    case 13: case 33: case 34: case 35: case 36: case 38: case 40:
      return true;
    default:
      return false;
  }
}

// The one-field input box; true with the text when confirmed.
bool AskFolderName(int aCaptionSlot, int aLabelSlot, const QString& aInitial, QString& aName) {
  // aName is written on confirmation and left alone on cancel. An empty text still counts as
  // confirmed, so callers must test the name for emptiness themselves.
  TDoubleInputBoxViewer Viewer;
  Viewer.SetFormCaption(Tr(aCaptionSlot));
  Viewer.SetLabel1(Tr(aLabelSlot));
  Viewer.SetText1(aInitial);
  Viewer.SetShowSecondInput(false);
  if (!Viewer.Execute(nullptr)) return false;
  aName = Viewer.ResultStr1();
  return true;
}

QString OPMLFilter() { return Tr(649) + QStringLiteral("|*.opml"); }

}  // namespace

void TFeedPanel::UpdateButtons() {
  // The enabled states combine the kind of the selected tree node with the stored IDs, where a
  // negative ID means nothing usable is selected. The stored IDs must therefore be up to date
  // before this is called.
  const bool Folder = IsFolderSelected();
  const bool Feed = IsFeedSelected();
  const bool OwnFolder = Folder && !IsRootFolderSelected() && FSelectedFolderID >= 0;
  const std::pair<TSpeedButton*, bool> States[] = {
      {FConfigBtn, true},
      {FAddFolderBtn, Folder},
      {FRemoveFolderBtn, OwnFolder},
      {FEditFolderBtn, OwnFolder},
      {FAddFeedBtn, Folder && FSelectedFolderID >= 0},
      {FRemoveFeedBtn, Feed && FSelectedSubsID >= 0},
      {FEditFeedBtn, Feed && FSelectedSubsID >= 0},
      {FRemoveItemBtn, Feed && IsItemSelected() && FSelectedItemID >= 0},
  };
  for (const auto& [Button, Enabled] : States)
    if (Button != nullptr) Button->SetEnabled(Enabled);
}

// --- The tree -------------------------------------------------------------------------------

void TFeedPanel::SelectorTVClick() {
  // Read before DeriveSelection, which may replace it. The old ID tells a click on the feed
  // already shown from a change of feed: with 7 before, clicking feed 7 again returns at once and
  // keeps the list, while clicking feed 9 empties the list and requests a new one.
  const int Before = FSelectedSubsID;
  DeriveSelection();
  if (IsFeedSelected()) {
    if (GetSelectedNodeID() == Before) return;
    ClearShownItems();
    LoadItems();
    return;
  }
  // Without a feed there are no items to list, so the list and the item view are both emptied.
  ClearShownItems();
  ClearItemView();
  RefreshSequence();
}

void TFeedPanel::SelectorTVKeyUp(int aKey) {
  // Runs on key release, when the tree has already moved its selection, and takes the same path as
  // a click. A key that leaves the same feed selected, such as Enter, therefore reloads nothing.
  if (IsSelectionKey(aKey)) SelectorTVClick();
}

void TFeedPanel::SelectorTVDblClick() {
  if (IsFeedSelected())
    EditFeedClick();
  else if (IsFolderSelected() && !IsRootFolderSelected())
    EditFolderClick();
}

bool TFeedPanel::PrepareSelectorMenu() {
  // The entries are changed together or not at all: if one is missing, nothing is touched and the
  // false result reports that there is no menu to show.
  if (FAddFolderMI == nullptr || FRemoveFolderMI == nullptr || FEditFolderMI == nullptr || FAddFeedMI == nullptr ||
      FRemoveFeedMI == nullptr || FEditFeedMI == nullptr || FSeparator2MI == nullptr)
    return false;
  const bool Folder = IsFolderSelected();
  const bool OwnFolder = Folder && !IsRootFolderSelected();
  const bool Feed = IsFeedSelected();
  FAddFolderMI->SetVisible(Folder);
  FRemoveFolderMI->SetVisible(OwnFolder);
  FEditFolderMI->SetVisible(OwnFolder);
  FAddFeedMI->SetVisible(Folder);
  FRemoveFeedMI->SetVisible(Feed);
  FEditFeedMI->SetVisible(Feed);
  FSeparator2MI->SetVisible(Folder && Feed);
  return Folder || Feed;
}

bool TFeedPanel::HasAncestorID(TTreeNode* aNode, int aID) const {
  // The walk starts at the parent, so a node does not count as its own ancestor; callers must
  // compare the node itself separately. A null node gives false.
  for (TTreeNode* Node = aNode != nullptr ? aNode->Parent() : nullptr; Node != nullptr; Node = Node->Parent())
    if (static_cast<int>(Node->Data()) == aID) return true;
  return false;
}

bool TFeedPanel::CanDropOn(TObject* aSource, TTreeNode* aTarget) {
  // The source may be the dragged control itself or a drag object wrapping it; both are reduced to
  // the control, so that drags from anything but this panel's own tree are refused.
  const auto* Drag = dynamic_cast<TDragControlObject*>(aSource);
  const TObject* Control = Drag != nullptr ? static_cast<TObject*>(Drag->Control()) : aSource;
  if (Control == nullptr || Control != static_cast<TObject*>(FFeedSelectorTV) || !IsFolderNode(aTarget)) return false;
  TTreeNode* Dragged = FFeedSelectorTV->Selected();
  if (IsFolderNode(Dragged)) {
    // A folder may go neither onto itself nor below itself, since that would cut a loop off from
    // the tree. Dragging folder 5 onto folder 8 inside it finds 5 among the ancestors of 8 and is
    // refused. The top-level node (level 0) cannot be moved.
    return Dragged->Level() > 0 && aTarget != Dragged && !HasAncestorID(aTarget, static_cast<int>(Dragged->Data()));
  }
  return IsFeedNode(Dragged);
}

void TFeedPanel::SelectorTVDragDrop(TObject* aSource, TTreeNode* aTarget) {
  // Cleared before the check, so that a refused drop ends the dragging state too.
  FDraggingFolders = false;
  if (!CanDropOn(aSource, aTarget)) return;
  const int TargetID = static_cast<int>(aTarget->Data());
  // Node IDs of zero or less become destination 0: a target with -1 gives 0, one with 12 stays 12.
  const auto Dest = static_cast<win::LPARAM>(TargetID > 0 ? TargetID : 0);
  // The moved node is the tree's selection, the same one CanDropOn has just judged.
  const auto ID = static_cast<win::WPARAM>(GetSelectedNodeID());
  if (IsFeedSelected())
    PostCommand(FEED_TASK_MOVE_SUBSCRIPTION, FEED_MOVE_SUBSCRIPTION_MSG, ID, Dest);
  else
    PostCommand(FEED_TASK_MOVE_FOLDER, FEED_MOVE_FOLDER_MSG, ID, Dest);
}

// --- Folder and feed commands -----------------------------------------------------------------

void TFeedPanel::AddFolderClick() {
  if (!IsFolderSelected()) return;
  // Taken before the box opens, so the new folder goes under the folder selected at the click even
  // if the selection changes meanwhile.
  const int ParentID = FSelectedFolderID;
  QString Name;
  if (!AskFolderName(483, 484, QString(), Name) || Name.isEmpty()) return;
  // Must precede the post: the command carries neither name nor parent, and the thread fetches
  // both through GetFolderInfo.
  SetFolderInfo(Name, ParentID);
  PostCommand(FEED_TASK_ADD_FOLDER, FEED_ADD_FOLDER_MSG);
}

void TFeedPanel::EditFolderClick() {
  if (!IsFolderSelected() || FSelectedFolderID < 0) return;
  const int FolderID = FSelectedFolderID;
  const QString OldName = FFeedSelectorTV->Selected()->Text();
  QString Name;
  // Only a real change is posted; a change of letter case is one.
  if (!AskFolderName(485, 486, OldName, Name) || Name.isEmpty() || Name == OldName) return;
  SetFolderInfo(Name, FolderID);
  PostCommand(FEED_TASK_EDIT_FOLDER, FEED_EDIT_FOLDER_MSG, static_cast<win::WPARAM>(FolderID));
}

void TFeedPanel::RemoveFolderClick() {
  if (FSelectedFolderID < 0) return;
  PostCommand(FEED_TASK_DELETE_FOLDER, FEED_DELETE_FOLDER_MSG, static_cast<win::WPARAM>(FSelectedFolderID.load()));
}

void TFeedPanel::RemoveFeedClick() {
  if (FSelectedSubsID < 0) return;
  PostCommand(FEED_TASK_DELETE_SUBSCRIPTION, FEED_DELETE_SUBSCRIPTION_MSG,
              static_cast<win::WPARAM>(FSelectedSubsID.load()));
}

// --- Items ------------------------------------------------------------------------------------

void TFeedPanel::SelectItem() {
  if (FMessageEnumerator == nullptr || FMessageEnumerator->ListSelCount() > 1) return;
  FMessageEnumerator->SaveItemListIndexes();
  const int ID = GetItemIDAt(FMessageEnumerator->ListItemIndex());
  // Selecting the item already shown sends no second request.
  if (ID <= 0 || ID == FSelectedItemID) return;
  // Set before the post because the thread's hand-over compares against it; a quick answer would
  // otherwise meet the previous item's ID.
  FSelectedItemID = ID;
  PostCommand(FEED_TASK_GET_ITEM_CONTENT, FEED_GET_ITEM_CONTENT_MSG, static_cast<win::WPARAM>(ID));
}

void TFeedPanel::EnumeratorHeaderClick() {
  if (IsFeedSelected()) LoadItems();
}

bool TFeedPanel::PrepareItemMenu() {
  if (FEnumPop == nullptr || !IsItemSelected()) return false;
  for (int I = 0; I < 16; ++I) {
    TMenuItemEx* Item = FCustomFlagMI[I];
    if (Item == nullptr) continue;
    bool Shown = false;
    const int Image = GetLabelImageIndex(I);
    if (DownloadManager() != nullptr && Image >= 0) {
      TBitmap& Bitmap = Item->Bitmap();
      if (CopyFlagBitmap(*DownloadManager(), Bitmap, Image)) {
        Bitmap.SetTransparentColor(clWhite);
        Bitmap.SetTransparent(true);
        // The thread can replace the rules through CopyFromArticlesFlagsCfgArray, so the
        // description is read under their lock, held just for this step.
        const TCSGuard Guard(ArtFlagsCS.get());
        if (Guard) Item->SetCaption(FArtFlags[size_t(I)].Description);
        Shown = true;
      }
    }
    Item->SetVisible(Shown);
  }
  return true;
}

void TFeedPanel::FlagMIClick(int aTag) {
  if (!FThread || !IsFeedSelected()) return;
  // The message carries the label's tag but no item IDs; the thread can ask for those through
  // GetSelectedMsgIDs.
  PostCommand(FEED_TASK_TOGGLE_FLAGS, FEED_TOGGLE_FLAGS_MSG, 0, static_cast<win::LPARAM>(aTag));
}

void TFeedPanel::RemoveItemClick() {
  if (FSelectedItemID < 0) return;
  PostCommand(FEED_TASK_DELETE_ITEMS, FEED_DELETE_ITEMS_MSG, static_cast<win::WPARAM>(FSelectedItemID.load()));
}

// --- Configuration ----------------------------------------------------------------------------

void TFeedPanel::ConfigBtnClick() {
  if (FConfigPop == nullptr || FConfigBtn == nullptr || FConfigBtn->Parent() == nullptr) return;
  // Left and Top are relative to the button's parent, hence the parent's conversion. The menu
  // opens at the button's lower left corner: Left 4, Top 2 and Height 22 give the parent point (4,
  // 24).
  const TPoint At = FConfigBtn->Parent()->ClientToScreen(TPoint{FConfigBtn->Left(), FConfigBtn->Top() + FConfigBtn->Height()});
  FConfigPop->PopupEx(At.X, At.Y);
}

void TFeedPanel::ExportMIClick() {
  auto Dialog = TComponent::Create<TSaveDialog>();
  Dialog->SetFilter(OPMLFilter());
  Dialog->SetDefaultExt(QStringLiteral("opml"));
  if (DownloadManager() != nullptr) Dialog->SetInitialDir(ManagerSettings(DownloadManager())->DownloadsDir());
  if (!Dialog->Execute(ParentFormHandle()) || Dialog->FileName().isEmpty()) return;
  const QString Name = Dialog->FileName();
  // An existing file needs the user's consent; a refusal leaves before the name is stored or a
  // command is posted.
  if (QFileInfo::exists(Name) &&
      !ShowQuestionMsg(Tr(398), Tr(399) + QStringLiteral("\r\n\r\n") + Tr(400)))
    return;
  // Stored before the post, since the command has no file name in it and the thread reads it
  // through GetFileName.
  SetFileName(Name);
  if (FThread) PostCommand(FEED_TASK_EXPORT_OPML, FEED_EXPORT_OPML_MSG);
}

void TFeedPanel::ImportMIClick() {
  auto Dialog = TComponent::Create<TOpenDialog>();
  Dialog->SetFilter(OPMLFilter());
  Dialog->SetDefaultExt(QStringLiteral("opml"));
  // Import needs an existing file, so a folder or a typed name that matches nothing ends here.
  if (!Dialog->Execute(ParentFormHandle()) || !QFileInfo(Dialog->FileName()).isFile()) return;
  SetFileName(Dialog->FileName());
  if (FThread) PostCommand(FEED_TASK_IMPORT_OPML, FEED_IMPORT_OPML_MSG);
}

void TFeedPanel::LayoutBtnClick(TSpeedButton* aSender) {
  if (aSender == nullptr) return;
  const int Tag = static_cast<int>(aSender->Tag());
  // Each layout button's tag is the arrangement it selects. Pressing the one in force neither
  // rearranges the panels nor saves the settings.
  if (Tag == PanelArrangement()) return;
  SetPanelArrangement(Tag);
  SaveLayoutSettings();
}
