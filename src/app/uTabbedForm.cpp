/*
 * Runs one browser window: a tab strip, a splitter beside it that also scrolls it, and the body
 * that shows the selected page. AfterConstruction sets the closing rules and AfterCreation builds
 * the parts; FCreationComplete then lets size changes be stored. Strip and splitter report to each
 * other through events, and FUpdatingTabScroll keeps one update from setting off the next. The
 * strip and body are each held twice, as a control and as an interface that may be null, so
 * methods test the pointer they use. Sizes, corners and the start-up task come from the download
 * manager's settings, reached through the main data module.
 */
#include "app/uTabbedForm.h"

#include <algorithm>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserRuntimeLink.h"
#include "app/uBrowserTabLinks.h"
#include "app/uControlDragObject.h"
#include "app/uGuardedSteps.h"
#include "app/uMainDataModule.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uMessageBoxes.h"
#include "foundation/uWindowsVersion.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/DragDrop.h"
#include "platform/vcl/JumpList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ShellApi.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uSavedTabsCalls.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/dialogs/uChildFormCommon.h"
#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabSplitter.h"

namespace {

constexpr const char* kCaption = "Quillmere";
// The strip's colours.
constexpr TColor kSelectedBkg = 0xF0F0F0;
constexpr TColor kHoverBkg = 0xF8F8F8;
constexpr TColor kNormalBkg = 0xFFFFFF;
constexpr TColor kSelectedBorder = 0x909090;
constexpr TColor kNormalBorder = 0xC0C0C0;
// At 96 dots per inch.
constexpr int kTabHeaderHeight = 28;
constexpr int kSplitterThickness = 5;
constexpr int kSwatchSide = 16;
// Handed to the splitter as it stands, while the three sizes before it go through ScaleToScreen.
constexpr std::uint8_t kSplitterDots = 5;
// Context-menu captions.
constexpr int kSlotDuplicate = 1644;
constexpr int kSlotReopenClosedTab = 1645;
constexpr int kSlotCloseOtherTabs = 1649;
// "Continue where you left off".
constexpr int kStartupTaskContinue = 1;
// The taskbar's name for the program's jump list (kept, unused on Linux).
constexpr const char* kJumpListApplicationID = "9EDD89D0-17AE-4EDF-968E-7E69C86D93B8";

constexpr TGuardedSteps Guarded{"tabbed window"};

}  // namespace

// TColor keeps red in the low byte, so 0x0000FF is red and 0xFF0000 is blue. The menu shows the
// rows in this order, and FColorMI uses the same index. The loops over the table count to a
// literal 20, so a new row means changing them as well.
const TTabColorItem kTabColorItems[20] = {
    {0x000000, 613}, {0x000080, 614}, {0x008000, 615}, {0x008080, 616}, {0x800000, 617},
    {0x800080, 618}, {0x808000, 619}, {0x808080, 620}, {0xC0C0C0, 621}, {0x0000FF, 622},
    {0x00FF00, 623}, {0x00FFFF, 624}, {0xFF0000, 625}, {0xFF00FF, 626}, {0xFFFF00, 627},
    {0xFFFFFF, 628}, {0xC0DCC0, 629}, {0xF0CAA6, 630}, {0xF0FBFF, 631}, {0xA4A0A0, 632},
};

// A tab whose colour equals one of the strip's own backgrounds is stored as having none, so a
// saved list does not pin the look of the day. The comparison is by value only: with a normal
// background of 0xFFFFFF, a tab painted white from the menu is stored without a colour too.
void ClearDefaultTabColors(TTabInfoList& aList, TColor aSelectedBkg, TColor aHoverBkg, TColor aNormalBkg) {
  for (int I = 0; I < aList.Count(); ++I) {
    TTabInfoItem* Item = aList[I];
    const auto Color = static_cast<TColor>(Item->Color);
    if (Color == aSelectedBkg || Color == aHoverBkg || Color == aNormalBkg) Item->Color = kTabColorNone;
  }
}

TTabbedForm::TTabbedForm(TComponent* AOwner) : TCustomForm(AOwner) {}

