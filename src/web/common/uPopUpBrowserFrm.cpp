/*
 * Runs the part of a popup browser window that does not depend on the engine: its address bar,
 * warning page, info panel and auto-fill list, the page's state and the commands posted to it.
 * Address, title, status and lock flag sit behind one named mutex, pending tasks behind another;
 * callers store a value and post a message, and the window's thread acts on it later. Without the
 * mutex a getter gives an empty or zero value and a setter drops its value. AfterCreation makes
 * the handle before the mutexes, controls and timers, and destruction stops the timers before the
 * mutexes go.
 */
#include "web/common/uPopUpBrowserFrm.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uDisplayMetrics.h"
#include "foundation/uDisplayedURI.h"
#include "foundation/uEventThread.h"
#include "foundation/uMutexWrapper.h"
#include "i18n/uTranslations.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StyleServices.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uNamedMutexGuard.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/controls/uPanelEx.h"
#include "ui/controls/uWarningPanel.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageTypes.h"
#include "web/common/uMainContentType.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/common/uWebCommonLog.h"

namespace {

// Serves as the window's caption while a page has no title and as the start of the mutex names, so
// changing it renames the mutexes too.
const QString kProductCaption = QStringLiteral("Quillmere");
// Five minutes.
constexpr quint32 kForcedRefreshSpacingMs = 300000;
constexpr int kSecureLockIcon = 6;

// The warning page and the info panel keep their own colours whatever the visual
// style gives panels.
void PaintOwnColor(TPanelEx* aPanel, bool& aDefaultDraw) {
  // Without a canvas aDefaultDraw is left as the caller set it; it turns false only once the panel
  // has really been filled.
  TCanvas* Canvas = aPanel->Canvas();
  if (Canvas == nullptr) return;
  Canvas->Brush().Color = aPanel->Color();
  Canvas->Brush().Style = bsSolid;
  Canvas->FillRect(aPanel->ClientRect());
  aDefaultDraw = false;
}

// Milliseconds of the steady clock, which a change of the system time does not move. Cut to 32
// bits, the count starts again from 0 after about 49.7 days, so only differences between two
// counts mean anything.
quint32 SystemTickCount() {
  return static_cast<quint32>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
          .count());
}

}  // namespace

TPopUpBrowserFrm::TPopUpBrowserFrm(TComponent* AOwner) : TResourcelessChildFormEx(AOwner) {}

TPopUpBrowserFrm::~TPopUpBrowserFrm() {
  // Covers a popup deleted without the earlier call; when that call was made, the flag in
  // BeforeDestruction turns this one into nothing.
  BeforeDestruction();
  DestroyObjects();
}

void TPopUpBrowserFrm::AfterConstruction() {
  FInitializedPopup = false;
  TResourcelessChildFormEx::AfterConstruction();
  const int Side = Scaled(300);
  SetBounds(Left(), Top(), Side, Side);
  SetPosition(poScreenCenter);
  // Each popup is a window of its own, in front of no other window of the program.
  SetPopupParent(nullptr);
  // FDefaultMustClose is read when the user closes the window, not here, so a later change of it
  // counts.
  OnCloseQuery = [this](TObject*, bool& aCanClose) { aCanClose = CanCloseForm(FDefaultMustClose); };
  OnClose = [this](TObject* aSender, TCloseAction& aAction) { ClosePopup(aSender, aAction); };
}

void TPopUpBrowserFrm::BeforeDestruction() {
  // The exchange lets the first call through and stops the later ones, so the browser is disabled
  // and the popup's end announced once.
  if (std::exchange(FDestructionBegun, true)) return;
  DisableWebBrowser();
  (void)NotifyPopupDestroyed();
}

int TPopUpBrowserFrm::Scaled(int aSize) const {
  // Sizes are given for 96 pixels per inch and the division drops the fraction: 3 stays 3 at 120
  // (3.75) and becomes 4 at 144 (4.5). When the screen reports no density the size is used
  // unscaled.
  const int PixelsPerInch = GetScreenPixelsPerInch();
  return PixelsPerInch > 0 ? aSize * PixelsPerInch / 96 : aSize;
}

