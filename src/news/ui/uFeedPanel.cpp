#include "news/ui/uFeedPanel.h"

#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageTypes.h"
#include "foundation/uDisplayMetrics.h"
#include "i18n/uTranslations.h"
#include "mail/ui/uMessageEnumerator.h"
#include "news/feeds/uFeedMessages.h"
#include "news/feeds/uFeedThread.h"
#include "news/feeds/uFeedsLog.h"
#include "news/ui/uFeedItemDocView.h"
#include "news/ui/uFeedItemView.h"
#include "news/ui/uFeedPanelStatus.h"
#include "news/ui/uFeedSelectorTree.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadManager.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uPopupMenuEx.h"

namespace {

constexpr int kButtonLeft = 6;
constexpr int kButtonStep = 3;
constexpr int kButtonTop = 3;
constexpr int kButtonWidth = 23;
constexpr int kButtonHeight = 22;
constexpr int kBarHeight = 28;
constexpr int kSplitterSize = 5;
constexpr int kTreeItemHeight = 20;

// The tool buttons, left to right: hint slot and icon.
struct TToolButton {
  int Slot;
  int Icon;
};
constexpr TToolButton kAddFeed{1159, 9}, kRemoveFeed{1160, 181}, kEditFeed{1161, 71}, kConfig{1155, 41},
    kAddFolder{1156, 10}, kRemoveFolder{1157, 184}, kEditFolder{1162, 73}, kRemoveItem{1163, 182};
constexpr TToolButton kLayoutLeft{82, 138}, kLayoutTop{83, 140};
constexpr int kSlotRead = 112, kSlotExport = 114, kSlotImport = 115, kSlotSetup = 116;
constexpr int kIconRead = 82, kIconExport = 85, kIconImport = 84, kIconSetup = 200;
constexpr int kIconItem = 86, kIconFolder = 111, kIconFeed = 83;
constexpr int kSlotTitle = 113, kSlotDescription = 88, kSlotDate = 99;

QString Tr(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

TFeedStoreFactory& StoreFactory() {
  static TFeedStoreFactory Factory;
  return Factory;
}

TPanelEx* MakePanelEx(TComponent& aOwner, TWinControl* aParent, TAlign aAlign) {
  auto* Panel = TComponent::CreateOwned<TPanelEx>(aOwner);
  Panel->SetParent(aParent);
  Panel->SetAlign(aAlign);
  Panel->SetTabStop(false);
  return Panel;
}

TPanel* MakeBar(TComponent& aOwner, TWinControl* aParent) {
  auto* Bar = TComponent::CreateOwned<TPanel>(aOwner);
  Bar->SetParent(aParent);
  Bar->SetAlign(alTop);
  Bar->SetShowCaption(false);
  Bar->SetColor(clBtnFace);
  Bar->SetTabStop(false);
  Bar->SetDoubleBuffered(true);
  Bar->SetHeight(ScaleToScreen(kBarHeight));
  return Bar;
}

TMenuItemEx* AddMenuItem(TPopupMenuEx& aMenu, const QString& aCaption, std::function<void()> aClick) {
  auto* Item = static_cast<TMenuItemEx*>(aMenu.Items().Add(std::make_unique<TMenuItemEx>(&aMenu)));
  Item->SetCaption(aCaption);
  if (aClick) Item->OnClick = [Click = std::move(aClick)](TObject*) { Click(); };
  return Item;
}

}  // namespace

void TFeedPanel::SetStoreFactory(TFeedStoreFactory aFactory) { StoreFactory() = std::move(aFactory); }

TFeedPanel::TFeedPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {
  FLayout.Load(DefaultFeedPanelLayout(GetScreenPixelsPerInch()));
}

TFeedPanel::~TFeedPanel() { DestroyObjects(); }

void TFeedPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue != nullptr) FLayout.Load(ReadFeedPanelLayout(*aValue));
}

// --- Building ---------------------------------------------------------------------------

void TFeedPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  RootFolderCS = std::make_unique<TCriticalSectionWrapper>();
  NewFolderInfoCS = std::make_unique<TCriticalSectionWrapper>();
  FeedItemListCS = std::make_unique<TCriticalSectionWrapper>();
  FeedItemContentCS = std::make_unique<TCriticalSectionWrapper>();
  ArtFlagsCS = std::make_unique<TCriticalSectionWrapper>();
  FileNameCS = std::make_unique<TCriticalSectionWrapper>();
  TasksCS = std::make_unique<TCriticalSectionWrapper>();
  {
    const TCSGuard Guard(RootFolderCS.get());
    FRootFolder = std::make_unique<TFeedFolder>();
  }
  try {
    CreateFeedSelector();
    FGripSplitter1 = TComponent::CreateOwned<TGripSplitter>(*this);
    FGripSplitter1->SetParent(this);
    FGripSplitter1->SetAlign(alLeft);
    FGripSplitter1->SetDirection(sdVertical);
    FGripSplitter1->SetDots(5);
    FGripSplitter1->SetWidth(ScaleToScreen(kSplitterSize));
    FGripSplitter1->SetBkgColor(clBtnFace);
    FGripSplitter1->SetTabStop(false);
    FGripSplitter1->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    CreateContentsArea();
  } catch (const std::exception& E) {
    qCWarning(lcFeeds) << "the feed tab's controls could not be made:" << E.what();
  }
  ArrangePanels();
  StartFeedThread();
  UpdateTranslation();
  UpdateButtons();
}

