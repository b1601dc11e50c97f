#pragma once
// The backend that browses for real: each browser is a Qt WebEngine view inside a
// container widget under the window its owner names. The engine lives on the main
// thread; what it tells is raised as the runtime's callbacks on the runtime's UI and
// IO threads (TSignalRelay), what the runtime asks of it is posted to the main thread,
// and what the runtime reads (address, title, loading, history, zoom) comes from the
// browser table, kept from the engine's signals, so that no runtime thread waits for
// the main thread.
#include <QHash>
#include <QPointer>
#include <QRect>
#include <memory>
#include <mutex>

#include "platform/runtimes/engine/uBrowserBackend.h"
#include "platform/runtimes/engine/uWindowResolverSlot.h"
#include "platform/runtimes/qtwebengine/uQtDownloads.h"
#include "platform/runtimes/qtwebengine/uQtKeptAnswers.h"
#include "platform/runtimes/qtwebengine/uQtPermissionQuestion.h"
#include "platform/runtimes/qtwebengine/uQtRenderFeed.h"
#include "platform/runtimes/qtwebengine/uQtRequestContextValues.h"
#include "platform/runtimes/qtwebengine/uQtRequestHook.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"
#include "platform/runtimes/qtwebengine/uQtUrlRequests.h"

class QWebEngineNewWindowRequest;
class QWebEngineProfile;
class QWidget;

namespace qtengine {

class TQtBrowserWindow;
class TQtRequestContexts;

using engine::TEditCommand;
using engine::TPageCall;
using engine::TPageText;

class TQtWebEngineBackend : public engine::IBrowserBackend,
                            public std::enable_shared_from_this<TQtWebEngineBackend> {
 public:
  // Up to this long the main thread waits for the runtime's answer to a navigation.
  static constexpr int CAnswerTimeoutMs = 10000;

  // The receiver, the threads and the resolver outlive the backend. With
  // aAutomaticMediaGrant pages get camera, microphone and screen without a question;
  // aNoSandboxAsked is the runtime's setting, handed to the engine's first start;
  // aUserAgent the runtime's agent for every page of its contexts (empty: the engine's
  // own).
  TQtWebEngineBackend(engine::IStepReceiver& aReceiver, engine::IStepThreads& aThreads,
                      const engine::TWindowResolverSlot& aResolver, bool aAutomaticMediaGrant = false,
                      bool aNoSandboxAsked = false, const QString& aUserAgent = {});
  ~TQtWebEngineBackend() override;

  // As CreateBrowser, with its page at once inside the host window aParent (0: a
  // window of its own, shown) at aBounds.
  [[nodiscard]] int CreateBrowserIn(const QString& aUrl, int aOpenerId, quill_window_handle_t aParent = 0,
                                    const QRect& aBounds = QRect(0, 0, 800, 600));
  // The browser's page is made by ShowPage.
  [[nodiscard]] int CreateBrowser(const QString& aUrl, int aOpenerId) override;
  void BrowserStarted(int aBrowser) override;
  void BrowserClosed(int aBrowser) override;
  [[nodiscard]] engine::TBrowserTable& Browsers() override { return FBrowsers; }
  void NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) override;
  [[nodiscard]] std::optional<engine::TScenarioPage> Page(const QString& aUrl) const override;

  // The event loop runs once the program's application object exists and has come to
  // its posted events.
  void WhenReady(std::function<void()> aReady) override;
  // On the main thread (the runtime stops there) the windows go at once, while the
  // application object still exists.
  void RuntimeStopped() override;
  [[nodiscard]] bool ShowsPages() const override { return true; }
  // A host window with a layout gets the page into it, so that it fills the window.
  void ShowPage(int aBrowser, quill_window_handle_t aWindow, std::function<void()> aShown) override;

  // The owner's calls on a browser: posted to the main thread, answered by signals;
  // each is served (true).
  bool LoadUrl(int aBrowser, const QString& aUrl) override;
  // Any method but POST loads as GET; before the page started only its address counts.
  bool LoadRequest(int aBrowser, const engine::TPageRequest& aRequest) override;
  bool CallPage(int aBrowser, TPageCall aCall) override;
  // Inside the engine's 25–500 %.
  bool SetZoomLevel(int aBrowser, double aLevel) override;
  bool SetAudioMuted(int aBrowser, bool aMuted) override;
  bool Edit(int aBrowser, TEditCommand aCommand) override;
  // The main frame is the only frame this engine has.
  bool ExecuteScript(int aBrowser, const QString& aCode) override;
  // An empty text when the browser is gone.
  bool VisitText(int aBrowser, TPageText aWhich, std::function<void(const QString&)> aVisitor) override;
  // Find and PDF (uQtFind.cpp).
  bool Find(int aBrowser, const engine::TFindRequest& aRequest, std::function<void(int, int)> aResult) override;
  bool StopFinding(int aBrowser) override;
  // The DevTools page of the engine, never a debugging port.
  bool AttachDevTools(int aDevTools, int aInspected) override;
  bool PrintToPdf(int aBrowser, const QString& aPath, const engine::TPdfPaper& aPaper,
                  std::function<void(bool)> aDone) override;
  // The close request is reported on the main thread (window.close too).
  bool RequestClose(int aBrowser) override;
  void SetCloseRequestHandler(std::function<void(int aBrowser)> aOnCloseRequested) override;
  // The view's window-layer handle (0 before the view exists or without a resolver).
  [[nodiscard]] quill_window_handle_t ViewHandle(int aBrowser) const;

