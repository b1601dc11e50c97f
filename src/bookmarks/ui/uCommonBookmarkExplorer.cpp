/*
 * Runs the common part of a floating or docked bookmark panel: layout, mouse handling, scrolling,
 * folder navigation, popup menu, slides and timers. A click, or a long enough rest, on a folder
 * sets FBookmarksSelectID and posts a load request to the worker thread; the answer returns to
 * WndProc, where FolderLoaded takes over the rows and redraws. While FWaiting is set, scrolling
 * and navigation are refused. Timer threads report to WndProc too. AnimationCS guards the speed
 * settings and BookmarkCS the selected path. AfterCreation has to run before the first show,
 * because both show methods return while there is no download manager.
 */
#include "bookmarks/ui/uCommonBookmarkExplorer.h"

#include <QWidget>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "bookmarks/uCommonBookmarkThread.h"
#include "bookmarks/ui/uBookmarkItemsPanel.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/Menus.h"
#include "platform/win/DialogService.h"
#include "platform/win/Messages.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uMenuItemEx.h"
#include "ui/controls/uPopupMenuEx.h"
#include "ui/dialogs/uChildFormCommon.h"
#include "ui/dialogs/uMainDataModuleLink.h"

namespace {

// The off-screen buffer is made once at this size, at the first show.
constexpr int kMaxBufferSize = 2000;
// No hover record: the point that no mouse reaches.
constexpr int kNoPoint = INT_MAX;
// A resting mouse may wander this far on each axis and still count as resting.
constexpr int kHoverSlack = 5;
// Milliseconds. A floating panel goes at the first exit tick after Hide, about half a second
// later; a held scroll arrow repeats every 50 ms; a resting mouse is looked at four times a
// second.
constexpr std::uint32_t kMouseExitInterval = 500;
constexpr std::uint32_t kMouseMoveInterval = 50;
constexpr std::uint32_t kMouseActionInterval = 250;

// Translation slots.
constexpr int kSlotAddThisPage = 356;
constexpr int kSlotOpenLink = 1659;
constexpr int kSlotOpenLinkBkg = 651;
constexpr int kSlotOpenLinkIncognito = 1623;
constexpr int kSlotEditBookmark = 1182;
constexpr int kSlotRemove = 1180;
constexpr int kSlotAnimation = 1975;
constexpr int kSlotAutoNav = 2031;
// The index is the speed level, which is also the Tag of the menu item: entry 0 names the item
// that switches the feature off, entries 1 to 5 the speeds.
constexpr int kSpeedSlots[6] = {1398, 1976, 1977, 1978, 1979, 1980};

// Icons of the menu.
constexpr int kIconOpen = 25;
constexpr int kIconEdit = 24;
constexpr int kIconRemove = 26;
constexpr int kIconAnimation = 218;
constexpr int kIconAutoNav = 240;

// The speed levels 1 to 5: slide duration and resting time, in milliseconds.
constexpr int kAnimationDurations[5] = {500, 400, 300, 200, 100};
// Indexed by level minus one, so level 2 means a rest of 1000 ms. A higher level is a shorter
// wait.
constexpr std::uint32_t kAutoNavIntervals[5] = {1250, 1000, 750, 500, 250};

// Rounds a product kept in single precision, halves away from zero.
int RoundSingle(double aValue) { return static_cast<int>(std::lround(static_cast<float>(aValue))); }

}  // namespace

TCommonBookmarkExplorer::TCommonBookmarkExplorer(TComponent* AOwner)
    : TBackBufferPanel(AOwner),
      BookmarkCS(std::make_unique<TCriticalSectionWrapper>()),
      AnimationCS(std::make_unique<TCriticalSectionWrapper>()),
      FScrollSpeed(static_cast<std::uint32_t>(ScaleToScreen(10))),
      FThemeBorderWidth(ScaleToScreen(1)),
      FItemHeight(ScaleToScreen(24)),
      FSeparatorHeight(ScaleToScreen(4)),
      FFavIconWidth(ScaleToScreen(16)),
      FPadding(ScaleToScreen(4)) {
  // Starts without a hover record, so the automatic navigation has nothing to act on until
  // TrackHover stores a point.
  ResetHoverTracking();
  // These limits hold only until the first show, when CalculateConstraints derives new ones from
  // the parent or, for a docked panel, puts default ones in their place.
  SetConstraints(TSizeConstraints{ScaleToScreen(200), ScaleToScreen(300), ScaleToScreen(kMaxBufferSize),
                                  ScaleToScreen(kMaxBufferSize)});
}

TCommonBookmarkExplorer::~TCommonBookmarkExplorer() {
  // The flag comes first so that timer messages still arriving are dropped in WndProc. The locks
  // are marked destroyed only after the timer threads have been stopped and waited for.
  FDestroying = true;
  StopTimers();
  AnimationCS->MarkDestroyed();
  BookmarkCS->MarkDestroyed();
}

void TCommonBookmarkExplorer::StopTimers() {
  StopTimer(FMouseActionTimer, FMouseActionTimerID);
  StopTimer(FMouseMoveTimer, FMouseMoveTimerID);
  StopTimer(FMouseExitTimer, FMouseExitTimerID);
  StopTimer(FAnimationTimer, FAnimationTimerID);
}

// Ends one timer thread and frees it. A null timer is accepted, so a panel that never got through
// AfterCreation can be destroyed and a second call does nothing.
void TCommonBookmarkExplorer::StopTimer(std::unique_ptr<TEventThread>& aTimer, win::DWORD& aID) {
  if (!aTimer) return;
  aTimer->Terminate();
  (void)aTimer->StopTimer();
  // WM_QUIT wakes a thread that is blocked in its message loop; without it WaitFor could block for
  // good. A thread that was never started has no loop to leave and is not waited for.
  if (aTimer->Started()) {
    win::PostThreadMessage(aTimer->ThreadID(), win::WM_QUIT, 0, 0);
    aTimer->WaitFor();
  }
  aTimer.reset();
  // With the ID cleared, a late message carrying the old thread ID matches no timer in WndProc.
  aID = 0;
}

void TCommonBookmarkExplorer::AfterConstruction() {
  TBackBufferPanel::AfterConstruction();
  FItemFont = QFont(MenuMetrics().MenuFontName());
  // Qt accepts only point sizes above zero, so a zero or negative size from the menu metrics
  // becomes 1.
  FItemFont.setPointSize(std::max(1, MenuMetrics().MenuFontSize()));
  SetItemFont(FItemFont);
}

// Reports 0 until the first show has asked for the buffer, and the fixed size from then on.
int TCommonBookmarkExplorer::GetMaxBufferWidth() { return FBufferAllocated ? kMaxBufferSize : 0; }

int TCommonBookmarkExplorer::GetMaxBufferHeight() { return FBufferAllocated ? kMaxBufferSize : 0; }

