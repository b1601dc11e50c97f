// The news tab's controls: the newsgroups column (status bar, the accordion of
// the subscription tree and the server's group list), the articles area (layout
// bar, header list, article view), the three pop-up menus, the pictures and the
// translated texts. Every length is given at 96 pixels per inch and scaled.
#include <QImage>
#include <algorithm>

#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "mail/ui/uMessagePanes.h"
#include "mail/ui/uMessageViewer.h"
#include "news/ui/uNNTPPanel.h"
#include "news/ui/uNNTPPanelControls.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uCategoryPanelGroupEx.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uHeaderControlEx.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPanelBuilders.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/controls/uTreeViewEx.h"

namespace {

// The fields of the server bar start this far from its left edge, which leaves room for the labels
// that start at 3.
constexpr int kFieldLeft = 78;
constexpr int kFieldHeight = 22;
// The same width stands again in uNNTPPanelCommands.cpp, where NewsGroupsLbMouseDown works out the
// check box column from it. Change both together, or clicks will miss the drawn box.
constexpr int kColumnWidth = 80;
constexpr int kTreeItemHeight = 20;
constexpr int kSplitterSize = 5;
constexpr int kIconSize = 16;

// Slots of the translated texts.
constexpr int kSlotSubscriptions = 314, kSlotAllNewsgroups = 313;
constexpr int kSlotHost = 1582, kSlotPort = 793, kSlotUser = 1583, kSlotPassword = 803, kSlotSearch = 91;
constexpr int kSlotName = 104, kSlotArticles = 106, kSlotSubscribed = 107;
constexpr int kSlotSubject = 98, kSlotFrom = 92, kSlotDate = 99;
// In the order of ToolButton(): the first hint belongs to FConfigBtn, the last to
// FEditNewsgroupBtn.
constexpr int kToolButtonHints[6] = {1155, 1156, 1157, 1172, 1173, 1174};
constexpr int kSlotGo = 1141, kSlotSearchBtn = 1152, kSlotVertical = 82, kSlotHorizontal = 83;
// In the order in which CreateSubscriptionsMenu adds its items. UpdateTranslation pairs text and
// item by position alone, so a new item needs its slot at the same place.
constexpr int kSubscriptionsMenuSlots[6] = {686, 687, 688, 689, 690, 1584};
constexpr int kSlotAddSpellLang = 1263, kSlotSettings = 164, kSlotRead = 112;
// Tree image -> slot of the text of its node (the first node of each image).
constexpr int kSpecialNodeSlots[][2] = {{NNTP_IMAGE_SUBSCRIPTIONS_ROOT, 477}, {NNTP_IMAGE_LOCAL_FOLDERS_ROOT, 478},
                                        {NNTP_IMAGE_INBOX, 475},              {NNTP_IMAGE_SENT, 473},
                                        {NNTP_IMAGE_DRAFT, 474},              {NNTP_IMAGE_TEMPLATE, 476},
                                        {NNTP_IMAGE_TRASH, 472}};

// Icon numbers of the pictures.
constexpr int kIconHeaderRow = 149;
// Entries are told apart by position and not by picture: positions 2, 8 and 9 share icon 111.
// Inserting an entry shifts the position of those behind it.
constexpr int kTreeIcons[10] = {149, 199, 111, 74, 131, 57, 197, 130, 111, 111};
constexpr int kIconRead = 82, kIconSettings = 200, kIconSpellLang = 8;

// The menu takes over ownership of the item through the moved unique_ptr. The returned pointer is
// only borrowed and is good as long as the menu keeps the item. AfterConstruction is called by
// hand because make_unique runs nothing but the constructor.
TMenuItemEx* AddMenuItem(TPopupMenuEx& aMenu, std::intptr_t aTag = 0) {
  auto Item = std::make_unique<TMenuItemEx>(nullptr);
  Item->AfterConstruction();
  Item->SetTag(aTag);
  return static_cast<TMenuItemEx*>(aMenu.Items().Add(std::move(Item)));
}

}  // namespace

// --- The newsgroups column