TTabbedForm::~TTabbedForm() {
  // A destructor is noexcept by default, so an exception leaving this body would end the program.
  // One derived from std::exception is logged instead, and the steps after the throw are skipped.
  try {
    FinalizeDragAndDrop();
    if (FTabHeader != nullptr) {
      // From here DestroyingTabs() is true, which makes UpdateTabSplitter return at once when the
      // strip reports changes during the teardown.
      FTabHeader->SetDestroyingTabs(true);
      // A drag of this window's tab ends with it: its object goes now.
      if (FDragObject) ForgetDragControl(FTabHeader);
    }
    FDragObject.reset();
    if (FMainDataModule != nullptr) {
      FMainDataModule->SendTabbedFormDestroyed();
      // A window freed with its owner, not through the module, leaves the list too.
      FMainDataModule->Forms().Remove(this);
    }
  } catch (const std::exception& E) {
    qCWarning(lcApp, "tabbed window: destruction failed: %s", E.what());
  }
}

void TTabbedForm::AfterConstruction() {
  TCustomForm::AfterConstruction();
  FIsWindows11OrGreater = IsWindows11OrNewer();
  // FCanClose is tested first: once the last tab has closed, the window goes without the strip
  // being asked again.
  OnCloseQuery = [this](TObject*, bool& aCanClose) { aCanClose = FCanClose || BrowserCloseQuery(false); };
  OnClose = [this](TObject*, TCloseAction&) {
    // The flag stops splitter updates from now on. The window does not delete itself inside its
    // own event; the module is asked to do it, by form ID.
    FWaitingForDestruction = true;
    if (FMainDataModule != nullptr) FMainDataModule->SendDestroyForm(FormID());
  };
}

// Null without a main data module, so callers test the result before reading settings.
TDownloadManager* TTabbedForm::DownloadManager() const {
  return FMainDataModule != nullptr ? FMainDataModule->DownloadManager() : nullptr;
}

quint32 TTabbedForm::NextWebBrowserID() const {
  return FMainDataModule != nullptr ? FMainDataModule->NextWebBrowserID() : 0;
}

// The order matters: the controls must exist before the set-up step uses them, and the window
// handle before the corners are set. Each part is a step of its own, and later ones test the
// pointers that earlier ones fill.
void TTabbedForm::AfterCreation() {
  Guarded("the context menu", [this] { CreatePopupMenu(); });
  Guarded("the tab controls", [this] { CreateTabControls(); });
  Guarded("the jump list", [this] {
    FJumpList = TComponent::CreateOwned<TJumpList>(*this);
    FJumpList->SetAutoRefresh(true);
    FJumpList->SetEnabled(true);
    FJumpList->SetShowRecent(false);
    FJumpList->SetShowFrequent(false);
    FJumpList->SetApplicationID(QString::fromLatin1(kJumpListApplicationID));
  });
  Guarded("the set-up", [this] {
    SetCaption(QString::fromLatin1(kCaption));
    if (FTabHeader != nullptr) FTabHeader->AfterCreation();
    if (FTabBodyOps != nullptr) FTabBodyOps->UpdateFormSettings();
  });
  // Asking for Handle() creates the window if it does not exist yet. SetRoundedCorners below
  // relies on that, as it does nothing without a handle.
  DragAcceptFiles(Handle(), true);
  // Until this is set StorePlacement returns at once, so the sizes the window passes through while
  // being built do not replace the stored placement.
  FCreationComplete = true;
  if (TDownloadManager* Manager = DownloadManager(); Manager != nullptr) {
    // The smallest size the settings allow stands in for the resize check.
    TSizeConstraints Limits = Constraints();
    // Only the two minimums change; the maximums keep the values copied from the current
    // constraints.
    Limits.MinWidth = ManagerSettings(Manager)->FormMinWidth();
    Limits.MinHeight = ManagerSettings(Manager)->FormMinHeight();
    SetConstraints(Limits);
    if (FIsWindows11OrGreater) SetRoundedCorners(ManagerSettings(Manager)->RoundedCorners());
  }
}

// A negative slot makes a separator, because a menu item with the caption "-" is drawn as a line.
// The menu takes ownership of the item, and the returned pointer is only for later access. The
// cast down is sound since the item was created as a TMenuItemEx just before.
TMenuItemEx* TTabbedForm::AddMenuItem(int aCaptionSlot, TNotifyEvent aOnClick) {
  auto Item = TComponent::Create<TMenuItemEx>();
  Item->SetCaption(aCaptionSlot < 0 ? QStringLiteral("-") : GlobalTranslations().GetItem(aCaptionSlot));
  Item->OnClick = std::move(aOnClick);
  return static_cast<TMenuItemEx*>(FPopupMenu->Items().Add(std::move(Item)));
}