void TPopUpBrowserFrm::SetPrivateMode(bool aValue) { FPrivateMode = aValue; }

void TPopUpBrowserFrm::SetProgramIdentity(const QString& aOwnPath, bool aStartedWithParameters) {
  FOwnProgramPath = aOwnPath;
  FStartedWithParameters = aStartedWithParameters;
  FProgramIdentitySet = true;
}

void TPopUpBrowserFrm::AfterCreation() {
  // The private mode stays: the main data module sets it before this runs, and a
  // private popup made public here would keep its page's history and cookies.
  FDefaultMustClose = false;
  // Written directly and not through SetShowLock, since the mutex that one takes is only made in
  // CreateObjects.
  FShowLock = false;
  TResourcelessChildFormEx::AfterCreation();
  // The engines' threads post to the window: its handle must exist before they run.
  (void)Handle();
  // Comes before the next two calls, which fill the pictures and measure the label made here.
  CreateObjects();
  LoadImages();
  UpdateURIPanelHeight();
  SetCaption(kProductCaption);
}

std::unique_ptr<TEventThread> TPopUpBrowserFrm::MakeTimer(quint32 aInterval, quint32& aThreadID) {
  auto Timer = std::make_unique<TEventThread>(EVENT_THREAD_TASK_NONE);
  Timer->SetPriority(win::TThreadPriority::tpLower);
  Timer->SetInterval(aInterval);
  Timer->SetWinControl(this);
  // Stored before the thread starts, so the ID is already known when the first tick arrives.
  aThreadID = Timer->ThreadID();
  Timer->Start();
  return Timer;
}

void TPopUpBrowserFrm::StopTimer(std::unique_ptr<TEventThread>& aTimer) {
  // A timer that was never made, or was stopped before, is passed over, so DestroyObjects also
  // works after a CreateObjects that broke off.
  if (!aTimer) return;
  aTimer->Terminate();
  (void)aTimer->StopTimer();
  (void)win::PostThreadMessage(aTimer->ThreadID(), win::WM_QUIT, 0, 0);
  // The thread has to end before its object is freed below; it ticks to this window and must not
  // outlive it.
  aTimer->WaitFor();
  aTimer.reset();
}