// Milliseconds on a clock that never runs backwards, cut to 32 bits, so the count wraps after
// about 49.7 days. Callers must compare ticks by unsigned subtraction only. FTickSource, when set,
// replaces the clock.
std::uint32_t TCommonBookmarkExplorer::Tick() const {
  if (FTickSource) return FTickSource();
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// --- Life ---------------------------------------------------------------------

std::unique_ptr<TEventThread> TCommonBookmarkExplorer::MakeTimer(std::uint32_t aInterval) {
  auto Timer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
  // The panel is the target of the timer's messages. The thread is only prepared here:
  // StartTimerThread sets it running, and the setters below switch the mouse timers' ticking on
  // and off.
  Timer->SetWinControl(this);
  Timer->SetInterval(aInterval);
  Timer->SetPriority(win::TThreadPriority::tpLower);
  return Timer;
}

void TCommonBookmarkExplorer::StartTimerThread(TEventThread& aTimer) { aTimer.Start(); }

void TCommonBookmarkExplorer::AfterCreation() {
  FDownloadManager = childform::DownloadManager();
  // The objects come before the images, because LoadImages gives icons to menu items that
  // CreatePopupMenu makes and skips them when there is no menu.
  CreateObjects();
  LoadImages();
  FMouseExitTimer = MakeTimer(kMouseExitInterval);
  FMouseMoveTimer = MakeTimer(kMouseMoveInterval);
  FMouseActionTimer = MakeTimer(kMouseActionInterval);
  FAnimationTimer = MakeTimer(static_cast<std::uint32_t>(AnimationInterval()));
  // The IDs are stored before any thread starts. WndProc recognises a timer by its ID alone, so a
  // ready message that came earlier would match nothing and a requested timer would not begin to
  // tick.
  FMouseExitTimerID = FMouseExitTimer->ThreadID();
  FMouseMoveTimerID = FMouseMoveTimer->ThreadID();
  FMouseActionTimerID = FMouseActionTimer->ThreadID();
  FAnimationTimerID = FAnimationTimer->ThreadID();
  for (TEventThread* Timer : {FMouseExitTimer.get(), FMouseMoveTimer.get(), FMouseActionTimer.get(),
                              FAnimationTimer.get()})
    StartTimerThread(*Timer);
  // The worker starts last, when the menu, the item buffers and the timers that its messages may
  // lead to are in place.
  CreateThread();
}

void TCommonBookmarkExplorer::CreateObjects() {
  // The row height follows the font (SetItemFont).
  CreatePopupMenu();
  FNewItemsBackBuffer = TComponent::CreateOwned<TBookmarkItemsPanel>(*this);
  FOldItemsBackBuffer = TComponent::CreateOwned<TBookmarkItemsPanel>(*this);
  for (TBookmarkItemsPanel* Buffer : {FNewItemsBackBuffer, FOldItemsBackBuffer}) {
    Buffer->SetVisible(false);
    Buffer->SetParent(this);
    // The buffers are hidden children parked far outside the panel; ResizeItemBuffers gives them
    // their working size afterwards.
    Buffer->SetBounds(-1000, -1000, 1, 1);
  }
  ResizeItemBuffers();
}

void TCommonBookmarkExplorer::LoadImages() {
  if (GlobalImgLibrary == nullptr) return;
  // Takes a deep copy of the pixels, since the local bitmap is gone when the lambda returns. If
  // the icon cannot be loaded, the target image keeps what it had.
  const auto Load = [](int aIcon, bool aAddGray, QImage& aImage) {
    TBitmap Bitmap;
    if (GlobalImgLibrary->LoadImage(aIcon, &Bitmap, clWhite, aAddGray, 16, 16) && Bitmap.Handle())
      aImage = Bitmap.Handle()->Image().copy();
  };
  Load(111, false, FFolderPicture);
  Load(89, false, FFilePicture);
  Load(5, true, FAddBookmarkBitmap);
  Load(24, true, FEdtBookmarkBitmap);
  if (FPopupMenu == nullptr) return;
  const auto MenuImage = [this](int aIcon, std::initializer_list<TMenuItemEx*> aItems) {
    // The icon is loaded once per call and its index shared by all listed items, so the three open
    // commands use one entry of the image list.
    const int Index = GlobalImgLibrary->LoadImage(aIcon, FImageList, 16, 16);
    for (TMenuItemEx* Item : aItems) Item->SetImageIndex(Index);
  };
  MenuImage(kIconEdit, {FEditBookmarkMI});
  MenuImage(kIconRemove, {FDeleteBookmarkMI});
  MenuImage(kIconOpen, {FOpenBookmarkMI, FOpenBookmarkBkgMI, FOpenBookmarkIncognitoMI});
  MenuImage(kIconAnimation, {FBAnimationMI});
  MenuImage(kIconAutoNav, {FBAutoNavMI});
}

void TCommonBookmarkExplorer::CreatePopupMenu() {
  FImageList = TComponent::CreateOwned<TImageList>(*this);
  FImageList->SetSize(ScaleToScreen(16), ScaleToScreen(16));
  FPopupMenu = TComponent::CreateOwned<TPopupMenuEx>(*this);
  FPopupMenu->SetImages(FImageList);
  FPopupMenu->OnPopup = [this](TObject*) { UpdatePopupMenuItems(); };
  const auto Add = [](TMenuItem& aParent, TNotifyEvent aClick) {
    auto Item = std::make_unique<TMenuItemEx>(nullptr);
    Item->AfterConstruction();
    Item->OnClick = std::move(aClick);
    // The plain pointer is taken before ownership moves into the parent menu. The members filled
    // from it are therefore valid only as long as the menu keeps its items.
    auto* Result = Item.get();
    aParent.Add(std::move(Item));
    return Result;
  };
  TMenuItem& Root = FPopupMenu->Items();
  FOpenBookmarkMI = Add(Root, [this](TObject*) { OpenBookmarkClick(); });
  FOpenBookmarkBkgMI = Add(Root, [this](TObject*) { OpenBookmarkBkgClick(); });
  FOpenBookmarkIncognitoMI = Add(Root, [this](TObject*) { OpenBookmarkIncognitoClick(); });
  FHyphen1MI = Add(Root, nullptr);
  FEditBookmarkMI = Add(Root, [this](TObject*) { EditBookmarkClick(); });
  FHyphen2MI = Add(Root, nullptr);
  FDeleteBookmarkMI = Add(Root, [this](TObject*) { DeleteBookmarkClick(); });
  FHyphen3MI = Add(Root, nullptr);
  FBAnimationMI = Add(Root, nullptr);
  FBAutoNavMI = Add(Root, nullptr);
  for (int Level = 0; Level < 6; ++Level) {
    FBAnimItems[Level] = Add(*FBAnimationMI, [this](TObject* Sender) { AnimationSpeedClick(Sender); });
    FBAutoNavItems[Level] = Add(*FBAutoNavMI, [this](TObject* Sender) { AutoNavSpeedClick(Sender); });
    for (TMenuItemEx* Item : {FBAnimItems[Level], FBAutoNavItems[Level]}) {
      // The tag carries the level from the menu to AnimationSpeedClick and AutoNavSpeedClick.
      // Reordering the items without the tags would select wrong speeds.
      Item->SetTag(Level);
      Item->SetRadioItem(true);
    }
  }
  FOpenBookmarkIncognitoMI->SetVisible(FIncognitoModeAvailable);
  UpdateMenuTranslation();
}

void TCommonBookmarkExplorer::UpdateMenuTranslation() {
  // A language change may come before AfterCreation has built the menu; CreatePopupMenu calls this
  // itself, so nothing is lost by returning.
  if (FPopupMenu == nullptr) return;
  FOpenBookmarkMI->SetCaption(Tr(kSlotOpenLink));
  FOpenBookmarkBkgMI->SetCaption(Tr(kSlotOpenLinkBkg));
  FOpenBookmarkIncognitoMI->SetCaption(Tr(kSlotOpenLinkIncognito));
  // A caption of a single hyphen is what turns a menu item into a separator line.
  for (TMenuItemEx* Line : {FHyphen1MI, FHyphen2MI, FHyphen3MI}) Line->SetCaption(QStringLiteral("-"));
  FEditBookmarkMI->SetCaption(Tr(kSlotEditBookmark));
  FDeleteBookmarkMI->SetCaption(Tr(kSlotRemove));
  FBAnimationMI->SetCaption(Tr(kSlotAnimation));
  FBAutoNavMI->SetCaption(Tr(kSlotAutoNav));
  for (int Level = 0; Level < 6; ++Level) {
    FBAnimItems[Level]->SetCaption(Tr(kSpeedSlots[Level]));
    FBAutoNavItems[Level]->SetCaption(Tr(kSpeedSlots[Level]));
  }
}

void TCommonBookmarkExplorer::UpdateTranslation() { UpdateMenuTranslation(); }

// --- Properties -----------------------------------------------------------------

void TCommonBookmarkExplorer::SetWaiting(bool aValue) {
  FWaiting = aValue;
  // A hidden panel only remembers the state. FWaiting also blocks scrolling, hover tracking and
  // the click actions for opening, going back, adding and managing.
  if (Visible()) UpdateCursor();
}

void TCommonBookmarkExplorer::SetCanAddItem(bool aValue) {
  if (aValue == FCanAddItem) return;
  // A portable copy on a folder that cannot be written stores no bookmarks.
  if (aValue && PortableMode() && !DataFolderWritable()) return;
  FCanAddItem = aValue;
  if (Visible()) DrawExplorer(false);
}

void TCommonBookmarkExplorer::SetCanEditItem(bool aValue) {
  if (aValue == FCanEditItem) return;
  FCanEditItem = aValue;
  if (Visible()) DrawExplorer(false);
}

// Reads the path under its lock. The returned string is built before the guard lets go, so the
// caller holds its own value; without the lock the result is an empty string.
QString TCommonBookmarkExplorer::SelectedBookmarkPath() const {
  TCSGuard Guard(BookmarkCS.get());
  return Guard ? FBookmarkPath : QString();
}

void TCommonBookmarkExplorer::SetSelectedBookmarkPath(const QString& aValue) {
  TCSGuard Guard(BookmarkCS.get());
  if (Guard) FBookmarkPath = aValue;
}

void TCommonBookmarkExplorer::SetItemFont(const QFont& aValue) {
  FItemFont = aValue;
  const QFontMetrics Metrics(RowFont());
  const int TextHeight = Metrics.height();
  // The row holds the taller of icon and text plus padding above and below. Unscaled, with padding
  // 4 and icon 16, a text height of 15 gives 8 + 16 = 24 and a text height of 20 gives 28. A font
  // without a height falls back to 24.
  FItemHeight = TextHeight > 0 ? 2 * FPadding + std::max(FFavIconWidth, TextHeight) : ScaleToScreen(24);
  if (Visible()) DrawExplorer(false);
}

void TCommonBookmarkExplorer::SetMouseExitTimerEnabled(bool aValue) {
  // A docked panel does not hide by itself, so the request is ignored there. For the same reason
  // HideImmediately and DoOnMouseExitTimer stop this timer directly instead of coming through
  // here.
  if (!FMouseExitTimer || GetDocked()) return;
  if (aValue == FMouseExitTimerOn) return;
  FMouseExitTimerOn = aValue;
  (void)(aValue ? FMouseExitTimer->StartTicking() : FMouseExitTimer->StopTimer());
}

void TCommonBookmarkExplorer::SetMouseMoveTimerEnabled(bool aValue) {
  if (!FMouseMoveTimer || aValue == FMouseMoveTimerOn) return;
  // The flag records what is wanted even if the thread is not ready to tick yet; WndProc reads it
  // at the ready message and starts the timer then. It also keeps repeated calls from restarting a
  // running interval.
  FMouseMoveTimerOn = aValue;
  (void)(aValue ? FMouseMoveTimer->StartTicking() : FMouseMoveTimer->StopTimer());
}

void TCommonBookmarkExplorer::SetMouseActionTimerEnabled(bool aValue) {
  if (!FMouseActionTimer || aValue == FMouseActionTimerOn) return;
  FMouseActionTimerOn = aValue;
  (void)(aValue ? FMouseActionTimer->StartTicking() : FMouseActionTimer->StopTimer());
}

// False means that the message did not go out, either because there is no worker thread yet or
// because posting failed. RefreshData uses that answer to put the load off.
bool TCommonBookmarkExplorer::SendThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam);
}