void TTabbedForm::CreatePopupMenu() {
  FPopupMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  FPopupMenu->OnPopup = [this](TObject*) { PopupMenuPopup(); };
  // The menu is built before the strip, so the handlers look up FTabHeaderOps when clicked rather
  // than when they are made.
  FDuplicateTabMI = AddMenuItem(kSlotDuplicate, [this](TObject*) {
    if (FTabHeaderOps != nullptr) FTabHeaderOps->DuplicateLastSelectedTab();
  });
  FReopenClosedTabMI = AddMenuItem(kSlotReopenClosedTab, [this](TObject*) {
    if (FTabHeaderOps != nullptr) FTabHeaderOps->ReopenClosedTab();
  });
  FHyphen1MI = AddMenuItem(-1, {});
  FClosedOtherTabsMI = AddMenuItem(kSlotCloseOtherTabs, [this](TObject*) {
    if (FTabHeaderOps != nullptr) FTabHeaderOps->ClosedOtherTabs();
  });
  FHyphen2MI = AddMenuItem(-1, {});
  const int Side = ScaleToScreen(kSwatchSide);
  for (int I = 0; I < 20; ++I) {
    TMenuItemEx* Item = AddMenuItem(kTabColorItems[I].CaptionSlot, [this](TObject* aSender) { ColorItemClick(aSender); });
    // The colour travels in the item's tag, which lets ColorItemClick serve all the swatches and
    // read the colour back from its sender.
    Item->SetTag(static_cast<std::intptr_t>(kTabColorItems[I].Color));
    TBitmap& Swatch = Item->Bitmap();
    // The bitmap needs its format and size before the fill; it then holds a plain square of the
    // colour.
    Swatch.SetPixelFormat(pf32bit);
    Swatch.SetSize(Side, Side);
    Swatch.Canvas().Brush().Color = kTabColorItems[I].Color;
    Swatch.Canvas().FillRect(TRect{0, 0, Side, Side});
    FColorMI[I] = Item;
  }
}

