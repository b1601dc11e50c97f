#pragma once
// The engine under a core web view's page. Each copy of the library compiles one
// maker of it: the program's shows real pages (the web engine), the tests' copy makes
// none, and its views play the scripted pages. A page engine lives on the thread that
// owns its view, which must be the one the engine runs on; what it tells its view
// comes on that thread from the engine's own events, never inside a call of the view.
#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uSiteStores.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"
#include "platform/runtimes/webview2/library/uContextMenu.h"
#include "platform/runtimes/webview2/library/uPrintSettings.h"
#include "platform/runtimes/webview2/library/uEngineCookies.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>

namespace webview2::runtime {

// One main-frame navigation as the engine asks whether it may go on.
struct TPageNavigation {
  QString uri;
  bool userInitiated = false;  // user input that reached the page led to it
  bool redirected = false;     // the server sent the page elsewhere
  bool historyMove = false;    // back, forward or a reload
};

// How a main-frame load ended.
struct TPageLoadEnd {
  QString uri;  // the address whose load ended
  bool success = false;
  COREWEBVIEW2_WEB_ERROR_STATUS error = COREWEBVIEW2_WEB_ERROR_STATUS_UNKNOWN;
  std::int32_t httpStatus = 0;
};

// What the page's history holds now.
struct TPageHistory {
  bool canGoBack = false;
  bool canGoForward = false;
};

// A page the engine opened for a new window, held until the owner names the browser
// it goes to (dropped, with nothing shown, when it names none).
class IHeldPage {
 public:
  virtual ~IHeldPage() = default;
};

// A download the engine holds until the owner has answered where it goes.
class IPageDownload {
 public:
  // What the engine reports, on the view's thread: bytes so far (and the total, -1
  // when unknown), and the end (completed, or interrupted; cancelled by someone).
  using TProgress = std::function<void(std::int64_t aReceived, std::int64_t aTotal)>;
  using TEnded = std::function<void(bool aCompleted, bool aCancelled)>;

  virtual ~IPageDownload() = default;
  virtual void Report(TProgress aProgress, TEnded aEnded) = 0;
  // Saves the file at aPath (its folder must exist).
  virtual void Accept(const QString& aPath) = 0;
  virtual void Cancel() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
};

struct TPageDownloadStart {
  QString uri;
  QString mimeType;
  std::int64_t totalBytes = -1;
  QString suggestedPath;  // the engine's folder and the file's name
};

// What a page asked of its new window.
struct TPageNewWindow {
  QString uri;
  bool userInitiated = false;
  bool hasGeometry = false;
  RECT geometry;
};

// What the user asked a context menu over, and the runtime's own entries for it (the
// engine's built-in commands, by their ids).
struct TPageContextMenu {
  POINT location{};  // in the view
  TMenuTargetData target;
  std::vector<TMenuItemData> defaults;
};

// One entry of a context menu the runtime shows.
struct TPageMenuEntry {
  QString label;
  std::int32_t commandId = -1;
  COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND kind = COREWEBVIEW2_CONTEXT_MENU_ITEM_KIND_COMMAND;
  bool enabled = true;
  bool checked = false;
  std::vector<TPageMenuEntry> children;  // a submenu's
};

// What a page asks of the user besides navigating: the owner hears of it (the event's
// arguments carry nothing it could answer), then the runtime asks the user itself.
enum class TPageQuestion { ScriptDialog, Permission, Login, ClientCertificate };

// What the engine tells the view, on the view's thread.
class IPageEvents {
 public:
  virtual ~IPageEvents() = default;
  // Answered at once: false stops the navigation before anything is asked of the server.
  [[nodiscard]] virtual bool PageNavigationStarting(const TPageNavigation& aNavigation) = 0;
  // The same for a frame's navigation inside the page.
  [[nodiscard]] virtual bool PageFrameNavigationStarting(const TPageNavigation& aNavigation) = 0;
  // The new document replaces the old one at this address.
  virtual void PageCommitted(const QString& aUri, const TPageHistory& aHistory) = 0;
  virtual void PageTitleChanged(const QString& aTitle) = 0;
  virtual void PageLoadEnded(const TPageLoadEnd& aEnd, const TPageHistory& aHistory) = 0;
  virtual void PageStatusText(const QString& aText) = 0;
  virtual void PageAudible(bool aAudible) = 0;
  virtual void PageFullScreen(bool aOn) = 0;
  virtual void PageCloseRequested() = 0;
  virtual void PageProcessEnded(bool aCrashed) = 0;
  // The server's certificate did not verify: the page was refused already, whatever
  // a handler does (a certificate that failed is never accepted).
  virtual void PageCertificateRefused() = 0;
  // The page asks for a resource of this kind (its document among them): true blocks it.
  [[nodiscard]] virtual bool PageResourceBlocked(const QString& aUri, const QString& aMethod,
                                                 COREWEBVIEW2_WEB_RESOURCE_CONTEXT aContext) = 0;
  // The page starts a download, which waits for the owner's answer.
  virtual void PageDownloadStarting(const TPageDownloadStart& aStart, std::shared_ptr<IPageDownload> aDownload) = 0;
  // The page opened a window: aPage is its page, which has asked for nothing yet.
  virtual void PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) = 0;
  virtual void PageQuestion(TPageQuestion aQuestion) = 0;
  // The user asked for the page's context menu, which shows only once the view says so.
  virtual void PageContextMenu(const TPageContextMenu& aRequest) = 0;
};