bool TCommonBookmarkExplorer::CopySelectedBookmark(TCommonBookmark* /*aDstBookmark*/) { return false; }

bool TCommonBookmarkExplorer::GetShownBookmark(TCommonBookmark*& aBookmark) {
  aBookmark = nullptr;
  return false;
}

QString TCommonBookmarkExplorer::GetAddItemCaption() { return Tr(kSlotAddThisPage); }

// Takes nothing over and reports false, and with that answer FolderLoaded ends before it touches
// the panel.
bool TCommonBookmarkExplorer::CopyThreadResults(bool /*aReplaced*/) { return false; }

// --- Speeds ---------------------------------------------------------------------

bool TCommonBookmarkExplorer::AnimateItems() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard && FAnimateItems;
}

void TCommonBookmarkExplorer::SetAnimateItems(bool aValue) {
  TCSGuard Guard(AnimationCS.get());
  if (Guard) FAnimateItems = aValue;
}

int TCommonBookmarkExplorer::AnimationDurationMS() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard ? FAnimationDurationMS : 200;
}

void TCommonBookmarkExplorer::SetAnimationDurationMS(int aValue) {
  {
    TCSGuard Guard(AnimationCS.get());
    // A zero duration gives no interval.
    if (!Guard || aValue <= 0) return;
    FAnimationDurationMS = aValue;
  }
  // The lock is given back at the end of the block above, because AnimationInterval takes it again
  // itself.
  if (FAnimationTimer) FAnimationTimer->SetInterval(static_cast<std::uint32_t>(AnimationInterval()));
}

int TCommonBookmarkExplorer::AnimationFPS() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard ? FAnimationFPS : 20;
}

void TCommonBookmarkExplorer::SetAnimationFPS(int aValue) {
  {
    TCSGuard Guard(AnimationCS.get());
    if (!Guard || aValue <= 0) return;
    FAnimationFPS = aValue;
  }
  if (FAnimationTimer) FAnimationTimer->SetInterval(static_cast<std::uint32_t>(AnimationInterval()));
}

// Milliseconds between two frames. With 200 ms and 20 frames per second, Frames is 0.2 * 20 = 4
// and the interval 200 / 4 = 50. The duration cancels out, so the frame rate alone decides the
// interval and the duration decides how many steps there are. Both setters refuse values below 1,
// which keeps the divisor above zero.
int TCommonBookmarkExplorer::AnimationInterval() const {
  TCSGuard Guard(AnimationCS.get());
  if (!Guard) return 7;
  const float D = static_cast<float>(FAnimationDurationMS);
  const float Frames = D / 1000.0f * static_cast<float>(FAnimationFPS);
  return static_cast<int>(std::lround(D / Frames));
}

