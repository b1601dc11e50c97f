// The popup's search addresses, the external-protocol decision, the bookmark
// command and the requests it passes to the main data module and the central
// service manager.
#include <QCoreApplication>

#include "bookmarks/uBookmark.h"
#include "bookmarks/ui/uBookmarkFolderSelectorForm.h"
#include "foundation/uDateTime.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "service/manager/uDownloadListCalls.h"
#include "service/manager/uNetToolsCalls.h"
#include "ui/pages/uTabContentsPanel.h"
#include "web/common/uExternalProtocol.h"
#include "web/common/uPopUpBrowserFrm.h"
#include "web/common/uPopUpModuleLinks.h"
#include "web/common/uWebCommonLog.h"

namespace {

constexpr int kUTF8CodePage = 65001;
constexpr int kBookmarkTypeAddress = 2;

// Schemes a page never hands to another program, whatever the desktop associates
// with them: they would let it reach local files or run code outside the page.
bool IsLocalScheme(const QString& aURI) {
  TURI URI;
  URI.SetURI(aURI);
  const QString Scheme = URI.SchemeStr().toLower();
  return Scheme == QStringLiteral("file") || Scheme == QStringLiteral("data") ||
         Scheme == QStringLiteral("javascript");
}

}  // namespace

// --- Search addresses

bool TPopUpBrowserFrm::GetSearchEngineURL(QString& aURL, QString& aQueryKey) {
  // The engine is looked up on each call, so a changed selection takes effect with the next
  // search.
  return SearchEngineAddress(SelectedSearchEngine(), aURL, aQueryKey);
}

// Returns an empty string when the selected engine yields no address, so callers must check for
// that before they navigate.
QString TPopUpBrowserFrm::BuildSearchURL(const QString& aText) {
  QString Address, QueryKey;
  if (!GetSearchEngineURL(Address, QueryKey)) return {};
  TURI URI;
  URI.SetURI(Address);
  // The trimmed text goes in under the engine's own key, as UTF-8: for "  cats " the value passed
  // on is "cats".
  URI.AddQuery(QueryKey, aText.trimmed(), kUTF8CodePage);
  return URI.URI();
}

// --- External protocols

bool TPopUpBrowserFrm::HandleExternalProtocolURI(const QString& aURI) {
  // True means only that another program takes the address. False covers two cases: nothing was
  // done, because the browser is closing or the address is empty, or the address went to
  // PendingTaskOpenURI. A caller must not read false as "nothing happened".
  if (FClosingBrowser || aURI.isEmpty()) return false;
  // Qt's argument list needs an application object, so without one an empty list stands in.
  const QStringList Arguments = QCoreApplication::instance() != nullptr ? QCoreApplication::arguments() : QStringList();
  // When FProgramIdentitySet is true, the path and the start flag come from the window's fields
  // instead of the running process.
  const QString OwnPath = FProgramIdentitySet ? FOwnProgramPath : QCoreApplication::applicationFilePath();
  // The first argument is the program itself, so a plain start has size 1 and a start with one
  // address has size 2, which counts as started with parameters.
  const bool StartedWithParameters = FProgramIdentitySet ? FStartedWithParameters : Arguments.size() > 1;
  // The local-scheme test must stay on the left: it short-circuits, so ExternalProtocolAnswer
  // never sees a file, data or javascript address.
  if (!IsLocalScheme(aURI) &&
      ExternalProtocolAnswer(aURI, StartedWithParameters, OwnPath) == TExternalProtocolAnswer::OtherProgram)
    return true;
  PendingTaskOpenURI(aURI);
  return false;
}

// --- Bookmarks

void TPopUpBrowserFrm::BrowserAddBookmark() { AddBookmark(CurrentURI(), AvailableTitle(), 0); }

// The bookmark is only prepared here and then handed to the folder selector. BrowserAddBookmark
// comes through here with the page's address and title and an icon hash of 0.
void TPopUpBrowserFrm::AddBookmark(const QString& aURI, const QString& aTitle, quint64 aIconHash) {
  if (FStopping || aURI.isEmpty()) return;
  TBookmark Bookmark;
  Bookmark.SetName(aTitle);
  Bookmark.SetURI(aURI);
  Bookmark.SetBookmarkType(kBookmarkTypeAddress);
  Bookmark.SetIconHash(aIconHash);
  Bookmark.SetLastModified(NowUTC());
  // Launcher and Bookmark are locals that end with this method, so nothing may keep pointers to
  // them. The result is dropped because nothing here depends on the user's choice.
  TBookmarkFolderSelectorLauncher Launcher;
  (void)Launcher.Execute(this, Bookmark);
}

// --- Requests

namespace {

// Runs a request on the module; aFallback without it. The module's requests report
// their failures as results, so nothing here catches.
template <typename TResult, typename TCall>
TResult AskModule(IPopupModule* aModule, TResult aFallback, TCall aCall) {
  // TResult is deduced from the fallback, and the call's answer is converted to it. A caller that
  // needs another type than bool must therefore spell it out, as IsAllowedURI does with
  // quint32{0}.
  if (aModule == nullptr) return aFallback;
  return aCall(*aModule);
}

}  // namespace