void TNNTPPanel::CreateNewsgroupsPanel() {
  // The image list has to exist before CreateSubscriptionsPanel, which hands it to the tree. It
  // starts out empty, and LoadStatusImages puts the pictures in.
  FSubsImageList = TComponent::CreateOwned<TImageList>(*this);
  FSubsImageList->SetSize(Scaled(kIconSize), Scaled(kIconSize));
  FNewsgroupsPanel = MakePanelEx(*this, this, alLeft, clWhite);
  // The width from the layout goes in as it is stored, without passing through Scaled.
  FNewsgroupsPanel->SetWidth(FModel.Layout().NewsgroupsWidth);
  FNewsgroupsPanel->SetTabOrder(0);
  FNewsgroupsPanel->OnResize = [this](TObject*) { NewsgroupsPanelResize(); };

  FStatusBar = MakeStatusBar<TNNTPStatusBar>(*this, FNewsgroupsPanel, Scaled(kPanelStatusBarHeight));
  FStatusBar->OnDrawPanel = [this](gfx::HDC aDC, const TRect& aRect) { StatusBarDrawPanel(aDC, aRect); };

  FNewsgroupsCPG = Make<TCategoryPanelGroupEx>(*this, FNewsgroupsPanel);
  FNewsgroupsCPG->SetAlign(alClient);
  FNewsgroupsCPG->SetColor(clWhite);
  FNewsgroupsCPG->SetTabStop(false);
  FNewsgroupsCPG->SetEraseBkg(false);
  FNewsgroupsCPG->SetHeaderHeight(Scaled(kPanelBarHeight));

  // Both category panels take FNewsgroupsCPG as parent and group, so the accordion is made before
  // them. The subscriptions come first, with tab order 0, and the server's list follows with 1.
  CreateSubscriptionsPanel();
  CreateAllNewsgroupsPanel();
  CreateSubscriptionsMenu();
  // The host label is created inside CreateAllNewsgroupsPanel, so its font can be copied only from
  // here on. The accordion headers then match the labels in face and height, and the empty style
  // set makes them neither bold nor italic.
  if (FHostLbl != nullptr) {
    TFont& Font = FNewsgroupsCPG->HeaderFont();
    Font.SetName(FHostLbl->Font().Name());
    Font.SetHeight(FHostLbl->Font().Height());
    Font.SetColor(clWindowText);
    Font.SetStyle(TFontStyles(0));
  }
  FGripSplitter1 = MakeGripSplitter(*this, this);
  FGripSplitter1->SetAlign(alLeft);
  FGripSplitter1->SetWidth(Scaled(kSplitterSize));
  // Controls aligned to the left are ordered by their Left value. One pixel beyond the column's
  // right edge, for example 201 for a column that ends at 200, makes the splitter dock to the
  // right of the column and not before it.
  FGripSplitter1->SetLeft(FNewsgroupsPanel->Left() + FNewsgroupsPanel->Width() + 1);
  FGripSplitter1->SetDirection(sdVertical);
}

// Builds the upper section of the accordion: a bar with the six tool buttons and below it the
// folder tree, which fills the rest. The config menu is made here as well. The section ends up
// collapsed, because CreateAllNewsgroupsPanel opens the other one.
void TNNTPPanel::CreateSubscriptionsPanel() {
  CreateConfigMenu();
  FSubscriptionsPanel = TComponent::CreateOwned<TNNTPCategoryPanel>(*this);
  FSubscriptionsPanel->SetParent(FNewsgroupsCPG);
  FSubscriptionsPanel->SetPanelGroup(FNewsgroupsCPG);
  FSubscriptionsPanel->SetColor(clWhite);
  FSubscriptionsPanel->SetEraseBkg(false);
  FSubscriptionsPanel->SetSkipPaint(true);
  FSubscriptionsPanel->SetTabStop(false);
  FSubscriptionsPanel->SetTabOrder(0);
  FSubscriptionsPanel->OnExpand = [this](TObject*) { SubscriptionsPanelExpand(); };
  FSubscriptionsPanel->OnCollapse = [this](TObject*) { SubscriptionsPanelCollapse(); };
  FButtonPanel = MakeBar(*this, FSubscriptionsPanel, Scaled(kPanelBarHeight));
  // Puts its buttons on FButtonPanel, so the bar has to be there first.
  CreateSubscriptionsButtons();
  FSubscriptionsTV = Make<TTreeViewEx>(*this, FSubscriptionsPanel);
  FSubscriptionsTV->SetAlign(alClient);
  FSubscriptionsTV->SetTabStop(true);
  FSubscriptionsTV->SetTabOrder(0);
  FSubscriptionsTV->SetImages(FSubsImageList);
  FSubscriptionsTV->SetItemHeight(Scaled(kTreeItemHeight));
  FSubscriptionsTV->SetDoubleBuffered(true);
  FSubscriptionsTV->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FSubscriptionsTV->OnClick = [this](TObject*) { SubscriptionsTVClick(); };
  FSubscriptionsTV->OnKeyUp = [this](TObject*, int& aKey, TShiftState) { SubscriptionsTVKeyUp(aKey); };
  // Only folders of the user take a new name; OnEditing refuses the rest.
  FSubscriptionsTV->SetReadOnly(false);
  FSubscriptionsTV->OnEditing = [this](TTreeView*, TTreeNode* aNode, bool& aAllowEdit) {
    aAllowEdit = SubscriptionsTVEditing(aNode);
  };
  // The result of the draw method is dropped and the flag passed by reference stays as the tree
  // set it, so this handler does not change whether the default drawing follows.
  FSubscriptionsTV->OnCustomDrawItem = [this](TTreeView* aTree, TTreeNode* aNode, TOwnerDrawState, bool&) {
    static_cast<void>(SubscriptionsTVCustomDrawItem(*aTree, aNode));
  };
  FSubscriptionsTV->OnEdited = [this](TTreeView*, TTreeNode* aNode, QString& aText) {
    SubscriptionsTVEdited(aNode, aText);
  };
  // The tree drags its folders by itself: a press starts once the pointer moves.
  FSubscriptionsTV->OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    // Only a left press with a node selected prepares a drag. SubscriptionsTVMouseDown runs
    // afterwards for whichever button was pressed.
    if (aButton == mbLeft && FSubscriptionsTV->Selected() != nullptr) BeginDrag(*FSubscriptionsTV, false);
    SubscriptionsTVMouseDown(aButton);
  };
  // Ends the folder drag state. While FDraggingFolders is set, SelectNewsgroup and
  // LoadFolderHeaders refuse to load anything, so a flag left standing would block the tree and
  // the group list. The repaint removes what was drawn for the drag.
  FSubscriptionsTV->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
    FDraggingFolders = false;
    FSubscriptionsTV->Invalidate();
  };
  // Both drag handlers look up the node under the pointer themselves. Over the empty area below
  // the last node GetNodeAt gives null, so the two methods called here have to cope with a missing
  // target.
  TDragEvents& Drag = FSubscriptionsTV->DragEvents();
  Drag.OnDragOver = [this](TObject*, TObject* aSource, int X, int Y, TDragState, bool& aAccept) {
    aAccept = SubscriptionsTVDragOver(DragSourceControl(aSource), FSubscriptionsTV->GetNodeAt(X, Y));
  };
  Drag.OnDragDrop = [this](TObject*, TObject* aSource, int X, int Y) {
    SubscriptionsTVDragDrop(DragSourceControl(aSource), FSubscriptionsTV->GetNodeAt(X, Y));
  };
  // Collapsed last, after the bar and the tree have been put in.
  FSubscriptionsPanel->SetCollapsed(true);
}