// Builds the strip, then the splitter, then the body, because each is placed or set up from the
// ones before it. The strip is given its splitter and body last, when both exist.
void TTabbedForm::CreateTabControls() {
  const std::shared_ptr<IBrowserTabFactory> Factory = BrowserTabFactory();
  TDownloadManager* Manager = DownloadManager();

  Guarded("the tab strip", [&] {
    FTabHeader = Factory->CreateTabHeader(*this);
    // The same object seen through the browser interface. It is null when the factory's strip does
    // not implement it, so FTabHeaderOps being set implies that FTabHeader is set, but not the
    // reverse.
    FTabHeaderOps = dynamic_cast<IBrowserTabHeader*>(FTabHeader);
    FTabHeader->SetName(QStringLiteral("TabHeader"));
    FTabHeader->SetParent(this);
    FTabHeader->SetHeight(ScaleToScreen(kTabHeaderHeight));
    FTabHeader->SetTabStop(true);
    FTabHeader->SetTabOrder(0);
    FTabHeader->SetSelectedBkg(kSelectedBkg);
    FTabHeader->SetHoverBkg(kHoverBkg);
    FTabHeader->SetNormalBkg(kNormalBkg);
    FTabHeader->SetSelectedBorder(kSelectedBorder);
    FTabHeader->SetNormalBorder(kNormalBorder);
    FTabHeader->SetAllowTabClosing(true);
    FTabHeader->SetAllowTabAdd(true);
    FTabHeader->SetHasMenu(true);
    FTabHeader->SetShowHint(true);
    FTabHeader->SetOutOfSyncRefresh(true);
    if (FMainDataModule != nullptr) FTabHeader->SetCustomDragThreshold(FMainDataModule->DragThreshold());
    FTabHeader->OnItemRightClick = [this](TObject*, TMouseButton, TShiftState, int X, int Y) { ShowPopupMenu(X, Y); };
    FTabHeader->OnBkgRightClick = [this](TObject*, TMouseButton, TShiftState, int X, int Y) { ShowPopupMenu(X, Y); };
    // Scrolling asks for an immediate repaint of the splitter, while a changed tab list passes
    // false.
    FTabHeader->OnScrollPosChanged = [this](TObject*) { UpdateTabSplitter(true); };
    FTabHeader->OnCustomBeginDrag = [this](TObject*) { TabHeaderCustomBeginDrag(); };
    AssignDragEvents();
    FTabHeader->OnTabInfoListChanged = [this](TObject*) { UpdateTabSplitter(false); };
    if (FTabHeaderOps != nullptr) {
      FTabHeaderOps->SetDownloadManager(Manager);
      // Runs as the strip starts closing all its tabs, since SaveOpenTabs has to read them from
      // the body.
      FTabHeaderOps->SetOnClosingAllTabs([this](TObject*) { SaveOpenTabs(); });
    }
    FTabHeader->SetAlign(alTop);
    FTabHeader->SetTabPosition(tpTop);
  });

  Guarded("the tab splitter", [&] {
    FTabSplitter = TComponent::CreateOwned<TTabSplitter>(*this);
    FTabSplitter->SetParent(this);
    // Controls aligned to the same edge are stacked by their position, so the splitter is put at
    // the strip's lower edge before it is aligned. A strip at 0 with a height of 28 puts it at 28,
    // below the strip and not above it.
    if (FTabHeader != nullptr) FTabSplitter->SetTop(FTabHeader->Top() + FTabHeader->Height());
    FTabSplitter->SetAlign(alTop);
    FTabSplitter->SetTabStop(false);
    if (FTabHeader != nullptr) FTabSplitter->SetTabPosition(FTabHeader->TabPosition());
    FTabSplitter->SetDots(kSplitterDots);
    FTabSplitter->SetBkgColor(clBtnFace);
    // The strip's height at this moment, already scaled to the screen, becomes the least size the
    // splitter allows.
    if (FTabHeader != nullptr) FTabSplitter->SetMinSize(FTabHeader->Height());
    // The size goes to the settings when the sizing stops, not at each step of it.
    FTabSplitter->OnStopSizing = [this](TObject*) { StoreTabStripSize(); };
    FTabSplitter->OnChange = [this](TObject*) { TabSplitterChange(); };
    FTabSplitter->OnResize = [this](TObject*) { UpdateTabSplitter(false); };
    if (Manager != nullptr) FTabSplitter->SetUseThemes(AreStylesEnabled() && !ManagerSettings(Manager)->DefaultStyle());
  });

  Guarded("the tab body", [&] {
    FTabBody = Factory->CreateTabBody(*this);
    FTabBodyOps = dynamic_cast<IBrowserTabBody*>(FTabBody);
    FTabBody->SetParent(this);
    // Takes the room that the strip and splitter leave over.
    FTabBody->SetAlign(alClient);
    FTabBody->SetTabStop(false);
    FTabBody->SetTabHeader(FTabHeader);
    if (FTabBodyOps != nullptr) FTabBodyOps->SetDownloadManager(Manager);
    FTabBody->OnLastTabClosed = [this](TObject*, bool& aMustCloseImmediately) {
      TabBodyLastTabClosed(aMustCloseImmediately);
    };
    FTabBody->AfterCreation();
    // The service object's threads post to the body (new items, updated
    // messages): its handle has to exist before any of them asks.
    (void)FTabBody->Handle();
    // These links close the circle: the body already knows the strip, and now the strip learns of
    // the splitter and the body.
    if (FTabHeaderOps != nullptr) FTabHeaderOps->SetSplitter(FTabSplitter);
    if (FTabHeader != nullptr) FTabHeader->SetTabBody(FTabBody);
  });
}

void TTabbedForm::UpdateTranslation() {
  Guarded("the translation", [this] {
    const TTranslationsEx& Texts = GlobalTranslations();
    if (FDuplicateTabMI != nullptr) FDuplicateTabMI->SetCaption(Texts.GetItem(kSlotDuplicate));
    if (FReopenClosedTabMI != nullptr) FReopenClosedTabMI->SetCaption(Texts.GetItem(kSlotReopenClosedTab));
    if (FClosedOtherTabsMI != nullptr) FClosedOtherTabsMI->SetCaption(Texts.GetItem(kSlotCloseOtherTabs));
    for (int I = 0; I < 20; ++I)
      if (FColorMI[I] != nullptr) FColorMI[I]->SetCaption(Texts.GetItem(kTabColorItems[I].CaptionSlot));
  });
  UpdateJumpList();
  Guarded("the strip's translation", [this] {
    if (FTabHeader != nullptr) FTabHeader->UpdateTranslation();
  });
}

// --- Properties

int TTabbedForm::VisibleTabCount() const { return FTabHeader != nullptr ? FTabHeader->VisibleTabCount() : 0; }

bool TTabbedForm::ClosingTabs() const { return FTabHeader != nullptr && FTabHeader->ClosingTabs(); }

void TTabbedForm::SetClosingTabs(bool aValue) {
  if (FTabHeader != nullptr) FTabHeader->SetClosingTabs(aValue);
}

bool TTabbedForm::DestroyingTabs() const { return FTabHeader != nullptr && FTabHeader->DestroyingTabs(); }

