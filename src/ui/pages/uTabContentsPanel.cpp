/*
 * Keeps the state that a tab's icon and cursor are derived from, and passes a panel's requests on
 * to the objects around it. AfterCreation makes the locks and pictures, fills the pictures and
 * then sets the panel idle. Status, the delayed flag and the response text are read and written
 * under locks, while the animation counters have none and belong to the main thread. The page is
 * the direct parent, the body is found by walking up the parents, and the module is reached
 * through the application's main form. These links are looked up again on every call, and a
 * missing one gives a neutral answer instead of an error.
 */
#include "ui/pages/uTabContentsPanel.h"

#include <QUrl>
#include <algorithm>
#include <exception>
#include <utility>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "foundation/uMessageBoxes.h"
#include "html/document/uDocumentMessages.h"
#include "platform/gfx/Bitmap.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/win/Messages.h"
#include "service/manager/uManagerSettings.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/uDrawBitmaps.h"

namespace {

// An entry's position in the table is the engine number that callers pass, so reordering the
// entries changes which engine a number selects.
struct TSearchEngine {
  const char* Address;
  const char* Key;
};
// The hosts are ours to choose; engine, path and query key are fixed.
constexpr TSearchEngine kSearchEngines[] = {
    {"https://search.quillmere.example/search", "q"},
    {"https://www.google.com/search", "q"},
    {"https://www.bing.com/search", "q"},
    {"https://yandex.com/search", "text"},
    {"https://www.baidu.com/s?ie=utf-8", "wd"},
    {"https://search.yahoo.com/search", "p"},
    {"https://duckduckgo.com/", "q"},
    {"https://www.startpage.com/do/search", "query"},
    {"https://www.qwant.com/", "q"},
};

// One icon for each StatusPics entry. LoadStatusImages counts by the picture array and indexes
// this table, so the table must not be shorter than the array; the same holds for kProgressIcons.
constexpr int kStatusIcons[] = {202, 64, 65, 66, 67, 68, 69, 112};
constexpr int kProgressIcons[] = {39, 180, 144, 38, 70, 159, 88, 52, 2};
// The playing frames are consecutive icons: 19 pictures take 220 to 238.
constexpr int kFirstPlayingIcon = 220;
constexpr int kIconSide = 16;

}  // namespace

// Appends the key with & when the base address already has a query, else with ?. The query "a b"
// becomes &wd=a%20b for engine 4 and ?text=a%20b for engine 3. A blank query still gives an
// address, with an empty value; an engine outside the table gives an empty string.
QString SearchEngineQueryURL(int aEngine, const QString& aQuery) {
  if (aEngine < 0 || aEngine >= static_cast<int>(std::size(kSearchEngines))) return {};
  const QString Address = QString::fromLatin1(kSearchEngines[aEngine].Address);
  // The query as UTF-8, every byte outside the unreserved set escaped.
  return Address + (Address.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) +
         QLatin1String(kSearchEngines[aEngine].Key) + QLatin1Char('=') +
         QString::fromLatin1(QUrl::toPercentEncoding(aQuery.trimmed()));
}

bool SearchEngineAddress(int aEngine, QString& aAddress, QString& aQueryKey) {
  aAddress.clear();
  aQueryKey.clear();
  if (aEngine < 0 || aEngine >= static_cast<int>(std::size(kSearchEngines))) return false;
  aAddress = QString::fromLatin1(kSearchEngines[aEngine].Address);
  aQueryKey = QString::fromLatin1(kSearchEngines[aEngine].Key);
  return true;
}

TTabContentsPanel::TTabContentsPanel(TComponent* AOwner) : TWinControlEx(AOwner) {}

// A virtual call made in a destructor stays in this class, so this runs the base DestroyObjects. A
// derived panel that overrides it has to release its own objects in its own destructor.
TTabContentsPanel::~TTabContentsPanel() { DestroyObjects(); }

// Calls virtual methods, so it must run once the whole object is constructed; from the base
// constructor the derived CreateObjects would not be reached. The images need the pictures made by
// CreateObjects, and ResetStatus needs the status lock.
void TTabContentsPanel::AfterCreation() {
  CreateObjects();
  LoadStatusImages();
  ResetStatus();
}

// A derived panel that overrides this calls it first, as the selector does, so that the locks
// exist before its own controls are made.
void TTabContentsPanel::CreateObjects() {
  StatusCS = std::make_unique<TCriticalSectionWrapper>();
  ResponseTextCS = std::make_unique<TCriticalSectionWrapper>();
  for (auto& Picture : StatusPics) Picture = std::make_unique<TBitmap>();
  for (auto& Picture : ProgressStatusPics) Picture = std::make_unique<TBitmap>();
  for (auto& Picture : FPlayingPics) Picture = std::make_unique<TBitmap>();
}