void TPopUpBrowserFrm::CreateObjects() {
  // An exception is logged and not passed on. The objects made so far stay and the later ones
  // remain null, which is why the methods that use the controls test them first.
  try {
    FMainContentType = std::make_unique<TMainContentType>();
    const IPopupModule* Module = PopupModule();
    FWebBrowserID = Module != nullptr ? Module->NextWebBrowserID() : 1;
    FSuspiciousHashes = std::make_unique<QStringList>();
    // The number keeps the mutexes of two popups apart: popup 12 gets the caption followed by
    // "12_petapu_mutex" and "12_brinpu_mutex". Equal names would make the popups wait for each
    // other.
    const QString Prefix = kProductCaption + QString::number(FWebBrowserID);
    PendingTaskMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_petapu_mutex"));
    BrowserInfoMutex = std::make_unique<TMutexWrapper>(Prefix + QStringLiteral("_brinpu_mutex"));

    FWarningBkgPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FWarningBkgPnl->SetParent(this);
    FWarningBkgPnl->SetVisible(false);
    FWarningBkgPnl->SetAlign(alClient);
    FWarningBkgPnl->SetColor(clRed);
    FWarningBkgPnl->OnCustomDraw = PaintOwnColor;
    FWarningBkgPnl->SetTabStop(false);
    // The inner panel has a fixed size and no alignment, so it has to be centred anew whenever the
    // red background changes its size.
    FWarningBkgPnl->OnResize = [this](TObject*) { CenterWarningPanel(); };

    FWarningPnl = TComponent::CreateOwned<TWarningPanel>(*this);
    FWarningPnl->SetParent(FWarningBkgPnl);
    FWarningPnl->SetColor(clRed);
    FWarningPnl->OnCustomDraw = PaintOwnColor;
    FWarningPnl->SetBounds(0, 0, Scaled(450), Scaled(310));
    FWarningPnl->SetPadding(TPadding{Scaled(20), Scaled(20), Scaled(20), Scaled(10)});
    // All clicks go to one handler that tells them apart by number: 1 to 3 for the links, 4 the
    // footer, 5 ignore, 6 close. A number changed here must change there too.
    FWarningPnl->OnLink1Click = [this](TObject*) { WarningEvent(1); };
    FWarningPnl->OnLink2Click = [this](TObject*) { WarningEvent(2); };
    FWarningPnl->OnLink3Click = [this](TObject*) { WarningEvent(3); };
    FWarningPnl->OnFooterClick = [this](TObject*) { WarningEvent(4); };
    FWarningPnl->OnIgnoreClick = [this](TObject*) { WarningEvent(5); };
    FWarningPnl->OnCloseClick = [this](TObject*) { WarningEvent(6); };
    FWarningPnl->AfterCreation();
    FWarningPnl->SetTitle(Tr(1350));
    FWarningPnl->SetCloseText(Tr(1011));
    FWarningPnl->SetIgnoreText(Tr(1010));
    FWarningPnl->SetMessageText2(Tr(1352));
    FWarningPnl->SetLinkText1(QStringLiteral("www.antiphishing.org"));
    FWarningPnl->SetLinkText2(QStringLiteral("www.stopbadware.org"));
    FWarningPnl->SetLinkText3(QStringLiteral("Unwanted Software Policy"));

    FURIPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FURIPnl->SetParent(this);
    FURIPnl->SetAlign(alTop);
    FURIPnl->SetTabStop(false);
    FURIPnl->SetTabOrder(0);
    FURIPnl->SetDoubleBuffered(true);
    const int Padding = Scaled(3);
    FURIPnl->SetPadding(TPadding{Padding, Padding, Padding, Padding});
    const int S16 = Scaled(16);

    FFavIconPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FFavIconPnl->SetParent(FURIPnl);
    FFavIconPnl->SetAlign(alLeft);
    FFavIconPnl->SetTabStop(false);
    FFavIconPnl->SetPadding(TPadding{0, 0, Padding, 0});
    // The right padding is part of the width: at 96 pixels per inch 16 + 3 = 19, which leaves the
    // picture its 16.
    FFavIconPnl->SetWidth(S16 + Padding);
    // A first height, 3 + 16 + 3 = 22 at 96 pixels per inch; UpdateURIPanelHeight replaces it once
    // the label's font can be measured.
    FURIPnl->SetHeight(Padding + S16 + Padding);
    // Both pictures fill the same panel, so only one may be visible at a time. The open one starts
    // visible, matching the FShowLock that AfterCreation sets to false; UpdateLockIcon swaps them.
    const auto MakePicture = [&](bool aVisible) {
      auto* Picture = TComponent::CreateOwned<TImage>(*this);
      Picture->SetParent(FFavIconPnl);
      Picture->SetAlign(alClient);
      Picture->SetWidth(S16);
      Picture->SetTransparent(true);
      Picture->SetVisible(aVisible);
      return Picture;
    };
    FUnlockedPicture = MakePicture(true);
    FLockedPicture = MakePicture(false);

    FURILbl = TComponent::CreateOwned<TLabel>(*this);
    FURILbl->SetParent(FURIPnl);
    FURILbl->SetAlign(alClient);
    FURILbl->SetAutoSize(false);
    FURILbl->SetLayout(tlCenter);
    FURILbl->SetShowHint(true);

    FInfoPnl = TComponent::CreateOwned<TPanelEx>(*this);
    FInfoPnl->SetParent(this);
    FInfoPnl->SetTabStop(false);
    FInfoPnl->SetVisible(false);
    FInfoPnl->SetBounds(0, 0, Scaled(300), Scaled(53));
    FInfoPnl->SetColor(clWhite);
    FInfoPnl->OnCustomDraw = PaintOwnColor;
    FInfoTitleLbl = TComponent::CreateOwned<TLabel>(*this);
    FInfoTitleLbl->SetParent(FInfoPnl);
    FInfoTitleLbl->SetAutoSize(true);
    FInfoTitleLbl->SetBounds(Scaled(3), Scaled(6), FInfoTitleLbl->Width(), FInfoTitleLbl->Height());
    FInfoTitleLbl->Font().SetStyle(FInfoTitleLbl->Font().Style() | fsBold);
    FInfoMessageLbl = TComponent::CreateOwned<TLabel>(*this);
    FInfoMessageLbl->SetParent(FInfoPnl);
    FInfoMessageLbl->SetAutoSize(false);
    FInfoMessageLbl->SetWordWrap(true);
    // Placed from the title's bottom edge, so the title's position and bold font have to be set
    // before this line.
    FInfoMessageLbl->SetBounds(Scaled(12), FInfoTitleLbl->Top() + FInfoTitleLbl->Height() + Scaled(3), Scaled(300),
                               Scaled(300));

    FAutoFillPnl = TComponent::CreateOwned<TPanel>(*this);
    FAutoFillPnl->SetParent(this);
    FAutoFillPnl->SetVisible(false);
    FAutoFillPnl->SetParentColor(true);
    FAutoFillPnl->SetShowCaption(false);
    FAutoFillPnl->SetTabStop(false);
    FAutoFillPnl->SetPadding(TPadding{1, 1, 1, 1});
    FAutoFillLbx = TComponent::CreateOwned<TListBoxEx>(*this);
    FAutoFillLbx->SetParent(FAutoFillPnl);
    FAutoFillLbx->SetAlign(alClient);
    FAutoFillLbx->SetTabStop(false);
    FAutoFillLbx->SetMultiSelect(false);
    FAutoFillLbx->SetAutoComplete(false);
    FAutoFillLbx->SetShowFocusRect(false);
    FAutoFillLbx->OnClick = [this](TObject*) { AutoFillListClick(); };
    const QFontMetrics Metrics(FAutoFillLbx->Widget()->font());
    // Keeps the list's own row height unless the font needs more: a font 19 pixels high asks for
    // at least 23.
    FAutoFillLbx->SetItemHeight(std::max(FAutoFillLbx->ItemHeight(), Metrics.height() + 4));

    // Made last, since the ticks arrive in WndProc and the panels and the list should exist by
    // then.
    FInfoTimer = MakeTimer(100, FInfoTimerID);
    FMouseExitTimer = MakeTimer(750, FMouseExitTimerID);
    FListBoxTimer = MakeTimer(100, FListBoxTimerID);
  } catch (const std::exception& E) {
    qCWarning(lcWebCommon) << "TPopUpBrowserFrm.CreateObjects:" << E.what();
  }
}

