// The e-mail tab's controls: the accounts column (button bar, account tree,
// status bar), the messages area (layout and filter bar, filter panel, message
// list, viewer), their pictures, the two arrangements and the translated texts.
// Every length is given at 96 pixels per inch and scaled.
#include <algorithm>
#include <exception>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uEmailAccountsTree.h"
#include "mail/ui/uEmailPanel.h"
#include "mail/ui/uEmailStatusBar.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessagePanes.h"
#include "mail/ui/uMessageViewer.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DateTimePicker.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelBuilders.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

constexpr int kTreeItemHeight = 20;
constexpr int kFieldHeight = 21;
constexpr int kSplitterSize = 5;
constexpr int kIconSize = 16;
constexpr int kFilterWidth = 300;
constexpr int kFilterFieldLeft = 120;
constexpr int kFilterLabelLeft = 6;
constexpr int kFilterButtonStep = 29;

// Hint slots by button index. The icon table below, the Clicks array in CreateButtonPanel and
// FToolButtons share this order, so an entry must move in all of them together.
constexpr int kToolButtonHints[6] = {1153, 1154, 1155, 1156, 1157, 1818};
constexpr int kToolButtonIcons[6] = {36, 11, 41, 10, 184, 186};
// One entry for each EMAIL_IMAGE_ value, in the order of that enum: the position is the image
// index the tree nodes use.
constexpr int kTreeIcons[9] = {111, 74, 131, 57, 197, 75, 113, 130, 58};
// By filter row: four text fields, then the two dates. The first three are the slots the list uses
// for its From, To and Subject headings.
constexpr int kFilterLabelSlots[6] = {92, 95, 98, 846, 1385, 1386};
constexpr int kSlotVertical = 82, kSlotHorizontal = 83, kSlotShowFilter = 1384, kSlotSearch = 91, kSlotClear = 1387;
constexpr int kSlotSubject = 98, kSlotFrom = 92, kSlotTo = 95, kSlotDate = 99;
constexpr int kIconListItem = 75, kIconConnect = 43, kIconFilter = 90, kIconClear = 31, kIconApply = 194, kIconLayoutLeft = 138, kIconLayoutTop = 140;
// Tree image -> slot of the caption of its node.
constexpr int kSpecialNodeSlots[][2] = {{EMAIL_IMAGE_REMOTE, 479}, {EMAIL_IMAGE_INBOX, 475},
                                        {EMAIL_IMAGE_SENT, 473},   {EMAIL_IMAGE_DRAFT, 474},
                                        {EMAIL_IMAGE_TEMPLATE, 476}, {EMAIL_IMAGE_TRASH, 472},
                                        {EMAIL_IMAGE_ARCHIVE, 1136}};

// Holds a flag true for the length of a block, also when the block is left by an exception. On
// exit the flag becomes false rather than what it was before, so two scopes on one flag must not
// be nested.
class TFlagScope {
 public:
  explicit TFlagScope(bool& aFlag) : FFlag(aFlag) { FFlag = true; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;
  ~TFlagScope() { FFlag = false; }

 private:
  bool& FFlag;
};

}  // namespace

bool TEmailPanel::FromMessageList(const TObject* aSource) const {
  // The comparison is with the inner list control, since that is what the enumerator's mouse
  // handler passes to BeginDrag.
  return FMessageEnumerator != nullptr && DragSourceControl(aSource) == FMessageEnumerator->List();
}

// Rounds to the nearest pixel: the splitter's 5 becomes 6 at 120 pixels per inch (6.25) and 8 at
// 144 (7.5).
int TEmailPanel::Scaled(int aPixels) const { return MulDiv(aPixels, GetScreenPixelsPerInch(), 96); }

// --- Building