void TFeedPanel::CreateFeedSelector() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(16, 16);
  FFeedSelectorPnl = MakePanelEx(*this, this, alLeft);
  FFeedSelectorPnl->SetWidth(FeedSelectorWidth());
  FFeedSelectorPnl->SetColor(clWhite);
  FFeedSelectorPnl->SetSkipPaint(true);
  FFeedSelectorPnl->SetTabOrder(0);
  FFeedSelectorPnl->OnResize = [this](TObject*) {
    if (!FArrangingPanels && FFeedSelectorPnl != nullptr) SetFeedSelectorWidth(FFeedSelectorPnl->Width());
  };
  FButtonPanel = MakeBar(*this, FFeedSelectorPnl);
  FButtonPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  int Left = ScaleToScreen(kButtonLeft);
  const auto MakeButton = [&](const TToolButton& aButton, void (TFeedPanel::*aClick)()) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FButtonPanel);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetEnabled(false);
    Button->SetTag(aButton.Slot);
    Button->SetBounds(Left, ScaleToScreen(kButtonTop), ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
    Left += Button->Width() + ScaleToScreen(kButtonStep);
    Button->OnClick = [this, aClick](TObject*) { (this->*aClick)(); };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Button;
  };
  FAddFeedBtn = MakeButton(kAddFeed, &TFeedPanel::AddFeedClick);
  FRemoveFeedBtn = MakeButton(kRemoveFeed, &TFeedPanel::RemoveFeedClick);
  FEditFeedBtn = MakeButton(kEditFeed, &TFeedPanel::EditFeedClick);
  FConfigBtn = MakeButton(kConfig, &TFeedPanel::ConfigBtnClick);
  FAddFolderBtn = MakeButton(kAddFolder, &TFeedPanel::AddFolderClick);
  FRemoveFolderBtn = MakeButton(kRemoveFolder, &TFeedPanel::RemoveFolderClick);
  FEditFolderBtn = MakeButton(kEditFolder, &TFeedPanel::EditFolderClick);
  FRemoveItemBtn = MakeButton(kRemoveItem, &TFeedPanel::RemoveItemClick);

  FConfigPopImageList = TComponent::CreateOwned<TImageList>(*this);
  FConfigPopImageList->SetSize(16, 16);
  FConfigPop = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FConfigPop->SetImages(FConfigPopImageList);
  FExportMI = AddMenuItem(*FConfigPop, Tr(kSlotExport), [this] { ExportMIClick(); });
  FImportMI = AddMenuItem(*FConfigPop, Tr(kSlotImport), [this] { ImportMIClick(); });
  FSeparatorMI = AddMenuItem(*FConfigPop, QStringLiteral("-"), {});
  FSetupMI = AddMenuItem(*FConfigPop, Tr(kSlotSetup), [this] { SetupMIClick(); });

  FFeedSelectorTV = TComponent::CreateOwned<TFeedSelectorTree>(*this);
  FFeedSelectorTV->SetParent(FFeedSelectorPnl);
  FFeedSelectorTV->SetAlign(alClient);
  FFeedSelectorTV->SetTabStop(true);
  FFeedSelectorTV->SetTabOrder(1);
  FFeedSelectorTV->SetImages(FImageList);
  FFeedSelectorTV->SetItemHeight(ScaleToScreen(kTreeItemHeight));
  FFeedSelectorTV->SetDoubleBuffered(true);
  FFeedSelectorTV->OnGetUnread = [this](TTreeNode* aNode) { return NodeUnread(aNode); };
  FFeedSelectorTV->OnClick = [this](TObject*) { SelectorTVClick(); };
  FFeedSelectorTV->OnDblClick = [this](TObject*) { SelectorTVDblClick(); };
  FFeedSelectorTV->OnKeyUp = [this](TObject*, int& aKey, TShiftState) { SelectorTVKeyUp(aKey); };
  FFeedSelectorTV->OnMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    if (aButton != mbRight || !PrepareSelectorMenu()) return;
    TPoint At;
    if (GetMouseCursorPos(At)) FSelectorPop->PopupEx(At.X, At.Y);
  };
  // A press on a row starts the drag of the selected node once the pointer moves.
  FFeedSelectorTV->OnMouseDown = [this](TObject*, TMouseButton aButton, TShiftState, int, int) {
    if (aButton == mbLeft && FFeedSelectorTV->Selected() != nullptr) BeginDrag(*FFeedSelectorTV, false);
  };
  TDragEvents& Drag = FFeedSelectorTV->DragEvents();
  Drag.OnDragOver = [this](TObject*, TObject* aSource, int X, int Y, TDragState, bool& aAccept) {
    TTreeNode* Target = FFeedSelectorTV->NodeAt(X, Y);
    aAccept = Target != nullptr && CanDropOn(aSource, Target);
    FDraggingFolders = aAccept;
  };
  Drag.OnDragDrop = [this](TObject*, TObject* aSource, int X, int Y) {
    SelectorTVDragDrop(aSource, FFeedSelectorTV->NodeAt(X, Y));
  };

  FSelectorPop = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FAddFolderMI = AddMenuItem(*FSelectorPop, Tr(kAddFolder.Slot), [this] { AddFolderClick(); });
  FRemoveFolderMI = AddMenuItem(*FSelectorPop, Tr(kRemoveFolder.Slot), [this] { RemoveFolderClick(); });
  FEditFolderMI = AddMenuItem(*FSelectorPop, Tr(kEditFolder.Slot), [this] { EditFolderClick(); });
  FSeparator2MI = AddMenuItem(*FSelectorPop, QStringLiteral("-"), {});
  FAddFeedMI = AddMenuItem(*FSelectorPop, Tr(kAddFeed.Slot), [this] { AddFeedClick(); });
  FRemoveFeedMI = AddMenuItem(*FSelectorPop, Tr(kRemoveFeed.Slot), [this] { RemoveFeedClick(); });
  FEditFeedMI = AddMenuItem(*FSelectorPop, Tr(kEditFeed.Slot), [this] { EditFeedClick(); });
}

