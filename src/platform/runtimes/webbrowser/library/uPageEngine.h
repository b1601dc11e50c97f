#pragma once
// The engine under a control's page. Each copy of the library compiles one maker of
// it: the program's shows real pages (the web engine), the tests' copy makes none and
// its controls play the scripted pages themselves. A page engine lives on the thread
// that owns its control, the engine's; what it tells the control comes on that thread
// from the engine's own events, never inside a call of the control's.
#include "platform/runtimes/webbrowser/api/uWebBrowserTypes.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace webbrowser::runtime {

// A navigation the control asks for.
struct TPageRequest {
  QString url;
  QByteArray postData;  // empty: a GET
  QString headers;      // "Name: value\r\n" lines
};

// A navigation the engine asks whether it may go on.
struct TPageNavigation {
  QString url;
  bool mainFrame = true;
  bool userInput = false;    // a click or key press that reached the view led to it
  bool redirected = false;   // the server sent the page elsewhere
};

// A frame of the page, as the page's injected load script names it.
struct TPageFrame {
  QString url;
  QString name;
};

// How a main-frame load ended.
struct TPageLoadEnd {
  QString url;
  bool success = false;
  // The server's status (0 when none answered); error: the control's error status
  // of a load that failed before any answer (0 when one answered).
  std::int32_t httpStatus = 0;
  std::int32_t error = 0;
};

// What a page asked of its new window.
struct TPageNewWindow {
  QString url;
  bool userInitiated = false;
  bool hasGeometry = false;  // the page gave the window's size
  QRect geometry;
};

// A page opened by the engine for a new window, held until the opener's host names
// the control that shows it (dropped, with nothing fetched, when it names none).
class IHeldPage {
 public:
  virtual ~IHeldPage() = default;
  // Its opener's profile is the private pages' one.
  [[nodiscard]] virtual bool InPrivate() const = 0;
};

enum class TPageMessageKind { Alert, Confirm };

// What the engine's download request carries; the engine's own download never
// runs: the host's download list takes the address.
struct TPageDownload {
  QString url;
};

// The page's commands the control runs for the host (ExecWB and the document's).
enum class TPageCommand {
  Print, PrintPreview, PageSetup, SaveAs, Find, ViewSource,
  SelectAll, ClearSelection, Copy, Cut, Paste, Undo, Redo, Delete,
};

// What the engine tells the control, on its thread.
class IPageEvents {
 public:
  virtual ~IPageEvents() = default;
  // Answered at once: false stops the navigation before anything is asked of the server.
  [[nodiscard]] virtual bool PageNavigationStarting(const TPageNavigation& aNavigation) = 0;
  // The main frame's load has begun (after its navigation was let go on).
  virtual void PageLoadStarted() = 0;
  // The new document replaces the old one at this address.
  virtual void PageNavigated(const QString& aUrl) = 0;
  virtual void PageTitleChanged(const QString& aTitle) = 0;
  virtual void PageStatusText(const QString& aText) = 0;
  virtual void PageProgress(std::int32_t aPercent) = 0;
  virtual void PageHistoryChanged(bool aCanGoBack, bool aCanGoForward) = 0;
  // The selection or what the page can edit changed: the host asks its commands again.
  virtual void PageCommandsChanged() = 0;
  // A frame's document loaded (from the page's injected load script).
  virtual void PageFrameComplete(const TPageFrame& aFrame) = 0;
  // The main frame's load ended; a page shown has its source ready by now.
  virtual void PageLoadEnded(const TPageLoadEnd& aEnd) = 0;
  // Only an https page whose certificate verified is secure.
  virtual void PageSecure(bool aSecure) = 0;
  // The page opened a window: aPage is its page, which has asked for nothing yet.
  virtual void PageNewWindow(const TPageNewWindow& aRequest, std::shared_ptr<IHeldPage> aPage) = 0;
  virtual void PageCloseRequested() = 0;
  // The page's moveTo/resizeTo (and the By forms): the window's wanted frame.
  virtual void PageGeometryRequested(const QRect& aGeometry, bool aMoved, bool aResized) = 0;
  // The page's alert or confirm, answered before the page goes on: true for OK.
  [[nodiscard]] virtual bool PageMessageBox(TPageMessageKind aKind, const QString& aText) = 0;
  virtual void PageDownloadRequested(const TPageDownload& aDownload) = 0;
  // The user asked for a context menu at aScreen (on the screen); aTarget is what the
  // page gathered there (the element chain, link, image, background image, selection),
  // before the control asks its host.
  virtual void PageContextMenu(const QPoint& aScreen, const QJsonObject& aTarget) = 0;
  // A key the view got, offered to the host first: true when the host took it.
  [[nodiscard]] virtual bool PageKey(std::uint32_t aMessage, std::uint32_t aVirtualKey, std::uint32_t aShift) = 0;
};