void TEmailPanel::CreateAccountsPanel() {
  FAccountsPanel = MakePanelEx(*this, this, alLeft, clWhite);
  // The layout value is in screen pixels and must not go through Scaled again. It is set before
  // OnResize is attached, so the first sizing is not taken for a change by the user.
  FAccountsPanel->SetWidth(FLayout.AccountsWidth);
  FAccountsPanel->SetTabOrder(0);
  FAccountsPanel->OnResize = [this](TObject*) {
    // FArrangingPanels is set while ArrangePanels moves things, so what gets recorded here is a
    // resize from elsewhere, such as the splitter being dragged.
    if (!FArrangingPanels && FAccountsPanel != nullptr) SetAccountsWidth(FAccountsPanel->Width());
  };
  FAccsImageList = TComponent::CreateOwned<TImageList>(*this);
  FAccsImageList->SetSize(Scaled(kIconSize), Scaled(kIconSize));
  CreateButtonPanel();

  FStatusBar = MakeStatusBar<TEmailStatusBar>(*this, FAccountsPanel, Scaled(kPanelStatusBarHeight));
  FStatusBar->OnDrawPanel = [this](gfx::HDC aDC, const TRect& aRect) { StatusBarDrawPanel(aDC, aRect); };

  FAccountsTV = Make<TEmailAccountsTree>(*this, FAccountsPanel);
  TEmailAccountsTree& Tree = *FAccountsTV;
  Tree.SetAlign(alClient);
  Tree.SetTabStop(true);
  Tree.SetTabOrder(1);
  Tree.SetImages(FAccsImageList);
  Tree.SetReadOnly(false);
  Tree.SetItemHeight(Scaled(kTreeItemHeight));
  Tree.SetDoubleBuffered(true);
  Tree.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  Tree.OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    if (aButton != mbLeft || FAccountsTV == nullptr) return;
    int Account = 0;
    const bool Connect = HitConnectButton(X, Y, Account);
    // The tree drags its folders by itself: a press starts once the pointer moves.
    if (!Connect && IsPlainFolder(FAccountsTV->Selected())) BeginDrag(*FAccountsTV, false);
    AccountsTVMouseDown(FAccountsTV->GetNodeAt(X, Y), Connect);
  };
  Tree.OnMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    if (FAccountsTV == nullptr) return;
    if (aButton == mbRight) {
      ShowAccountsMenu(FAccountsTV->ClientToScreen(TPoint{X, Y}));
      return;
    }
    if (aButton != mbLeft) return;
    // OnDragOver raises this flag over an accepted target. The release that ends such a drag is
    // not a click on a folder, so it only lowers the flag.
    if (FDraggingFolders) {
      FDraggingFolders = false;
      return;
    }
    int Account = 0;
    const bool Connect = HitConnectButton(X, Y, Account);
    HandleTreeClick(Connect ? FindAccountOrFolderNode(INT_MIN, Account) : FAccountsTV->GetNodeAt(X, Y), Connect);
  };
  TDragEvents& Drag = Tree.DragEvents();
  Drag.OnDragOver = [this](TObject*, TObject* aSource, int X, int Y, TDragState, bool& aAccept) {
    // A drag cancels the click that the press began. FDraggingFolders ends up true only over a
    // node that CanDropOn accepts, so moving on to a refused one turns it off again.
    FClickedFolderID = 0;
    FClickingFolders = false;
    FAccConnectBtnClick = false;
    FDraggingFolders = false;
    aAccept = CanDropOn(FromMessageList(aSource), FAccountsTV->GetNodeAt(X, Y));
    FDraggingFolders = aAccept;
  };
  Drag.OnDragDrop = [this](TObject*, TObject* aSource, int X, int Y) {
    AccountsTVDragDrop(FromMessageList(aSource), FAccountsTV->GetNodeAt(X, Y));
  };
  Tree.OnAfterPaintItem = [this](gfx::HDC aDC, TTreeNode* aNode, const TRect& aTextRect, const TRect& aRowRect) {
    AccountsTVAfterPaintItem(aDC, aNode, aTextRect, aRowRect);
  };
  Tree.OnKeyUp = [this](TObject*, int& aKey, TShiftState) {
    // Windows key codes: Enter, Page Up, Page Down, End, Home, Up and Down. Left and Right (37 and
    // 39) are passed by. Acting on release means that a held arrow key selects one node at the end
    // and not one for each repeat.
    if (aKey == 13 || (aKey >= 33 && aKey <= 36) || aKey == 38 || aKey == 40) SelectTreeNode(SelectedNode());
  };
  Tree.OnCustomDrawItem = [this](TTreeView* Sender, TTreeNode* aNode, TOwnerDrawState, bool&) {
    AccountsTVCustomDrawItem(*Sender, aNode);
  };
  Tree.OnEditing = [this](TTreeView*, TTreeNode* aNode, bool& aAllowEdit) { AccountsTVEditing(aNode, aAllowEdit); };
  Tree.OnEdited = [this](TTreeView*, TTreeNode* aNode, QString& aText) { AccountsTVEdited(aNode, aText); };

  FGripSplitter1 = MakeGripSplitter(*this, this);
  FGripSplitter1->SetAlign(alLeft);
  FGripSplitter1->SetWidth(Scaled(kSplitterSize));
  // Controls with the same alLeft are docked by their Left value, so the splitter is put one pixel
  // past the panel's edge: a panel at 0 with width 300 gives 301.
  FGripSplitter1->SetLeft(FAccountsPanel->Left() + FAccountsPanel->Width() + 1);
}