void TPopUpBrowserFrm::DestroyObjects() {
  // The timers go first: StopTimer waits for each thread to end, so none of them still runs when
  // the mutexes below are freed.
  StopTimer(FInfoTimer);
  StopTimer(FMouseExitTimer);
  StopTimer(FListBoxTimer);
  FSuspiciousHashes.reset();
  PendingTaskMutex.reset();
  BrowserInfoMutex.reset();
  FMainContentType.reset();
}

void TPopUpBrowserFrm::DisableWebBrowser() {
  SetBrowserEnabled(false);
  SetBrowserVisible(false);
}

void TPopUpBrowserFrm::LoadImages() {
  // The colour the pictures are loaded against. The visual style's button face is taken only when
  // there is a manager, its settings do not ask for the default style and styles are enabled;
  // otherwise the system's colour stays.
  TColor Background = clBtnFace;
  if (TDownloadManager* Manager = DownloadManager(); Manager != nullptr && !ManagerSettings(Manager)->DefaultStyle() &&
                                                     StyleServices() != nullptr && StyleServices()->Enabled())
    Background = StyleServices()->GetSystemColor(clBtnFace);
  if (GlobalImgLibrary == nullptr) return;
  if (FUnlockedPicture != nullptr) {
    (void)GlobalImgLibrary->LoadImage(239, &FUnlockedPicture->Picture(), Background, false, 16, 16);
    // The library fills the picture through a pointer, so the control has to be told separately
    // that its content changed.
    FUnlockedPicture->PictureChanged();
  }
  if (FLockedPicture != nullptr) {
    (void)GlobalImgLibrary->LoadImage(142, &FLockedPicture->Picture(), Background, false, 16, 16);
    FLockedPicture->PictureChanged();
  }
}