// MakeToolButtonRow fills a plain array, and the table of member addresses then spreads it over
// the fields by position. The order has to agree with ToolButton() and kToolButtonHints: position
// 3, for instance, is FRemoveNewsgroupBtn, and its hint is slot 1172.
void TNNTPPanel::CreateSubscriptionsButtons() {
  TSpeedButton* Buttons[6] = {};
  MakeToolButtonRow(*this, FButtonPanel, Buttons,
                    [this](int aPixels) { return Scaled(aPixels); }, [this] { NotifyMouseMove(); });
  TSpeedButton** Fields[6] = {&FConfigBtn,          &FAddFolderBtn,        &FRemoveFolderBtn,
                              &FRemoveNewsgroupBtn, &FRefreshNewsgroupBtn, &FEditNewsgroupBtn};
  for (int I = 0; I < 6; ++I) *Fields[I] = Buttons[I];
  FRemoveFolderBtn->OnClick = [this](TObject*) { RemoveSelectedFolder(); };
  FRemoveNewsgroupBtn->OnClick = [this](TObject*) { Unsubscribe(); };
  FRefreshNewsgroupBtn->OnClick = [this](TObject*) { RefreshNewsgroup(); };
  FConfigBtn->OnClick = [this](TObject*) { ConfigBtnClick(); };
  FAddFolderBtn->OnClick = [this](TObject*) { AskNewFolder(); };
  FEditNewsgroupBtn->OnClick = [this](TObject*) { EditNewsgroup(); };
}

// Gives null for an index outside 0 to 5, and also for a button whose field is still null, so
// callers test the result as UpdateTranslation does.
TSpeedButton* TNNTPPanel::ToolButton(int aIndex) const {
  TSpeedButton* const Buttons[6] = {FConfigBtn,          FAddFolderBtn,        FRemoveFolderBtn,
                                    FRemoveNewsgroupBtn, FRefreshNewsgroupBtn, FEditNewsgroupBtn};
  return aIndex >= 0 && aIndex < 6 ? Buttons[aIndex] : nullptr;
}