void TEmailPanel::CreateButtonPanel() {
  FButtonPanel = MakeBar(*this, FAccountsPanel, Scaled(kPanelBarHeight));
  FButtonPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  const std::function<void()> Clicks[6] = {
      [this] { CheckAccounts(-1); },
      [this] { AddressBookBtnClick(); },
      [this] { ConfigBtnClick(); },
      [this] { AskNewFolderName(); },
      [this] { DeleteSelectedFolder(); },
      [this] { CustomMsgDownload(); },
  };
  // Enabled by the button refresh once accounts and folders are known.
  MakeToolButtonRow(*this, FButtonPanel, FToolButtons,
                    [this](int aPixels) { return Scaled(aPixels); }, [this] { NotifyMouseMove(); });
  // Each handler keeps its own copy of the function, because Clicks is gone when this method
  // returns.
  for (int I = 0; I < 6; ++I) FToolButtons[I]->OnClick = [Click = Clicks[I]](TObject*) { Click(); };
}

void TEmailPanel::CreateMessagesPanel() {
  FMessagesPanel = MakePanelEx(*this, this, alClient, clWhite);
  FMessagesPanel->SetTabOrder(1);
  FMessagesPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  CreateEnumeratorPanel();
  FGripSplitter2 = MakeGripSplitter(*this, FMessagesPanel);
  FMessageViewer = MakeMessageViewer(*this, FMessagesPanel, TTabContentsPanel::DownloadManager());
  TMessageViewer& Viewer = *FMessageViewer;
  Viewer.SetToVisible(true);
  Viewer.SetButtonVisible(TViewerButton::Archive, true);
  Viewer.SetNewsgroupsVisible(false);
  Viewer.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // With true the tab stays busy while a task of its own is still running, even if the viewer has
  // just become idle.
  Viewer.OnStatusUpdate = [this](TObject*) { ResetStatus(true); };
  Viewer.OnReplyClick = [this](TObject*) { MessageViewerReplyClick(3); };
  Viewer.OnForwardClick = [this](TObject*) { MessageViewerReplyClick(4); };
  // Second half of a reply or forward: the click handlers above first ask the viewer for the text,
  // and the editor can follow when it has arrived.
  Viewer.OnTextAvailable = [this](TObject*) { MessageViewerTextAvailable(); };
  Viewer.OnComposeClick = [this](TObject*) { MessageViewerComposeClick(false); };
  Viewer.OnDeleteClick = [this](TObject*) { DeleteMessages(); };
  Viewer.OnArchiveMsgs = [this](TObject*) { ArchiveMessages(); };
  Viewer.OnLoadExtLinks = [this](TObject*) { UpdateButtons(); };
}