void TPopUpBrowserFrm::UpdateTranslation() {
  TResourcelessChildFormEx::UpdateTranslation();
  // Null until CreateObjects has run. Only the texts that come from Tr are set again; the link
  // texts are literals that CreateObjects sets once.
  if (FWarningPnl == nullptr) return;
  FWarningPnl->SetTitle(Tr(1350));
  FWarningPnl->SetCloseText(Tr(1011));
  FWarningPnl->SetIgnoreText(Tr(1010));
  FWarningPnl->SetMessageText2(Tr(1352));
}

// --- The main data module and the central service manager

IPopupModule* TPopUpBrowserFrm::PopupModule() const { return dynamic_cast<IPopupModule*>(MainDataModule()); }

bool TPopUpBrowserFrm::EndingSession() const {
  const IPopupModule* Module = PopupModule();
  return Module != nullptr && Module->EndingSession();
}

TGestureManager* TPopUpBrowserFrm::GestureManager() const {
  const IPopupModule* Module = PopupModule();
  return Module != nullptr ? Module->GestureManager() : nullptr;
}

// This getter and the next three ask the manager's settings on every call and keep no copy, so a
// changed setting counts from the next call. Without a manager each gives a fixed value.
int TPopUpBrowserFrm::SelectedSearchEngine() {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr ? ManagerSettings(Manager)->SelectedSearchEngine() : 0;
}

int TPopUpBrowserFrm::DefaultWebBrowserPageType() {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr ? ManagerSettings(Manager)->DefaultWebBrowserPageType() : kPageTypeChromiumWeb;
}

quint8 TPopUpBrowserFrm::PopUpBlocker() {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr ? static_cast<quint8>(ManagerSettings(Manager)->PopUpBlocker()) : 2;
}

bool TPopUpBrowserFrm::PopUpsAsTabs() {
  TDownloadManager* Manager = DownloadManager();
  return Manager != nullptr && ManagerSettings(Manager)->PopUpsAsTabs();
}

// --- Browser state

int TPopUpBrowserFrm::Status() {
  // Before CreateObjects and after DestroyObjects there is no mutex, and the field is read as it
  // is.
  if (!BrowserInfoMutex) return FStatus;
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  return Guard.Owned() ? FStatus : 0;
}

void TPopUpBrowserFrm::SetStatus(int aValue) {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  if (Guard.Owned()) FStatus = aValue;
}

QString TPopUpBrowserFrm::PendingURI() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  return Guard.Owned() ? FPendingURI : QString();
}

void TPopUpBrowserFrm::SetPendingURI(const QString& aValue) {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  if (Guard.Owned()) FPendingURI = aValue;
}

QString TPopUpBrowserFrm::CurrentURI() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  return Guard.Owned() ? FCurrentURI : QString();
}

void TPopUpBrowserFrm::SetCurrentURI(const QString& aValue) {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  if (Guard.Owned()) FCurrentURI = aValue;
}

QString TPopUpBrowserFrm::CurrentTitle() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  return Guard.Owned() ? FCurrentTitle : QString();
}

void TPopUpBrowserFrm::SetCurrentTitle(const QString& aValue) {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  if (Guard.Owned()) FCurrentTitle = aValue;
}

// A page without a title goes by its address. The result is empty when it has neither.
QString TPopUpBrowserFrm::AvailableTitle() {
  const QString Title = CurrentTitle();
  return Title.isEmpty() ? CurrentURI() : Title;
}

bool TPopUpBrowserFrm::ShowLock() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  return Guard.Owned() && FShowLock;
}

void TPopUpBrowserFrm::SetShowLock(bool aValue) {
  {
    // The inner block releases the mutex before UpdateLockIcon runs, because that method takes it
    // again through ShowLock.
    TNamedMutexGuard Guard(BrowserInfoMutex.get());
    if (!Guard.Owned()) return;
    FShowLock = aValue;
  }
  UpdateLockIcon();
}

bool TPopUpBrowserFrm::OpenURI(const QString& aURI) {
  // True means the message was posted, not that the page loads. WndProc reads the address only
  // when it serves the message, so a second call made before that replaces the first address.
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  if (!Guard.Owned()) return false;
  FPendingURI = aURI;
  return SendCompMessage(WEB_PENDING_ACTION, 0, 0);
}