// Builds the lower section: a bar with five rows (host, port, user name, password, search) above
// the group list. The rows are stacked from the real bottom edge of the field before, because a
// combo box may settle on another height than the one asked for.
void TNNTPPanel::CreateAllNewsgroupsPanel() {
  FAllNewsgroupsPanel = TComponent::CreateOwned<TNNTPCategoryPanel>(*this);
  FAllNewsgroupsPanel->SetParent(FNewsgroupsCPG);
  FAllNewsgroupsPanel->SetPanelGroup(FNewsgroupsCPG);
  FAllNewsgroupsPanel->SetColor(clWhite);
  FAllNewsgroupsPanel->SetEraseBkg(false);
  FAllNewsgroupsPanel->SetSkipPaint(true);
  FAllNewsgroupsPanel->SetTabStop(false);
  FAllNewsgroupsPanel->SetTabOrder(1);
  FAllNewsgroupsPanel->OnExpand = [this](TObject*) { AllNewsgroupsPanelExpand(); };
  FAllNewsgroupsPanel->OnCollapse = [this](TObject*) { AllNewsgroupsPanelCollapse(); };

  FAllNewsgroupsBtnPanel = MakeBar(*this, FAllNewsgroupsPanel, Scaled(kPanelBarHeight));
  FAllNewsgroupsBtnPanel->SetTabOrder(0);
  TPanel* Bar = FAllNewsgroupsBtnPanel;
  const auto MakeLabel = [&](int aTop) {
    auto* Label = Make<TLabel>(*this, Bar);
    Label->SetAutoSize(true);
    Label->SetLeft(Scaled(3));
    Label->SetTop(aTop);
    return Label;
  };
  const auto MakeEdit = [&](int aTop, int aTabOrder) {
    auto* Edit = Make<TEdit>(*this, Bar);
    // The width of 100 is provisional. The bar's OnResize gives the edit fields the width of the
    // host box.
    Edit->SetBounds(Scaled(kFieldLeft), aTop, Scaled(100), Scaled(kFieldHeight));
    Edit->SetTabOrder(aTabOrder);
    Edit->SetDoubleBuffered(true);
    Edit->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Edit;
  };
  const auto MakeButton = [&](int aTop) {
    auto* Button = Make<TSpeedButton>(*this, Bar);
    // The buttons keep to the right edge by calculation and not by alignment, so the bar's
    // OnResize has to repeat this step with the same 26 pixels.
    Button->SetBounds(Bar->Width() - Scaled(26), aTop, Scaled(kPanelButtonWidth), Scaled(kPanelButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Button;
  };
  // Made before the host box, whose width is measured up to this button's left edge.
  FGoBtn = MakeButton(Scaled(2));
  FGoBtn->OnClick = [this](TObject*) { ConnectToServer(); };
  FHostLbl = MakeLabel(Scaled(6));
  FHostCb = Make<TComboBox>(*this, Bar);
  FHostCb->SetBounds(Scaled(kFieldLeft), Scaled(3), std::max(0, FGoBtn->Left() - Scaled(3) - Scaled(kFieldLeft)),
                     Scaled(kFieldHeight));
  FHostCb->SetStyle(csDropDown);
  FHostCb->SetTabStop(true);
  FHostCb->SetTabOrder(0);
  FHostCb->SetText(QString());
  FHostCb->SetDoubleBuffered(true);
  // Enter in the host box connects.
  FHostCb->OnKeyDown = [this](TObject*, int& aKey, TShiftState) {
    if (aKey == 13 && FGoBtn != nullptr) FGoBtn->Click();
  };
  LoadBuiltInServers();
  // At 96 pixels per inch and with a host box 22 high, the bottom is 3 + 22 = 25, so the port
  // field starts at 28, the user name at 53, the password at 78 and the search field at 103.
  // Labels sit two pixels lower than their fields, to line up with the text inside.
  const int HostBottom = FHostCb->Top() + FHostCb->Height();
  FPortLbl = MakeLabel(HostBottom + Scaled(5));
  FPortEdt = MakeEdit(HostBottom + Scaled(3), 1);
  // Five characters are enough for the highest TCP port, 65535.
  FPortEdt->SetMaxLength(5);
  // 119 is the standard port of NNTP without encryption.
  FPortEdt->SetText(QStringLiteral("119"));
  const int PortBottom = FPortEdt->Top() + FPortEdt->Height();
  FUsernameLbl = MakeLabel(PortBottom + Scaled(5));
  FUsernameEdt = MakeEdit(PortBottom + Scaled(3), 2);
  const int UserBottom = FUsernameEdt->Top() + FUsernameEdt->Height();
  FPasswordLbl = MakeLabel(UserBottom + Scaled(5));
  FPasswordEdt = MakeEdit(UserBottom + Scaled(3), 3);
  FPasswordEdt->SetPasswordChar(u'*');
  const int PasswordBottom = FPasswordEdt->Top() + FPasswordEdt->Height();
  FSearchLbl = MakeLabel(PasswordBottom + Scaled(5));
  FSearchBtn = MakeButton(PasswordBottom + Scaled(2));
  FSearchBtn->OnClick = [this](TObject*) { ApplyNewsgroupFilter(); };
  FSearchEdt = MakeEdit(PasswordBottom + Scaled(3), 4);
  // Enter searches, Escape is swallowed; in the three server fields neither does anything.
  FSearchEdt->OnKeyPress = [this](TObject*, QChar& aKey) {
    // The click comes first, while the key still holds its value. Setting it to 0 afterwards ends
    // the handling of the key, so the single-line field does not answer Enter or Escape with a
    // beep.
    if (aKey == QChar(13) && FSearchBtn != nullptr) FSearchBtn->Click();
    if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
  };
  // The handler captures nothing and serves all three fields alike. The port field gets its own
  // handler right after the loop; placed before it, that handler would be overwritten here.
  for (TEdit* Edit : {FPortEdt, FUsernameEdt, FPasswordEdt}) {
    Edit->OnKeyPress = [](TObject*, QChar& aKey) {
      if (aKey == QChar(13) || aKey == QChar(27)) aKey = QChar(0);
    };
  }
  // The port field takes digits only.
  FPortEdt->OnKeyPress = [](TObject*, QChar& aKey) {
    // Control codes below 32 other than 13 and 27 pass, so Backspace (8) still deletes. From 32
    // upwards only digits remain: '7' is kept, while 'a' and a space are turned into 0 and
    // dropped.
    if (aKey == QChar(13) || aKey == QChar(27) || (aKey >= QChar(32) && !aKey.isDigit())) aKey = QChar(0);
  };
  // Ends three pixels below the search row: with fields 22 high that is 103 + 22 + 3 = 128 at 96
  // pixels per inch.
  Bar->SetHeight(FSearchEdt->Top() + FSearchEdt->Height() + Scaled(3));
  Bar->OnResize = [this](TObject*) {
    if (FGoBtn == nullptr || FHostCb == nullptr || FSearchBtn == nullptr || FAllNewsgroupsBtnPanel == nullptr) return;
    // The button moves first, since the other widths follow from it. With a bar 200 wide at 96
    // pixels per inch it goes to 174, and the host box gets 174 - 3 - 78 = 93. In a very narrow
    // bar the difference turns negative and is held at 0.
    FGoBtn->SetLeft(FAllNewsgroupsBtnPanel->Width() - Scaled(26));
    FHostCb->SetWidth(std::max(0, FGoBtn->Left() - Scaled(3) - FHostCb->Left()));
    FSearchBtn->SetLeft(FGoBtn->Left());
    for (TEdit* Edit : {FSearchEdt, FPortEdt, FUsernameEdt, FPasswordEdt})
      if (Edit != nullptr) Edit->SetWidth(FHostCb->Width());
  };
  Bar->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // Called once by hand: the handler was attached after the bar and its controls were made, so
  // without this call the edit fields would keep their provisional width until the next resize.
  Bar->OnResize(Bar);
  CreateNewsgroupList();
  // This section starts open, while the subscriptions start collapsed, so the server's list has
  // the room of the accordion at first. The expanded height is set before the section is opened.
  FAllNewsgroupsPanel->SetExpandedHeight(MaxCategoryHeight());
  FAllNewsgroupsPanel->SetCollapsed(false);
  FAllNewsgroupsPanel->SetHeight(MaxCategoryHeight());
}

// Builds a header control above a virtual list. The list stores no texts, only a row count: OnData
// and DrawNewsgroupItem fetch each row through GetNewsgroupItem, and ApplyNewsgroupFilter and
// ClearNewsgroupsList set the count.
void TNNTPPanel::CreateNewsgroupList() {
  FNGListPnl = MakePanelEx(*this, FAllNewsgroupsPanel, alClient, clBtnFace);
  FNGListPnl->SetTabOrder(1);
  FNewsGroupsHC = Make<THeaderControlEx>(*this, FNGListPnl);
  FNewsGroupsHC->SetAlign(alTop);
  FNewsGroupsHC->SetHeight(Scaled(kPanelStatusBarHeight));
  FNewsGroupsHC->SetStyle(hsFlat);
  // The columns cannot be dragged. NewsGroupsLbMouseDown relies on this, since it takes the last
  // column to be kColumnWidth wide and does not ask the header.
  FNewsGroupsHC->SetNoSizing(true);
  FNewsGroupsHC->SetTabStop(false);
  FNewsGroupsHC->SetDoubleBuffered(true);
  const int Column = Scaled(kColumnWidth);
  const TAlignment Alignments[3] = {taLeftJustify, taRightJustify, taCenter};
  for (int I = 0; I < 3; ++I) {
    THeaderSection* Section = FNewsGroupsHC->AddSection(QString(), I == 0 ? Column : Column);
    // A click on a header section does nothing here: the group list offers no sorting.
    Section->SetAllowClick(false);
    Section->SetAlignment(Alignments[I]);
  }
  // The name column takes what the two fixed ones leave.
  FNGListPnl->OnResize = [this](TObject*) {
    if (FNewsGroupsHC == nullptr || FNewsGroupsHC->SectionCount() < 3) return;
    // With a header 300 wide at 96 pixels per inch the name column gets 300 - 160 = 140. Below 160
    // it is held at 0. The rows are drawn at the positions of the sections, so the list has to be
    // painted again after each change.
    FNewsGroupsHC->Section(0)->SetWidth(std::max(0, FNewsGroupsHC->Width() - 2 * Scaled(kColumnWidth)));
    if (FNewsGroupsLb != nullptr) FNewsGroupsLb->Invalidate();
  };

  FNewsGroupsLb = Make<TListBoxEx>(*this, FNGListPnl);
  TListBoxEx& List = *FNewsGroupsLb;
  List.SetAlign(alClient);
  List.SetTabStop(true);
  List.SetTabOrder(5);
  List.SetColor(clWhite);
  List.SetShowFocusRect(false);
  List.SetMultiSelect(false);
  List.SetAutoComplete(false);
  List.SetCustomDrawItem(true);
  List.SetDoubleBuffered(true);
  // In this style the control asks for its data through OnData and OnDataFind, and the rows are
  // painted by OnCustomDrawItem.
  List.SetStyle(lbVirtualOwnerDraw);
  {
    gfx::SIZE Text{};
    // The list's font has to be selected before the measuring, or the extent would belong to
    // whatever font the canvas held. "Wq" has both a capital and a descender. A text 17 high asks
    // for rows of at least 21, and a larger height already set is kept.
    List.Canvas().Handle()->SelectObject(List.Font().Handle());
    List.Canvas().Handle()->GetTextExtentPoint32W(QStringLiteral("Wq"), Text);
    List.SetItemHeight(std::max(List.ItemHeight(), Text.cy + 4));
  }
  List.SetCount(0);
  List.OnData = [this](TWinControl*, int aIndex, QString& aData) {
    bool Allowed = true, Subscribed = false;
    qint64 High = 0, Low = -1;
    // A row that has gone in the meantime yields an empty text and no error.
    if (!GetNewsgroupItem(aIndex, aData, Allowed, Subscribed, High, Low)) aData.clear();
  };
  // FindItem answers with an index into the full list, but the control wants a row of the filtered
  // one, so CountFilteredItems converts it. The list is used under NewsGroupsCS, and -1 tells the
  // control that nothing matches.
  List.OnDataFind = [this](TWinControl*, const QString& aText) {
    const TCSGuard Guard(NewsGroupsCS.get());
    if (!Guard || !FNewsGroupsList) return -1;
    const int Index = FNewsGroupsList->FindItem(aText);
    return Index < 0 ? -1 : FNewsGroupsList->CountFilteredItems(Index);
  };
  List.OnCustomDrawItem = [this](TWinControl*, int aIndex, const TRect& aRect, TOwnerDrawState aState,
                                 unsigned aAction) { DrawNewsgroupItem(aIndex, aRect, aState, aAction); };
  List.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int X, int) { NewsGroupsLbMouseDown(X); };
  List.OnClick = [this](TObject*) { NewsGroupsLbClick(); };
  List.OnKeyUp = [this](TObject*, int& aKey, TShiftState) {
    // Releasing a key that moves the selection counts as a click: 13 is Enter, 33 to 36 are Page
    // Up, Page Down, End and Home, 38 and 40 are Up and Down. Left (37) and Right (39) are left
    // out.
    if (aKey == 13 || (aKey >= 33 && aKey <= 36) || aKey == 38 || aKey == 40) NewsGroupsLbClick();
  };
  List.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
}

// The items are added in the order of the table, which is also the order of
// kSubscriptionsMenuSlots. They have no captions until UpdateTranslation runs. Three of them call
// the same methods as the tool buttons: Unsubscribe, RefreshNewsgroup and EditNewsgroup.
void TNNTPPanel::CreateSubscriptionsMenu() {
  FSubscriptionsMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  TMenuItemEx** Items[6] = {&FEmptyTrashMI,        &FUnsubscribeMI,    &FShowAllNewsgroupsMI,
                            &FRefreshNewsgroupsMI, &FEditNewsgroupsMI, &FEditServerMI};
  for (TMenuItemEx** Item : Items) *Item = AddMenuItem(*FSubscriptionsMenu);
  FEmptyTrashMI->OnClick = [this](TObject*) { EmptyTrashMIClick(); };
  FUnsubscribeMI->OnClick = [this](TObject*) { Unsubscribe(); };
  FShowAllNewsgroupsMI->OnClick = [this](TObject*) { ShowAllNewsgroupsMIClick(); };
  FRefreshNewsgroupsMI->OnClick = [this](TObject*) { RefreshNewsgroup(); };
  FEditNewsgroupsMI->OnClick = [this](TObject*) { EditNewsgroup(); };
  FEditServerMI->OnClick = [this](TObject*) { EditServer(); };
}

void TNNTPPanel::CreateConfigMenu() {
  FConfigMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FConfigMenuImageList = TComponent::CreateOwned<TImageList>(*this);
  FConfigMenuImageList->SetSize(Scaled(kIconSize), Scaled(kIconSize));
  FConfigMenu->SetImages(FConfigMenuImageList);
  FAddSpellChkLangMI = AddMenuItem(*FConfigMenu);
  FSeparatorMI = AddMenuItem(*FConfigMenu);
  // A caption of a single dash makes a menu item a separator line. UpdateTranslation leaves this
  // item alone, so the dash stays.
  FSeparatorMI->SetCaption(QStringLiteral("-"));
  FSettingsMI = AddMenuItem(*FConfigMenu);
  FAddSpellChkLangMI->OnClick = [this](TObject*) { AddSpellChkLangMIClick(); };
  FSettingsMI->OnClick = [this](TObject*) { ShowConfigDialog(); };
}

// --- The articles area

void TNNTPPanel::CreateArticlesPanel() {
  FArticlesPanel = MakePanelEx(*this, this, alClient, clWhite);
  FArticlesPanel->SetTabOrder(1);
  FArticlesPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  // The header list, the splitter and the viewer are created in this order as children of the same
  // panel.
  CreateEnumeratorPanel();
  FGripSplitter2 = MakeGripSplitter(*this, FArticlesPanel);
  FMessageViewer = MakeMessageViewer(*this, FArticlesPanel, DownloadManager());
  // A news article offers no forwarding here, so the button is both disabled and hidden, and the
  // viewer's To line is hidden too. UpdateControls does not touch the Forward button, so it stays
  // disabled there.
  FMessageViewer->SetButtonEnabled(TViewerButton::Forward, false);
  FMessageViewer->SetForwardVisible(false);
  FMessageViewer->SetToVisible(false);
  FMessageViewer->OnStatusUpdate = [this](TObject*) { ResetStatus(true); };
  FMessageViewer->OnDeleteClick = [this](TObject*) { MessageViewerDeleteClick(); };
  FMessageViewer->OnReplyClick = [this](TObject*) { MessageViewerReplyClick(); };
  FMessageViewer->OnTextAvailable = [this](TObject*) { MessageViewerTextAvailable(); };
  FMessageViewer->OnComposeClick = [this](TObject*) { MessageViewerComposeClick(); };
  // Loading the external content changes what UpdateControls sees: LoadedExternalLinks() is part
  // of the condition for the LoadExternal button, so the buttons are worked out again.
  FMessageViewer->OnLoadExtLinks = [this](TObject*) {
    if (FStatusBar != nullptr) FStatusBar->Invalidate();
    UpdateControls();
  };
}

void TNNTPPanel::CreateEnumeratorPanel() {
  // Made with no alignment; its place depends on the arrangement chosen with the two layout
  // buttons.
  FEnumeratorPanel = MakePanelEx(*this, FArticlesPanel, alNone, FArticlesPanel->Color());
  FEnumeratorPanel->SetTabOrder(0);
  FEnumeratorPanel->OnResize = [this](TObject*) { EnumeratorPanelResize(); };
  FEnumButtonPanel = MakeBar(*this, FEnumeratorPanel, Scaled(kPanelBarHeight));
  FEnumButtonPanel->SetTabOrder(0);
  // The tag is the arrangement number that the button stands for, 0 for left and 1 for top. The
  // shared group index together with AllowAllUp(false) makes the two act like radio buttons: one
  // is down at a time, and clicking it again does not release it.
  const auto MakeLayoutButton = [&](int aLeft, int aTag) {
    auto* Button = Make<TSpeedButton>(*this, FEnumButtonPanel);
    Button->SetBounds(aLeft, Scaled(kPanelButtonTop), Scaled(kPanelButtonWidth), Scaled(kPanelButtonHeight));
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetTag(aTag);
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(false);
    Button->SetDown(FModel.Layout().PanelArrangement == aTag);
    Button->OnClick = [this, Button](TObject*) { LayoutBtnClick(Button); };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Button;
  };
  FLayoutLeftBtn = MakeLayoutButton(Scaled(kPanelButtonLeft), 0);
  FLayoutTopBtn = MakeLayoutButton(FLayoutLeftBtn->Left() + FLayoutLeftBtn->Width() + Scaled(kPanelButtonStep), 1);

  FMessageEnumerator = MakeMessageList(*this, FEnumeratorPanel, DownloadManager(), FModel.Layout().EnumeratorDateWidth);
  TMessageEnumerator& List = *FMessageEnumerator;
  // FHeaderOrder is a copy of the list's sort order. It is filled here once and then on each
  // header click, so a new way to change the order has to store it as well.
  FHeaderOrder.store(List.HeaderOrderParam());
  List.OnListClick = [this](TObject*) { EnumeratorListClick(); };
  List.OnListDblClick = [this](TObject*) { EnumeratorListDblClick(); };
  List.OnListKeyUp = [this](TObject*, int& aKey, TShiftState) {
    if (aKey == 13 || (aKey >= 33 && aKey <= 36) || aKey == 38 || aKey == 40) EnumeratorListClick();
  };
  List.OnListDataGet = [this](int aIndex, QString& aSubject, QString& aFrom, QString& aTo, TDateTime& aDate,
                              int& aFlags, std::unique_ptr<TBitmap>&, bool& aHasCustomBitmap) {
    // News rows bring no picture of their own, so the bitmap argument is ignored and the list is
    // told so.
    aHasCustomBitmap = false;
    EnumeratorListDataGet(aIndex, aSubject, aFrom, aTo, aDate, aFlags);
  };
  // Column 0 is the subject, as in EnumeratorListDataGet, so typing in the list searches the
  // subjects.
  List.OnListDataFind = [this](TWinControl*, const QString& aText) { return FModel.FindHeaderIndex(0, aText); };
  List.OnHeaderClick = [this](TObject*) {
    // The new order is stored before ReloadHeaders posts its command, so the copy and the order
    // sent with the command agree.
    if (FMessageEnumerator != nullptr) FHeaderOrder.store(FMessageEnumerator->HeaderOrderParam());
    ReloadHeaders();
  };
  List.OnDateResize = [this](TObject*) { EnumeratorDateResize(); };
  List.OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  List.OnGetBitmapIndex = [this](int aFlagIndex, int& aBitmapIndex) { aBitmapIndex = GetArtFlagImage(aFlagIndex); };
  // Headers of a local folder are dragged onto another folder of the tree.
  List.OnListMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    // A drag needs the left button, a local folder selected in the tree and at least one selected
    // row. Its source is the inner list control and not the enumerator around it, and that is what
    // the tree's drop handlers have to recognise.
    if (aButton == mbLeft && GetLocalFolderSelected() && FMessageEnumerator != nullptr &&
        FMessageEnumerator->ListSelCount() > 0 && FMessageEnumerator->List() != nullptr)
      BeginDrag(*FMessageEnumerator->List(), false);
  };
  List.OnListMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    EnumeratorListMouseUp(aButton);
  };
}