void TFeedPanel::CreateContentsArea() {
  FFeedContentsPanel = MakePanelEx(*this, this, alClient);
  // The contents area keeps the tab's colour.
  FFeedContentsPanel->SetColor(Color());
  FFeedContentsPanel->SetSkipPaint(true);
  FFeedContentsPanel->SetTabOrder(1);

  FEnumeratorPanel = MakePanelEx(*this, FFeedContentsPanel, alLeft);
  FEnumeratorPanel->SetColor(clWhite);
  FEnumeratorPanel->SetSkipPaint(true);
  FEnumeratorPanel->SetTabOrder(0);
  FEnumeratorPanel->OnResize = [this](TObject*) {
    if (FArrangingPanels || FEnumeratorPanel == nullptr) return;
    if (PanelArrangement() == 0) SetEnumeratorWidth(FEnumeratorPanel->Width());
    if (PanelArrangement() == 1) SetEnumeratorHeight(FEnumeratorPanel->Height());
  };
  FEnumButtonPanel = MakeBar(*this, FEnumeratorPanel);
  FEnumButtonPanel->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  int Left = ScaleToScreen(kButtonLeft);
  const auto MakeLayoutButton = [&](int aTag) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FEnumButtonPanel);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->SetGroupIndex(1);
    Button->SetAllowAllUp(false);
    Button->SetTag(aTag);
    Button->SetBounds(Left, ScaleToScreen(kButtonTop), ScaleToScreen(kButtonWidth), ScaleToScreen(kButtonHeight));
    Left += Button->Width() + ScaleToScreen(kButtonStep);
    Button->SetDown(aTag == PanelArrangement());
    Button->OnClick = [this, Button](TObject*) { LayoutBtnClick(Button); };
    Button->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
    return Button;
  };
  FLayoutLeftBtn = MakeLayoutButton(0);
  FLayoutTopBtn = MakeLayoutButton(1);

  FMessageEnumerator = TComponent::CreateOwned<TMessageEnumerator>(*this);
  FMessageEnumerator->SetParent(FEnumeratorPanel);
  FMessageEnumerator->SetAlign(alClient);
  FMessageEnumerator->SetTabStop(true);
  FMessageEnumerator->SetTabOrder(0);
  FMessageEnumerator->SetDownloadManager(DownloadManager());
  FMessageEnumerator->OnListMouseUp = [this](TObject*, TMouseButton aButton, TShiftState, int X, int Y) {
    if (FMessageEnumerator->ItemAtPos(TPoint{X, Y}) < 0) return;
    if (aButton == mbLeft) SelectItem();
    if (aButton == mbRight && PrepareItemMenu()) {
      TPoint At;
      if (GetMouseCursorPos(At)) FEnumPop->PopupEx(At.X, At.Y);
    }
  };
  FMessageEnumerator->OnListKeyUp = [this](TObject*, int& aKey, TShiftState) {
    switch (aKey) {
      case 13: case 33: case 34: case 35: case 36: case 38: case 40:
        SelectItem();
        break;
      default:
        break;
    }
  };
  FMessageEnumerator->OnListDataGet = [this](int aIndex, QString& aSubject, QString& aFrom, QString& aTo,
                                             TDateTime& aDate, int& aFlags, std::unique_ptr<TBitmap>&,
                                             bool& aHasCustomBitmap) {
    aTo.clear();
    aHasCustomBitmap = false;
    EnumeratorListDataGet(aIndex, aSubject, aFrom, aDate, aFlags);
  };
  FMessageEnumerator->OnListDataFind = [this](TWinControl*, const QString& aText) {
    return EnumeratorListDataFind(aText);
  };
  FMessageEnumerator->OnHeaderClick = [this](TObject*) { EnumeratorHeaderClick(); };
  FMessageEnumerator->OnDateResize = [this](TObject*) {
    if (!FArrangingPanels && FMessageEnumerator != nullptr) SetEnumeratorDateWidth(FMessageEnumerator->DateWidth());
  };
  FMessageEnumerator->OnGetBitmapIndex = [this](int aFlagIndex, int& aBitmapIndex) {
    aBitmapIndex = GetLabelImageIndex(aFlagIndex);
  };
  FMessageEnumerator->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };
  FMessageEnumerator->AfterCreation();
  FMessageEnumerator->SetDateWidth(EnumeratorDateWidth());
  FMessageEnumerator->SetHeaderOrder3(THeaderOrder::hoDown);
  FMessageEnumerator->SetHeaderCaption1(Tr(kSlotTitle));
  FMessageEnumerator->SetHeaderCaption2(Tr(kSlotDescription));
  FMessageEnumerator->SetHeaderCaption4(Tr(kSlotDate));

  FEnumPopImageList = TComponent::CreateOwned<TImageList>(*this);
  FEnumPopImageList->SetSize(16, 16);
  FEnumPop = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FEnumPop->SetImages(FEnumPopImageList);
  FReadMI = AddMenuItem(*FEnumPop, Tr(kSlotRead), [this] { FlagMIClick(FEED_READ_FLAG_INDEX); });
  FReadMI->SetTag(FEED_READ_FLAG_INDEX);
  for (int I = 0; I < 16; ++I) {
    FCustomFlagMI[I] = AddMenuItem(*FEnumPop, QString(), [this, I] { FlagMIClick(I); });
    FCustomFlagMI[I]->SetTag(I);
  }

  FGripSplitter2 = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter2->SetParent(FFeedContentsPanel);
  FGripSplitter2->SetTabStop(false);
  FGripSplitter2->SetDots(5);
  FGripSplitter2->SetBkgColor(clBtnFace);
  FGripSplitter2->OnMouseMove = [this](TObject*, TShiftState, int, int) { NotifyMouseMove(); };

  // The items are laid out on the document panel.
  FResultPanel = CreateFeedItemDocView(*this);
  if (FResultPanel == nullptr) return;
  TWinControl* View = FResultPanel->Control();
  View->SetParent(FFeedContentsPanel);
  View->SetAlign(alClient);
  View->SetTabStop(true);
  View->SetTabOrder(1);
  FResultPanel->SetDownloadManager(DownloadManager());
  FResultPanel->AfterCreation();
}