// Where and how the page starts.
struct TPageStart {
  HWND parentWindow = 0;  // resolved through the host's window resolver
  RECT bounds;
  bool visible = true;
  bool inPrivate = false;
  QString profileName;  // a named storage under the user data folder
  QString profilePath;
};

// The settings that decide how the next navigation's document runs.
struct TPageSettings {
  bool scriptEnabled = true;
  // Off: the page's script dialogs are answered as dismissed, with no dialog shown.
  bool defaultScriptDialogs = true;
  // Sent as the requests' header and shown to the page's scripts (navigator.userAgent
  // in every frame); empty: the engine's own.
  QString userAgent;
};

class IPageEngine {
 public:
  virtual ~IPageEngine() = default;
  virtual void Load(const QString& aUri) = 0;
  virtual void LoadHtml(const QString& aHtml) = 0;
  virtual void Reload() = 0;
  // Loads the page again from the server, its cached copies unused.
  virtual void ReloadIgnoringCache() = 0;
  virtual void Stop() = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Apply(const TPageSettings& aSettings) = 0;
  // Runs the script in the page's own world; aDone gets its result as JSON text
  // ("null" for none), on the view's thread.
  virtual void RunScript(const QString& aScript, std::function<void(const QString& aJson)> aDone) = 0;
  virtual void SetBounds(const RECT& aBounds) = 0;
  virtual void SetVisible(bool aVisible) = 0;
  // Inside the engine's 25–500 %.
  virtual void SetZoomFactor(double aFactor) = 0;
  [[nodiscard]] virtual HRESULT SetParentWindow(HWND aParent) = 0;
  virtual void SetMuted(bool aMuted) = 0;
  // What the DevTools methods answer from: the document's HTML (to aDone, on the
  // view's thread), the main frame's history, the page's picture (null when it has
  // none), and the profile's cache cleared.
  virtual void Html(std::function<void(const QString& aHtml)> aDone) = 0;
  [[nodiscard]] virtual engine::TBrowserData Entries() const = 0;
  [[nodiscard]] virtual QImage Picture() const = 0;
  virtual void ClearCache() = 0;
  // Shows a page another view's page opened for its new window in place of this one's,
  // once the engine is done opening it; it goes to aUri then (its navigation raised as
  // any other). Until then the view keeps its own page: what the owner asks of it
  // meanwhile (a navigation, a script) goes to that page, which then goes.
  virtual void Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUri) = 0;
  // Shows the menu of the last context-menu request at aLocation; aChosen hears the
  // command id of the entry the user picks (nothing when the menu goes unpicked).
  virtual void ShowMenu(const POINT& aLocation, const std::vector<TPageMenuEntry>& aEntries,
                        std::function<void(std::int32_t aCommandId)> aChosen) = 0;
  // Carries out one of the engine's built-in menu commands on the page.
  virtual void RunMenuCommand(std::int32_t aCommandId) = 0;
  // A script that runs in each new document of the page and its frames, before the
  // document's own, from the next document on; by the owner's id.
  virtual void AddDocumentScript(const QString& aId, const QString& aScript) = 0;
  virtual void RemoveDocumentScript(const QString& aId) = 0;
  // The page printed on the printer the user picks in the print dialog.
  virtual void Print() = 0;
  // Shows the runtime's own find bar over the page.
  virtual void OpenFindBar() = 0;
  // Shows the page's developer tools in a window of their own (the same window again
  // when they are open already).
  virtual void OpenDevTools() = 0;
  // While offline every request of the page is refused before it leaves.
  virtual void SetOffline(bool aOffline) = 0;
  // The page saved as MHTML: aDone gets its text (empty when it could not be saved),
  // on the view's thread.
  virtual void SaveMhtml(std::function<void(const QByteArray& aMhtml)> aDone) = 0;
  // Writes the page as PDF at aPath (whole or not at all); aDone hears whether it was.
  virtual void PrintToPdf(const QString& aPath, const TPrintValues& aLayout, std::function<void(bool aWritten)> aDone) = 0;
  // Clears aStores of the site at aOrigin that live in its documents, in the page,
  // which must show that site (cookies are the profile's jar's); aDone hears, on the
  // view's thread, what was not cleared, one line a store (none: all went).
  virtual void ClearSiteStores(const QUrl& aOrigin, const QList<engine::TSiteStore>& aStores,
                               std::function<void(const QStringList& aFailures)> aDone) = 0;
  // The cookie store of the profile the page lives on, followed from now on.
  [[nodiscard]] virtual std::shared_ptr<IEngineCookies> Cookies() = 0;
  // The agent the engine sends, and shows the page's scripts, when the owner names none.
  [[nodiscard]] virtual QString OwnUserAgent() const = 0;
};

// The page engine of this copy of the library: null in the tests' copy, whose pages are
// scripted. aError is set when this copy shows real pages but cannot make one here (no
// engine on this thread, or a parent that is no window).
[[nodiscard]] std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart& aStart, IPageEvents& aEvents,
                                                          HRESULT& aError);
// The environment's browser switches (already through the allow-list) reach the engine
// before it starts; the scripted copy keeps them for its test export only.
void OfferBrowserSwitches(const QString& aSwitches);

}  // namespace webview2::runtime