int TCommonBookmarkExplorer::AnimationSteps() const {
  // A frame rate above 2000 rounds the interval down to 0, which must not become a divisor.
  const int Interval = std::max(1, AnimationInterval());
  // Rounds up so that the last part of the duration still gets a step: 300 ms at 50 ms gives 6
  // steps, 310 ms gives 7.
  return (AnimationDurationMS() + Interval - 1) / Interval;
}

int TCommonBookmarkExplorer::AnimCurrStep() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard ? FAnimCurrStep : 0;
}

TBEAnimationStatus TCommonBookmarkExplorer::GetAnimationStatus() const {
  TCSGuard Guard(AnimationCS.get());
  // With animation switched off the answer is idle whatever status is stored, so callers need no
  // separate test of the setting.
  return Guard && FAnimateItems ? FAnimationStatus : besIdle;
}

void TCommonBookmarkExplorer::SetAnimationStatus(TBEAnimationStatus aValue) {
  TCSGuard Guard(AnimationCS.get());
  if (Guard) FAnimationStatus = aValue;
}

// Levels 1 to 5 pick a duration and switch the animation on, so level 3 reads entry 2, which is
// 300 ms. Any other level switches it off and leaves the last duration in place.
void TCommonBookmarkExplorer::SetAnimationSpeed(int aLevel) {
  {
    TCSGuard Guard(AnimationCS.get());
    if (!Guard) return;
    if (aLevel >= 1 && aLevel <= 5) {
      FAnimationDurationMS = kAnimationDurations[aLevel - 1];
      FAnimateItems = true;
    } else {
      FAnimateItems = false;
    }
  }
  if (FAnimationTimer) FAnimationTimer->SetInterval(static_cast<std::uint32_t>(AnimationInterval()));
}

// Works like SetAnimationSpeed with the resting times: level 5 reads entry 4, 250 ms, and a level
// outside 1 to 5 only switches the feature off. The timer needs no change, because
// DoOnAutoNavTimer reads the interval at each check.
void TCommonBookmarkExplorer::SetAutoNavSpeed(int aLevel) {
  TCSGuard Guard(AnimationCS.get());
  if (!Guard) return;
  if (aLevel >= 1 && aLevel <= 5) {
    FAutoNavIntervalMS = kAutoNavIntervals[aLevel - 1];
    FAutoNavItems = true;
  } else {
    FAutoNavItems = false;
  }
}

bool TCommonBookmarkExplorer::AutoNavItems() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard && FAutoNavItems;
}

void TCommonBookmarkExplorer::SetAutoNavItems(bool aValue) {
  TCSGuard Guard(AnimationCS.get());
  if (Guard) FAutoNavItems = aValue;
}

std::uint32_t TCommonBookmarkExplorer::AutoNavIntervalMS() const {
  TCSGuard Guard(AnimationCS.get());
  return Guard ? FAutoNavIntervalMS : 500;
}

void TCommonBookmarkExplorer::SetAutoNavIntervalMS(std::uint32_t aValue) {
  TCSGuard Guard(AnimationCS.get());
  if (Guard) FAutoNavIntervalMS = aValue;
}

// --- Layout ---------------------------------------------------------------------

TExplorerLayout TCommonBookmarkExplorer::Layout() const {
  // The rectangles are stacked from the top and from the bottom, and the rows get what is left.
  // Right and bottom name the last pixel inside, hence the many ones. Unscaled at 300 by 400 with
  // row height 24: Inner is 2 to 297 across and 2 to 397 down, Add covers 2 to 25, Manager 26 to
  // 49, Path 50 to 81 and Navigation 82 to 97.
  const int W = Width();
  const int H = Height();
  const int B = FThemeBorderWidth;
  TExplorerLayout L;
  L.Client = {0, 0, W - 1, H - 1};
  L.Inner = {B + 1, B + 1, W - B - 2, H - B - 2};
  L.Add = {L.Inner.Left, L.Inner.Top, L.Inner.Right, L.Inner.Top + FItemHeight - 1};
  L.Manager = {L.Inner.Left, L.Add.Bottom + 1, L.Inner.Right, L.Add.Bottom + FItemHeight};
  L.Path = {L.Inner.Left, L.Manager.Bottom + 1, L.Inner.Right, L.Manager.Bottom + FItemHeight + 2 * FSeparatorHeight};
  L.Navigation = {L.Inner.Left, L.Path.Bottom + 1, L.Inner.Right, L.Path.Bottom + FFavIconWidth};
  // Back and the upper arrow share one strip. At width 300 Back spans 2 to 147 and the arrow 152
  // to 297; the few pixels between them belong to neither, and HitTest reports no position there.
  L.Back = {L.Inner.Left, L.Navigation.Top, L.Inner.Right - W / 2, L.Navigation.Bottom};
  L.ScrollUp = {L.Inner.Left + W / 2, L.Navigation.Top, L.Inner.Right, L.Navigation.Bottom};
  L.Bottom = {L.Inner.Left, L.Inner.Bottom - FFavIconWidth + 1, L.Inner.Right, L.Inner.Bottom};
  const bool IsDocked = GetDocked();
  // A floating panel gives up the right end of the bottom strip to the gripper: at width 300 the
  // arrow ends at 281 and the gripper starts at 282. A docked panel cannot be resized by dragging,
  // so its arrow takes the full width.
  L.ScrollDown = {L.Inner.Left, L.Bottom.Top, IsDocked ? L.Inner.Right : L.Inner.Right - FFavIconWidth,
                  L.Inner.Bottom};
  L.Gripper = {L.Inner.Right - FFavIconWidth + 1, L.Bottom.Top, L.Inner.Right, L.Inner.Bottom};
  L.Items = {L.Inner.Left, L.Navigation.Bottom + FPadding - 1, L.Inner.Right, L.Bottom.Top - FPadding + 1};
  return L;
}

// Translates a point in panel coordinates into a position code. The path line is excluded at once
// because it does not react to the mouse.
int TCommonBookmarkExplorer::HitTest(int X, int Y) const {
  const TExplorerLayout L = Layout();
  if (!L.Inner.Contains(X, Y) || L.Path.Contains(X, Y)) return EXPLORER_POS_NONE;
  if (L.Add.Contains(X, Y)) return EXPLORER_POS_ADD;
  if (L.Manager.Contains(X, Y)) return EXPLORER_POS_MANAGER;
  if (L.Back.Contains(X, Y)) return EXPLORER_POS_BACK;
  if (L.ScrollUp.Contains(X, Y)) return EXPLORER_POS_SCROLL_UP;
  if (L.ScrollDown.Contains(X, Y)) return EXPLORER_POS_SCROLL_DOWN;
  if (!GetDocked() && L.Gripper.Contains(X, Y))
    return EXPLORER_POS_GRIPPER;
  if (!L.Items.Contains(X, Y)) return EXPLORER_POS_NONE;
  // Adding the scroll offset turns the screen line into a line of the whole list. With the rows
  // starting at 100 and 24 high, Y 130 at scroll 30 gives 60 / 24 = 2, the third row. The result
  // may lie past the last child, so users of the row index have to compare it with FChildCount.
  return EXPLORER_POS_FIRST_ROW + (Y + FScrollPos - L.Items.Top) / FItemHeight;
}