void TNNTPPanel::CreateArticlesMenu() {
  FPopupMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FPopupMenuImageList = TComponent::CreateOwned<TImageList>(*this);
  FPopupMenuImageList->SetSize(Scaled(kIconSize), Scaled(kIconSize));
  FPopupMenu->SetImages(FPopupMenuImageList);
  // The read mark and the labels act with the label rules' part of the tab.
  FReadMI = AddMenuItem(*FPopupMenu, 2147483647);
  for (int I = 0; I < 16; ++I) FCustomFlagMI[I] = AddMenuItem(*FPopupMenu, I);
  // Each handler captures its own item pointer by value, so a click reports the tag of that item.
  for (TMenuItemEx* Item : FCustomFlagMI) Item->OnClick = [this, Item](TObject*) { FlagMIClick(static_cast<int>(Item->Tag())); };
  FReadMI->OnClick = [this](TObject*) { FlagMIClick(static_cast<int>(FReadMI->Tag())); };
}

// --- Pictures and texts

void TNNTPPanel::LoadStatusImages() {
  // This method can run again, for instance after a change of style: it replaces glyphs and clears
  // the menu image lists before filling them. Without an image library the panel's pictures stay
  // as they are.
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  // The manager is tested for null before its settings are read, so the order of the conditions
  // matters. Without a manager, or with the default style, the unstyled background colours are
  // used.
  const bool Styled = DownloadManager() != nullptr && !ManagerSettings(DownloadManager())->DefaultStyle() && AreStylesEnabled();
  const TColor ButtonBkg = ToolButtonBkgColor(Styled);
  const TColor ListBkg = ListItemBkgColor(Styled);
  const int Size = Scaled(kIconSize);
  if (FMessageEnumerator != nullptr) {
    TBitmap Bitmap;
    if (GlobalImgLibrary->LoadImage(kIconHeaderRow, &Bitmap, ListBkg, false, Size, Size))
      FMessageEnumerator->SetItemBitmap(Bitmap);
  }
  const std::pair<TSpeedButton*, int> Glyphs[] = {
      {FAddFolderBtn, 10},         {FRemoveFolderBtn, 184},  {FGoBtn, 122},          {FSearchBtn, 194},
      {FConfigBtn, 41},            {FRemoveNewsgroupBtn, 185}, {FRefreshNewsgroupBtn, 176}, {FEditNewsgroupBtn, 20},
      {FLayoutLeftBtn, 138},       {FLayoutTopBtn, 140}};
  LoadButtonGlyphs(Glyphs, ButtonBkg, Size);
  LoadImageListIcons(FSubsImageList, kTreeIcons, Size);
  if (FPopupMenuImageList != nullptr && FReadMI != nullptr) {
    // Cleared first, because loading appends: otherwise each run would add another copy of the
    // picture. The index returned by LoadImage becomes the item's image index.
    FPopupMenuImageList->Clear();
    FReadMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconRead, FPopupMenuImageList, Size, Size));
  }
  if (FConfigMenuImageList != nullptr && FSettingsMI != nullptr && FAddSpellChkLangMI != nullptr) {
    // One clear serves both items, since they share this list; a second one between the two loads
    // would take away the first picture.
    FConfigMenuImageList->Clear();
    FSettingsMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconSettings, FConfigMenuImageList, Size, Size));
    FAddSpellChkLangMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconSpellLang, FConfigMenuImageList, Size, Size));
  }
}

