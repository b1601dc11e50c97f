#pragma once
// The engine under a core web view's page. Each copy of the library compiles one
// maker of it: the program's shows real pages (the web engine), the tests' copy makes
// none, and its views play the scripted pages. A page engine lives on the thread that
// owns its view, which must be the one the engine runs on; what it tells its view
// comes on that thread from the engine's own events, never inside a call of the view.
#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/webview2/api/uWebView2CoreWebViewEvents.h"
#include "platform/runtimes/webview2/api/uWebView2Types.h"

#include <QImage>
#include <QString>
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

// What the engine tells the view, on the view's thread.
class IPageEvents {
 public:
  virtual ~IPageEvents() = default;
  // Answered at once: false stops the navigation before anything is asked of the server.
  [[nodiscard]] virtual bool PageNavigationStarting(const TPageNavigation& aNavigation) = 0;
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
  // Sent as the requests' header; the page's own script sees the engine's agent.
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
  // which then goes to aUri (its navigation raised as any other).
  virtual void Adopt(IHeldPage& aPage, const QString& aUri) = 0;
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