bool TCommonBookmarkExplorer::UpdateLastPosition(int X, int Y) {
  const int Position = HitTest(X, Y);
  const bool Changed = Position != FLastPosition;
  FLastPosition = Position;
  return Changed;
}

// Needed whenever the content moves under a mouse that stands still, as after scrolling or
// loading, since no mouse event comes then. If the cursor cannot be read, the position falls back
// to 0.
bool TCommonBookmarkExplorer::UpdateLastPositionFromCursor() {
  TPoint Screen;
  const std::shared_ptr<IDialogService> Service = DialogService();
  if (!Service || !Service->CursorPos(Screen)) {
    const bool Changed = FLastPosition != 0;
    FLastPosition = 0;
    return Changed;
  }
  const TPoint Origin = ClientToScreen(TPoint{0, 0});
  return UpdateLastPosition(Screen.X - Origin.X, Screen.Y - Origin.Y);
}

void TCommonBookmarkExplorer::UpdateCursor() {
  // Waiting outranks the rest, so the busy cursor also shows over a row. The hand appears only
  // over a row that has a child behind it, not over the empty space below the list.
  if (FWaiting)
    FCursor = crAppStart;
  else if (FLastPosition >= EXPLORER_POS_FIRST_ROW && FLastSelectIdx >= 0 && FLastSelectIdx < FChildCount)
    FCursor = crHandPoint;
  else
    FCursor = crDefault;
  if (QWidget* W = Widget()) {
    if (FCursor == crAppStart)
      W->setCursor(Qt::BusyCursor);
    else if (FCursor == crHandPoint)
      W->setCursor(Qt::PointingHandCursor);
    else
      W->unsetCursor();
  }
}

// --- Visibility -----------------------------------------------------------------

void TCommonBookmarkExplorer::SetShown(bool aValue) {
  SetEnabled(aValue);
  SetVisible(aValue);
  // Raising puts the panel above its sibling widgets when it is shown, and lowering puts it
  // beneath them again when it goes.
  if (QWidget* W = Widget()) {
    if (aValue)
      W->raise();
    else
      W->lower();
  }
}

void TCommonBookmarkExplorer::CalculateConstraints() {
  if (GetDocked()) {
    // The host decides the size of a docked panel, so the limits for floating are replaced by
    // default ones.
    SetConstraints(TSizeConstraints{});
    return;
  }
  if (Parent() == nullptr) return;
  // A floating panel may take up to 70 percent of the parent's width and 95 percent of its height.
  // A parent of 1000 by 800 allows 700 by 760. Halves round up here: a width of 15 gives 10.5 and
  // so 11.
  SetConstraints(TSizeConstraints{ScaleToScreen(200), ScaleToScreen(200), RoundSingle(Parent()->Width() * 0.7),
                                  RoundSingle(Parent()->Height() * 0.95)});
}

void TCommonBookmarkExplorer::CalculateSize() {
  CalculateConstraints();
  const TSizeConstraints& C = Constraints();
  // The wanted height is 90 percent of the parent, 720 for a parent of 800, and is then fitted
  // into the limits just calculated. The width is not chosen anew: a size the user dragged is kept
  // as far as the limits allow. A maximum of 0 counts as no limit.
  int NewHeight = Parent() != nullptr ? RoundSingle(Parent()->Height() * 0.9) : ScaleToScreen(400);
  if (C.MaxHeight > 0 && NewHeight > C.MaxHeight)
    NewHeight = C.MaxHeight;
  else if (NewHeight < C.MinHeight)
    NewHeight = C.MinHeight;
  int NewWidth = Width();
  if (C.MaxWidth > 0 && NewWidth > C.MaxWidth)
    NewWidth = C.MaxWidth;
  else if (NewWidth < C.MinWidth)
    NewWidth = C.MinWidth;
  SetBounds(Left(), Top(), NewWidth, NewHeight);
}

void TCommonBookmarkExplorer::ShowPanel(int X, int Y) {
  if (FDownloadManager == nullptr || GetDocked()) return;
  // A negative ID means that no folder has been chosen yet. Later shows return to the folder that
  // was open last.
  if (FBookmarksSelectID < 0) ResetToRoot();
  ResetHoverTracking();
  CalculateSize();
  SetBounds(X, Y, Width(), Height());
  if (!FBufferAllocated) {
    // The flag is set before the buffer is reserved, because GetMaxBufferWidth and
    // GetMaxBufferHeight answer 0 without it and Resize leaves the buffer alone.
    FBufferAllocated = true;
    ReserveBackBuffer(kMaxBufferSize, kMaxBufferSize);
  }
  // The panel has to be visible before RefreshData, since SetWaiting changes the cursor only on a
  // visible panel.
  SetShown(true);
  SetMouseActionTimerEnabled(true);
  RefreshData();
  DrawExplorer(false);
  if (CanFocus()) SetFocus();
}

void TCommonBookmarkExplorer::ShowDockedPanel() {
  if (FDownloadManager == nullptr || !GetDocked()) return;
  if (FBookmarksSelectID < 0) ResetToRoot();
  ResetHoverTracking();
  // Only the limits are renewed; unlike ShowPanel, this leaves position and size as the host set
  // them.
  CalculateConstraints();
  if (!FBufferAllocated) {
    FBufferAllocated = true;
    ReserveBackBuffer(kMaxBufferSize, kMaxBufferSize);
  }
  SetShown(true);
  SetMouseActionTimerEnabled(true);
  RefreshData();
  DrawExplorer(false);
  if (CanFocus()) SetFocus();
}

void TCommonBookmarkExplorer::Hide(bool aImmediately) {
  if (aImmediately || GetDocked()) {
    HideImmediately();
    return;
  }
  // Hiding is only announced. If the mouse moves over the panel before the next exit tick,
  // MouseMove clears this flag and the tick stops its timer instead of hiding.
  FCanHide = true;
  SetMouseExitTimerEnabled(true);
}

void TCommonBookmarkExplorer::HideImmediately() {
  SetMouseMoveTimerEnabled(false);
  // The exit timer stops even on a docked panel.
  if (FMouseExitTimer && FMouseExitTimerOn) {
    FMouseExitTimerOn = false;
    (void)FMouseExitTimer->StopTimer();
  }
  SetMouseActionTimerEnabled(false);
  FCanHide = false;
  SetShown(false);
}

// --- Data -----------------------------------------------------------------------

void TCommonBookmarkExplorer::RefreshData() {
  // Waiting is set before the request goes out, so that a quick answer cannot be followed by a
  // late switch to the waiting state.
  SetWaiting(true);
  // Before the worker's queue exists the request cannot be posted; it goes out
  // when the worker reports ready, so a panel shown at once never waits for good.
  FLoadOnReady = !SendThreadMessage(BOOKMARK_LOAD_FOLDER_MSG, 0, FBookmarksSelectID);
}

void TCommonBookmarkExplorer::ResetToRoot() {
  ClearBackBuffer();
  // The old scroll offset and clicked item belong to another folder and would point at wrong rows
  // in the root.
  FScrollPos = 0;
  FLastClickedItemID = -1;
  FBookmarksSelectID = GetRootBookmarkID();
}