// Resetting an empty pointer does nothing, so a second call is harmless.
void TTabContentsPanel::DestroyObjects() {
  for (auto& Picture : FPlayingPics) Picture.reset();
  for (auto& Picture : ProgressStatusPics) Picture.reset();
  for (auto& Picture : StatusPics) Picture.reset();
  ResponseTextCS.reset();
  StatusCS.reset();
}

void TTabContentsPanel::LoadStatusImages() {
  if (GlobalImgLibrary == nullptr) return;
  const TColor Background = clWhite;
  const auto Load = [&](int aIcon, TBitmap* aPicture) {
    if (aPicture != nullptr) (void)GlobalImgLibrary->LoadImage(aIcon, aPicture, Background, false, kIconSide, kIconSide);
  };
  for (size_t I = 0; I < StatusPics.size(); ++I) Load(kStatusIcons[I], StatusPics[I].get());
  for (size_t I = 0; I < ProgressStatusPics.size(); ++I) Load(kProgressIcons[I], ProgressStatusPics[I].get());
  for (size_t I = 0; I < FPlayingPics.size(); ++I) Load(kFirstPlayingIcon + static_cast<int>(I), FPlayingPics[I].get());
}

// --- Status

int TTabContentsPanel::Status() {
  // Without the lock the answer is 0, which reads as idle, and SetStatus likewise drops its value.
  const TCSGuard Guard(StatusCS.get());
  return Guard ? FStatus : 0;
}

void TTabContentsPanel::SetStatus(int aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FStatus = aValue;
}

bool TTabContentsPanel::Delayed() {
  const TCSGuard Guard(StatusCS.get());
  return Guard && FDelayed;
}

void TTabContentsPanel::SetDelayed(bool aValue) {
  const TCSGuard Guard(StatusCS.get());
  if (Guard) FDelayed = aValue;
}

QString TTabContentsPanel::ResponseText() {
  const TCSGuard Guard(ResponseTextCS.get());
  // Reading and clearing happen under one lock, so a response that a worker sets at the same
  // moment is either returned here or kept for the next read, not wiped unseen.
  return Guard ? std::exchange(FResponseText, QString()) : QString();
}

void TTabContentsPanel::SetResponseText(const QString& aValue) {
  const TCSGuard Guard(ResponseTextCS.get());
  if (Guard) FResponseText = aValue;
}

// Changing the manager also puts the panel back to idle, whatever status it had. The pointer is
// not owned, so the manager must outlive its use here.
void TTabContentsPanel::SetDownloadManager(TDownloadManager* aValue) {
  FDownloadManager = aValue;
  ResetStatus();
}

void TTabContentsPanel::SetProgressPct(int aPct) {
  FProgressStatusPct = std::clamp(aPct, 0, 100);
  // Nine steps over 0..100 %, as the icons have them.
  const auto Step = static_cast<int>(static_cast<float>(FProgressStatusPct) / (100.0f / 9.0f));
  // 50 % gives 4.5, cut to step 4. 100 % divides out to about 9, one past the last icon, so the
  // clamp holds it at 8, the step already reached at 89 %.
  FProgressStatus = std::clamp(Step, 0, 8);
}

void TTabContentsPanel::ResetStatus() {
  {
    // The inner block releases the lock before the calls below: SetScreenCursor takes the same
    // lock itself, and refreshing the tabs may lead back to Status through DrawIcon.
    const TCSGuard Guard(StatusCS.get());
    if (Guard) FStatus = kPanelStatusIdle;
  }
  RefreshTabs();
  SetScreenCursor();
}

// Steps through the nine progress icons and starts again after 8. The percentage stays as it was,
// and the next SetProgressPct overwrites the step.
bool TTabContentsPanel::IncProgressStatus() {
  FProgressStatus = FProgressStatus >= 8 ? 0 : FProgressStatus + 1;
  return true;
}

// Moves the wait and the playing animation one frame on together, each wrapping at its own last
// frame. The limits 7 and 18 are the last indexes of StatusPics and FPlayingPics, so they must
// change with the array sizes.
bool TTabContentsPanel::IncWaitStatus() {
  FWaitStatus = FWaitStatus >= 7 ? 0 : FWaitStatus + 1;
  FPlayingStatus = FPlayingStatus >= 18 ? 0 : FPlayingStatus + 1;
  return true;
}