TDWMRoundedCorners TTabbedForm::RoundedCorners() const { return childform::ReadRoundedCorners(*this); }

// Without a window handle the value is dropped, not kept for later. Asking HandleAllocated() first
// also avoids creating the window just for this.
void TTabbedForm::SetRoundedCorners(TDWMRoundedCorners aValue) {
  if (HandleAllocated()) childform::WriteRoundedCorners(*this, aValue);
}

// The wish is recorded even when the controls or the manager are not there to carry it out.
void TTabbedForm::SetVisibleTabs(bool aValue) {
  FVisibleTabs = aValue;
  TDownloadManager* Manager = DownloadManager();
  if (FTabHeader == nullptr || FTabSplitter == nullptr || Manager == nullptr) return;
  FTabHeader->SetEnabled(aValue);
  FTabHeader->SetVisible(aValue);
  FTabSplitter->SetEnabled(aValue);
  FTabSplitter->SetVisible(aValue);
  const TTabPosition Side = FTabHeader->TabPosition();
  const bool Across = Side == tpTop || Side == tpBottom;
  // Hiding also takes the size to 0 in the direction that uses up room: the height for a strip at
  // the top or bottom, the width for one at a side.
  if (!aValue) {
    if (Across) {
      FTabHeader->SetHeight(0);
      FTabSplitter->SetHeight(0);
    } else {
      FTabHeader->SetWidth(0);
      FTabSplitter->SetWidth(0);
    }
    return;
  }
  const int Thickness = ScaleToScreen(kSplitterThickness);
  // On the left and at the top the strip is sized first, and the splitter goes at its far edge.
  // The sizes come from the settings that StoreTabStripSize writes, in the same unit, so they are
  // not scaled again.
  switch (Side) {
    case tpLeft:
      FTabHeader->SetWidth(ManagerSettings(Manager)->TabWidth());
      FTabSplitter->SetLeft(FTabHeader->Left() + FTabHeader->Width());
      FTabSplitter->SetWidth(Thickness);
      break;
    case tpTop:
      FTabHeader->SetHeight(ManagerSettings(Manager)->TabHeight());
      FTabSplitter->SetTop(FTabHeader->Top() + FTabHeader->Height());
      FTabSplitter->SetHeight(Thickness);
      break;
    case tpRight:
      FTabHeader->SetWidth(ManagerSettings(Manager)->TabWidth());
      // Here the splitter needs its own width before its place can be worked out: with the strip's
      // left at 900 and a width of 5 it goes to 895. The bottom case does the same with heights.
      FTabSplitter->SetWidth(Thickness);
      FTabSplitter->SetLeft(FTabHeader->Left() - FTabSplitter->Width());
      break;
    case tpBottom:
      FTabHeader->SetHeight(ManagerSettings(Manager)->TabHeight());
      FTabSplitter->SetHeight(Thickness);
      FTabSplitter->SetTop(FTabHeader->Top() - FTabSplitter->Height());
      break;
  }
}

// --- The first pages

void TTabbedForm::AddInitialPage() {
  if (FTabHeaderOps != nullptr) FTabHeaderOps->AddInitialPage();
}

void TTabbedForm::AddParametersAndPage() {
  if (FTabHeaderOps != nullptr) FTabHeaderOps->AddParametersAndPage();
}

void TTabbedForm::AddPageType(int aPageType) {
  if (FTabHeaderOps != nullptr) FTabHeaderOps->OpenBlankPageType(aPageType);
}

void TTabbedForm::UpdateTabPosition(int aSide) {
  if (FTabHeaderOps == nullptr) return;
  FTabHeaderOps->UpdateTabPosition(aSide);
  // FTabHeader needs no test, as FTabHeaderOps is a cast of it. A negative ID means no page is
  // selected, so there is no tab to scroll to.
  if (FTabHeader->SelectedPageID() >= 0) FTabHeaderOps->SetNewScrollPos();
}

// --- Full screen

int TTabbedForm::WindowStateCode() const {
  // The codes are 0 for normal, 1 for minimised and 2 for maximised. LeaveFullScreen tests for 1
  // and 2, and the stored placement uses the same numbers, so they must stay as they are.
  return WindowState() == wsMinimized ? 1 : WindowState() == wsMaximized ? 2 : 0;
}

// Action 1 enters, 2 leaves, and any other value switches to the opposite state. Asking for the
// state the window is already in changes nothing and returns false.
bool TTabbedForm::SwitchToFullScreen(int aAction) {
  if (aAction == 1) return EnterFullScreen();
  if (aAction == 2) return LeaveFullScreen();
  return FIsFullScreen ? LeaveFullScreen() : EnterFullScreen();
}

