#pragma once
// What a runtime adapter asks of the engine under its browsers, and what it gives the
// engine in turn: the receiver that turns an engine event into the runtime's callback
// and the runtime threads events run on. Each backend (scripted, the real engine's)
// implements IBrowserBackend; the data it keeps is the one browser table.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/runtimes/engine/uBrowserData.h"
#include "platform/runtimes/engine/uContextBackend.h"
#include "platform/runtimes/engine/uScenario.h"
#include "platform/runtimes/engine/uWindowResolver.h"

namespace engine {

// What one delivered step gave: the receiver's answer and its out-parameters.
struct TStepRecord {
  int Browser = 0;
  QString Family;
  QString Member;
  bool Delivered = false;  // false: the adapter knows no such member or the owner no such handler
  QJsonValue Answer;       // the member's return value (undefined for none)
  QJsonObject Out;         // out-parameters by name
  bool AnswerMatched = true;  // the answer is the one the step asks for (or it asks for none)
  qsizetype Index = -1;       // the record's place in the backend's record
  // Calls the owner made later on callbacks the step handed it ({"callback", "call", ...}).
  QJsonArray Later;
  bool Unanswered = false;  // the step waited for such a call and none came in time
};

// The adapter's side: calls the runtime's callback a step names.
class IStepReceiver {
 public:
  virtual ~IStepReceiver() = default;
  // Runs on the step's thread; fills the record's answer and out-parameters; false
  // when the member is unknown or the owner's client has no handler for its family.
  [[nodiscard]] virtual bool Deliver(int aBrowser, const TScenarioStep& aStep, TStepRecord& aRecord) = 0;
};

// The runtime threads steps run on.
class IStepThreads {
 public:
  virtual ~IStepThreads() = default;
  // False when the thread does not take tasks (the runtime stops).
  [[nodiscard]] virtual bool Post(TStepThread aThread, std::function<void()> aTask, std::int64_t aDelayMs) = 0;
};

// What the owner asks of a browser's page.
enum class TPageCall { GoBack, GoForward, Reload, ReloadIgnoringCache, Stop };
// The editing commands of the page's focused frame.
enum class TEditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };
// What a string visitor is given of the page.
enum class TPageText { Source, Text };
// A find on the page: the text, its direction, case and whether it goes on from the
// last match of the same text.
struct TFindRequest {
  QString Text;
  bool Forward = true;
  bool MatchCase = false;
  bool FindNext = false;
};
// The page's paper for a PDF, in millimetres (0: the engine's own, A4).
struct TPdfPaper {
  double WidthMm = 0;
  double HeightMm = 0;
  bool Landscape = false;
};

// A load of the main frame with the request's method and body.
struct TPageRequest {
  QString Url;
  QByteArray Method;       // "GET" or "POST"
  QByteArray Body;         // the upload's bytes
  QByteArray ContentType;  // the body's type, or empty
};

// The render side of pages an engine runs itself: what a page shows goes to the
// render host of its browser. Everything in it comes from web content; the host reads
// it within its bounds and trusts nothing else of it. Called on any thread.
class IRenderFeed {
 public:
  virtual ~IRenderFeed() = default;
  // The main frame of aBrowser loaded a page: aSnapshot holds its "document" (the
  // host's node form) and, when an element has the focus, its "focused" path.
  virtual void PageLoaded(int aBrowser, const QString& aUrl, const QJsonObject& aSnapshot) = 0;
  // An event of the page for the host's handler, in the host's form ("event":
  // "focused_node", "uncaught_exception" or "load_error").
  virtual void PageEvent(int aBrowser, const QJsonObject& aEvent) = 0;
};

// ---- What the engine's network work outside a page exchanges with the runtime ----
// A URL request the runtime hands to an engine that fetches for real.
struct TUrlRequestStart {
  int Context = 0;  // the storage context it runs in
  QString Url;
  QByteArray Method;  // "GET" when empty
  QList<std::pair<QByteArray, QByteArray>> Headers;
  QByteArray Body;
  QString Referrer;
  // Stored logins and the context's cookies may be sent, cookies saved, and a login
  // asked of the owner.
  bool Credentials = false;
  bool ReportUpload = false;
};
// What answered a URL request.
struct TUrlResponse {
  int Status = 0;
  QString StatusText;
  QString MimeType;
  QString Url;  // the address that answered, after redirects
  QList<std::pair<QString, QString>> Headers;
};
// A login a URL request's server or proxy asks for.
struct TUrlLogin {
  bool Proxy = false;
  QString Host;
  int Port = 0;
  QString Realm;
  QString Scheme;  // "basic", "digest", ...
};
// Where a running URL request reports, from a thread of the engine's: the runtime
// moves each report to the request's own thread.
class IUrlRequestSink {
 public:
  virtual ~IUrlRequestSink() = default;
  virtual void UploadProgress(qint64 aSent, qint64 aTotal) = 0;
  // aAnswer (once, from any thread) with the user and password, or nothing to refuse.
  virtual void LoginAsked(const TUrlLogin& aLogin,
                          std::function<void(std::optional<std::pair<QString, QString>>)> aAnswer) = 0;
  virtual void Responded(const TUrlResponse& aResponse) = 0;
  virtual void Data(const QByteArray& aChunk, qint64 aReceived, qint64 aTotal) = 0;
  // The last report: 0 for a request that got its answer, else the runtime's error
  // code (-3 for a cancelled one).
  virtual void Finished(int aError) = 0;
};
// A running URL request: Cancel ends it with -3 unless it has finished.
class IUrlRequestRun {
 public:
  virtual ~IUrlRequestRun() = default;
  virtual void Cancel() = 0;
};