// --- Pending tasks

void TPopUpBrowserFrm::RaisePendingTask(quint32 aBit, const std::function<void()>& aStore) {
  TNamedMutexGuard Guard(PendingTaskMutex.get());
  if (!Guard.Owned()) return;
  // The values are stored before the bit is set and under the same lock, so TakePendingTasks
  // cannot find a bit whose values are missing. Raising the same task again before it is taken
  // keeps the newest values.
  if (aStore) aStore();
  // One message serves a whole batch. A lock change followed by an info panel, both raised before
  // the tasks are taken, set two bits but post once; after TakePendingTasks has cleared the mask
  // the next task posts again.
  const bool WasEmpty = FPendingTask == 0;
  FPendingTask |= aBit;
  if (WasEmpty) (void)SendCompMessage(TAB_PENDING_TASK, 0, 0);
}

void TPopUpBrowserFrm::PendingTaskLock(int aIcon) {
  RaisePendingTask(PENDINGTASK_LOCK, [&] { FSecureLockIcon = aIcon; });
}

void TPopUpBrowserFrm::PendingTaskErrorMsg(const QString& aTitle, const QString& aMessage,
                                           const QString& aFailedURL) {
  RaisePendingTask(PENDINGTASK_ERRORMSG, [&] {
    FPendingErrorTitle = aTitle;
    FPendingErrorMsg = aMessage;
    FFailedURL = aFailedURL;
  });
}

void TPopUpBrowserFrm::PendingTaskOpenDefaultApp(const QString& aURI) {
  RaisePendingTask(PENDINGTASK_OPENDEFAULTAPP, [&] { FOpenDefAppURI = aURI; });
}

void TPopUpBrowserFrm::PendingTaskInfoPanel(const QString& aTitle, const QString& aMessage, TColor aColor) {
  RaisePendingTask(PENDINGTASK_INFOPANEL, [&] {
    FInfoPanelTitle = aTitle;
    FInfoPanelMessage = aMessage;
    FInfoPanelColor = aColor;
  });
}

TPopUpBrowserFrm::TPendingTasks TPopUpBrowserFrm::TakePendingTasks(const std::function<void(quint32)>& aTakeOwn) {
  TPendingTasks Tasks;
  TNamedMutexGuard Guard(PendingTaskMutex.get());
  if (!Guard.Owned()) return Tasks;
  Tasks.Mask = FPendingTask;
  // Runs under the mutex and before the mask is cleared, so the caller can collect further values
  // of its own together with the ones below.
  if (aTakeOwn) aTakeOwn(Tasks.Mask);
  if ((Tasks.Mask & PENDINGTASK_LOCK) != 0) Tasks.SecureLockIcon = FSecureLockIcon;
  if ((Tasks.Mask & PENDINGTASK_ERRORMSG) != 0) {
    // The exchange empties the stored texts, so an old message does not linger after it was taken.
    // The icon and the colour are only copied, as they count only while their bit is set.
    Tasks.ErrorTitle = std::exchange(FPendingErrorTitle, QString());
    Tasks.ErrorMsg = std::exchange(FPendingErrorMsg, QString());
    Tasks.FailedURL = std::exchange(FFailedURL, QString());
  }
  if ((Tasks.Mask & PENDINGTASK_OPENDEFAULTAPP) != 0) Tasks.OpenDefAppURI = std::exchange(FOpenDefAppURI, QString());
  if ((Tasks.Mask & PENDINGTASK_INFOPANEL) != 0) {
    Tasks.InfoTitle = std::exchange(FInfoPanelTitle, QString());
    Tasks.InfoMessage = std::exchange(FInfoPanelMessage, QString());
    Tasks.InfoColor = FInfoPanelColor;
  }
  // Cleared in the same locked section that copied the values. A task raised meanwhile waits for
  // the mutex, then finds an empty mask and posts its own message, so it is not lost.
  FPendingTask = 0;
  return Tasks;
}

quint32 TPopUpBrowserFrm::PendingTask() {
  TNamedMutexGuard Guard(PendingTaskMutex.get());
  return Guard.Owned() ? FPendingTask : 0;
}

// --- Main-thread updates