void TCommonBookmarkExplorer::FolderLoaded(bool aLoaded, bool aReplaced) {
  if (!aLoaded || !CopyThreadResults(aReplaced)) return;
  // Waiting ends before TrackHover is called, which does nothing while it is set. The new rows may
  // lie under an unmoved mouse, so its position is worked out again and a fresh rest begins there;
  // this is what lets a still mouse go on through several folders.
  SetWaiting(false);
  UpdateLastPositionFromCursor();
  ResetHoverTracking();
  TrackHover(kNoPoint, kNoPoint);
  DrawExplorer(Visible());
}

// The point is in the parent's coordinates, as it is compared with Left and Top. The scrolling
// itself is posted to the panel's own window; only the sign of aDelta counts there, positive for
// up and anything else for down, four steps either way.
bool TCommonBookmarkExplorer::CustomScroll(const TPoint& aPoint, int aDelta) {
  if (!Visible() || aPoint.X < Left() || aPoint.X >= Left() + Width() || aPoint.Y < Top() ||
      aPoint.Y >= Top() + Height())
    return false;
  win::PostMessage(Handle(), EXPLORER_SCROLL_MSG, 0, aDelta);
  return true;
}

// --- Messages -------------------------------------------------------------------

void TCommonBookmarkExplorer::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case EVENT_THREAD_TICK_MSG: {
      if (FDestroying) return;
      const auto Timer = static_cast<win::DWORD>(aMessage.LParam);
      // A stopped timer has the ID 0, so a message without an ID would otherwise match it.
      if (Timer == 0) return;
      if (Timer == FMouseExitTimerID)
        DoOnMouseExitTimer();
      else if (Timer == FMouseMoveTimerID)
        DoOnMouseMoveTimer();
      else if (Timer == FMouseActionTimerID)
        DoOnAutoNavTimer();
      return;
    }
    case EVENT_THREAD_READY_MSG: {
      // A timer asked to tick before its thread was ready starts now.
      const auto Timer = static_cast<win::DWORD>(aMessage.LParam);
      if (Timer == 0 || FDestroying) return;
      if (Timer == FMouseExitTimerID && FMouseExitTimerOn) (void)FMouseExitTimer->StartTicking();
      if (Timer == FMouseMoveTimerID && FMouseMoveTimerOn) (void)FMouseMoveTimer->StartTicking();
      if (Timer == FMouseActionTimerID && FMouseActionTimerOn) (void)FMouseActionTimer->StartTicking();
      return;
    }
    case EVENT_THREAD_PULSE_MSG:
      // A pulse advances the slide by one step and repaints only if the step reports a change.
      // With animation off the pulse has no effect.
      if (!FDestroying && AnimateItems() && AnimationStep()) Invalidate();
      return;
    case THREAD_READY_MSG:
      FInitialized = true;
      // A panel shown before its thread was ready was drawn blank; its rows show
      // now, even if the folder then fails to load.
      if (Visible()) DrawExplorer(false);
      // The request that RefreshData could not post earlier goes out now. If none is outstanding,
      // the waiting state ends here.
      if (FLoadOnReady)
        RefreshData();
      else
        SetWaiting(false);
      return;
    case BOOKMARK_FOLDER_LOADED_MSG: FolderLoaded(aMessage.WParam != 0, aMessage.LParam != 0); return;
    case EXPLORER_SCROLL_MSG:
      if (aMessage.LParam <= 0)
        (void)ScrollItemsDown(4);
      else
        (void)ScrollItemsUp(4);
      return;
    case BOOKMARKS_DELETED_MSG:
      if (OnDeletedBookmark) OnDeletedBookmark(this, aMessage.WParam != 0);
      return;
    case BOOKMARKS_UPDATED_MSG:
      if (OnUpdatedBookmark) OnUpdatedBookmark(this, aMessage.WParam != 0);
      return;
    default: TBackBufferPanel::WndProc(aMessage);
  }
}

// --- Mouse ----------------------------------------------------------------------

void TCommonBookmarkExplorer::MouseMove(TShiftState aShift, int aX, int aY) {
  if (Sliding()) return;
  // A mouse over the panel calls off a hide that was only announced; the next exit tick then stops
  // its timer.
  FCanHide = false;
  if (FIsResizing) {
    // The size is always worked out from the start of the drag, so rounding or limits cannot add
    // up. A drag begun at 290,390 on a 300 by 400 panel and now at 310,380 gives 320 by 390. The
    // top left corner stays put, so mouse coordinates keep their origin while the panel grows.
    SetBounds(Left(), Top(), FResizeStartSize.cx + aX - FResizeOrigin.X, FResizeStartSize.cy + aY - FResizeOrigin.Y);
    TBackBufferPanel::MouseMove(aShift, aX, aY);
    return;
  }
  if (UpdateLastPosition(aX, aY)) DrawExplorer(false);
  switch (FLastPosition) {
    case EXPLORER_POS_NONE:
    case EXPLORER_POS_ADD:
    case EXPLORER_POS_MANAGER:
      ResetHoverTracking();
      SetMouseMoveTimerEnabled(false);
      UpdateCursor();
      break;
    case EXPLORER_POS_SCROLL_UP:
    case EXPLORER_POS_SCROLL_DOWN:
      UpdateCursor();
      // The move timer is left as it is here, so a scroll that is already repeating goes on while
      // the mouse wanders within the arrow.
      TrackHover(aX, aY);
      break;
    case EXPLORER_POS_BACK:
      SetMouseMoveTimerEnabled(false);
      UpdateCursor();
      TrackHover(aX, aY);
      break;
    case EXPLORER_POS_GRIPPER:
      ResetHoverTracking();
      SetMouseMoveTimerEnabled(false);
      if (FAllowResize) {
        FCursor = crDefault;
        // The resize cursor is set on the widget directly because UpdateCursor knows only the
        // busy, hand and normal shapes.
        if (QWidget* W = Widget()) W->setCursor(Qt::SizeFDiagCursor);
      } else {
        UpdateCursor();
      }
      break;
    default:
      SetMouseMoveTimerEnabled(false);
      // Row positions count from EXPLORER_POS_FIRST_ROW, so the difference is the index of the
      // child, starting at 0. It keeps its value when the mouse moves on to the arrows or buttons.
      FLastSelectIdx = FLastPosition - EXPLORER_POS_FIRST_ROW;
      UpdateCursor();
      TrackHover(aX, aY);
      break;
  }
  TBackBufferPanel::MouseMove(aShift, aX, aY);
}

void TCommonBookmarkExplorer::MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (Sliding()) return;
  if (UpdateLastPosition(aX, aY)) DrawExplorer(false);
  // A click replaces the rest that led up to it; with the old record kept, the automatic
  // navigation could fire on top of the click.
  ResetHoverTracking();
  if (aButton == mbLeft) {
    switch (FLastPosition) {
      case EXPLORER_POS_NONE: break;
      case EXPLORER_POS_ADD: AddItemClick(); break;
      case EXPLORER_POS_MANAGER: ManageBookmarksClick(); break;
      case EXPLORER_POS_SCROLL_UP:
        UpdateCursor();
        (void)ScrollItemsUp(2);
        // The press scrolls two steps at once and the timer repeats that until the button is
        // released or the mouse leaves the arrow.
        SetMouseMoveTimerEnabled(true);
        break;
      case EXPLORER_POS_SCROLL_DOWN:
        UpdateCursor();
        (void)ScrollItemsDown(2);
        SetMouseMoveTimerEnabled(true);
        break;
      case EXPLORER_POS_BACK: NavigateBack(); break;
      case EXPLORER_POS_GRIPPER:
        // The drag is ours: the panel is a child of the tab, not a window of its own.
        if (FAllowResize) {
          FIsResizing = true;
          // Start point and size are kept for the whole drag, and MouseMove adds the distance from
          // this point to them.
          FResizeOrigin = TPoint{aX, aY};
          FResizeStartSize = TSize{Width(), Height()};
        }
        break;
      default: OpenSelectedItem(aShift); break;
    }
  }
  TBackBufferPanel::MouseDown(aButton, aShift, aX, aY);
}

