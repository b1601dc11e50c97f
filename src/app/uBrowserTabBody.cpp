/*
 * Holds the pages of one tabbed window and carries calls between them, the window's tab strip and
 * the main data module. Calls from above are broadcast to the pages of the fitting kind; requests
 * from the pages go the other way, to the strip, the window or the module, which are looked up
 * again at each call. Where the one needed is missing, a request answers false or does nothing.
 * Pages are walked on the main thread, and RequestCEFTabParams hands its search over to that
 * thread and waits for the answer. The factory at the end makes strip and body as components owned
 * by the form.
 */
#include "app/uBrowserTabBody.h"

#include <algorithm>
#include <exception>

#include <QWidget>

#include "app/uAppLog.h"
#include "app/uBrowserTabHeader.h"
#include "app/uMainThreadCall.h"
#include "service/manager/uManagerSettings.h"
#include "service/manager/uManagerWindows.h"
#include "ui/pages/uNewTabPageLinks.h"
#include "app/uPopupFormLinks.h"
#include "ui/pages/uTabContentsPanel.h"
#include "ui/pages/uBrowserTabPages.h"
#include "app/uMainDataModule.h"
#include "app/uTabbedForm.h"
#include "app/uWindowPlacement.h"
#include "web/chromium/uHTTPCEFPanel.h"
#include "web/common/uPopupFormLinks.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uMessageNumbers.h"
#include "storage/settings/uTabInfoList.h"
#include "ui/tabs/uTabHeader.h"

namespace {
constexpr int kPageNameSlot = 638;  // "Page"
}  // namespace

TBrowserTabBody::TBrowserTabBody(TComponent* AOwner)
    : TPageTabBody(AOwner), FMainThreadCaller(std::make_unique<TMainThreadCaller>()) {}

// Defaulted here, where uMainThreadCall.h is included, because destroying the held
// TMainThreadCaller needs its complete type.
TBrowserTabBody::~TBrowserTabBody() = default;

// The owner given to the constructor, if it is a TTabbedForm; nullptr for any other owner, so
// callers test the result.
TTabbedForm* TBrowserTabBody::Window() const { return dynamic_cast<TTabbedForm*>(Owner()); }

// Reached through the window, so nullptr covers both a missing window and a window without a
// module; callers need only one test.
TMainDataModule* TBrowserTabBody::Module() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->MainDataModule() : nullptr;
}

// A cast to the interface, so any strip that implements it will do. Methods that cast to
// TBrowserTabHeader instead work with that class alone.
IBrowserTabHeader* TBrowserTabBody::Strip() const { return dynamic_cast<IBrowserTabHeader*>(TabHeader()); }

// Calls aCall for each child control that is a TPage or derived from it, hidden pages included; a
// caller that wants only shown pages tests Hidden itself. The walk runs from the last control to
// the first, so a page that goes away during its own call does not shift those still to come: when
// control 3 of 0..4 is removed, 0..2 keep their places.
template <typename TPage, typename F>
void TBrowserTabBody::ForEachPage(F aCall) {
  for (int I = ControlCount() - 1; I >= 0; --I)
    if (auto* Page = dynamic_cast<TPage*>(Controls(I))) aCall(*Page);
}

// --- The factory

TTabPage* TBrowserTabBody::AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) {
  // nullptr means that the kind is not one for this host; the base class then makes the page and
  // none of the set-up below is done.
  TBrowserTabPage* Page = CreateMainHostPage(aPageType, *this);
  // Kinds of other hosts get a plain page.
  if (Page == nullptr) return TTabBody::AddPage(aPageType, aSwitchToNewPage, aTask, aHidden);
  Page->SetParent(this);
  // GetPageIDGen reads the last id without advancing it: with a last id of 17 and the text "Page"
  // the component is named "Page17".
  Page->SetName(GlobalTranslations().GetItem(kPageNameSlot) + QString::number(GetPageIDGen()));
  Page->SetHidden(aHidden);
  Page->SetSwitchToThisPage(aSwitchToNewPage);
  Page->SetTabBody(this);
  Page->SetDownloadManager(FDownloadManager);
  // Puts the new page beneath its siblings, so that it does not cover the page now in view.
  Page->Widget()->lower();
  // The test goes by the order of the type numbers: each type from kPageTypeIEWeb upwards is
  // unfocused, so the number given to a new type decides whether it belongs here.
  if (aPageType >= kPageTypeIEWeb) Page->UnFocus();
  Page->SetDefaultTask(aTask);
  return Page;
}