void TEmailPanel::CreateEnumeratorPanel() {
  // Stays undocked until ArrangePanels chooses left or top.
  FEnumeratorPanel = MakePanelEx(*this, FMessagesPanel, alNone, FMessagesPanel->Color());
  FEnumeratorPanel->SetTabOrder(0);
  FEnumeratorPanel->OnResize = [this](TObject*) {
    if (FArrangingPanels || FEnumeratorPanel == nullptr) return;
    // Only the size the user can drag in this arrangement is kept: the width when the list stands
    // at the left, the height when it is on top. The other one follows from docking and would
    // overwrite the stored value of the other arrangement.
    if (FLayout.PanelArrangement == 0)
      SetEnumeratorWidth(FEnumeratorPanel->Width());
    else if (FLayout.PanelArrangement == 1)
      SetEnumeratorHeight(FEnumeratorPanel->Height());
  };
  FEnumButtonPanel = MakeBar(*this, FEnumeratorPanel, Scaled(kPanelBarHeight));
  FEnumButtonPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  const auto MakeBarButton = [&](int aLeft, int aGroup) {
    auto* Button = Make<TSpeedButton>(*this, FEnumButtonPanel);
    Button->SetBounds(aLeft, Scaled(kPanelButtonTop), Scaled(kPanelButtonWidth), Scaled(kPanelButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    // Buttons of one non-zero group behave like radio buttons; the group is also what lets a speed
    // button stay down.
    Button->SetGroupIndex(aGroup);
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Button;
  };
  const auto Next = [&](const TSpeedButton* aButton) {
    return aButton->Left() + aButton->Width() + Scaled(kPanelButtonStep);
  };
  FLayoutLeftBtn = MakeBarButton(Scaled(kPanelButtonLeft), 1);
  FLayoutTopBtn = MakeBarButton(Next(FLayoutLeftBtn), 1);
  for (auto* Button : {FLayoutLeftBtn, FLayoutTopBtn}) {
    const int Tag = Button == FLayoutTopBtn ? 1 : 0;
    Button->SetTag(Tag);
    Button->SetAllowAllUp(false);
    Button->SetDown(FLayout.PanelArrangement == Tag);
    Button->OnClick = [this, Tag](TObject*) { LayoutBtnClick(Tag); };
  }
  // Alone in its group and allowed to come up again, this button works as an on/off switch.
  FFilterBtn = MakeBarButton(Next(FLayoutTopBtn), 2);
  FFilterBtn->SetAllowAllUp(true);
  FFilterBtn->SetDown(false);
  FFilterBtn->OnClick = [this](TObject*) {
    // Clicks are ignored while FResetingFilter is set, so a reset in progress does not start
    // another one through this button.
    if (FResetingFilter) return;
    if (FFilterBtn->Down())
      ShowFilterPanel();
    else
      HideFilterPanel(true);
  };
  CreateFilterPanel();

  FMessageEnumerator =
      MakeMessageList(*this, FEnumeratorPanel, TTabContentsPanel::DownloadManager(), FLayout.EnumeratorDateWidth);
  TMessageEnumerator& List = *FMessageEnumerator;
  // Stored once up front, so a header command sent before the user sorts carries the list's
  // starting order.
  FHeaderOrder.store(List.HeaderOrderParam());
  // The list reports its mouse in the enumerator's own coordinates.
  List.OnListMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    if (FMessageEnumerator == nullptr || FMessageEnumerator->ItemAtPos(TPoint{X, Y}) < 0) return;  // only over a row
    if (aButton == mbLeft)
      LoadMessage(false);
    else if (aButton == mbRight)
      ShowMessageMenu(FMessageEnumerator->ClientToScreen(TPoint{X, Y}));
  };
  List.OnListKeyUp = [this](TObject*, int& aKey, TShiftState) { ListKeyUp(aKey); };
  // The selected messages are dragged onto a folder of the tree.
  List.OnListMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    // Without a selected message there is nothing to drag. The false makes the drag wait for a
    // movement, so a plain click still ends in OnListMouseUp and opens the message.
    if (aButton == mbLeft && FMessageEnumerator != nullptr && FMessageEnumerator->List() != nullptr &&
        FMessageEnumerator->ListSelCount() > 0)
      BeginDrag(*FMessageEnumerator->List(), false);
  };
  List.OnListDblClick = [this](TObject*) { MessageViewerComposeClick(true); };
  List.OnListDataGet = [this](int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate,
                              int& aFlags, std::unique_ptr<TBitmap>&, bool& aHasCustomBitmap) {
    aHasCustomBitmap = false;
    MessageEnumeratorListDataGet(aIndex, aSubject, aFrom, aTo, aDate, aFlags);
  };
  List.OnListDataFind = [this](TWinControl*, const QString& aText) { return FState.FindHeader(0, aText); };
  List.OnHeaderClick = [this](TObject*) {
    // The new order must be stored before the reload, which packs it into its command.
    if (FMessageEnumerator != nullptr) FHeaderOrder.store(FMessageEnumerator->HeaderOrderParam());
    if (IsFolderNode(SelectedNode())) ReloadHeaders(GetNodeFolderID(SelectedNode()));
  };
  List.OnDateResize = [this](TObject*) {
    if (!FArrangingPanels && FMessageEnumerator != nullptr) SetEnumeratorDateWidth(FMessageEnumerator->DateWidth());
  };
  List.OnGetBitmapIndex = [this](int aFlagIndex, int& aBitmapIndex) {
    // Label pictures belong to an account, so with none selected the answer is -1.
    aBitmapIndex = GetAccountNode(SelectedNode()) != nullptr
                       ? FState.GetLabelImageIndex(SelectedAccountID(), aFlagIndex)
                       : -1;
  };
  List.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
}