bool TTabbedForm::EnterFullScreen() {
  if (FIsFullScreen) return false;
  {
    // The state must be read before the window is set to normal, or the code would come out as 0
    // each time. The window goes to normal so that its position and size are those to return to,
    // not those of the maximised window.
    FWindowState = static_cast<quint8>(WindowStateCode());
    SetWindowState(wsNormal);
    int RectWidth = Width();
    int RectHeight = Height();
    if (TDownloadManager* Manager = DownloadManager()) {
      RectWidth = std::max(RectWidth, ManagerSettings(Manager)->FormMinWidth());
      RectHeight = std::max(RectHeight, ManagerSettings(Manager)->FormMinHeight());
    }
    // The right and bottom edges are inclusive: a left of 100 and a width of 800 give 899.
    // LeaveFullScreen has to turn the rectangle back with the inclusive helpers, or the window
    // would lose a pixel each way.
    FWindowRect = TRect{Left(), Top(), Left() + RectWidth - 1, Top() + RectHeight - 1};
    SetBorderIcons(TBorderIcons{});
    // The frame goes before the window is maximised, so that no title bar or border remains around
    // the page.
    SetBorderStyle(bsNone);
    SetWindowState(wsMaximized);
    FIsFullScreen = true;
  }
  // A step of its own, after the switch is complete, so the notice has no part in the result.
  Guarded("the full-screen notice", [this] {
    if (FMainDataModule != nullptr) FMainDataModule->ShowFullScreenWarning();
  });
  return true;
}

bool TTabbedForm::LeaveFullScreen() {
  if (!FIsFullScreen) return false;
  // The flag is cleared last, so a step that breaks off earlier leaves the window marked as full
  // screen and leaving can be tried again.
  return Guarded.Guard("leaving full screen", [this] {
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetBorderStyle(bsSizeable);
    SetWindowState(wsNormal);
    // The bounds are set while the window is normal; minimising or maximising it afterwards keeps
    // this rectangle as the one to restore.
    SetBounds(FWindowRect.Left, FWindowRect.Top, InclusiveRectWidth(FWindowRect), InclusiveRectHeight(FWindowRect));
    if (FWindowState == 1) SetWindowState(wsMinimized);
    if (FWindowState == 2) SetWindowState(wsMaximized);
    FIsFullScreen = false;
  });
}

// --- Hiding, closing, messages

void TTabbedForm::HideForm() {
  if (!HandleAllocated()) return;
  // Read before hiding, for ShowForm to maximise the window again.
  FWasMaximized = WindowState() == wsMaximized;
  Hide();
}

void TTabbedForm::ShowForm() {
  Show();
  if (FWasMaximized) SetWindowState(wsMaximized);
}

// The answer starts as false, so without a strip, or when the query does not finish, the window
// stays open.
bool TTabbedForm::BrowserCloseQuery(bool aMustClose) {
  bool Result = false;
  Guarded("the close query", [&] { Result = FTabHeader != nullptr && FTabHeader->CloseQuery(aMustClose); });
  return Result;
}

void TTabbedForm::FinalizeDragAndDrop() {
  if (FTabHeaderOps != nullptr) FTabHeaderOps->FinalizeDragAndDrop();
}

bool TTabbedForm::SearchTabbedFormByID(int aFormID, TTabbedForm*& aForm) const {
  // Cleared first, so that without a module the caller does not keep an old pointer.
  aForm = nullptr;
  return FMainDataModule != nullptr && FMainDataModule->SearchTabbedFormByID(aFormID, aForm);
}

void TTabbedForm::ShowErrorMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) ShowErrorMessage(Handle(), aTitle, aMessage);
}

void TTabbedForm::ShowInfoMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) ShowInfoMessage(Handle(), aTitle, aMessage);
}

void TTabbedForm::ShowWarningMsg(const QString& aTitle, const QString& aMessage) {
  if (HandleAllocated()) ShowWarningMessage(Handle(), aTitle, aMessage);
}

// Without a window handle no question is shown and the answer counts as no.
bool TTabbedForm::ShowQuestionMsg(const QString& aTitle, const QString& aMessage) {
  return HandleAllocated() && AskYesNo(Handle(), aTitle, aMessage);
}

bool TTabbedForm::PostTabbedFormMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return HandleAllocated() && win::PostMessage(Handle(), aMsg, aWParam, aLParam);
}