// The module's counter comes first, so windows that share a module draw their page ids from one
// sequence; the body's own counter serves only without a module. GetPageIDGen and IncPageIDGen
// make the same choice, and the three must stay alike, or ids and page names would come from
// different counters.
int TBrowserTabBody::GetNextPageID() {
  TMainDataModule* Owner = Module();
  return Owner != nullptr ? Owner->NextPageID() : TTabBody::GetNextPageID();
}

int TBrowserTabBody::GetPageIDGen() {
  const TMainDataModule* Owner = Module();
  return Owner != nullptr ? Owner->LastPageID() : TTabBody::GetPageIDGen();
}

void TBrowserTabBody::IncPageIDGen() {
  if (TMainDataModule* Owner = Module())
    Owner->IncPageIDGen();
  else
    TTabBody::IncPageIDGen();
}

// Every page is advanced, even after one has already answered true; leaving the loop early would
// stop the wait display of the remaining pages. The result tells whether at least one page moved.
bool TBrowserTabBody::IncWaitStatus() {
  bool Moved = false;
  for (int I = 0; I < PageListCount(); ++I)
    if (TTabPage* Page = Pages(I); Page != nullptr && Page->IncWaitStatus()) Moved = true;
  return Moved;
}

void TBrowserTabBody::UpdateTranslation() {
  TTabBody::UpdateTranslation();
  // The download manager's windows are no children of this body, so the base class's pass does not
  // stand in for this call.
  if (FDownloadManager != nullptr) ManagerWindows(FDownloadManager)->UpdateTranslation();
}

// --- Broadcasts

void TBrowserTabBody::HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) {
  ForEachPage<TBrowserTabPage>(
      [&](TBrowserTabPage& aPage) { aPage.HandleDisplayChange(aWidth, aHeight, aBitsPerPixel); });
}

void TBrowserTabBody::RestoredApp() {
  ForEachPage<TBrowserTabPage>([](TBrowserTabPage& aPage) { aPage.RestoredApp(); });
}

// Hidden pages are left out, so they never enter the list of open tabs. The pages add themselves
// from the last control to the first, and the answer is true even when none did.
bool TBrowserTabBody::ReadOpenTabInfo(TTabInfoList& aList) {
  for (int I = ControlCount() - 1; I >= 0; --I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Controls(I)); Page != nullptr && !Page->Hidden())
      Page->ReadOpenTabInfo(aList);
  return true;
}

// Goes through the page list, not the child controls as ForEachPage does; entries that are no
// TBrowserTabPage are skipped. UpdateCfg works the same way.
void TBrowserTabBody::ResumeDownloads() {
  for (int I = PageListCount() - 1; I >= 0; --I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Pages(I))) Page->ResumeDownloads();
}

void TBrowserTabBody::UpdateCfg() {
  for (int I = PageListCount() - 1; I >= 0; --I)
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Pages(I))) Page->UpdateCfg();
}

void TBrowserTabBody::RequestWebBookmarksExplorerRefresh() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) {
    // Only shown pages refresh their bookmarks explorer, unlike the speed dial below, which hidden
    // pages refresh too.
    if (!aPage.Hidden()) aPage.BookmarksExplorerRefresh();
  });
}

void TBrowserTabBody::RequestSpeedDialRefresh() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) { aPage.RefreshSpeedDial(); });
}

// Every web page reloads, bypassing the cache (the ad blocker's mode changed).
void TBrowserTabBody::RefreshAllBrowsers() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) { aPage.BrowserRefresh(true); });
}

void TBrowserTabBody::RequestUpdateButtonBar() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) { aPage.UpdateButtonBar(); });
}

void TBrowserTabBody::RequestMPBookmarksExplorerRefresh() {
  ForEachPage<TMediaPlayerTabPage>([](TMediaPlayerTabPage& aPage) { aPage.MPBookmarksExplorerRefresh(); });
}