void TFeedPanel::ArrangePanels() {
  FArrangingPanels = true;
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } Done{FArrangingPanels};
  if (FEnumeratorPanel == nullptr || FGripSplitter2 == nullptr || FFeedSelectorPnl == nullptr) return;
  FFeedSelectorPnl->SetWidth(FeedSelectorWidth());
  if (FGripSplitter1 != nullptr) {
    FGripSplitter1->SetLeft(FFeedSelectorPnl->Left() + FFeedSelectorPnl->Width() + 1);
    FGripSplitter1->ForceRefresh(false);
  }
  switch (PanelArrangement()) {
    case 0:
      FGripSplitter2->SetAlign(alNone);
      FEnumeratorPanel->SetAlign(alLeft);
      FEnumeratorPanel->SetLeft(0);
      FEnumeratorPanel->SetWidth(EnumeratorWidth());
      FGripSplitter2->SetLeft(FEnumeratorPanel->Width() + 1);
      FGripSplitter2->SetAlign(alLeft);
      FGripSplitter2->SetDirection(sdVertical);
      // The inner splitter stays 5 pixels at any density.
      FGripSplitter2->SetWidth(kSplitterSize);
      FGripSplitter2->ForceRefresh(false);
      break;
    case 1:
      FGripSplitter2->SetAlign(alNone);
      FEnumeratorPanel->SetAlign(alTop);
      FEnumeratorPanel->SetTop(0);
      FEnumeratorPanel->SetHeight(EnumeratorHeight());
      FGripSplitter2->SetTop(FEnumeratorPanel->Height() + 1);
      FGripSplitter2->SetAlign(alTop);
      FGripSplitter2->SetDirection(sdHorizontal);
      FGripSplitter2->SetHeight(kSplitterSize);
      FGripSplitter2->ForceRefresh(false);
      break;
    default:
      break;
  }
  if (FMessageEnumerator != nullptr) FMessageEnumerator->SetDateWidth(EnumeratorDateWidth());
}