bool TTabbedForm::PostBrowserTabBodyMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // The handle is tested before it is used because Handle() would create the window on demand, in
  // whichever thread is posting.
  return FTabBody != nullptr && FTabBody->HandleAllocated() &&
         win::PostMessage(FTabBody->Handle(), aMsg, aWParam, aLParam);
}

void TTabbedForm::TabBodyLastTabClosed(bool& aMustCloseImmediately) {
  // Set before the message is posted, so the close query lets it through. WM_CLOSE is posted
  // rather than sent, so the window closes only after the body has finished the event it is in.
  FCanClose = true;
  aMustCloseImmediately = true;
  PostTabbedFormMessage(win::WM_CLOSE, 0, 0);
}

void TTabbedForm::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_SIZE:
      if (aMessage.WParam == win::SIZE_RESTORED) UpdateCornerPreference();
      // A window minimised or maximised keeps its size here, yet the state is
      // stored as for a resize.
      TCustomForm::WndProc(aMessage);
      // Runs after the base class has handled the message, so the stored size is the new one. The
      // return keeps the message from reaching the base class twice.
      StorePlacement();
      return;
    case win::WM_ENTERMENULOOP:
    case win::WM_EXITMENULOOP:
      // The window's own menu (not a shortcut menu) runs a modal loop the runtime
      // must know of.
      if (aMessage.WParam == 0) {
        if (const std::shared_ptr<IBrowserRuntime> Runtime = BrowserRuntime())
          Runtime->SetOsmodalLoop(aMessage.Msg == win::WM_ENTERMENULOOP);
      }
      break;
    case win::WM_WINDOWPOSCHANGED: {
      const auto* Place = reinterpret_cast<const win::WINDOWPOS*>(aMessage.LParam);
      // Covers maximising and minimising, which the WM_SIZE case leaves out as it updates the
      // corners only for a restored window.
      if (Place != nullptr && (Place->flags & win::SWP_STATECHANGED) != 0) UpdateCornerPreference();
      break;
    }
    default:
      break;
  }
  TCustomForm::WndProc(aMessage);
}

void TTabbedForm::UpdateCornerPreference() {
  const TWindowState State = WindowState();
  // Several messages lead here for one change of state; only the first of them does any work.
  if (State == FCustomWindowState) return;
  if (FIsWindows11OrGreater) {
    if (TDownloadManager* Manager = DownloadManager())
      SetRoundedCorners(State == wsMaximized ? TDWMRoundedCorners::rcNotRounded
                                             : ManagerSettings(Manager)->RoundedCorners());
  }
  // Recorded even where no corners were set, as on a system before Windows 11.
  FCustomWindowState = State;
}

void TTabbedForm::Resize() {
  TCustomForm::Resize();
  StorePlacement();
}

void TTabbedForm::StorePlacement() {
  if (!FCreationComplete || FTabBodyOps == nullptr) return;
  Guarded("storing the placement", [this] {
    // The edges are inclusive here too: a left of 50 and a width of 1000 give a right edge of
    // 1049.
    FTabBodyOps->SaveWindowConfig(WindowStateCode(), TRect{Left(), Top(), Left() + Width() - 1, Top() + Height() - 1});
  });
}

void TTabbedForm::Activate() {
  TCustomForm::Activate();
  if (FCreationComplete && FTabHeader != nullptr) Guarded("the focus", [this] { FTabHeader->SetFocusedComponent(); });
  if (FMainDataModule != nullptr) FMainDataModule->SetLastFormID(FormID());
}

// --- The strip's size and the splitter

void TTabbedForm::StoreTabStripSize() {
  TDownloadManager* Manager = DownloadManager();
  if (FTabHeader == nullptr || Manager == nullptr) return;
  const TTabPosition Side = FTabHeader->TabPosition();
  if (Side == tpTop || Side == tpBottom)
    ManagerSettings(Manager)->SetTabHeight(FTabHeader->Height());
  else
    ManagerSettings(Manager)->SetTabWidth(FTabHeader->Width());
}