void TNNTPPanel::UpdateTranslation() {
  TTabContentsPanel::UpdateTranslation();
  // Must stay in the order of kSubscriptionsMenuSlots. Controls are tested for null throughout
  // this method, so it also works while some of them do not exist.
  TMenuItemEx* const MenuItems[6] = {FEmptyTrashMI,        FUnsubscribeMI,    FShowAllNewsgroupsMI,
                                     FRefreshNewsgroupsMI, FEditNewsgroupsMI, FEditServerMI};
  for (int I = 0; I < 6; ++I)
    if (MenuItems[I] != nullptr) MenuItems[I]->SetCaption(Tr(kSubscriptionsMenuSlots[I]));
  if (FAddSpellChkLangMI != nullptr) FAddSpellChkLangMI->SetCaption(Tr(kSlotAddSpellLang));
  if (FSettingsMI != nullptr) FSettingsMI->SetCaption(Tr(kSlotSettings));
  if (FReadMI != nullptr) FReadMI->SetCaption(Tr(kSlotRead));
  if (FSubscriptionsPanel != nullptr) FSubscriptionsPanel->SetCaption(Tr(kSlotSubscriptions));
  if (FAllNewsgroupsPanel != nullptr) FAllNewsgroupsPanel->SetCaption(Tr(kSlotAllNewsgroups));
  const std::pair<TLabel*, int> Labels[] = {
      {FHostLbl, kSlotHost}, {FPortLbl, kSlotPort}, {FUsernameLbl, kSlotUser}, {FPasswordLbl, kSlotPassword},
      {FSearchLbl, kSlotSearch}};
  for (const auto& [Label, Slot] : Labels)
    if (Label != nullptr) Label->SetCaption(Tr(Slot));
  for (int I = 0; I < 6; ++I)
    if (TSpeedButton* Button = ToolButton(I)) Button->SetHint(Tr(kToolButtonHints[I]));
  // The button for arrangement 1 (top) takes the horizontal text and the one for arrangement 0
  // (left) the vertical one.
  const std::pair<TSpeedButton*, int> Hints[] = {
      {FGoBtn, kSlotGo}, {FSearchBtn, kSlotSearchBtn}, {FLayoutTopBtn, kSlotHorizontal}, {FLayoutLeftBtn, kSlotVertical}};
  for (const auto& [Button, Slot] : Hints)
    if (Button != nullptr) Button->SetHint(Tr(Slot));
  if (FNewsGroupsHC != nullptr && FNewsGroupsHC->SectionCount() > 2) {
    FNewsGroupsHC->Section(0)->SetText(Tr(kSlotName));
    FNewsGroupsHC->Section(1)->SetText(Tr(kSlotArticles));
    FNewsGroupsHC->Section(2)->SetText(Tr(kSlotSubscribed));
  }
  if (FMessageViewer != nullptr) FMessageViewer->UpdateTranslation();
  if (FMessageEnumerator != nullptr) {
    FMessageEnumerator->UpdateTranslation();
    // These captions are set after the list's own UpdateTranslation, so they are the ones that
    // remain. Caption 3 is not set here.
    FMessageEnumerator->SetHeaderCaption1(Tr(kSlotSubject));
    FMessageEnumerator->SetHeaderCaption2(Tr(kSlotFrom));
    FMessageEnumerator->SetHeaderCaption4(Tr(kSlotDate));
  }
  if (FSubscriptionsTV != nullptr) {
    // For each image the search stops at the first match, and the break leaves only the loop over
    // the roots, so the next row of the table starts again at root 0. An image without a node is
    // passed over. Other nodes keep their texts.
    for (const auto& Row : kSpecialNodeSlots) {
      // The roots are siblings: each search starts at every top node in turn.
      for (int R = 0; R < FSubscriptionsTV->Items().RootCount(); ++R) {
        if (TTreeNode* Node = FindNodeByImage(FSubscriptionsTV->Items().Root(R), Row[0])) {
          Node->SetText(Tr(Row[1]));
          break;
        }
      }
    }
    FSubscriptionsTV->Invalidate();
  }
}