bool TPopUpBrowserFrm::UpdateURILabel(const QString& aURI) {
  const QString Shown = DisplayedAddress(aURI);
  // Compares the displayed form, so two addresses shown alike leave the label alone. False means
  // that nothing was changed, also while the popup is stopping or closing.
  if (FStopping || FClosingBrowser || FURILbl == nullptr || FURILbl->Caption() == Shown) return false;
  FURILbl->SetCaption(Shown);
  FURILbl->SetHint(Shown);
  return true;
}

void TPopUpBrowserFrm::UpdateURIFromDocument() {
  const QString Address = DocumentURL();
  // The state keeps the document's full address; only the label gets the displayed form.
  SetCurrentURI(Address);
  (void)UpdateURILabel(Address);
}

void TPopUpBrowserFrm::UpdateCaption() {
  if (FStopping || FClosingBrowser) return;
  // Trimmed first, so a title of nothing but blanks also falls back to the product's caption.
  const QString Title = CurrentTitle().trimmed();
  SetCaption(Title.isEmpty() ? kProductCaption : Title);
}

void TPopUpBrowserFrm::UpdateLockIcon() {
  if (FStopping || FClosingBrowser || FLockedPicture == nullptr || FUnlockedPicture == nullptr) return;
  FLockedPicture->SetVisible(ShowLock());
  // Taken from the other picture, so the two cannot both be switched on here.
  FUnlockedPicture->SetVisible(!FLockedPicture->Visible());
}

void TPopUpBrowserFrm::UpdateCursor() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  // Status 2 is what UpdateStatusFromPendingURI sets while an address is pending, so the busy
  // cursor lasts as long as that status.
  if (Guard.Owned()) SetScreenCursor(FStatus == 2 ? crAppStart : crDefault);
}

void TPopUpBrowserFrm::UpdateStatusFromPendingURI() {
  TNamedMutexGuard Guard(BrowserInfoMutex.get());
  // Address and status are read and written in one locked section, so the status fits the address
  // pending at that moment.
  if (Guard.Owned()) FStatus = FPendingURI.isEmpty() ? 0 : 2;
}

void TPopUpBrowserFrm::UpdateURIPanelHeight() {
  if (FURIPnl == nullptr || FURILbl == nullptr) return;
  const QFontMetrics Metrics(FURILbl->Widget()->font());
  const TPadding& Padding = FURIPnl->Padding();
  // The taller of icon and text decides: at 96 pixels per inch a font 19 pixels high gives 19 + 3
  // + 3 = 25, a smaller one of 14 gives 16 + 3 + 3 = 22.
  FURIPnl->SetHeight(std::max(Scaled(16), Metrics.height()) + Padding.Top + Padding.Bottom);
}

void TPopUpBrowserFrm::RequestForcedRefresh() {
  // A stored 0 stands for no refresh so far and lets the request through. Otherwise more than
  // 300000 ms must have passed: with 4294967000 stored and 300000 now, the difference is 300296
  // and the refresh goes ahead.
  const quint32 Now = FTickSource ? FTickSource() : SystemTickCount();
  // Unsigned: the difference stays right across the counter's wrap.
  if (FLastForcedRefresh != 0 && Now - FLastForcedRefresh <= kForcedRefreshSpacingMs) return;
  // Only a request that gets through moves the time on; refused ones do not prolong the wait.
  FLastForcedRefresh = Now;
  (void)SendCompMessage(WEB_FORCED_REFRESH, 0, 0);
}

// --- Main document type

void TPopUpBrowserFrm::ResetMainContentType() {
  if (FMainContentType) FMainContentType->Reset();
}

bool TPopUpBrowserFrm::SetMainContentType(const QString& aContentType) {
  // False both without the holder, before CreateObjects, and when a type was already accepted
  // since the last reset.
  return FMainContentType && FMainContentType->Set(aContentType);
}

bool TPopUpBrowserFrm::MainContentTypeHTML() { return FMainContentType && FMainContentType->IsHTML(); }

bool TPopUpBrowserFrm::ValidMainContentType() { return FMainContentType && FMainContentType->IsValid(); }

// --- Messages, activation and closing