void TCommonBookmarkExplorer::MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) {
  if (Sliding()) return;
  if (UpdateLastPosition(aX, aY)) DrawExplorer(false);
  ResetHoverTracking();
  if (aButton == mbLeft) {
    // Releasing the left button ends both things a press can start, the resize drag and the
    // repeated scrolling, wherever the mouse is by then.
    FIsResizing = false;
    SetMouseMoveTimerEnabled(false);
    UpdateCursor();
  } else if (aButton == mbRight) {
    if (FPopupMenu != nullptr &&
        (FAlwaysShowPopUpMenu || (FLastPosition > EXPLORER_POS_GRIPPER && FLastSelectIdx < FChildCount))) {
      const TPoint Screen = ClientToScreen(TPoint{aX, aY});
      FPopupMenu->Popup(Screen.X, Screen.Y);
    }
  } else if (aButton == mbMiddle) {
    OpenBookmarkBkgClick();
  }
  TBackBufferPanel::MouseUp(aButton, aShift, aX, aY);
}

bool TCommonBookmarkExplorer::DoMouseWheel(TShiftState /*aShift*/, int aWheelDelta, const TPoint& /*aMousePos*/) {
  if (aWheelDelta < 0)
    (void)ScrollItemsDown(4);
  else
    (void)ScrollItemsUp(4);
  return true;
}

void TCommonBookmarkExplorer::MouseLeave() {
  // Without this a mouse that has left would still count as resting, and the panel would navigate
  // by itself.
  ResetHoverTracking();
  TBackBufferPanel::MouseLeave();
}

void TCommonBookmarkExplorer::Resize() {
  // Before the first show there is no buffer to grow; it is made at that size then.
  if (FBufferAllocated)
    TBackBufferPanel::Resize();
  else
    TWinControlEx::Resize();
  ResizeItemBuffers();
  if (Visible()) DrawExplorer(false);
}

// --- Scrolling and navigation ---------------------------------------------------

bool TCommonBookmarkExplorer::ScrollItemsUp(int aSteps) {
  if (FWaiting || FScrollPos < 1) return false;
  // The step is cut to what is left above, so the offset never drops below 0. At offset 15 with a
  // speed of 10, two steps ask for 20 and take 15.
  FScrollPos -= std::min(aSteps * static_cast<int>(FScrollSpeed), FScrollPos);
  UpdateLastPositionFromCursor();
  DrawExplorer(true);
  return true;
}

bool TCommonBookmarkExplorer::ScrollItemsDown(int aSteps) {
  // Room is the hidden part below the view. Twenty rows of 24 make 480; with 280 visible and an
  // offset of 180, 20 remain, so four steps of 10 move only 20. A list shorter than the view gives
  // a negative value and does not scroll.
  const int Room = FChildCount * FItemHeight - ItemsHeight() - FScrollPos;
  if (FWaiting || Room <= 0) return false;
  FScrollPos += std::min(aSteps * static_cast<int>(FScrollSpeed), Room);
  UpdateLastPositionFromCursor();
  DrawExplorer(true);
  return true;
}

void TCommonBookmarkExplorer::OpenSelectedItem(TShiftState aShift) {
  if (FWaiting) return;
  // Type 1 is entered like a folder within the panel, type 2 is handed to OnItemClick, and other
  // types do nothing.
  const int Type = GetSelectedBookmarkType();
  if (Type == 1) {
    if (AnimateItems()) StartSlide(besGoingForwards);
    FScrollPos = 0;
    FLastClickedItemID = -1;
    // The new folder ID must be stored before RefreshData, which posts FBookmarksSelectID as it
    // stands. The scroll offset starts at the top because it was measured in the old list.
    FBookmarksSelectID = GetSelectedBookmarkID();
    RefreshData();
  } else if (Type == 2) {
    FLastClickedItemID = GetSelectedBookmarkID();
    // A floating panel is gone before the handler runs, while a docked one stays. The bookmark is
    // checked after that, and without a valid one the click only closes the panel.
    if (!GetDocked()) HideImmediately();
    if (GetValidSelectedBookmark() && OnItemClick) OnItemClick(this, aShift);
  }
}

void TCommonBookmarkExplorer::NavigateBack() {
  // When the parent of the shown rows is the root there is nowhere further up to go.
  if (FWaiting || GetRootBookmarkID() == GetParentBookmarkID()) return;
  if (AnimateItems()) StartSlide(besGoingBackwards);
  FScrollPos = 0;
  FLastClickedItemID = -1;
  // The target is the folder above the shown one, and like in OpenSelectedItem it has to be set
  // before the request is posted.
  FBookmarksSelectID = GetAncestorBookmarkID();
  RefreshData();
}

void TCommonBookmarkExplorer::ManageBookmarksClick() {
  if (!FCanEditItem || FWaiting) return;
  if (!GetDocked()) HideImmediately();
  if (OnManageBookmarks) OnManageBookmarks(this);
}

void TCommonBookmarkExplorer::AddItemClick() {
  if (!FCanAddItem || FWaiting) return;
  if (!GetDocked()) HideImmediately();
  if (OnAddItem) OnAddItem(this);
}

void TCommonBookmarkExplorer::OpenBookmarkClick() {
  if (!GetDocked()) HideImmediately();
  if (OnOpenBookmark) OnOpenBookmark(this);
}

void TCommonBookmarkExplorer::OpenBookmarkBkgClick() {
  if (!GetDocked()) HideImmediately();
  if (OnOpenBookmarkBkg) OnOpenBookmarkBkg(this);
}

void TCommonBookmarkExplorer::OpenBookmarkIncognitoClick() {
  if (!GetDocked()) HideImmediately();
  if (OnOpenBookmarkIncognito) OnOpenBookmarkIncognito(this);
}

void TCommonBookmarkExplorer::EditBookmarkClick() {
  if (!GetDocked()) HideImmediately();
  if (OnEditBookmark) OnEditBookmark(this);
}

void TCommonBookmarkExplorer::DeleteBookmarkClick() {
  if (!GetDocked()) HideImmediately();
  if (OnDeleteBookmark) OnDeleteBookmark(this);
}

void TCommonBookmarkExplorer::AnimationSpeedClick(TObject* Sender) {
  // A sender that is not a component gives null here and is ignored, since the level can only come
  // from its tag.
  auto* Item = dynamic_cast<TComponent*>(Sender);
  if (FDownloadManager == nullptr || Item == nullptr) return;
  const int Level = static_cast<int>(Item->Tag());
  // The level is stored first, then applied to this panel, and only then are the others told, so
  // that they find the new value in the settings.
  ManagerSettings(FDownloadManager)->SetBookmarkAnimSpeed(Level);
  SetAnimationSpeed(Level);
  // Every open explorer follows the new setting.
  if (IMainDataModule* Module = childform::MainDataModule()) Module->UpdateAllCfg();
}