void TBrowserTabBody::NotifyMoveOrResizeStarted() {
  ForEachPage<THTTPCEFTabPage>([](THTTPCEFTabPage& aPage) {
    // The notice is for the Chromium panel; a page with no panel, or one of another class, is
    // passed over.
    if (auto* Panel = dynamic_cast<THTTPCEFPanel*>(aPage.Panel())) Panel->NotifyMoveOrResizeStarted();
  });
}

bool TBrowserTabBody::SharePrivateContext(std::shared_ptr<ICefRequestContextLink>& aContext,
                                          const std::shared_ptr<ICefRequestContextHandlerLink>& aHandler) {
  bool Shared = false;
  ForEachPage<THTTPCEFTabPage>([&](THTTPCEFTabPage& aPage) {
    // ForEachPage cannot be left early, so the flag turns the remaining visits into no-ops. The
    // first page to accept, counted from the end, settles aContext, and no later page touches it.
    if (!Shared) Shared = aPage.SharePrivateContext(aContext, aHandler);
  });
  return Shared;
}

void TBrowserTabBody::RequestTorBootstrapProgress(int aProgress) {
  ForEachPage<TBrowserTabPage>([aProgress](TBrowserTabPage& aPage) { aPage.RefreshTorBootstrapProgress(aProgress); });
}

void TBrowserTabBody::OpenAllDelayedURIs() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) { aPage.OpenDelayedURI(); });
}

// False when no page has that id. Index is there only because SearchPageID wants a place for the
// position.
bool TBrowserTabBody::EnablePageID(int aPageID, bool aEnabled) {
  int Index = -1;
  TTabPage* Page = SearchPageID(aPageID, Index);
  if (Page == nullptr) return false;
  Page->SetEnabled(aEnabled);
  return true;
}

// The id goes to every e-mail page unfiltered; nothing here checks which message a page shows.
// UpdateArticleTabs does the same for the news pages.
void TBrowserTabBody::UpdateMessageTabs(int aMessageID) {
  ForEachPage<TEmailTabPage>([aMessageID](TEmailTabPage& aPage) { aPage.UpdateMessage(aMessageID); });
}

void TBrowserTabBody::UpdateArticleTabs(int aMessageID) {
  ForEachPage<TNNTPTabPage>([aMessageID](TNNTPTabPage& aPage) { aPage.UpdateArticle(aMessageID); });
}

void TBrowserTabBody::RequestUpdateNNTPPanel(bool aUpdateHeadersOnly) {
  ForEachPage<TNNTPTabPage>([aUpdateHeadersOnly](TNNTPTabPage& aPage) { aPage.UpdateLocalFolders(aUpdateHeadersOnly); });
}

void TBrowserTabBody::UpdateLanguagesSubMenu() {
  ForEachPage<TComposerTabPage>([](TComposerTabPage& aPage) { aPage.UpdateLanguagesSubMenu(); });
}

void TBrowserTabBody::UpdatePanelHeaders(bool aUpdateFolders) {
  ForEachPage<TEmailTabPage>([aUpdateFolders](TEmailTabPage& aPage) { aPage.UpdateHeaders(aUpdateFolders); });
}

void TBrowserTabBody::UpdateNNTPPanelSignatures() {
  ForEachPage<TNNTPTabPage>([](TNNTPTabPage& aPage) { aPage.UpdateSignatures(); });
}

void TBrowserTabBody::HideAllPanels() {
  ForEachPage<TWebTabPage>([](TWebTabPage& aPage) { aPage.HideAllPanels(); });
}

// Posts the message instead of calling the strip, so the tab opens later, from the message loop,
// and true means only that the message was queued. HandleAllocated comes first so that nothing is
// posted to a strip without a window.
bool TBrowserTabBody::SendOpenQuillmereTab() {
  TTabHeader* Header = TabHeader();
  return Header != nullptr && Header->HandleAllocated() &&
         win::PostMessage(Header->Handle(), TAB_OPEN_HOME_PAGE, 0, 0);
}

