/*
 * Builds and runs the navigation bar of a browser tab: its buttons, address box, search box, menus
 * and dialogs. AfterCreation does the building and reads the option flags from FHost first, so the
 * host has to be set before it. Clicks leave through ButtonClick as events, while questions about
 * panels are passed on to FHost and answered with false or 0 when there is none. Button visibility
 * is copied from the shared settings into fields, from which the layout is computed. Finished
 * autocomplete, history and feed work comes back as window messages in WndProc.
 */
#include "web/common/uButtonBar.h"

#include <chrono>
#include <exception>

#include "bookmarks/uBookmark.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uFastList.h"
#include "foundation/uMutexWrapper.h"
#include "html/document/uDocumentMessages.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/StdCtrls.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "service/manager/uWebNavigationCalls.h"
#include "service/settings/uDMSettings.h"
#include "storage/core/uCacheDBThread.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/controls/uGripSplitter.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uLinkDropTarget.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uSearchEditEx.h"
#include "ui/controls/uURIEditEx.h"
#include "web/common/uWebCommonLog.h"

namespace {

constexpr int kHiddenTop = -100;  // the stop or reload button out of sight
// Used only when there is no settings object to give the saved width.
constexpr int kDefaultSearchBoxWidth = 250;

// A steady clock is not moved by changes of the system time. The 32-bit value wraps after about
// 49.7 days, yet unsigned subtraction still gives the time passed: 5 minus 4294967290 is 11.
quint32 SteadyTicks() {
  using namespace std::chrono;
  return static_cast<quint32>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TButtonBar::TButtonBar(TComponent* AOwner) : TWinControlEx(AOwner), FTickSource(SteadyTicks) {
  FACData.SearchID = -1;
  // Filled here in the language of the moment; UpdateTranslation builds both filters again when it
  // changes.
  FOpenFileFilter = BuildOpenFilter();
  FSaveFileFilter = BuildSaveFilter();
}

TButtonBar::~TButtonBar() {
  // The child controls go first, while everything their handlers reach still
  // lives; the panels' resize handlers are off so that nothing lays out
  // controls that are already gone.
  if (FLeftBackPnl != nullptr) FLeftBackPnl->OnResize = nullptr;
  if (FRightBackPnl != nullptr) FRightBackPnl->OnResize = nullptr;
  FDropTarget.reset();
  DestroyComponents();
  {
    // The inner block frees this mutex before the history mutex is taken, so the destructor never
    // holds both.
    TNamedMutexGuard Guard(ACDataMutex.get());
    if (FACResults) FACResults->ClearAndFree();
    FACResults.reset();
    // Cleared in the same hold as the list, so a holder of the mutex sees either both or neither.
    FACData.SearchRslt = nullptr;
  }
  // A local of the destructor body, so the mutex is released before the bar's members are
  // destroyed.
  TNamedMutexGuard Guard(HistoryDataMutex.get());
  FGlobalHistoryData.reset();
  FLocalHistoryData.reset();
}

QString TButtonBar::BuildOpenFilter() const {
  return Tr(kSlotHTMLFiles) + QStringLiteral("|*.htm;*.html|") + Tr(kSlotInternetShortcuts) +
         QStringLiteral("|*.url|") + Tr(kSlotAllFiles) + QStringLiteral("|*.*");
}

QString TButtonBar::BuildSaveFilter() const {
  return Tr(kSlotHTMLFiles) + QStringLiteral("|*.htm;*.html|") + Tr(kSlotInternetShortcuts) +
         QStringLiteral("|*.url");
}

int TButtonBar::Scaled(int aValue) const {
  const int Ppi = GetScreenPixelsPerInch();
  // Sizes are written for 96 pixels per inch: 22 becomes 33 at 144. An unusable resolution leaves
  // the value unscaled.
  return Ppi > 0 ? MulDiv(aValue, Ppi, 96) : aValue;
}

TDMSettings* TButtonBar::Settings() const { return ManagerSettings(FDownloadManager); }

TColor TButtonBar::ButtonBkgColor() const {
  TDMSettings* S = Settings();
  if (S != nullptr && !S->DefaultStyle() && AreStylesEnabled()) return TCustomUxTheme::GetToolBtnBkgColor();
  return clBtnFace;
}

void TButtonBar::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  FNavigationCalls = CreateWebNavigationCalls(aValue);
  // Has no effect while the bar has no parent, because ReadButtonSettings then returns early and
  // the flags keep their values.
  ReadButtonSettings();
  TDMSettings* S = Settings();
  // This can only enable the bar; a missing settings object or another status leaves the enabled
  // state as it was.
  if (S != nullptr && S->Status() == 0) SetEnabled(true);
}

void TButtonBar::SetNavigationCalls(std::unique_ptr<IWebNavigationCalls> aValue) {
  FNavigationCalls = std::move(aValue);
}

// The order matters: the flags are set before the menus are built, the pictures need the buttons
// to exist, and the layout returns without effect until the address box is there.
void TButtonBar::AfterCreation() {
  SetOptionFlags();
  CreateControls();
  LoadImages();
  InitializeDragAndDrop();
  UpdateButtonsLayout();
  ApplySearchAreaVisibility();
}

void TButtonBar::SetOptionFlags() {
  // Without a host the engine is unknown and the flags keep the values they had.
  if (FHost == nullptr) return;
  switch (FHost->EngineKind()) {
    case TButtonBarEngine::OwnEngine: FShowClearPrivData = true; break;
    case TButtonBarEngine::LegacyControl:
      FShowClearPrivData = true;
      FShowPrintPreview = true;
      FShowSaveAsImage = true;
      break;
    case TButtonBarEngine::Chromium:
    case TButtonBarEngine::WebView2:
      FShowClearPrivData = true;
      FShowCleanPrivDataOptions = true;
      FShowPrintToPDF = true;
      FInspectEnabled = true;
      FZoomEnabled = true;
      FShowSaveAsImage = true;
      FShowPrintPreview = false;
      // The two runtimes share the flags above and differ only here: WebView2 loses the item for
      // deleting login data, and Chromium takes the advanced configuration from the settings, if
      // there are any.
      if (FHost->EngineKind() == TButtonBarEngine::WebView2) {
        FShowDeleteLoginInfo = false;
      } else if (TDMSettings* S = Settings()) {
        FShowAdvancedCfg = S->CEFWBChromeRuntime();
      }
      break;
    case TButtonBarEngine::None: break;
  }
}

void TButtonBar::CreateControls() {
  CreateMutexes();
  const int BarHeight = Height();
  TDMSettings* S = Settings();

  FRightBackPnl = TComponent::CreateOwned<TPanel>(*this);
  FRightBackPnl->SetParent(this);
  const int SearchWidth = S != nullptr ? S->SearchBoxWidth() : kDefaultSearchBoxWidth;
  FRightBackPnl->SetBounds(ClientWidth() - SearchWidth, 0, SearchWidth, BarHeight);
  FRightBackPnl->SetAlign(alRight);
  FRightBackPnl->SetParentColor(true);
  FRightBackPnl->SetShowCaption(false);
  FRightBackPnl->SetCaption(QString());
  FRightBackPnl->SetTabStop(false);
  const int Pad = Scaled(3);
  FRightBackPnl->SetPadding(TPadding{Pad, Pad, Pad, Pad});
  // Attached after the bounds and the alignment are set, so these first changes of size are not
  // written back as the user's search box width.
  FRightBackPnl->OnResize = [this](TObject*) { RightPanelResize(); };

  FGripSplitter = TComponent::CreateOwned<TGripSplitter>(*this);
  FGripSplitter->SetParent(this);
  FGripSplitter->SetDirection(sdVertical);
  FGripSplitter->SetDots(3);
  // Both controls are aligned right, so the position decides their order. At 96 pixels per inch, a
  // client width of 1000 and a search width of 250 put the panel at 750, the splitter at 745 and
  // the left panel from 0 with a width of 744.
  FGripSplitter->SetBounds(FRightBackPnl->Left() - Scaled(5), 0, Scaled(5), BarHeight);
  FGripSplitter->SetAlign(alRight);
  FGripSplitter->SetTabStop(false);
  FGripSplitter->SetBkgColor(clBtnFace);
  FGripSplitter->ForceRefresh(false);

  CreateSearchEdit();

  FLeftBackPnl = TComponent::CreateOwned<TPanel>(*this);
  FLeftBackPnl->SetParent(this);
  FLeftBackPnl->SetBounds(0, 0, FGripSplitter->Left() - 1, BarHeight);
  FLeftBackPnl->SetAlign(alClient);
  FLeftBackPnl->SetParentColor(true);
  FLeftBackPnl->SetShowCaption(false);
  FLeftBackPnl->SetCaption(QString());
  FLeftBackPnl->SetTabStop(false);
  // The address box does not exist yet; LeftPanelResize checks for that, so an early resize does
  // nothing.
  FLeftBackPnl->OnResize = [this](TObject*) { LeftPanelResize(); };
  // The left panel is created last but has to come first when the user tabs through the bar.
  FLeftBackPnl->SetTabOrder(0);
  FRightBackPnl->SetTabOrder(1);
  // Set before CreateButtons, which uses it for the narrow buttons and for the offset of those
  // after them.
  FOptBtnWidth = Scaled(12);

  CreateButtons();
  CreateAddressEdit();

  CreateConfigMenu();
  CreateBookmarksMenu();
  CreateSearchMenu();
  CreateCustomizationMenu();
  CreateTorMenu();
  FLocalHistoryData = std::make_unique<THistoryData>();

  FOpenDialog = TComponent::CreateOwned<TOpenDialog>(*this);
  FSaveDialog = TComponent::CreateOwned<TSaveDialog>(*this);

  const auto MouseUp = [this](TObject* Sender, TMouseButton aButton, TShiftState aShift, int aX, int aY) {
    ControlMouseUp(Sender, aButton, aShift, aX, aY);
  };
  FLeftBackPnl->OnMouseUp = MouseUp;
  FRightBackPnl->OnMouseUp = MouseUp;
  // There is no null check here, so CreateButtons has to have filled every place of FButtons, one
  // table row for each button.
  for (TSpeedButton* B : FButtons) B->OnMouseUp = MouseUp;
  // Stop and reload share one place, and a new bar is not loading, so stop starts out of sight.
  StopBtn()->SetTop(kHiddenTop);
  GroupBookmarksButton();
}

void TButtonBar::CreateButtons() {
  const int Top = Scaled(3);
  const int Height = Scaled(22);
  const int Gap = Scaled(3);
  TSpeedButton* Previous = nullptr;
  for (const TBarButtonRow& Row : kBarButtons) {
    auto* B = TComponent::CreateOwned<TSpeedButton>(*this);
    B->SetParent(FLeftBackPnl);
    B->SetFlat(true);
    const int Width = Row.Narrow ? FOptBtnWidth : Scaled(23);
    int Left;
    // Position 0 is the left margin. Position 1 at 96 pixels per inch is 26 + 3 + 12 = 41, just
    // past the first button, its narrow neighbour and a gap. A negative position follows the
    // previous button, narrow ones without a gap, so the first table row cannot have one.
    if (Row.Position == 0) {
      Left = Scaled(3);
    } else if (Row.Position > 0) {
      Left = Scaled(Row.Position * 26 + 3) + FOptBtnWidth;
    } else {
      Left = Previous->Left() + Previous->Width() + (Row.Narrow ? 0 : Gap);
    }
    B->SetBounds(Left, Top, Width, Height);
    if (Row.HintSlot != 0) {
      B->SetHint(Tr(Row.HintSlot));
      B->SetShowHint(true);
    }
    // Buttons stay disabled until SetEnabledComp turns them on.
    B->SetEnabled(false);
    const TBarButton Button = Row.Button;
    B->OnClick = [this, Button](TObject* Sender) { ButtonClick(Button, Sender); };
    FButtons[static_cast<int>(Row.Button)] = B;
    // The stop button shares the reload button's place.
    if (Row.Button != TBarButton::Stop) Previous = B;
  }
}

TMenuItem* TButtonBar::AddMenuItem(TMenuItem& aParent, int aSlot, int aIcon, int aTag) {
  auto Made = TComponent::Create<TMenuItemEx>();
  TMenuItem* Item = aParent.Add(std::move(Made));
  // Slot 0 makes a separator, which has no text to translate and is therefore not recorded below.
  Item->SetCaption(aSlot != 0 ? Tr(aSlot) : QStringLiteral("-"));
  Item->SetTag(aTag);
  // These are plain pointers to items the parent menu owns. An item that is deleted has to leave
  // this list as well, or UpdateTranslation would reach a dead one.
  if (aSlot != 0) FItemSlots.emplace_back(Item, aSlot);
  // A negative icon number means no picture; the item also goes without one when the image list or
  // the library is missing.
  if (aIcon >= 0 && FImageList != nullptr && GlobalImgLibrary != nullptr)
    Item->SetImageIndex(GlobalImgLibrary->LoadImage(aIcon, FImageList, 16, 16));
  return Item;
}

void TButtonBar::CreateCustomizationMenu() {
  FCustomizationPop = TComponent::CreateOwned<TPopupMenu>(*this);
  FCustomizationPop->SetMenuAnimation(maNone);
  for (int I = 0; I < kCustomizationItemCount; ++I) {
    // The text slots follow one another in the order of TCustomizationItem, so a new entry has to
    // take the same place in both.
    TMenuItem* Item = AddMenuItem(FCustomizationPop->Items(), kFirstCustomizationSlot + I);
    const auto Kind = static_cast<TCustomizationItem>(I);
    Item->OnClick = [this, Kind](TObject*) { CustomizationClick(Kind); };
    FCustomizationItems[I] = Item;
  }
  FCustomizationPop->OnPopup = [this](TObject*) { CustomizationPopup(); };
}

void TButtonBar::LoadImages() {
  if (GlobalImgLibrary == nullptr) return;
  const TColor BtnColor = ButtonBkgColor();
  for (const TBarButtonRow& Row : kBarButtons) {
    // A picture that is missing is only logged, and the other buttons still get theirs.
    if (!GlobalImgLibrary->LoadImage(Row.Icon, Button(Row.Button), BtnColor, true, Row.GlyphSize, Row.GlyphSize))
      qCDebug(lcWebCommon) << "no picture for button icon" << Row.Icon;
  }
  TDMSettings* S = Settings();
  const bool Themed = S != nullptr && !S->DefaultStyle() && AreStylesEnabled();
  const TColor ZoneColor = Themed ? TCustomUxTheme::GetPanelBkgColor() : clWhite;
  // The bitmap lives only as long as this call, so a setter must not keep the pointer. If loading
  // fails the setter is not called and the box keeps what it had.
  const auto Zone = [&](int aIcon, bool aAddGray, auto aSetter) {
    TBitmap Bitmap;
    if (GlobalImgLibrary->LoadImage(aIcon, &Bitmap, ZoneColor, aAddGray, 16, 16)) aSetter(&Bitmap);
  };
  if (FURIEdt != nullptr) {
    Zone(kIconStar, true, [this](TBitmap* B) { FURIEdt->SetAddBookmark(B); });
    Zone(kIconDefaultFavIcon, false, [this](TBitmap* B) { FURIEdt->SetFavIcon(B); });
    Zone(kIconHat, false, [this](TBitmap* B) { FURIEdt->SetHat(B); });
    Zone(kIconLock, false, [this](TBitmap* B) { FURIEdt->SetLock(B); });
    Zone(kIconFeed, false, [this](TBitmap* B) { FURIEdt->SetFeed(B); });
    Zone(kIconTor, true, [this](TBitmap* B) { FURIEdt->SetTor(B); });
  }
  if (FSearchEdt != nullptr) Zone(kIconLoupe, false, [this](TBitmap* B) { FSearchEdt->SetLoupe(B); });
}

void TButtonBar::ReadButtonSettings() {
  TDMSettings* S = Settings();
  // Without settings or a parent the flags stay as they are, which makes the call harmless early
  // in the bar's life.
  if (S == nullptr || Parent() == nullptr) return;
  FShowBackBtn = S->ShowBack();
  FShowForwardBtn = S->ShowForward();
  FShowReloadBtn = S->ShowReload();
  FShowHomeBtn = S->ShowHome();
  FShowSearch = S->ShowSearch();
  // The setting alone is not enough: a bar of the legacy control leaves the downloads button out
  // whatever the user chose.
  FShowDownloadsBtn =
      S->ShowDownloads() && (FHost == nullptr || FHost->EngineKind() != TButtonBarEngine::LegacyControl);
  FDockedBookmarks = S->DockedBookmarks();
}

void TButtonBar::UpdateButtons() {
  // The flags are read first, since both calls after it work from the fields and not from the
  // settings.
  ReadButtonSettings();
  UpdateButtonsLayout();
  ApplySearchAreaVisibility();
}

void TButtonBar::UpdateButtonsLayout() {
  if (FLeftBackPnl == nullptr || FURIEdt == nullptr) return;
  // A half-built bar is left alone, because the code below uses every button without a check.
  for (const TSpeedButton* B : FButtons)
    if (B == nullptr) return;
  const int A = Scaled(3);
  int X = A;
  // X is the left edge of the next button. With the sizes of 96 pixels per inch it starts at 3,
  // becomes 26 after the back button and 41 after the narrow history button with its gap.
  const auto Place = [&X, A](TSpeedButton* aButton, bool aGap) {
    aButton->SetLeft(X);
    aButton->SetVisible(true);
    X += aButton->Width() + (aGap ? A : 0);
  };
  // A hidden button does not move X, so the ones after it close the hole.
  BackBtn()->SetVisible(FShowBackBtn);
  BackHistBtn()->SetVisible(FShowBackBtn);
  if (FShowBackBtn) {
    Place(BackBtn(), false);
    Place(BackHistBtn(), true);
  }
  ForwardBtn()->SetVisible(FShowForwardBtn);
  if (FShowForwardBtn) Place(ForwardBtn(), true);
  ReloadBtn()->SetVisible(FShowReloadBtn);
  StopBtn()->SetVisible(FShowReloadBtn);
  if (FShowReloadBtn) {
    // Stop gets its place before Place moves X on, so both buttons have the same left edge and
    // only their Top tells which one is seen.
    StopBtn()->SetLeft(X);
    Place(ReloadBtn(), true);
  }
  HomeBtn()->SetVisible(FShowHomeBtn);
  if (FShowHomeBtn) Place(HomeBtn(), true);
  // Bookmarks, their options and the configuration button have no setting and are placed each
  // time.
  Place(BookmarksBtn(), false);
  Place(BookmarksOptBtn(), true);
  Place(ConfigBtn(), true);
  DownloadsBtn()->SetVisible(FShowDownloadsBtn);
  if (FShowDownloadsBtn) Place(DownloadsBtn(), true);
  // The address box takes what is left: in a panel 744 wide with X at 200 and a margin of 3, it
  // becomes 541 wide.
  FURIEdt->SetBounds(X, FURIEdt->Top(), FLeftBackPnl->Width() - A - X, FURIEdt->Height());
}

void TButtonBar::ApplySearchAreaVisibility() {
  TDMSettings* S = Settings();
  if (FRightBackPnl == nullptr || S == nullptr || FGripSplitter == nullptr) return;
  if (FShowSearch) {
    FGripSplitter->SetVisible(true);
    FRightBackPnl->SetVisible(true);
    FRightBackPnl->SetWidth(S->SearchBoxWidth());
    // Placed at the panel's left edge again after the width change, so that the splitter stays
    // between the two panels.
    FGripSplitter->SetLeft(FRightBackPnl->Left() - FGripSplitter->Width());
  } else {
    FGripSplitter->SetVisible(false);
    FRightBackPnl->SetVisible(false);
  }
}

void TButtonBar::RightPanelResize() {
  TDMSettings* S = Settings();
  // Dragging the splitter is saved through here. Both tests keep a resize of the hidden panel from
  // overwriting the width the user chose.
  if (S != nullptr && FShowSearch && FRightBackPnl->Visible()) S->SetSearchBoxWidth(FRightBackPnl->Width());
}

void TButtonBar::LeftPanelResize() {
  // Keeps the same right margin as UpdateButtonsLayout; a change to one has to be made in the
  // other.
  if (FURIEdt != nullptr) FURIEdt->SetWidth(FLeftBackPnl->Width() - Scaled(3) - FURIEdt->Left());
}

void TButtonBar::SetShowBack(bool aValue) {
  // Like the setters after it up to SetShowSearch, this changes the bar's own field and not the
  // settings, so the next ReadButtonSettings can replace the value.
  FShowBackBtn = aValue;
  UpdateButtonsLayout();
}

void TButtonBar::SetShowForward(bool aValue) {
  FShowForwardBtn = aValue;
  UpdateButtonsLayout();
}

void TButtonBar::SetShowReload(bool aValue) {
  FShowReloadBtn = aValue;
  UpdateButtonsLayout();
}

void TButtonBar::SetShowHome(bool aValue) {
  FShowHomeBtn = aValue;
  UpdateButtonsLayout();
}

void TButtonBar::SetShowDownloads(bool aValue) {
  FShowDownloadsBtn = aValue;
  UpdateButtonsLayout();
}

void TButtonBar::SetShowSearch(bool aValue) {
  FShowSearch = aValue;
  ApplySearchAreaVisibility();
}

void TButtonBar::SetLoading(bool aValue) {
  FLoading = aValue;
  SetLoadingButtonsVisibility();
}

void TButtonBar::SetLoadingButtonsVisibility() {
  if (StopBtn() == nullptr || ReloadBtn() == nullptr) return;
  // Swapped by moving and not by hiding, since UpdateButtonsLayout owns the visibility of both and
  // shows them together. While loading, stop is at the scaled 3 and reload at -100.
  StopBtn()->SetTop(FLoading ? Scaled(3) : kHiddenTop);
  ReloadBtn()->SetTop(FLoading ? kHiddenTop : Scaled(3));
}

void TButtonBar::SetEnabledComp(bool aValue) {
  FEnabledComponents = aValue;
  // This enables back and forward too, so a caller that knows the page's history has to set those
  // two after this call.
  for (TSpeedButton* B : FButtons)
    if (B != nullptr) B->SetEnabled(aValue);
  if (FURIEdt != nullptr) FURIEdt->SetEnabled(aValue);
  if (FSearchEdt != nullptr) FSearchEdt->SetEnabled(aValue);
  // The focus moves to the address box only when enabling, and only if the box and a form already
  // showing can take it.
  if (!aValue || FURIEdt == nullptr || !FURIEdt->Visible() || !FURIEdt->CanFocus()) return;
  TCustomForm* Form = GetParentForm(this);
  if (Form != nullptr && Form->Showing() && Form->CanFocus()) FURIEdt->SetFocusedComponent();
}

bool TButtonBar::BackEnabled() const { return BackBtn() != nullptr && BackBtn()->Enabled(); }

void TButtonBar::SetBackEnabled(bool aValue) {
  if (BackBtn() != nullptr) BackBtn()->SetEnabled(aValue);
  // The history list button follows the back button, as it has nothing to offer without it.
  if (BackHistBtn() != nullptr) BackHistBtn()->SetEnabled(aValue);
}

bool TButtonBar::ForwardEnabled() const { return ForwardBtn() != nullptr && ForwardBtn()->Enabled(); }

void TButtonBar::SetForwardEnabled(bool aValue) {
  if (ForwardBtn() != nullptr) ForwardBtn()->SetEnabled(aValue);
}

void TButtonBar::SetDockedBookmarks(bool aValue) {
  FDockedBookmarks = aValue;
  if (TDMSettings* S = Settings()) S->SetDockedBookmarks(aValue);
}

void TButtonBar::GroupBookmarksButton() {
  TSpeedButton* B = BookmarksBtn();
  if (B == nullptr) return;
  B->SetAllowAllUp(true);
  // In group 1 the button stays down after a click, and AllowAllUp lets a second click release it
  // although it is alone there. Group 0 makes it a plain push button.
  B->SetGroupIndex(FDockedBookmarks ? 1 : 0);
  B->SetDown(false);
}

bool TButtonBar::BookmarksBtnDown() const {
  return FDockedBookmarks && BookmarksBtn() != nullptr && BookmarksBtn()->Down();
}

void TButtonBar::SetBookmarksBtnDown(bool aValue) {
  if (!FDockedBookmarks || BookmarksBtn() == nullptr) return;
  // While the flag is set, ButtonClick ignores the bookmarks button, so a change made in code is
  // not reported as a click of the user.
  FUpdatingComponents = true;
  BookmarksBtn()->SetDown(aValue);
  FUpdatingComponents = false;
}

void TButtonBar::SetFlatButtons(bool aValue) {
  FFlatButtons = aValue;
  for (TSpeedButton* B : FButtons)
    if (B != nullptr) B->SetFlat(aValue);
}

void TButtonBar::ButtonClick(TBarButton aButton, TObject* Sender) {
  // The panels close before the event goes out, so its handler starts with none of them open. An
  // event nobody has set is skipped.
  const auto Raise = [this, Sender](const TNotifyEvent& aEvent) {
    HideAllPanels();
    if (aEvent) aEvent(Sender);
  };
  switch (aButton) {
    case TBarButton::Back: Raise(OnBack); break;
    case TBarButton::BackHist: Raise(OnBackHist); break;
    case TBarButton::Forward: Raise(OnForward); break;
    case TBarButton::Reload: Raise(OnReload); break;
    case TBarButton::Home: Raise(OnHome); break;
    case TBarButton::Downloads: Raise(OnDownloads); break;
    case TBarButton::Stop:
      HideAllPanels();
      // The reload button comes back at once, without waiting for the engine to report that
      // loading ended.
      SetLoading(false);
      if (OnStop) OnStop(Sender);
      break;
    case TBarButton::Bookmarks:
      if (!FUpdatingComponents && OnBookmarksClick) {
        const TSpeedButton* B = BookmarksBtn();
        // The point handed over is the button's lower left corner in the left panel's coordinates:
        // a top of 3 and a height of 22 give 25.
        OnBookmarksClick(Sender, B->Left(), B->Top() + B->Height());
      }
      break;
    case TBarButton::BookmarksOpt: ShowBookmarksMenu(); break;
    case TBarButton::Config: ShowConfigMenu(); break;
  }
}

void TButtonBar::ControlMouseUp(TObject*, TMouseButton aButton, TShiftState, int, int) {
  if (aButton != mbRight || FCustomizationPop == nullptr) return;
  TPoint P;
  // The cursor is read in screen coordinates, because the position in the event is relative to
  // whichever control was clicked.
  if (GetMouseCursorPos(P)) FCustomizationPop->Popup(P.X, P.Y);
}

void TButtonBar::CustomizationPopup() {
  TDMSettings* S = Settings();
  if (S == nullptr) return;
  // The values have to stand in the order of TCustomizationItem, whose numbers index the items.
  // They are read at each opening, as the settings may have changed since the last one.
  const bool Values[kCustomizationItemCount] = {S->ShowBack(), S->ShowForward(),   S->ShowReload(),
                                                S->ShowHome(), S->ShowDownloads(), S->ShowSearch()};
  for (int I = 0; I < kCustomizationItemCount; ++I) FCustomizationItems[I]->SetChecked(Values[I]);
  const TButtonBarEngine Kind = FHost != nullptr ? FHost->EngineKind() : TButtonBarEngine::None;
  // The downloads entry is hidden for the legacy control and for WebView2.
  FCustomizationItems[static_cast<int>(TCustomizationItem::Downloads)]->SetVisible(
      Kind != TButtonBarEngine::LegacyControl && Kind != TButtonBarEngine::WebView2);
}

void TButtonBar::CustomizationClick(TCustomizationItem aItem) {
  TDMSettings* S = Settings();
  if (S == nullptr) return;
  switch (aItem) {
    // Each case flips the saved setting and leaves the bar's own flags alone; the request to the
    // host below is what asks for the bar to be updated.
    case TCustomizationItem::Back: S->SetShowBack(!S->ShowBack()); break;
    case TCustomizationItem::Forward: S->SetShowForward(!S->ShowForward()); break;
    case TCustomizationItem::Reload: S->SetShowReload(!S->ShowReload()); break;
    case TCustomizationItem::Home: S->SetShowHome(!S->ShowHome()); break;
    case TCustomizationItem::Downloads: S->SetShowDownloads(!S->ShowDownloads()); break;
    case TCustomizationItem::Search: S->SetShowSearch(!S->ShowSearch()); break;
  }
  if (FHost != nullptr) FHost->RequestUpdateButtonBar();
}

void TButtonBar::UpdateTranslation() {
  for (const TBarButtonRow& Row : kBarButtons)
    if (Row.HintSlot != 0 && Button(Row.Button) != nullptr) Button(Row.Button)->SetHint(Tr(Row.HintSlot));
  // Covers the entries AddMenuItem recorded, so separators keep their dash.
  for (const auto& [Item, Slot] : FItemSlots) Item->SetCaption(Tr(Slot));
  if (FURIEdt != nullptr) SetShowHat(FShowHat);
  if (FSearchEdt != nullptr) FSearchEdt->SetBkgText(Tr(kSlotSearch));
  FOpenFileFilter = BuildOpenFilter();
  FSaveFileFilter = BuildSaveFilter();
}

void TButtonBar::Reset() {
  SetURI(QString());
  SetSearchText(QString());
  SetLoading(false);
  SetShowFeed(false);
  SetShowLock(false);
  Invalidate();
}

void TButtonBar::HideAllPanels() {
  if (FHost != nullptr) FHost->HideAllPanels();
}

void TButtonBar::HideBookmarkExplorer() {
  if (FHost != nullptr) FHost->HideBookmarkExplorer();
}

void TButtonBar::RefreshEdit() {
  if (FURIEdt != nullptr) FURIEdt->Invalidate();
  if (FSearchEdt != nullptr) FSearchEdt->Invalidate();
}

// From here to WebBrowserID the calls go straight to the host. Without one, questions answer false
// or 0 and setters do nothing.
bool TButtonBar::MouseTimerEnabled() const { return FHost != nullptr && FHost->MouseTimerEnabled(); }
void TButtonBar::SetMouseTimerEnabled(bool aValue) {
  if (FHost != nullptr) FHost->SetMouseTimerEnabled(aValue);
}
bool TButtonBar::ListBoxTimerEnabled() const { return FHost != nullptr && FHost->ListBoxTimerEnabled(); }
void TButtonBar::SetListBoxTimerEnabled(bool aValue) {
  if (FHost != nullptr) FHost->SetListBoxTimerEnabled(aValue);
}
bool TButtonBar::AutoCompleteVisible() const { return FHost != nullptr && FHost->AutoCompleteVisible(); }
bool TButtonBar::AutoCompleteFocused() const { return FHost != nullptr && FHost->AutoCompleteFocused(); }
bool TButtonBar::GlobalHistoryVisible() const { return FHost != nullptr && FHost->GlobalHistoryVisible(); }
bool TButtonBar::GlobalHistoryFocused() const { return FHost != nullptr && FHost->GlobalHistoryFocused(); }
bool TButtonBar::FeedInfoVisible() const { return FHost != nullptr && FHost->FeedInfoVisible(); }
bool TButtonBar::FeedInfoFocused() const { return FHost != nullptr && FHost->FeedInfoFocused(); }
bool TButtonBar::SuggestionsVisible() const { return FHost != nullptr && FHost->SuggestionsVisible(); }
bool TButtonBar::SuggestionsFocused() const { return FHost != nullptr && FHost->SuggestionsFocused(); }
bool TButtonBar::SpeedDialVisible() const { return FHost != nullptr && FHost->SpeedDialVisible(); }
bool TButtonBar::BrowserVisible() const { return FHost != nullptr && FHost->BrowserVisible(); }
bool TButtonBar::HasTorConnectionWarnings() const { return FHost != nullptr && FHost->HasTorConnectionWarnings(); }
quint32 TButtonBar::WebBrowserID() const { return FHost != nullptr ? FHost->WebBrowserID() : 0; }

win::HWND TButtonBar::ParentFormHandle() const {
  // Falls back from the bar's own form to the main form, and to 0 when neither exists, so callers
  // have to expect a null handle.
  if (TCustomForm* Form = GetParentForm(this)) return Form->Handle();
  if (TCustomForm* Main = Application()->MainForm()) return Main->Handle();
  return 0;
}

void TButtonBar::WndProc(TMessage& aMessage) {
  // Keeps an exception of a handler from leaving the message loop's call. The inherited WndProc
  // below stands outside the try, so its exceptions still pass through.
  try {
    switch (aMessage.Msg) {
      // Asks for the arrow keys, which the form would otherwise use to move the focus between
      // controls.
      case win::WM_GETDLGCODE: aMessage.Result = win::DLGC_WANTARROWS; return;
      case BOOKMARKS_AC_DONE_MSG:
        AutoCompleteDone(aMessage.WParam != 0, static_cast<int>(aMessage.LParam));
        return;
      case DB_HISTORY_SELECTED_MSG: GlobalHistoryDone(aMessage.WParam != 0); return;
      case BUTTONBAR_SHOW_LOCAL_HISTORY: ShowLocalHistoryList(); return;
      case BUTTONBAR_HIDE_URI_ICONS: HideURIIcons(); return;
      case DOC_FEED_INFO_MSG:
        // A zero WParam opens no panel, but the message still counts as handled.
        if (aMessage.WParam != 0) ShowFeedPanel(static_cast<int>(aMessage.LParam));
        return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebCommon) << "TButtonBar.WndProc" << aMessage.Msg << E.what();
    // A message whose handler failed is not passed on to the inherited WndProc.
    return;
  }
  TWinControlEx::WndProc(aMessage);
}