void TTabContentsPanel::SetScreenCursor() {
  const TCSGuard Guard(StatusCS.get());
  if (!Guard) return;
  // The error status does not count as working, so the default cursor comes back after a failure.
  const bool Working = FStatus == kPanelStatusInitialising || FStatus == kPanelStatusBusy;
  ::SetScreenCursor(Working ? crAppStart : crDefault);
}

void TTabContentsPanel::NotifyMouseMove() { SetScreenCursor(); }

// --- Around the panel

TTabPage* TTabContentsPanel::ParentPage() const { return dynamic_cast<TTabPage*>(Parent()); }

// Looks at the direct parent only, as ParentPage does. A panel nested inside another control
// therefore has no page, and the reads below give their defaults.
TBrowserTabPage* TTabContentsPanel::ParentBrowserPage() const { return dynamic_cast<TBrowserTabPage*>(Parent()); }

// Walks up through all the parents, so a nested panel still finds the body although it has no page
// of its own. The nearest match wins.
TPageTabBody* TTabContentsPanel::EnclosingBody() const {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Body = dynamic_cast<TPageTabBody*>(Control)) return Body;
  return nullptr;
}

// The walk starts above this panel, so it finds an enclosing panel and not the panel itself.
TTabContentsPanel* TTabContentsPanel::TabContentsParent() const {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Panel = dynamic_cast<TTabContentsPanel*>(Control)) return Panel;
  return nullptr;
}

int TTabContentsPanel::PageID() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr ? Page->PageID() : -1;
}

int TTabContentsPanel::PageIndex() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr ? Page->PageIndex() : -1;
}

bool TTabContentsPanel::HasMultiplePageIDs() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr && Page->HasMultiplePageIDs();
}

bool TTabContentsPanel::HiddenTabPage() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr && Page->Hidden();
}

bool TTabContentsPanel::MustSwitch() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr && Page->MustSwitch();
}

bool TTabContentsPanel::WaitingDestruction() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr && Page->WaitingDestruction();
}

QString TTabContentsPanel::TabName() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr ? Page->TabName() : QString();
}

int TTabContentsPanel::DefaultTask() {
  const TTabPage* Page = ParentPage();
  return Page != nullptr ? Page->DefaultTask() : 0;
}

int TTabContentsPanel::ParentPageType() {
  TTabPage* Page = ParentPage();
  return Page != nullptr ? Page->PageType() : 0;
}

int TTabContentsPanel::SelectedPageID() {
  TTabPage* Page = ParentPage();
  return Page != nullptr && Page->TabBody() != nullptr ? Page->TabBody()->SelectedPageID() : -1;
}

// Both conditions count: the parent must be a web page, and that page must sit directly in a
// TPageTabBody. A web page inside another kind of body answers false.
bool TTabContentsPanel::InsideBrowserTab() {
  const auto* Page = dynamic_cast<TWebTabPage*>(Parent());
  return Page != nullptr && dynamic_cast<TPageTabBody*>(Page->Parent()) != nullptr;
}

bool TTabContentsPanel::HasSecondaryIcon() {
  TBrowserTabPage* Page = ParentBrowserPage();
  return Page != nullptr && Page->HasSecondaryIcon();
}

void TTabContentsPanel::SetHasSecondaryIcon(bool aValue) {
  if (TBrowserTabPage* Page = ParentBrowserPage()) Page->SetSecondaryIcon(aValue);
}

// Before a manager is set the answer is the Chromium kind. The selector asks this while it is
// being built, so the manager has to be set before AfterCreation for its web button to follow the
// settings.
int TTabContentsPanel::DefaultWebBrowserPageType() {
  return FDownloadManager != nullptr ? ManagerSettings(FDownloadManager)->DefaultWebBrowserPageType()
                                     : kPageTypeChromiumWeb;
}

int TTabContentsPanel::SelectedSearchEngine() {
  return FDownloadManager != nullptr ? ManagerSettings(FDownloadManager)->SelectedSearchEngine() : 0;
}

IPageModule* TTabContentsPanel::MainDataModule() const {
  TApplication* App = Application();
  // A null main form passes through dynamic_cast as null, so a missing application, a missing form
  // or a form of another class all end in the null result below.
  const auto* Form = App != nullptr ? dynamic_cast<IMainDataModuleForm*>(App->MainForm()) : nullptr;
  return Form != nullptr ? dynamic_cast<IPageModule*>(Form->MainDataModule()) : nullptr;
}

// Without a module the session counts as going on.
bool TTabContentsPanel::EndingSession() const {
  const IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->EndingSession();
}