void TBrowserTabBody::DoOnPageClosed(TTabPage* aPage) {
  // The page is recorded before the base class handles the closing, while it can still be asked
  // for its address, colour and index. Pages with several page ids are not recorded, but the base
  // class still gets them.
  if (auto* Page = dynamic_cast<TBrowserTabPage*>(aPage); Page != nullptr && !Page->HasMultiplePageIDs()) {
    qCDebug(lcAppTabs, "closed a page of type %d", Page->PageType());
    // This local hides the method Strip(): the concrete class is wanted here. A page without a
    // known colour is recorded with the colour of its tab, and FormID notes the window it was in.
    if (auto* Strip = dynamic_cast<TBrowserTabHeader*>(TabHeader()))
      Strip->AddClosedPage(Page->PageType(), Page->LastKnownURI(),
                           Page->LastKnownColor().value_or(GetTabColor(Page->PageIndex())), FormID());
  }
  TTabBody::DoOnPageClosed(aPage);
}

// --- Popups in hidden Chromium pages

bool TBrowserTabBody::RequestCEFTabParams(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                          std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                          bool aPrivateMode) {
  // The lambda below writes this variable and the caller's arguments by reference, which is valid
  // only while this method is still inside Call. Keep to that when changing how the call waits or
  // times out.
  bool Result = false;
  // Pages come and go on the main thread: they are only walked there.
  const bool Ran = FMainThreadCaller->Call(
      [&] { Result = PickPopupPage(aFeatures, aWindowInfo, aClient, aPageID, aPageType, aPrivateMode); },
      kCEFTabParamsTimeoutMs);
  // A call that did not run counts as no page found, whatever Result holds.
  return Ran && Result;
}

// Adds up the downloads of the IE pages, hidden ones included: pages with 2 and 1 running give 3.
// Other kinds add nothing.
int TBrowserTabBody::IE_ActiveFileDownloads() {
  int Count = 0;
  for (int I = 0; I < PageListCount(); ++I)
    if (auto* Page = dynamic_cast<THTTPIETabPage*>(Pages(I))) Count += Page->ActiveFileDownloads();
  return Count;
}

// Looks from the end of the list for a hidden page of exactly the wanted type whose host is ready.
// The first such page decides: if it cannot make the client handler, aPageID becomes -1, the
// answer is false and no other page is tried. When no page qualifies, aPageID keeps the value it
// came with.
bool TBrowserTabBody::PickPopupPage(const TCefPopupFeaturesLink& aFeatures, ICefWindowInfoLink& aWindowInfo,
                                    std::shared_ptr<ICefClientLink>& aClient, int& aPageID, int aPageType,
                                    bool aPrivateMode) {
  // The least width and height for a popup, applied to each side on its own: a request for 300 by
  // 40 becomes 300 by 100, and one without a size becomes 100 by 100.
  constexpr int kMinPopupSide = 100;
  for (int I = PageListCount() - 1; I >= 0; --I) {
    auto* Page = dynamic_cast<THTTPCEFTabPage*>(Pages(I));
    // The exact match on the type keeps normal and private pages apart, as each has its own type
    // number.
    if (Page == nullptr || !Page->Hidden() || Page->PageType() != aPageType) continue;
    // The page itself or its panel keeps the popup's browser.
    auto* Host = dynamic_cast<ICEFPopupHostPage*>(Page);
    if (Host == nullptr) Host = dynamic_cast<ICEFPopupHostPage*>(Page->Panel());
    // A page that is not ready is skipped and the search goes on, unlike a refusal by
    // CreateClientHandler further down, which ends it.
    if (Host == nullptr || !Host->ReadyForPopup()) continue;
    const bool Made = Host->CreateClientHandler(aWindowInfo, aClient, std::max(aFeatures.Width, kMinPopupSide),
                                                std::max(aFeatures.Height, kMinPopupSide), aPrivateMode);
    aPageID = Made ? Page->PageID() : -1;
    return Made;
  }
  return false;
}

// --- Requests to the strip

bool TBrowserTabBody::RequestNewTab_URL(const QString& aURL) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_URL(aURL);
}

bool TBrowserTabBody::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                        const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                        int aShowPageID) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr &&
         Header->RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID);
}