void TFeedPanel::SetPanelArrangement(int aValue) {
  if (!FLayout.SetPanelArrangement(aValue)) return;
  // The options dialog changes it too: the layout buttons follow.
  if (FLayoutLeftBtn != nullptr && FLayoutTopBtn != nullptr) {
    if (aValue == 0) FLayoutLeftBtn->SetDown(true);
    if (aValue == 1) FLayoutTopBtn->SetDown(true);
  }
  ArrangePanels();
}

void TFeedPanel::SaveLayoutSettings() {
  if (DownloadManager() != nullptr) (void)SaveFeedPanelLayout(FLayout, *DownloadManager());
}

void TFeedPanel::LoadStatusImages() {
  TTabContentsPanel::LoadStatusImages();
  if (GlobalImgLibrary == nullptr) return;
  const bool Themed = DownloadManager() != nullptr && !DownloadManager()->DefaultStyle() && AreStylesEnabled();
  const TColor ButtonBkg = Themed ? TCustomUxTheme::GetToolBtnBkgColor() : clBtnFace;
  const std::pair<TSpeedButton*, int> Buttons[] = {
      {FAddFeedBtn, kAddFeed.Icon},         {FRemoveFeedBtn, kRemoveFeed.Icon}, {FEditFeedBtn, kEditFeed.Icon},
      {FConfigBtn, kConfig.Icon},           {FAddFolderBtn, kAddFolder.Icon},   {FRemoveFolderBtn, kRemoveFolder.Icon},
      {FEditFolderBtn, kEditFolder.Icon},   {FRemoveItemBtn, kRemoveItem.Icon}, {FLayoutLeftBtn, kLayoutLeft.Icon},
      {FLayoutTopBtn, kLayoutTop.Icon}};
  for (const auto& [Button, Icon] : Buttons)
    if (Button != nullptr) (void)GlobalImgLibrary->LoadImage(Icon, Button, ButtonBkg, true, 16, 16);
  if (FMessageEnumerator != nullptr) {
    TBitmap Item;
    const TColor ItemBkg = Themed ? TCustomUxTheme::GetLisboxItemBkgColor() : clWhite;
    if (GlobalImgLibrary->LoadImage(kIconItem, &Item, ItemBkg, false, 16, 16)) FMessageEnumerator->SetItemBitmap(Item);
  }
  if (FImageList != nullptr && FImageList->Count() == 0) {
    (void)GlobalImgLibrary->LoadImage(kIconFolder, FImageList, 16, 16);
    (void)GlobalImgLibrary->LoadImage(kIconFeed, FImageList, 16, 16);
  }
  if (FEnumPopImageList != nullptr && FEnumPopImageList->Count() == 0 && FReadMI != nullptr)
    FReadMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconRead, FEnumPopImageList, 16, 16));
  if (FConfigPopImageList != nullptr && FConfigPopImageList->Count() == 0) {
    if (FExportMI != nullptr) FExportMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconExport, FConfigPopImageList, 16, 16));
    if (FImportMI != nullptr) FImportMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconImport, FConfigPopImageList, 16, 16));
    if (FSetupMI != nullptr) FSetupMI->SetImageIndex(GlobalImgLibrary->LoadImage(kIconSetup, FConfigPopImageList, 16, 16));
  }
}