class IBrowserBackend {
 public:
  virtual ~IBrowserBackend() = default;
  // Makes a browser showing aUrl (aOpenerId: the browser whose popup it is, or 0);
  // its id, or 0 when the backend refuses.
  [[nodiscard]] virtual int CreateBrowser(const QString& aUrl, int aOpenerId) = 0;
  // The owner has learned of the browser: what the engine does for it begins.
  virtual void BrowserStarted(int aBrowser) = 0;
  // The browser's close is done: nothing more is delivered for it.
  virtual void BrowserClosed(int aBrowser) = 0;
  [[nodiscard]] virtual TBrowserTable& Browsers() = 0;
  // The owner called a callback that step aIndex of the record handed it (from any
  // thread): the call goes into that step's record, and a step waiting for it ends.
  virtual void NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) = 0;
  // What loading aUrl shows, or nothing when the backend has no such page.
  [[nodiscard]] virtual std::optional<TScenarioPage> Page(const QString& aUrl) const = 0;

  // The runtime stops (its browsers are closed): what the engine still keeps of them
  // goes now.
  virtual void RuntimeStopped() {}
  // Runs aReady once the engine takes browsers (at once for an engine that needs no
  // event loop of the program's).
  virtual void WhenReady(std::function<void()> aReady) { aReady(); }
  // Whether the engine draws real pages in windows of its own: the runtime then makes
  // only the browser's window, and ShowPage puts the page into it.
  [[nodiscard]] virtual bool ShowsPages() const { return false; }
  // Makes the page of aBrowser inside the host window aWindow, filling it (0: in a
  // hidden window of its own); aShown runs, on any thread, once the page exists.
  virtual void ShowPage(int /*aBrowser*/, quill_window_handle_t /*aWindow*/, std::function<void()> aShown) {
    aShown();
  }

  // The owner's calls on a page. Each answers false when the engine serves no such
  // call: the runtime then answers it on its own, as the scripted pages want.
  virtual bool LoadUrl(int /*aBrowser*/, const QString& /*aUrl*/) { return false; }
  virtual bool LoadRequest(int /*aBrowser*/, const TPageRequest& /*aRequest*/) { return false; }
  virtual bool CallPage(int /*aBrowser*/, TPageCall /*aCall*/) { return false; }
  // Zoom level l shows the page at 1.2^l.
  virtual bool SetZoomLevel(int /*aBrowser*/, double /*aLevel*/) { return false; }
  virtual bool SetAudioMuted(int /*aBrowser*/, bool /*aMuted*/) { return false; }
  virtual bool Edit(int /*aBrowser*/, TEditCommand /*aCommand*/) { return false; }
  // Runs the script in the main frame.
  virtual bool ExecuteScript(int /*aBrowser*/, const QString& /*aCode*/) { return false; }
  // Asks the page whether it may close (its unload handlers run): a page that agrees,
  // or closes itself, is reported to the close-request handler.
  virtual bool RequestClose(int /*aBrowser*/) { return false; }
  virtual void SetCloseRequestHandler(std::function<void(int aBrowser)> /*aOnCloseRequested*/) {}
  // Hands the page's source or text to aVisitor on the runtime's UI thread.
  virtual bool VisitText(int /*aBrowser*/, TPageText /*aWhich*/, std::function<void(const QString&)> /*aVisitor*/) {
    return false;
  }
  // Finds on the page; aResult gets the number of matches and the active one (from 1)
  // on the runtime's UI thread.
  virtual bool Find(int /*aBrowser*/, const TFindRequest& /*aRequest*/,
                    std::function<void(int aCount, int aActive)> /*aResult*/) {
    return false;
  }
  virtual bool StopFinding(int /*aBrowser*/) { return false; }
  // Writes the page as PDF to aPath; aDone tells, on the runtime's UI thread, whether it
  // was written.
  // Makes browser aDevTools the DevTools of browser aInspected (its page shows them).
  virtual bool AttachDevTools(int /*aDevTools*/, int /*aInspected*/) { return false; }
  virtual bool PrintToPdf(int /*aBrowser*/, const QString& /*aPath*/, const TPdfPaper& /*aPaper*/,
                          std::function<void(bool aWritten)> /*aDone*/) {
    return false;
  }

  // Request contexts, their cookies and preferences: null when the runtime keeps them
  // on its own (the scripted pages).
  [[nodiscard]] virtual IContextBackend* Contexts() { return nullptr; }
  // The render side fed from real pages. A backend that runs pages itself gives each
  // browser made after this call a render host (its table's RenderHost) and feeds it
  // through aFeed; a backend whose pages are scripted ignores it.
  virtual void SetRenderFeed(std::shared_ptr<IRenderFeed> /*aFeed*/) {}

  // ---- Network work outside a page: URL requests, downloads, host resolution ----
  // Each answers false (null) when the engine does not serve it: the runtime then
  // answers it on its own, as the scripted stores want.
  // Starts the request; its reports go to aSink.
  [[nodiscard]] virtual std::shared_ptr<IUrlRequestRun> StartUrlRequest(const TUrlRequestStart& /*aRequest*/,
                                                                        std::shared_ptr<IUrlRequestSink> /*aSink*/) {
    return nullptr;
  }
  // Resolves aHost; aDone gets 0 and its addresses, or the runtime's error code, on a
  // runtime thread.
  virtual bool ResolveHost(const QString& /*aHost*/,
                           std::function<void(int aError, const QStringList& aAddresses)> /*aDone*/) {
    return false;
  }
  // Downloads aUrl as a download of the browser's page (its handler is asked).
  virtual bool StartDownload(int /*aBrowser*/, const QString& /*aUrl*/) { return false; }
};

}  // namespace engine