// Goes to the module, not to the strip. The features are converted to the link form first, and
// only that field of Info is filled here.
bool TBrowserTabBody::RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer,
                                              const QString& aWindowName, const TCustomPopupFeatures& aPopUpInfo) {
  TMainDataModule* Owner = Module();
  if (Owner == nullptr) return false;
  TPopUpInfo Info;
  Info.Features = PopupFeaturesLink(aPopUpInfo);
  return Owner->RequestNewPopup_Web_CEF(aURI, aReferer, aWindowName, Info);
}

// True means that there was a strip to ask; the strip's own answer is dropped. The overload below,
// which takes a message, does return the strip's answer.
bool TBrowserTabBody::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  IBrowserTabHeader* Header = Strip();
  if (Header == nullptr) return false;
  (void)Header->RequestNewTab_EmailMessageEditor(aURI, aAsk);
  return true;
}

bool TBrowserTabBody::RequestNewTab_EmailMessageEditor(const TEmailConfig* aConfig, const TArticle* aMessage,
                                                       int aMessageID, int aSignatureID, int aVCardID,
                                                       int aEditorAction, const QStringList& aStrings) {
  auto* Header = dynamic_cast<TBrowserTabHeader*>(TabHeader());
  return Header != nullptr && Header->RequestNewTab_EmailMessageEditor(aConfig, aMessage, aMessageID, aSignatureID,
                                                                       aVCardID, aEditorAction, aStrings);
}

// The strip's method gives no result to pass on, so true says only that the request reached it.
bool TBrowserTabBody::RequestNewTab_NNTPMessageEditor(const QString& aURI, const TArticle* aArticle, int aID,
                                                      const QString& aMessageID, int aSignatureID, int aEditorAction,
                                                      const QStringList& aStrings) {
  auto* Header = dynamic_cast<TBrowserTabHeader*>(TabHeader());
  if (Header == nullptr) return false;
  Header->RequestNewTab_NNTPMessageEditor(aURI, aArticle, aID, aMessageID, aSignatureID, aEditorAction, aStrings);
  return true;
}

bool TBrowserTabBody::RequestNewTab_Whois(const QString& aDomain) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_Whois(aDomain);
}

bool TBrowserTabBody::RequestNewTab_DNS(const QString& aDomain) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_DNS(aDomain);
}

// ppDisp is a non-const reference handed straight through, so the strip can set the object that
// the caller goes on with.
bool TBrowserTabBody::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab,
                                           bool aPrivateMode) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_Web_IE(ppDisp, aBkgTab, aPrivateMode);
}

bool TBrowserTabBody::RequestNewTab_Web_WV2(const std::shared_ptr<IWV2NewWindowArgsLink>& aArgs, bool aBkgTab,
                                            bool aPrivateMode) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_Web_WV2(aArgs, aBkgTab, aPrivateMode);
}

bool TBrowserTabBody::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->RequestNewTab_Text(aStrings, aTabCaption);
}

bool TBrowserTabBody::SendOpenNewTab(int aType, bool aClosePresentTab) {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->SendOpenNewTab(aType, aClosePresentTab);
}

void TBrowserTabBody::ReopenClosedTab() {
  if (IBrowserTabHeader* Header = Strip()) Header->ReopenClosedTab();
}

// Needs the concrete TBrowserTabHeader; with any other strip the entry is dropped silently.
void TBrowserTabBody::AddClosedPage(int aPageType, const QString& aURI, TColor aColor, int aFormID) {
  if (auto* Header = dynamic_cast<TBrowserTabHeader*>(TabHeader()))
    Header->AddClosedPage(aPageType, aURI, aColor, aFormID);
}

// The call is made on the base header, but only if the strip is also an IBrowserTabHeader. True
// means that the request was passed on; whether a page with that id exists is not checked here.
bool TBrowserTabBody::SendClosePageID(int aPageID) {
  if (TTabHeader* Header = TabHeader(); Header != nullptr && Strip() != nullptr) {
    Header->ClosePageID(aPageID, true, false);
    return true;
  }
  return false;
}