bool TPopUpBrowserFrm::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Asking for Handle() can create the window, as AfterCreation relies on, and that must not
  // happen on a posting thread; so it is asked only when a handle exists. The message is posted,
  // so the caller does not wait for its handling.
  return HandleAllocated() && win::PostMessage(Handle(), aMsg, aWParam, aLParam);
}

void TPopUpBrowserFrm::SendBrowserHome() { (void)SendCompMessage(WEB_BROWSER_HOME, 0, 0); }

void TPopUpBrowserFrm::SendAddBookMark() { (void)SendCompMessage(WEB_ADD_BOOKMARK, 0, 0); }

void TPopUpBrowserFrm::SendBrowserSwitchToFullScreen(int aAction) {
  (void)SendCompMessage(WEB_SWITCH_FULL_SCREEN, 0, static_cast<win::LPARAM>(aAction));
}

void TPopUpBrowserFrm::Activate() {
  TResourcelessChildFormEx::Activate();
  // The module remembers the popup by its Tag, which therefore has to hold the form's ID before
  // the window is activated.
  if (IPopupModule* Module = PopupModule()) Module->SetLastFormID(static_cast<int>(Tag()));
}

bool TPopUpBrowserFrm::CanCloseForm(bool aMustClose) {
  // With aMustClose the page is not asked at all. A yes sets FClosingBrowser, after which the
  // address label, the caption and the lock icon are no longer updated.
  const bool Result = aMustClose || CanUnload();
  if (Result) FClosingBrowser = true;
  return Result;
}

void TPopUpBrowserFrm::ClosePopup(TObject*, TCloseAction&) {
  // The window only hides: the main data module frees it once asked.
  FClosingBrowser = true;
  (void)RequestDestroyForm();
}

int TPopUpBrowserFrm::GetExternalProtocolAction(const QString&, QString& aAppPath) {
  // Here no rule is looked up: every scheme gets 1 and an empty path, and 1 is neither of the two
  // actions LaunchOutside describes for handing an address on (5 and 6).
  aAppPath.clear();
  return 1;
}

void TPopUpBrowserFrm::WndProc(TMessage& aMessage) {
  // A handler's exception is logged and ends here, so it does not escape into the message loop.
  // Messages handled in the switch return without reaching the base class.
  try {
    switch (aMessage.Msg) {
      case EVENT_THREAD_TICK_MSG: TimerTick(static_cast<quint32>(aMessage.LParam)); return;
      // The address is fetched now and not carried in the message, so the newest one stored is
      // loaded.
      case WEB_PENDING_ACTION: (void)LoadNewURI(PendingURI()); return;
      case WEB_BROWSER_HOME: BrowserHome(); return;
      case WEB_SWITCH_FULL_SCREEN: SwitchToFullScreen(static_cast<int>(aMessage.LParam)); return;
      case WEB_ADD_BOOKMARK: BrowserAddBookmark(); return;
      case WEB_FULL_SCREEN_CHANGED: FullScreenChanged(); return;
      case WEB_PRINT: BrowserPrint(); return;
      case WEB_SEARCH:
        // A nonzero WParam asks for the next match, zero opens the search.
        if (aMessage.WParam != 0)
          BrowserSearchNext();
        else
          BrowserSearch();
        return;
      case WEB_INC_ZOOM: IncZoomStep(); return;
      case WEB_DEC_ZOOM: DecZoomStep(); return;
      case WEB_RESET_ZOOM: (void)ResetZoomStep(); return;
      // RequestForcedRefresh posts a WParam of 0, so its refreshes arrive here as false.
      case WEB_FORCED_REFRESH: BrowserRefresh(aMessage.WParam != 0); return;
      case WEB_FAVORITES: BrowserFavorites(); return;
      case WEB_BACK: BrowserBack(); return;
      case WEB_FORWARD: BrowserForward(); return;
      case WEB_STOP: BrowserStop(); return;
      default: break;
    }
  } catch (const std::exception& E) {
    qCWarning(lcWebCommon) << "TPopUpBrowserFrm message" << aMessage.Msg << E.what();
    return;
  }
  // Stands outside the try block, so an exception of the base class goes on to the caller.
  TResourcelessChildFormEx::WndProc(aMessage);
}