QString TTabContentsPanel::Parameters(int aIndex) const {
  const IPageModule* Module = MainDataModule();
  return Module != nullptr ? Module->GetParameters(aIndex) : QString();
}

int TTabContentsPanel::ParameterCount() const {
  const IPageModule* Module = MainDataModule();
  return Module != nullptr ? Module->ParameterCount() : 0;
}

bool TTabContentsPanel::UsedParameters() const {
  const IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->UsedParameters();
}

void TTabContentsPanel::SetUsedParameters(bool aValue) {
  if (IPageModule* Module = MainDataModule()) Module->SetUsedParameters(aValue);
}

// Prefers the form that holds the panel and falls back to the main form. With neither the handle
// is null, and the message boxes below then do not open.
win::HWND TTabContentsPanel::ParentFormHandle() {
  if (TCustomForm* Form = GetParentForm(this)) return Form->Handle();
  TApplication* App = Application();
  return App != nullptr && App->MainForm() != nullptr ? App->MainForm()->Handle() : win::HWND{};
}

// --- Requests

void TTabContentsPanel::RefreshTabs() {
  if (TTabPage* Page = ParentPage()) Page->RefreshTabs();
}

void TTabContentsPanel::RefreshAll() {
  if (TTabPage* Page = ParentPage()) Page->RefreshAll();
}

void TTabContentsPanel::CloseCurrentTab() {
  if (TTabPage* Page = ParentPage()) Page->CloseCurrentTab();
}

bool TTabContentsPanel::RequestNewTab_URL(const QString& aURL) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_URL(aURL);
}

bool TTabContentsPanel::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                          const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                          int aShowPageID) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr &&
         Body->RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID);
}

void TTabContentsPanel::SwitchToFullScreen(int aAction) {
  if (TPageTabBody* Body = EnclosingBody()) Body->SwitchToFullScreen(aAction);
}

bool TTabContentsPanel::SendMainDataModuleMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->SendCompMessage(aMsg, aWParam, aLParam);
}

bool TTabContentsPanel::SendPanelThreadMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // Thread 0 means that no worker is known; this class never sets FThreadID, so a derived panel
  // has to. True says only that the message was queued: PostThreadMessage fails for a thread that
  // has no message queue, and the caller does not learn whether the worker handled it.
  return FThreadID != 0 && win::PostThreadMessage(FThreadID, aMsg, aWParam, aLParam);
}

bool TTabContentsPanel::SendCompMessage(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  // HandleAllocated comes first, so a panel without a window answers false and Handle() is not
  // asked for. The message is posted, so it reaches WndProc after this call has returned.
  return HandleAllocated() && win::PostMessage(Handle(), aMsg, aWParam, aLParam);
}

// The action travels in LParam, where WndProc reads it back and calls SwitchToFullScreen.
void TTabContentsPanel::SendSwitchToFullScreen(int aAction) {
  // Posted, so that the switch happens after the message being handled.
  (void)SendCompMessage(PANEL_SWITCH_FULL_SCREEN, 0, static_cast<win::LPARAM>(aAction));
}

// --- Boxes

void TTabContentsPanel::ShowErrorMsg(const QString& aCaption, const QString& aText) {
  if (const win::HWND Owner = ParentFormHandle()) ShowErrorMessage(Owner, aCaption, aText);
}

void TTabContentsPanel::ShowInfoMsg(const QString& aCaption, const QString& aText) {
  if (const win::HWND Owner = ParentFormHandle()) ShowInfoMessage(Owner, aCaption, aText);
}

void TTabContentsPanel::ShowWarningMsg(const QString& aCaption, const QString& aText) {
  if (const win::HWND Owner = ParentFormHandle()) ShowWarningMessage(Owner, aCaption, aText);
}

bool TTabContentsPanel::ShowQuestionMsg(const QString& aCaption, const QString& aText) {
  // With no window to own the box the question is not asked and counts as answered No.
  const win::HWND Owner = ParentFormHandle();
  return Owner && AskYesNo(Owner, aCaption, aText);
}

// Code 0 is shown like any positive code; only negative codes are skipped. The stored response is
// consumed even if no owner window is found and the box stays closed.
void TTabContentsPanel::ShowTaskError(int aCode) {
  if (aCode < 0) return;
  QString Text = GetErrorText(aCode);
  const QString Caption = GetErrorTitle(aCode);
  // Read once: a second box does not repeat the same response.
  const QString Response = ResponseText();
  // The text and the response are joined by a blank line; when the text is empty the response
  // stands alone, with no leading break.
  if (!Response.isEmpty()) Text = Text.isEmpty() ? Response : Text + QStringLiteral("\r\n\r\n") + Response;
  ShowErrorMsg(Caption, Text);
}