bool TBrowserTabBody::SendCloseCurrentTab() {
  IBrowserTabHeader* Header = Strip();
  return Header != nullptr && Header->SendCloseCurrentTab();
}

// True whenever there is a strip, even if it has no page with that id. Any TTabHeader will do
// here.
bool TBrowserTabBody::ShowPageIDTab(int aPageID) {
  TTabHeader* Header = TabHeader();
  if (Header == nullptr) return false;
  Header->ShowPageID(aPageID);
  return true;
}

bool TBrowserTabBody::SwitchToFullScreen(int aAction) {
  TTabbedForm* Form = Window();
  return Form != nullptr && Form->SwitchToFullScreen(aAction);
}

void TBrowserTabBody::ResetBrowserStatus() {
  if (TMainDataModule* Owner = Module()) Owner->ResetBrowserStatus();
}

// --- State

quint32 TBrowserTabBody::NextWebBrowserID() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->NextWebBrowserID() : 0;
}

bool TBrowserTabBody::IsFullScreen() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr && Form->IsFullScreen();
}

bool TBrowserTabBody::VisibleTabs() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr && Form->VisibleTabs();
}

void TBrowserTabBody::SetVisibleTabs(bool aValue) {
  if (TTabbedForm* Form = Window()) Form->SetVisibleTabs(aValue);
}

bool TBrowserTabBody::AppMinimized() const {
  const TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->AppMinimized();
}

bool TBrowserTabBody::TorConnected() const {
  const TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->TorConnected();
}

bool TBrowserTabBody::HasTorConnectionWarnings() const {
  const TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->HasTorConnectionWarnings();
}

int TBrowserTabBody::FormID() const {
  const TTabbedForm* Form = Window();
  return Form != nullptr ? Form->FormID() : 0;
}

// Tells whether a tab of this type can be shown now. Each type needs a registered panel factory;
// the Chromium types also need the running runtime, and the WebView2 types an initialised loader.
// The module comes as an argument instead of from Module(), and when it is nullptr the engine
// types are refused while the others still pass.
bool TBrowserTabBody::EngineShowsTabs(const TMainDataModule* aOwner, int aPageType) const {
  if (!HasTabPanelFactory(aPageType)) return false;
  switch (aPageType) {
    case kPageTypeChromiumWeb:
    case kPageTypeChromiumWebPrivate: return aOwner != nullptr && aOwner->ChromiumAvailable();
    case kPageTypeWebView2Web:
    case kPageTypeWebView2WebPrivate: return aOwner != nullptr && aOwner->WVInitialized();
    default: return true;
  }
}

// Without a download manager there are no settings to read, and Chromium is the default.
int TBrowserTabBody::DefaultWebBrowserPageType() const {
  return FDownloadManager != nullptr ? ManagerSettings(FDownloadManager)->DefaultWebBrowserPageType()
                                     : kPageTypeChromiumWeb;
}

// The private counterpart of the default type: WebView2 leads to its private type, and any other
// default, not just Chromium, to Chromium's.
int TBrowserTabBody::DefaultWebBrowserPMPageType() const {
  return DefaultWebBrowserPageType() == kPageTypeWebView2Web ? kPageTypeWebView2WebPrivate
                                                             : kPageTypeChromiumWebPrivate;
}

// --- Module actions

bool TBrowserTabBody::ChangeIPTor() {
  TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->ChangeIPTor();
}

bool TBrowserTabBody::ShowTorConnectionLog() {
  TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->ShowTorConnectionLog();
}

bool TBrowserTabBody::ShowTorConnectionWarnings() {
  TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->ShowTorConnectionWarnings();
}

void TBrowserTabBody::ShutdownTor() {
  if (TMainDataModule* Owner = Module()) Owner->ShutdownTor();
}

void TBrowserTabBody::StartTor() {
  if (TMainDataModule* Owner = Module()) Owner->StartTor();
}

bool TBrowserTabBody::RequestURL(const QString& aURL, int aPageID) {
  TMainDataModule* Owner = Module();
  return Owner != nullptr && Owner->RequestURL(aURL, aPageID);
}

// --- Window placement