// The module's answer is dropped, so a caller can't learn whether a tab was opened.
void TPopUpBrowserFrm::SendOpenNewTab(int aType, bool aClosePresentTab) {
  (void)AskModule(PopupModule(), false,
                  [&](IPopupModule& M) { return M.SendOpenNewTab(aType, aClosePresentTab); });
}

void TPopUpBrowserFrm::ReopenClosedTab() {
  (void)AskModule(PopupModule(), false, [](IPopupModule& M) {
    M.ReopenClosedTab();
    // The module's method returns nothing while AskModule needs a value, so this true only
    // satisfies the template.
    return true;
  });
}

// As in the other bool requests below, false means either that there is no module or that the
// module said no.
bool TPopUpBrowserFrm::RequestNewTab_URL(const QString& aURL) {
  return AskModule(PopupModule(), false, [&](IPopupModule& M) { return M.RequestNewTab_URL(aURL); });
}

bool TPopUpBrowserFrm::RequestNewTab_Whois(const QString& aDomain) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewTab_Whois(aDomain); });
}

bool TPopUpBrowserFrm::RequestNewTab_DNS(const QString& aDomain) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewTab_DNS(aDomain); });
}

bool TPopUpBrowserFrm::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewTab_EmailMessageEditor(aURI, aAsk); });
}

bool TPopUpBrowserFrm::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                         const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                         int aShowPageID) {
  // Capturing by reference is enough, because AskModule runs the call before it returns and keeps
  // nothing.
  return AskModule(PopupModule(), false, [&](IPopupModule& M) {
    return M.RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed, aShowPageID);
  });
}

bool TPopUpBrowserFrm::RequestNewTab_Text(const QStringList& aStrings, const QString& aTabCaption) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewTab_Text(aStrings, aTabCaption); });
}

// The window adds its own FPrivateMode, so the new tab is asked for in the opener's mode. Without
// a module ppDisp stays as the caller passed it.
bool TPopUpBrowserFrm::RequestNewTab_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp, bool aBkgTab) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewTab_Web_IE(ppDisp, aBkgTab, FPrivateMode); });
}

bool TPopUpBrowserFrm::RequestNewPopup_Web_IE(std::shared_ptr<IWebBrowserDispatchLink>& ppDisp) {
  return AskModule(PopupModule(), false,
                   [&](IPopupModule& M) { return M.RequestNewPopup_Web_IE(ppDisp, FPrivateMode); });
}

bool TPopUpBrowserFrm::RequestNewPopup_Web_CEF(const QString& aURI, const QString& aReferer,
                                               const QString& aWindowName, TPopUpInfo& aPopUpInfo) {
  return AskModule(PopupModule(), false, [&](IPopupModule& M) {
    return M.RequestNewPopup_Web_CEF(aURI, aReferer, aWindowName, aPopUpInfo);
  });
}

quint32 TPopUpBrowserFrm::IsAllowedURI(const QString& aURI, QStringList& aHashes) {
  // Cleared before the module is asked, so entries from an earlier check don't survive, even when
  // the fallback 0 is returned.
  aHashes.clear();
  return AskModule(PopupModule(), quint32{0}, [&](IPopupModule& M) { return M.AllowedURI(aURI); });
}

bool TPopUpBrowserFrm::AddAllowedURI(const QString& aURI) {
  return AskModule(PopupModule(), false, [&](IPopupModule& M) { return M.AddAllowedURI(aURI); });
}

bool TPopUpBrowserFrm::PostToMainDataModule(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) {
  return AskModule(PopupModule(), false, [&](IPopupModule& M) {
    // The handle is tested first because a Win32 post to window 0 goes to the calling thread's
    // queue instead of a window. True means the message was queued, not that it was handled.
    return M.ModuleHandle() != 0 && win::PostMessage(M.ModuleHandle(), aMsg, aWParam, aLParam);
  });
}

// Call this while the window is still a complete object, since the module receives a reference to
// it.
bool TPopUpBrowserFrm::NotifyPopupDestroyed() {
  return AskModule(PopupModule(), false, [this](IPopupModule& M) {
    // Off the module's list first: nothing may find this window there once it is gone.
    M.ForgetPopup(*this);
    return M.SendPopupDestroyed();
  });
}

bool TPopUpBrowserFrm::RequestDestroyForm() {
  // Tag carries the window's form id, which is how the module knows the form to destroy.
  return AskModule(PopupModule(), false,
                   [this](IPopupModule& M) { return M.SendDestroyForm(static_cast<int>(Tag())); });
}

bool TPopUpBrowserFrm::PingDomain(const QString& aDomain) {
  // The calls are looked up on the download manager each time; without them the answer is false
  // and no ping starts.
  INetToolsCalls* Calls = NetToolsCalls(DownloadManager());
  return Calls != nullptr && Calls->Ping_PingDomain(aDomain);
}

void TPopUpBrowserFrm::FlashDownloadFormIfHidden() {
  IDownloadListCalls* Calls = DownloadListCalls(DownloadManager());
  // The test is for the foreground, not for visibility: a download form that is visible behind
  // another window flashes too.
  if (Calls != nullptr && !Calls->DownloadFormIsForeground()) Calls->FlashDownloadForm();
}