// Where and how the page starts.
struct TPageStart {
  HWND parentWindow = 0;  // resolved through the host's window resolver; the view fills it
  bool visible = true;
  bool inPrivate = false;  // an off-the-record profile, nothing written to disk
};

// The settings the page's next documents run with.
struct TPageSettings {
  bool images = true;
  bool scripts = true;
  // The engine's agent for every legacy page of the process (empty: the engine's own).
  QString userAgent;
};

class IPageEngine {
 public:
  virtual ~IPageEngine() = default;
  virtual void Navigate(const TPageRequest& aRequest) = 0;
  virtual void GoBack() = 0;
  virtual void GoForward() = 0;
  virtual void Reload(bool aFromServer) = 0;
  virtual void Stop() = 0;
  virtual void Apply(const TPageSettings& aSettings) = 0;

  [[nodiscard]] virtual HRESULT SetParentWindow(HWND aParent) = 0;
  virtual void SetVisible(bool aVisible) = 0;
  virtual void Focus() = 0;
  // The page's zoom in percent (10–1000) and its text size (0 smallest to 4).
  virtual void SetZoom(std::int32_t aPercent) = 0;
  virtual void SetTextSize(std::int32_t aSize) = 0;

  [[nodiscard]] virtual bool CommandEnabled(TPageCommand aCommand) const = 0;
  virtual void RunCommand(TPageCommand aCommand) = 0;

  // The document subset: the source of the page shown, cached when its load ended
  // (empty before); a script's result as JSON (null for none) to aDone, on the
  // control's thread, never after the engine went.
  [[nodiscard]] virtual QString Source() const = 0;
  virtual void RunScript(const QString& aScript, std::function<void(const QJsonValue& aResult)> aDone) = 0;
  // The view drawn into aWidth × aHeight pixels of 32-bit ARGB; false without a page.
  [[nodiscard]] virtual bool Snapshot(std::int32_t aWidth, std::int32_t aHeight, std::uint32_t* aPixels) const = 0;

  // Shows a page another control's page opened for its new window in place of this
  // one's, once the engine is done opening it; it goes to aUrl then (its navigation
  // raised as any other).
  virtual void Adopt(const std::shared_ptr<IHeldPage>& aPage, const QString& aUrl) = 0;
};

// The page engine of this copy of the library: null in the tests' copy, whose pages
// are scripted. aError is set when this copy shows real pages but cannot make one here
// (no engine on this thread, or a parent that is no window).
[[nodiscard]] std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart& aStart, IPageEvents& aEvents,
                                                          HRESULT& aError);
// Whether this copy's pages draw their own scroll bars: the program's do; the
// scripted ones do not, unless a test said so through the scripted copy's setter.
[[nodiscard]] bool PagesDrawScrollBars();
// A proxy was set in the URL layer (or cleared): the scripted copy keeps it only; the
// program's logs once that its pages use the Chromium engine's proxy instead.
void OfferProxy(bool aProxied);
// Whether a page's script may open a window the user's input did not lead to, for every
// page of the process from now on: the program's copy tells its engine (its popup
// blocker); a scripted page's windows come as its script says. Any thread.
void BlockUnaskedWindows(bool aBlock);
// The URL layer let a cached page go, or cleared its history: the program's copy
// clears its profiles' HTTP cache, or their visited links with their cookies; the
// scripted copy keeps its own lists only. Any thread.
void ForgetEngineCache();
void ForgetEngineHistory();

}  // namespace webbrowser::runtime