void TBrowserTabBody::UpdateFormSettings() {
  if (FDownloadManager == nullptr) return;
  // The tab position is applied before the window is looked up, so the strip gets it even when the
  // owner is no TTabbedForm.
  if (IBrowserTabHeader* Header = Strip()) Header->UpdateTabPosition(ManagerSettings(FDownloadManager)->TabPosition());
  TTabbedForm* Form = Window();
  if (Form == nullptr) return;
  // The saved rectangle is placed against the monitors present now, which may not be those it was
  // saved with.
  const TRect Bounds = PlaceWindowRect(ManagerSettings(FDownloadManager)->WindowRect(), Monitors());
  // SetBounds takes a width and a height, not the far corner: a rectangle from 100, 50 to 900, 650
  // is passed as 100, 50, 800, 600. The bounds go in before the state, so that they serve as the
  // normal place of a window that is then maximised.
  Form->SetBounds(Bounds.Left, Bounds.Top, Bounds.Right - Bounds.Left, Bounds.Bottom - Bounds.Top);
  // Saved states are 0 for normal, 1 for minimised and 2 for maximised; with 0 the form's state is
  // left as it is.
  const int State = ManagerSettings(FDownloadManager)->WindowState();
  // A window that was minimised comes back normal.
  if (State == 2) Form->SetWindowState(wsMaximized);
  if (State == 1) Form->SetWindowState(wsNormal);
}

// The rectangle is stored only in the normal state. A window closed while maximised thus saves
// state 2 beside the last normal rectangle, and has a sensible size to go back to at the next
// start.
void TBrowserTabBody::SaveWindowConfig(int aState, const TRect& aRect) {
  if (FDownloadManager == nullptr) return;
  ManagerSettings(FDownloadManager)->SetWindowState(aState);
  if (aState == 0) ManagerSettings(FDownloadManager)->SetWindowRect(aRect);
}

// --- Messages

// TAB_NEW_ITEMS_MSG: WParam bits 28..31 the kind (8 news, 10 e-mail, 12 feeds;
// others are ignored), bits 0..27 the count; LParam the job id.
void TBrowserTabBody::WndProc(TMessage& aMessage) {
  // Everything but the new-items message goes to the base class; that one ends here, even when its
  // kind is ignored.
  if (aMessage.Msg != TAB_NEW_ITEMS_MSG) {
    TTabBody::WndProc(aMessage);
    return;
  }
  // With a WParam of 0xA0000003 the shift leaves 10, so e-mail, and the lower mask leaves a count
  // of 3. The mask 0xF drops whatever a 64-bit WParam holds above bit 31. The count can reach
  // 268435455, which still fits an int.
  const auto Kind = static_cast<int>((aMessage.WParam >> 28) & 0xF);
  const auto Count = static_cast<int>(aMessage.WParam & 0x0FFFFFFF);
  const auto JobID = static_cast<int>(aMessage.LParam);
  switch (Kind) {
    case 8:
      // Each news page gets the job id along with the count, as nothing here picks out the page
      // that the job belongs to. The other kinds work alike.
      ForEachPage<TNNTPTabPage>([&](TNNTPTabPage& aPage) { aPage.UpdatePanelNNTP(JobID, Count); });
      break;
    case 10:
      ForEachPage<TEmailTabPage>([&](TEmailTabPage& aPage) { aPage.UpdatePanelEmail(JobID, Count); });
      break;
    case 12:
      ForEachPage<TFeedTabPage>([&](TFeedTabPage& aPage) { aPage.UpdatePanelFeed(JobID, Count); });
      break;
    default:
      break;
  }
}

// --- The factory

TTabHeader* TBrowserTabFactory::CreateTabHeader(TCustomForm& aOwner) {
  // The form owns the new strip and frees it, so the caller must not delete the pointer.
  return TComponent::CreateOwned<TBrowserTabHeader>(aOwner);
}

// The form becomes the body's Owner, which Window() casts to TTabbedForm. With another kind of
// form the body still works as a holder of pages, but requests to the window or the module fail.
TTabBody* TBrowserTabFactory::CreateTabBody(TCustomForm& aOwner) {
  return TComponent::CreateOwned<TBrowserTabBody>(aOwner);
}