void TCommonBookmarkExplorer::AutoNavSpeedClick(TObject* Sender) {
  auto* Item = dynamic_cast<TComponent*>(Sender);
  if (FDownloadManager == nullptr || Item == nullptr) return;
  const int Level = static_cast<int>(Item->Tag());
  ManagerSettings(FDownloadManager)->SetBookmarkAutoNavSpeed(Level);
  SetAutoNavSpeed(Level);
  if (IMainDataModule* Module = childform::MainDataModule()) Module->UpdateAllCfg();
}

void TCommonBookmarkExplorer::UpdatePopupMenuItems() {
  // The row under the menu is noted when the menu opens, as the mouse will have moved on to the
  // menu by the time a command is picked.
  FLastClickedItemID = GetSelectedBookmarkID();
  for (TMenuItemEx* Item : {FOpenBookmarkMI, FOpenBookmarkBkgMI, FHyphen1MI, FEditBookmarkMI, FHyphen2MI,
                            FDeleteBookmarkMI, FHyphen3MI})
    Item->SetVisible(true);
  FOpenBookmarkIncognitoMI->SetVisible(FIncognitoModeAvailable);
  if (FDownloadManager == nullptr) {
    FBAnimationMI->SetVisible(false);
    FBAutoNavMI->SetVisible(false);
    return;
  }
  FBAnimationMI->SetVisible(true);
  FBAutoNavMI->SetVisible(true);
  const auto Check = [](TMenuItemEx* const (&aItems)[6], int aLevel) {
    // A stored level outside 1 to 5 checks the first item, in line with SetAnimationSpeed and
    // SetAutoNavSpeed, which treat such a level as off.
    if (aLevel < 1 || aLevel > 5) aLevel = 0;
    for (int Level = 0; Level < 6; ++Level) aItems[Level]->SetChecked(Level == aLevel);
  };
  Check(FBAnimItems, ManagerSettings(FDownloadManager)->BookmarkAnimSpeed());
  Check(FBAutoNavItems, ManagerSettings(FDownloadManager)->BookmarkAutoNavSpeed());
}

// --- Automatic navigation -------------------------------------------------------

void TCommonBookmarkExplorer::ResetHoverTracking() {
  FPrevMouseCoords = TPoint{kNoPoint, kNoPoint};
  // Tick 0 is the sign that no rest is being timed; DoOnAutoNavTimer stops at once when it sees
  // it.
  FPrevMouseCoordsTick = 0;
}

void TCommonBookmarkExplorer::TrackHover(int X, int Y) {
  if (FWaiting || !AutoNavItems() || Sliding()) return;
  TPoint Point{X, Y};
  // This pair asks for the real cursor position, used after loading when there is no mouse event
  // to take it from. If the cursor cannot be read, the record stays as it is.
  if (X == kNoPoint && Y == kNoPoint) {
    TPoint Screen;
    const std::shared_ptr<IDialogService> Service = DialogService();
    if (!Service || !Service->CursorPos(Screen)) return;
    const TPoint Origin = ClientToScreen(TPoint{0, 0});
    Point = TPoint{Screen.X - Origin.X, Screen.Y - Origin.Y};
  }
  if (Point.X < 0 || Point.Y < 0 || Point.X >= Width() || Point.Y >= Height()) return;
  // Small movements keep the old point and start time, so the rest goes on. From 100,100 a move to
  // 105,97 is ignored, while 106,100 starts the time again. The distance is measured from the
  // stored point, so a slow drift ends the rest as well.
  if (FPrevMouseCoordsTick != 0 && std::abs(Point.X - FPrevMouseCoords.X) <= kHoverSlack &&
      std::abs(Point.Y - FPrevMouseCoords.Y) <= kHoverSlack)
    return;
  FPrevMouseCoords = Point;
  FPrevMouseCoordsTick = Tick();
}

void TCommonBookmarkExplorer::DoOnAutoNavTimer() {
  if (!Visible() || FWaiting || !AutoNavItems() || FPrevMouseCoordsTick == 0) return;
  // Unsigned subtraction stays right when the counter wraps: 5 minus 4294967290 gives 11. The
  // timer looks only every 250 ms, so an interval of 500 ms may take about 750 ms to act.
  const std::uint32_t Elapsed = Tick() - FPrevMouseCoordsTick;
  if (Elapsed > AutoNavIntervalMS()) {
    switch (FLastPosition) {
      case EXPLORER_POS_SCROLL_UP:
        if (FMouseMoveTimerOn) return;
        // With the record cleared, later ticks end at the first test and leave the repeated
        // scrolling to the move timer started below. Without it, each tick would look at the same
        // rest again.
        ResetHoverTracking();
        (void)ScrollItemsUp(2);
        SetMouseMoveTimerEnabled(true);
        return;
      case EXPLORER_POS_SCROLL_DOWN:
        if (FMouseMoveTimerOn) return;
        ResetHoverTracking();
        (void)ScrollItemsDown(2);
        SetMouseMoveTimerEnabled(true);
        return;
      case EXPLORER_POS_BACK:
        SetMouseMoveTimerEnabled(false);
        // Cleared before navigating, so one rest goes back one level. The next level needs a new
        // rest, which FolderLoaded begins once the rows have arrived.
        ResetHoverTracking();
        NavigateBack();
        return;
      default:
        SetMouseMoveTimerEnabled(false);
        // Only a real row of type 1 opens by resting. Type 2 items need a click, because opening
        // one also hides a floating panel and calls the handler.
        if (FLastPosition > EXPLORER_POS_GRIPPER && FLastSelectIdx >= 0 && FLastSelectIdx < FChildCount &&
            GetSelectedBookmarkType() == 1) {
          ResetHoverTracking();
          OpenSelectedItem(TShiftState());
        }
        return;
    }
  }
  // The rest is still too short. Off the arrows a scroll left running is ended here; on them it
  // may go on.
  if (FLastPosition != EXPLORER_POS_SCROLL_UP && FLastPosition != EXPLORER_POS_SCROLL_DOWN)
    SetMouseMoveTimerEnabled(false);
}

// Repeats the scrolling for as long as the last known position is an arrow. Since scrolling and
// mouse movement renew that position, the timer turns itself off at the first tick after the mouse
// has left the arrows.
void TCommonBookmarkExplorer::DoOnMouseMoveTimer() {
  if (FLastPosition == EXPLORER_POS_SCROLL_UP) {
    UpdateCursor();
    (void)ScrollItemsUp(2);
  } else if (FLastPosition == EXPLORER_POS_SCROLL_DOWN) {
    UpdateCursor();
    (void)ScrollItemsDown(2);
  } else {
    SetMouseMoveTimerEnabled(false);
  }
}

void TCommonBookmarkExplorer::DoOnMouseExitTimer() {
  // The hide was called off by a mouse movement, or the panel has been docked since. The timer is
  // stopped directly because SetMouseExitTimerEnabled does nothing on a docked panel.
  if (GetDocked() || !FCanHide) {
    if (FMouseExitTimer && FMouseExitTimerOn) {
      FMouseExitTimerOn = false;
      (void)FMouseExitTimer->StopTimer();
    }
    return;
  }
  HideImmediately();
}