void TTabbedForm::UpdateTabSplitter(bool aImmediate) {
  // Nothing is updated while the window or its tabs are going away, nor while an update in either
  // direction is already running.
  if (FWaitingForDestruction || FUpdatingTabScroll || ClosingTabs() || DestroyingTabs()) return;
  if (FTabHeader == nullptr || FTabSplitter == nullptr) return;
  // Setting the splitter's position can raise its change event, which would move the strip and
  // lead back here. The flag makes TabSplitterChange ignore that echo.
  FUpdatingTabScroll = true;
  Guarded("the splitter's scroll bar", [&] {
    const TTabPosition Side = FTabHeader->TabPosition();
    FTabSplitter->SetAvlblTabSize(Side == tpTop || Side == tpBottom ? FTabHeader->ClipRectWidth()
                                                                    : FTabHeader->ClipRectHeight());
    FTabSplitter->SetTotalTabSize(FTabHeader->TotalVisibleTabSize());
    FTabSplitter->SetShowScrollBar(FTabHeader->CanScroll());
    FTabSplitter->SetScrollPosPct(FTabHeader->ScrollPosPct());
    // Comes after all the values above are set, so the bar is worked out from one consistent set.
    FTabSplitter->Recalculate();
    FTabSplitter->ForceRefresh(aImmediate);
  });
  // Cleared outside the step, so that this does not depend on the step reaching its end; left set,
  // it would stop the two controls from following each other.
  FUpdatingTabScroll = false;
}

// The other direction: the splitter's position moves the strip, and the same flag drops the scroll
// event the strip raises in return.
void TTabbedForm::TabSplitterChange() {
  if (FUpdatingTabScroll || FTabHeader == nullptr || FTabSplitter == nullptr) return;
  FUpdatingTabScroll = true;
  Guarded("the strip's scroll position", [this] {
    FTabHeader->SetScrollPosPct(FTabSplitter->ScrollPosPct());
    FTabHeader->RefreshTabs(true);
  });
  FUpdatingTabScroll = false;
}

// --- The context menu

void TTabbedForm::PopupMenuPopup() {
  // Locations from kLocationFirstTab upwards are tabs. Below that the pointer was elsewhere on the
  // strip, and the colours are disabled as there is no tab to paint.
  const bool OverTab = FTabHeader != nullptr && FTabHeader->LastLocation() >= kLocationFirstTab;
  if (FDuplicateTabMI != nullptr) FDuplicateTabMI->SetEnabled(FTabHeaderOps != nullptr && FTabHeaderOps->HoverCanDuplicate());
  if (FReopenClosedTabMI != nullptr) FReopenClosedTabMI->SetEnabled(FTabHeaderOps != nullptr && FTabHeaderOps->CanReopenTabs());
  if (FClosedOtherTabsMI != nullptr) FClosedOtherTabsMI->SetEnabled(VisibleTabCount() > 1);
  for (TMenuItemEx* Item : FColorMI)
    if (Item != nullptr) Item->SetEnabled(OverTab);
}

void TTabbedForm::ShowPopupMenu(int X, int Y) {
  if (FPopupMenu == nullptr || FTabHeader == nullptr) return;
  // The strip reports points in its own client area, but a popup menu wants screen coordinates: a
  // click at 30, 10 on a strip whose corner is at 200, 100 opens it at 230, 110.
  const TPoint Where = FTabHeader->ClientToScreen(TPoint{X, Y});
  FPopupMenu->Popup(Where.X, Where.Y);
}

void TTabbedForm::ColorItemClick(TObject* aSender) {
  const auto* Item = dynamic_cast<const TMenuItem*>(aSender);
  // A negative index means no tab was selected, so there is nothing to colour.
  if (Item == nullptr || FTabHeader == nullptr || FTabHeader->LastSelectIdx() < 0) return;
  FTabHeader->SetTabColor(FTabHeader->LastSelectIdx(), static_cast<TColor>(Item->Tag()));
  FTabHeader->RefreshTabs(false);
}

// --- The open tabs

void TTabbedForm::SaveOpenTabs() {
  TDownloadManager* Manager = DownloadManager();
  // The tabs are saved at most once per window. The flag is also set when there is no manager or
  // the start-up task is another one, so a setting changed later does not bring a save for this
  // window.
  if (FSavedOpenTabInfo || Manager == nullptr ||
      ManagerSettings(Manager)->BrowserStartupTask() != kStartupTaskContinue) {
    FSavedOpenTabInfo = true;
    return;
  }
  Guarded("saving the open tabs", [&] {
    TTabInfoList List;
    // This return leaves only the step, not the method: the flag below is still set, and a failed
    // read is not tried again.
    if (FTabBodyOps == nullptr || !FTabBodyOps->ReadOpenTabInfo(List)) return;
    if (FTabHeader != nullptr)
      ClearDefaultTabColors(List, FTabHeader->SelectedBkg(), FTabHeader->HoverBkg(), FTabHeader->NormalBkg());
    SavedTabsCalls(Manager)->SaveOpenTabInfo(&List, FormID());
  });
  FSavedOpenTabInfo = true;
}