bool TTabContentsPanel::AskTaskQuestion(int aCode) {
  if (aCode < 0) return true;
  // The panel's own window owns this box, not the form as in ShowQuestionMsg. Without a window the
  // answer is No.
  return HandleAllocated() && AskYesNo(Handle(), GetErrorTitle(aCode), GetErrorText(aCode));
}

QString TTabContentsPanel::GetErrorText(int) { return {}; }
QString TTabContentsPanel::GetErrorTitle(int) { return {}; }
QString TTabContentsPanel::GetExtraText(int) { return {}; }
QString TTabContentsPanel::GetExtraTitle(int) { return {}; }

// --- Search

QString TTabContentsPanel::SearchQueryURL(const QString& aQuery) {
  return SearchEngineQueryURL(SelectedSearchEngine(), aQuery);
}

void TTabContentsPanel::SearchQuery(const QString& aQuery, bool aSameTab) {
  const QString Address = SearchQueryURL(aQuery);
  // An engine number outside the table gives an empty address, and the search is dropped silently.
  if (Address.isEmpty()) return;
  // In the same tab the result depends on the panel overriding OpenURI, since the base version
  // opens nothing. Otherwise the search goes to a foreground tab of the default web kind, without
  // asking or delaying.
  if (aSameTab)
    (void)OpenURI(Address, true);
  else
    (void)RequestNewTab_Web(DefaultWebBrowserPageType(), Address, QString(), QString(), false, false, false, -1);
}

// --- Drawing

bool TTabContentsPanel::DrawPicture(TBitmap* aPicture, gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect) {
  return aPicture != nullptr && DrawTransparentBitmapClipped(DestDC, aRect, aClipRect, aPicture);
}

bool TTabContentsPanel::DrawStatusIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect, int aWaitStatus) {
  // The frame number comes from the caller, so it is checked before the cast; a negative one would
  // turn into a huge index.
  if (aWaitStatus < 0 || aWaitStatus >= static_cast<int>(StatusPics.size())) return false;
  return DrawPicture(StatusPics[static_cast<size_t>(aWaitStatus)].get(), DestDC, aRect, aClipRect);
}

bool TTabContentsPanel::DrawProgressStatusIcon(gfx::HDC DestDC, const TRect& aRect, const TRect& aClipRect,
                                               int aProgressStatus) {
  if (aProgressStatus < 0 || aProgressStatus >= static_cast<int>(ProgressStatusPics.size())) return false;
  return DrawPicture(ProgressStatusPics[static_cast<size_t>(aProgressStatus)].get(), DestDC, aRect, aClipRect);
}

bool TTabContentsPanel::DrawSecondaryIcon(gfx::HDC DestDC, int, const TRect& aRect, const TRect& aClipRect) {
  // Needs no range check: IncWaitStatus is the only place that changes FPlayingStatus and keeps it
  // within 0 to 18. The page number is ignored.
  return DrawPicture(FPlayingPics[static_cast<size_t>(FPlayingStatus)].get(), DestDC, aRect, aClipRect);
}

// The order of the tests matters. A page waiting for destruction draws nothing, even while busy. A
// busy panel shows the current wait frame, with or without a page. In any other status,
// initialising and error included, the page's own bitmap is drawn, and without a page the answer
// is false.
bool TTabContentsPanel::DrawIcon(gfx::HDC DestDC, int, const TRect& aRect, const TRect& aClipRect) {
  TTabPage* Page = ParentPage();
  if (Page != nullptr && Page->WaitingDestruction()) return false;
  if (Status() == kPanelStatusBusy) return DrawStatusIcon(DestDC, aRect, aClipRect, FWaitStatus);
  return Page != nullptr && DrawPicture(Page->TabBitmap(), DestDC, aRect, aClipRect);
}

// --- Messages

void TTabContentsPanel::WndProc(TMessage& aMessage) {
  // The cases that return are fully handled here and do not reach the base class. All other
  // messages must go on to it, or the window loses its normal processing.
  switch (aMessage.Msg) {
    case SPELLCHECK_RELOADED_MSG:
      if (TPageTabBody* Body = EnclosingBody()) Body->UpdateLanguagesSubMenu();
      return;
    case PANEL_SWITCH_FULL_SCREEN:
      SwitchToFullScreen(static_cast<int>(aMessage.LParam));
      return;
    case DOC_RESOURCE_REFRESHED_MSG:
      RefreshTabs();
      return;
    default:
      TWinControlEx::WndProc(aMessage);
  }
}