  // The render side: each browser made from now on gets a render host fed from its
  // page (uQtRenderFeed).
  void SetRenderFeed(std::shared_ptr<engine::IRenderFeed> aFeed) override;
  // ---- Requests of the pages, downloads, URL requests and host resolution ----
  // (uQtRequestHook.cpp, uQtDownloads.cpp, uQtUrlRequests.cpp, uQtHostResolution.cpp)
  // Over Qt Network on a thread of the backend's.
  [[nodiscard]] std::shared_ptr<engine::IUrlRequestRun> StartUrlRequest(
      const engine::TUrlRequestStart& aRequest, std::shared_ptr<engine::IUrlRequestSink> aSink) override;
  bool ResolveHost(const QString& aHost, std::function<void(int, const QStringList&)> aDone) override;
  bool StartDownload(int aBrowser, const QString& aUrl) override;

  [[nodiscard]] const TSignalRelay& Relay() const { return FRelay; }
  // Main thread only.
  [[nodiscard]] const TPermissionQuestions& Permissions() const { return FPermissions; }

 private:
  // Runs on the main thread: at once there, else posted to it.
  void OnMain(std::function<void(TQtWebEngineBackend&)> aWork);
  void MakeWindow(int aBrowser, quill_window_handle_t aParent, const QRect& aBounds, bool aShown);
  void Connect(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow);
  [[nodiscard]] TQtBrowserWindow* Window(int aBrowser) const;  // main thread only
  void NoteHistory(int aBrowser);
  // Popups (uQtPopups.cpp): the engine's new pages go into the browsers the runtime
  // makes for them, which load nothing of their own.
  void ConnectPopups(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aShared);
  void OpenPopup(int aOpener, const std::shared_ptr<TQtBrowserWindow>& aWindow, QWebEngineNewWindowRequest& aRequest);
  // The page's request hook and its downloads.
  void ConnectRequests(int aBrowser, TQtBrowserWindow& aWindow);

  engine::TBrowserTable FBrowsers;
  TSignalRelay FRelay;
  TQtRenderFeed FRenderFeed;
  // The questions the main thread waits on while the owner holds their callbacks.
  TKeptAnswers FAnswers;
  const engine::TWindowResolverSlot& FResolver;
  const bool FNoSandboxAsked;
  // Main thread only: the answers to permission questions (they outlive the windows,
  // whose questions refer to them), the browsers' windows and early mutes.
  TPermissionQuestions FPermissions;
  std::function<void(int)> FOnCloseRequested;
  QHash<int, std::shared_ptr<TQtBrowserWindow>> FWindows;
  QHash<int, bool> FMutedEarly;  // what the owner asked before the browser's page existed
  QHash<int, int> FDevToolsPairs;  // DevTools browser → the browser it inspects, until both pages exist
  // Attaches each waiting DevTools page once both windows exist (uQtFind.cpp).
  void AttachWaitingDevTools();
  mutable std::mutex FHandlesLock;  // guards FViewHandles
  QHash<int, quill_window_handle_t> FViewHandles;

  // ---- Request contexts (uQtRequestContext.h): each storage an engine profile, with
  // its preferences, cookies, DevTools methods and certificate exceptions.
 public:
  [[nodiscard]] engine::IContextBackend* Contexts() override;
  // Any thread: what the request hook follows for every request of the context (0: the
  // global one).
  [[nodiscard]] TRequestValues RequestValues(int aContext) const;
  void SetRequestValues(int aContext, const TRequestValues& aValues);
  // Main thread: the context's profile (0: the global one), made on first use.
  [[nodiscard]] QWebEngineProfile* ProfileOf(int aContext);

 private:
  // The page's profile: its context's, a popup's its opener's.
  [[nodiscard]] QWebEngineProfile* PageProfile(const engine::TBrowserData& aData);
  const std::shared_ptr<TQtRequestContexts> FContexts;
  TQtDownloads FDownloads{FRelay, FAnswers};  // main thread only
  // Last: its running requests end before anything they report to goes.
  TQtUrlRequests FUrlRequests;
};

}  // namespace qtengine