void TEmailPanel::CreateFilterPanel() {
  FFilterPanel = Make<TPanel>(*this, FEnumeratorPanel);
  TPanel& Panel = *FFilterPanel;
  Panel.SetAlign(alNone);
  Panel.SetWidth(Scaled(kFilterWidth));
  Panel.SetColor(clBtnFace);
  Panel.SetDoubleBuffered(true);
  Panel.SetShowCaption(false);
  Panel.SetTabStop(false);
  Panel.SetEnabled(false);
  Panel.SetVisible(false);
  Panel.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // LabelTop walks down row by row. At 96 pixels per inch the first label is at 9 and its field at
  // 6; with a height of 21 the next label lands at 6 + 21 + 9 = 36, so rows are 27 apart and the
  // last field starts at 141.
  int LabelTop = Scaled(9);
  int FieldWidth = 0;
  for (int Row = 0; Row < 6; ++Row) {
    auto* Label = Make<TLabel>(*this, FFilterPanel);
    Label->SetAutoSize(true);
    Label->SetLeft(Scaled(kFilterLabelLeft));
    Label->SetTop(LabelTop);
    FFilterLabels[Row] = Label;
    TWinControl* Field = nullptr;
    if (Row < 4) {
      auto* Edit = Make<TEdit>(*this, FFilterPanel);
      // Enter and Escape would only beep in a one-line field.
      Edit->OnKeyPress = [](TObject*, QChar& aKey) {
        if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar();
      };
      Edit->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
      FFilterEdits[Row] = Edit;
      Field = Edit;
    } else {
      auto* Picker = Make<TDateTimePicker>(*this, FFilterPanel);
      Picker->SetEmptyText(EmailOwnText(kSlotNoDate));
      Picker->SetDateTime(0);
      FFilterDates[Row - 4] = Picker;
      Field = Picker;
    }
    // Worked out once, in the first row, and shared by the six fields: 300 - 120 - 6 = 174 at 96
    // pixels per inch.
    if (FieldWidth == 0) FieldWidth = std::max(0, Panel.Width() - Scaled(kFilterFieldLeft) - Scaled(6));
    Field->SetBounds(Scaled(kFilterFieldLeft), LabelTop - Scaled(3), FieldWidth, Scaled(kFieldHeight));
    Field->SetTabOrder(Row);
    LabelTop = Field->Top() + Field->Height() + Scaled(9);
  }
  const int ButtonTop = FFilterDates[1]->Top() + FFilterDates[1]->Height() + Scaled(6);
  const auto MakeButton = [&](int aLeft, std::function<void()> aClick) {
    auto* Button = Make<TSpeedButton>(*this, FFilterPanel);
    Button->SetBounds(aLeft, ButtonTop, Scaled(kPanelButtonWidth), Scaled(kPanelButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
    return Button;
  };
  // Placed from the right edge: with a width of 300 at 96 pixels per inch, apply sits at 271 and
  // clear at 242. The filter values are read at the moment of the click.
  FFilterApplyBtn = MakeButton(Panel.Width() - Scaled(kFilterButtonStep), [this] { ApplyFilter(FilterControls()); });
  FFilterClearBtn = MakeButton(FFilterApplyBtn->Left() - Scaled(kFilterButtonStep), [this] { ClearFilter(); });
  // Attached after the children exist, because the handler uses the edits and pickers without
  // testing them; the SetHeight below may already call it.
  Panel.OnResize = [this](TObject*) { FilterPanelResize(); };
  Panel.SetHeight(MinFilterPnlHeight());
}

void TEmailPanel::FilterPanelResize() {
  if (FFilterPanel == nullptr || FFilterApplyBtn == nullptr) return;
  FFilterApplyBtn->SetLeft(FFilterPanel->Width() - Scaled(kFilterButtonStep));
  FFilterClearBtn->SetLeft(FFilterApplyBtn->Left() - Scaled(kFilterButtonStep));
  // At 96 pixels per inch a panel of 400 leaves 274 for the fields; one of 100 would give -26,
  // which is held at 0.
  const int Width = std::max(0, FFilterPanel->Width() - Scaled(6) - Scaled(kFilterFieldLeft));
  for (auto* Edit : FFilterEdits) Edit->SetWidth(Width);
  for (auto* Picker : FFilterDates) Picker->SetWidth(Width);
}

int TEmailPanel::MinFilterPnlHeight() const {
  if (FFilterPanel == nullptr || FFilterClearBtn == nullptr) return 0;
  int Bottom = 0;
  // Goes by where the children really end instead of by the constants, so a field or label that
  // turns out taller is still counted.
  for (int I = 0; I < FFilterPanel->ControlCount(); ++I) {
    const TWinControl* Child = FFilterPanel->Controls(I);
    Bottom = std::max(Bottom, Child->Top() + Child->Height());
  }
  return Bottom + Scaled(6);
}

// --- The two arrangements

void TEmailPanel::ArrangePanels() {
  // SetPanelArrangement can come here before the controls are made; the value then waits in
  // FLayout for the call at the end of CreateObjects.
  if (FEnumeratorPanel == nullptr) return;
  // Keeps the resize handlers from storing the sizes set below as if the user had chosen them.
  const TFlagScope Arranging(FArrangingPanels);
  FAccountsPanel->SetWidth(FLayout.AccountsWidth);
  FGripSplitter1->SetLeft(FAccountsPanel->Left() + FAccountsPanel->Width() + 1);
  FGripSplitter1->Repaint();
  const bool Filter = FFilterBtn != nullptr && FFilterBtn->Down();
  switch (FLayout.PanelArrangement) {
    case 0:
      // The splitter is undocked first, so it cannot end up on the wrong side of the list while
      // that changes its docking. It is put one pixel past the list's edge (301 for a width of
      // 300) and docked again, which places it after the list.
      FGripSplitter2->SetAlign(alNone);
      FEnumeratorPanel->SetAlign(alLeft);
      FEnumeratorPanel->SetLeft(0);
      FEnumeratorPanel->SetWidth(FLayout.EnumeratorWidth);
      FGripSplitter2->SetLeft(FEnumeratorPanel->Width() + 1);
      FGripSplitter2->SetAlign(alLeft);
      FGripSplitter2->SetDirection(sdVertical);
      FGripSplitter2->SetWidth(Scaled(kSplitterSize));
      FGripSplitter2->Repaint();
      if (Filter) PlaceFilterPanel();
      break;
    case 1:
      FGripSplitter2->SetAlign(alNone);
      FEnumeratorPanel->SetAlign(alTop);
      FEnumeratorPanel->SetTop(0);
      // With the filter open the list is at least as high as the filter needs. If 200 is stored
      // and the filter needs 230, the panel gets 230 while FLayout keeps 200, so a later
      // arrangement without the filter goes back to 200.
      FEnumeratorPanel->SetHeight(Filter ? std::max(FLayout.EnumeratorHeight, MinFilterPnlHeight())
                                         : FLayout.EnumeratorHeight);
      FGripSplitter2->SetTop(FEnumeratorPanel->Height() + 1);
      FGripSplitter2->SetAlign(alTop);
      FGripSplitter2->SetDirection(sdHorizontal);
      FGripSplitter2->SetHeight(Scaled(kSplitterSize));
      FGripSplitter2->Repaint();
      if (Filter) PlaceFilterPanel();
      break;
    // An unknown value leaves list and splitter as they are; the date width below is still
    // applied.
    default:
      break;
  }
  FMessageEnumerator->SetDateWidth(FLayout.EnumeratorDateWidth);
}

void TEmailPanel::PlaceFilterPanel() {
  if (FFilterPanel == nullptr || FMessageEnumerator == nullptr) return;
  // The list gives up its client docking first, so the filter can take its edge, and gets what
  // remains when it is docked again below.
  FMessageEnumerator->SetAlign(alNone);
  FFilterPanel->SetTop(FEnumButtonPanel->Height() + 1);
  FFilterPanel->SetEnabled(true);
  FFilterPanel->SetVisible(true);
  if (FLayout.PanelArrangement == 0) {
    FFilterPanel->SetAlign(alTop);
    FFilterPanel->SetHeight(MinFilterPnlHeight());
  } else {
    FFilterPanel->SetAlign(alRight);
    FFilterPanel->SetWidth(Scaled(kFilterWidth));
  }
  FMessageEnumerator->SetAlign(alClient);
  // Beside the list the filter must never be cut off at the bottom.
  if (FLayout.PanelArrangement == 1)
    FEnumeratorPanel->SetHeight(std::max(FEnumeratorPanel->Height(), FEnumButtonPanel->Height() + MinFilterPnlHeight()));
}

void TEmailPanel::LayoutBtnClick(int aTag) {
  // A click on the button that is already down changes nothing and saves nothing.
  if (aTag == FLayout.PanelArrangement) return;
  SetPanelArrangement(aTag);
  // Written at once instead of at the tab's end; sizes that changed earlier go along, as the mark
  // covers the whole layout.
  SaveLayoutSettings();
}

// --- Pictures and texts

void TEmailPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  TDownloadManager* Manager = TTabContentsPanel::DownloadManager();
  // Colours of a style count only when a manager exists, it is not on the default style and styles
  // are enabled; otherwise the pictures are loaded for the unstyled backgrounds.
  const bool Styled = Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() && AreStylesEnabled();
  const TColor ButtonBkg = ToolButtonBkgColor(Styled);
  const TColor ListBkg = ListItemBkgColor(Styled);
  const int Size = Scaled(kIconSize);
  if (FMessageEnumerator != nullptr) {
    TBitmap Bitmap;
    if (GlobalImgLibrary->LoadImage(kIconListItem, &Bitmap, ListBkg, false, Size, Size))
      FMessageEnumerator->SetItemBitmap(Bitmap);
  }
  const std::pair<TSpeedButton*, int> Glyphs[] = {
      {FToolButtons[0], kToolButtonIcons[0]}, {FToolButtons[1], kToolButtonIcons[1]},
      {FToolButtons[2], kToolButtonIcons[2]}, {FToolButtons[3], kToolButtonIcons[3]},
      {FToolButtons[4], kToolButtonIcons[4]}, {FToolButtons[5], kToolButtonIcons[5]},
      {FFilterBtn, kIconFilter},              {FFilterClearBtn, kIconClear},
      {FFilterApplyBtn, kIconApply},          {FLayoutLeftBtn, kIconLayoutLeft},
      {FLayoutTopBtn, kIconLayoutTop}};
  LoadButtonGlyphs(Glyphs, ButtonBkg, Size);
  LoadMenuImages(Size);
  LoadImageListIcons(FAccsImageList, kTreeIcons, Size);
  FConnectBitmap = std::make_unique<TBitmap>();
  if (!GlobalImgLibrary->LoadImage(kIconConnect, FConnectBitmap.get(), ButtonBkg, false, Scaled(13), Scaled(13)))
    FConnectBitmap.reset();
}

void TEmailPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  // The null tests here and below are needed: CreateObjects calls this method even when building
  // stopped partway.
  for (int I = 0; I < 6; ++I)
    if (FToolButtons[I] != nullptr) FToolButtons[I]->SetHint(Tr(kToolButtonHints[I]));
  if (FLayoutLeftBtn != nullptr) FLayoutLeftBtn->SetHint(Tr(kSlotVertical));
  if (FLayoutTopBtn != nullptr) FLayoutTopBtn->SetHint(Tr(kSlotHorizontal));
  if (FFilterBtn != nullptr) FFilterBtn->SetHint(Tr(kSlotShowFilter));
  if (FFilterApplyBtn != nullptr) FFilterApplyBtn->SetHint(Tr(kSlotSearch));
  if (FFilterClearBtn != nullptr) FFilterClearBtn->SetHint(Tr(kSlotClear));
  for (int I = 0; I < 6; ++I)
    if (FFilterLabels[I] != nullptr) FFilterLabels[I]->SetCaption(Tr(kFilterLabelSlots[I]));
  for (auto* Picker : FFilterDates)
    if (Picker != nullptr) Picker->SetEmptyText(EmailOwnText(kSlotNoDate));
  UpdateMenuTranslation();
  if (FMessageViewer != nullptr) FMessageViewer->UpdateTranslation();
  if (FMessageEnumerator != nullptr) {
    FMessageEnumerator->UpdateTranslation();
    // Set after the list's own translation, so these four headings are the ones that stay.
    FMessageEnumerator->SetHeaderCaption1(Tr(kSlotSubject));
    FMessageEnumerator->SetHeaderCaption2(Tr(kSlotFrom));
    FMessageEnumerator->SetHeaderCaption3(Tr(kSlotTo));
    FMessageEnumerator->SetHeaderCaption4(Tr(kSlotDate));
  }
  if (FAccountsTV == nullptr) return;
  // Every account's special folders take the new language, not only the
  // first account's.
  for (int Root = 0; Root < FAccountsTV->Items().RootCount(); ++Root)
    for (const auto& [Image, Slot] : kSpecialNodeSlots)
      if (TTreeNode* Node = FindNodeByImage(FAccountsTV->Items().Root(Root), Image)) {
        // An IMAP account's INBOX keeps the server's name.
        if (Image == EMAIL_IMAGE_INBOX && FState.IsIMAPAccount(static_cast<int>(FAccountsTV->Items().Root(Root)->Data())))
          continue;
        Node->SetText(Tr(Slot));
      }
  FAccountsTV->Invalidate();
}