void TFeedPanel::UpdateTranslation() {
  if (FResultPanel != nullptr) FResultPanel->UpdateTranslation();
  const std::pair<TSpeedButton*, int> Hints[] = {
      {FAddFeedBtn, kAddFeed.Slot},       {FRemoveFeedBtn, kRemoveFeed.Slot}, {FEditFeedBtn, kEditFeed.Slot},
      {FConfigBtn, kConfig.Slot},         {FAddFolderBtn, kAddFolder.Slot},   {FRemoveFolderBtn, kRemoveFolder.Slot},
      {FEditFolderBtn, kEditFolder.Slot}, {FRemoveItemBtn, kRemoveItem.Slot}, {FLayoutLeftBtn, kLayoutLeft.Slot},
      {FLayoutTopBtn, kLayoutTop.Slot}};
  for (const auto& [Button, Slot] : Hints)
    if (Button != nullptr) Button->SetHint(Tr(Slot));
  const std::pair<TMenuItemEx*, int> Captions[] = {
      {FReadMI, kSlotRead},           {FExportMI, kSlotExport},           {FImportMI, kSlotImport},
      {FSetupMI, kSlotSetup},         {FAddFolderMI, kAddFolder.Slot},    {FRemoveFolderMI, kRemoveFolder.Slot},
      {FEditFolderMI, kEditFolder.Slot}, {FAddFeedMI, kAddFeed.Slot},     {FRemoveFeedMI, kRemoveFeed.Slot},
      {FEditFeedMI, kEditFeed.Slot}};
  for (const auto& [Item, Slot] : Captions)
    if (Item != nullptr) Item->SetCaption(Tr(Slot));
  if (FMessageEnumerator != nullptr) {
    FMessageEnumerator->UpdateTranslation();
    FMessageEnumerator->SetHeaderCaption1(Tr(kSlotTitle));
    FMessageEnumerator->SetHeaderCaption2(Tr(kSlotDescription));
    FMessageEnumerator->SetHeaderCaption4(Tr(kSlotDate));
  }
}

void TFeedPanel::UpdateCfg() {
  if (FResultPanel != nullptr) FResultPanel->UpdateCfg();
}

QString TFeedPanel::GetTabCaption(int) {
  if (FFeedSelectorTV == nullptr || !IsFeedNode(FFeedSelectorTV->Selected())) return {};
  return FFeedSelectorTV->Selected()->Text();
}

void TFeedPanel::SetNextCompFocused() {
  if (FResultPanel != nullptr && FFeedSelectorTV != nullptr) {
    FResultPanel->UnFocus();
    FResultPanel->Control()->Invalidate();
  }
  if (Showing() && FFeedSelectorTV != nullptr && FFeedSelectorTV->CanFocus()) FFeedSelectorTV->SetFocus();
  UpdateButtons();
}

TMenuItemEx* TFeedPanel::CustomFlagMI(int aIndex) const {
  return aIndex >= 0 && aIndex < 16 ? FCustomFlagMI[aIndex] : nullptr;
}

// --- The thread -------------------------------------------------------------------------

void TFeedPanel::StartFeedThread() {
  TFeedStoreFactory& Factory = StoreFactory();
  if (Factory)
    FStore = Factory(DownloadManager());
  else if (DownloadManager() != nullptr)
    FStore = ManagerFeedCoordinatorStore(*DownloadManager());
  FThread = std::make_unique<TFeedThread>(this, FStore.get());
  FThread->ImportFolderName = Tr(460);
  FThreadID = FThread->ThreadID();
  FThread->Start();
}

void TFeedPanel::StopFeedThread() {
  if (!FThread) return;
  FThread->Terminate();
  static_cast<void>(win::PostThreadMessage(FThread->ThreadID(), win::WM_QUIT, 0, 0));
  FThreadID = 0;
  FThread->WaitFor();
  FThread.reset();
  FStore.reset();
}

void TFeedPanel::DestroyObjects() {
  // Runs twice (before destruction and from the destructor); the second finds nothing.
  if (!RootFolderCS) return TTabContentsPanel::DestroyObjects();
  try {
    SaveLayoutSettings();
  } catch (const std::exception& E) {
    qCWarning(lcFeeds) << "the feed tab's layout could not be saved:" << E.what();
  }
  // The thread is stopped and joined before anything it reads goes.
  try {
    StopFeedThread();
  } catch (const std::exception& E) {
    qCWarning(lcFeeds) << "the feed tab's thread did not stop cleanly:" << E.what();
  }
  {
    const TCSGuard Guard(RootFolderCS.get());
    FRootFolder.reset();
  }
  {
    const TCSGuard Guard(FeedItemListCS.get());
    FFeedItemList.reset();
  }
  ArtFlagsCS.reset();
  RootFolderCS.reset();
  NewFolderInfoCS.reset();
  FeedItemListCS.reset();
  FeedItemContentCS.reset();
  FileNameCS.reset();
  TasksCS.reset();
  TTabContentsPanel::DestroyObjects();
}

// --- Hand-overs of the thread -------------------------------------------------------------

bool TFeedPanel::SetRootFolder(const TFeedFolder& aFolder) {
  const TCSGuard Guard(RootFolderCS.get());
  if (!Guard) return false;
  auto Copy = std::make_unique<TFeedFolder>();
  if (!Copy->CopyFromFolder(&aFolder)) return false;
  FRootFolder = std::move(Copy);
  return true;
}

QString TFeedPanel::FileName() {
  const TCSGuard Guard(FileNameCS.get());
  return Guard ? FFileName : QString();
}

void TFeedPanel::SetFileName(const QString& aValue) {
  const TCSGuard Guard(FileNameCS.get());
  if (Guard) FFileName = aValue;
}

void TFeedPanel::SetFolderInfo(const QString& aName, int aFolderID) {
  const TCSGuard Guard(NewFolderInfoCS.get());
  if (!Guard) return;
  FFolderName = aName;
  FFolderID = aFolderID;
}

bool TFeedPanel::GetFolderInfo(QString& aName, int& aFolderID) {
  const TCSGuard Guard(NewFolderInfoCS.get());
  if (!Guard) return false;
  aName = FFolderName;
  aFolderID = FFolderID;
  return true;
}

TFeedHandOver TFeedPanel::SetItemList(const TFastList<TFeedItem>& aItems, int aSubscriptionID) {
  const TCSGuard Guard(FeedItemListCS.get());
  if (!Guard) return TFeedHandOver::Refused;
  if (aSubscriptionID != FSelectedSubsID.load()) return TFeedHandOver::Stale;
  if (!FFeedItemList) FFeedItemList = std::make_unique<TFastObjectList<TFeedItem>>();
  FFeedItemList->ClearAndFree();
  for (int I = 0; I < aItems.Count(); ++I) {
    auto Item = std::make_unique<TFeedItem>();
    if (Item->CopyFromItem(aItems[I])) FFeedItemList->Add(Item.release());
  }
  return TFeedHandOver::Taken;
}

TFeedHandOver TFeedPanel::SetItemContent(const QString& aPage, int aItemID) {
  const TCSGuard Guard(FeedItemContentCS.get());
  if (!Guard) return TFeedHandOver::Refused;
  if (aItemID != FSelectedItemID.load()) return TFeedHandOver::Stale;
  FFeedItemContent = aPage;
  return TFeedHandOver::Taken;
}

TIntegerDynArray TFeedPanel::GetSelectedMsgIDs() {
  TIntegerDynArray IDs;
  if (FMessageEnumerator == nullptr) return IDs;
  for (int I = 0; I < FMessageEnumerator->ListCount(); ++I)
    if (FMessageEnumerator->GetListSelItem(I)) IDs.append(GetItemIDAt(I));
  return IDs;
}

void TFeedPanel::CopyToArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (Guard) aRules = FArtFlags;
}

void TFeedPanel::CopyFromArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aRules) {
  const TCSGuard Guard(ArtFlagsCS.get());
  if (Guard) FArtFlags = aRules;
}

const TArticlesFlagsCfg* TFeedPanel::LabelRule(int aIndex) {
  if (aIndex < 0 || aIndex >= 16) return nullptr;
  const TCSGuard Guard(ArtFlagsCS.get());
  return Guard ? &FArtFlags[size_t(aIndex)] : nullptr;
}

// --- Registration -------------------------------------------------------------------------

TTabContentsPanel* CreateFeedPanel(TBrowserTabPage& aPage) { return TComponent::CreateOwned<TFeedPanel>(aPage); }
