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
#include "platform/runtimes/qtwebengine/uQtPermissionQuestion.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

class QWidget;

namespace qtengine {

class TQtBrowserWindow;

// What the owner asks of a browser's page.
enum class TPageCall { GoBack, GoForward, Reload, ReloadIgnoringCache, Stop };
// The editing commands of the page's focused frame.
enum class TEditCommand { Undo, Redo, Cut, Copy, Paste, Delete, SelectAll };
// What a string visitor is given of the page.
enum class TPageText { Source, Text };

class TQtWebEngineBackend : public engine::IBrowserBackend,
                            public std::enable_shared_from_this<TQtWebEngineBackend> {
 public:
  // Up to this long the main thread waits for the runtime's answer to a navigation.
  static constexpr int CAnswerTimeoutMs = 10000;

  // The receiver, the threads and the resolver outlive the backend. With
  // aAutomaticMediaGrant pages get camera, microphone and screen without a question;
  // aNoSandboxAsked is the runtime's setting, handed to the engine's first start.
  TQtWebEngineBackend(engine::IStepReceiver& aReceiver, engine::IStepThreads& aThreads,
                      const engine::TWindowResolverSlot& aResolver, bool aAutomaticMediaGrant = false,
                      bool aNoSandboxAsked = false);
  ~TQtWebEngineBackend() override;

  // As CreateBrowser, inside the host window aParent (0: a window of its own) at aBounds.
  [[nodiscard]] int CreateBrowserIn(const QString& aUrl, int aOpenerId, quill_window_handle_t aParent,
                                    const QRect& aBounds);
  [[nodiscard]] int CreateBrowser(const QString& aUrl, int aOpenerId) override;
  void BrowserStarted(int aBrowser) override;
  void BrowserClosed(int aBrowser) override;
  [[nodiscard]] engine::TBrowserTable& Browsers() override { return FBrowsers; }
  void NoteLaterCall(qsizetype aIndex, const QJsonObject& aCall) override;
  [[nodiscard]] std::optional<engine::TScenarioPage> Page(const QString& aUrl) const override;

  // The owner's calls on a browser: posted to the main thread, answered by signals.
  void LoadUrl(int aBrowser, const QString& aUrl);
  void CallPage(int aBrowser, TPageCall aCall);
  // Zoom level l shows the page at 1.2^l, inside the engine's 25–500 %.
  void SetZoomLevel(int aBrowser, double aLevel);
  void SetAudioMuted(int aBrowser, bool aMuted);
  void Edit(int aBrowser, TEditCommand aCommand);
  // Runs the script in the main frame (the only frame this engine has).
  void ExecuteScript(int aBrowser, const QString& aCode);
  // Hands the page's source or text to aVisitor on the runtime's UI thread (an empty
  // text when the browser is gone).
  void VisitText(int aBrowser, TPageText aWhich, std::function<void(const QString&)> aVisitor);
  // Asks the page whether it may close (its unload handlers run); a page that agrees,
  // or closes itself (window.close), is reported to aOnCloseRequested on the main thread.
  void RequestClose(int aBrowser);
  void SetCloseRequestHandler(std::function<void(int aBrowser)> aOnCloseRequested);
  // The view's window-layer handle (0 before the view exists or without a resolver).
  [[nodiscard]] quill_window_handle_t ViewHandle(int aBrowser) const;

  [[nodiscard]] const TSignalRelay& Relay() const { return FRelay; }
  // Main thread only.
  [[nodiscard]] const TPermissionQuestions& Permissions() const { return FPermissions; }

 private:
  // Runs on the main thread: at once there, else posted to it.
  void OnMain(std::function<void(TQtWebEngineBackend&)> aWork);
  void MakeWindow(int aBrowser, const QString& aUrl, quill_window_handle_t aParent, const QRect& aBounds);
  void Connect(int aBrowser, const std::shared_ptr<TQtBrowserWindow>& aWindow);
  [[nodiscard]] TQtBrowserWindow* Window(int aBrowser) const;  // main thread only
  void NoteHistory(int aBrowser);

  engine::TBrowserTable FBrowsers;
  TSignalRelay FRelay;
  const engine::TWindowResolverSlot& FResolver;
  const bool FNoSandboxAsked;
  // Main thread only: the answers to permission questions (they outlive the windows,
  // whose questions refer to them), and the browsers' windows.
  TPermissionQuestions FPermissions;
  std::function<void(int)> FOnCloseRequested;
  QHash<int, std::shared_ptr<TQtBrowserWindow>> FWindows;
  mutable std::mutex FHandlesLock;  // guards FViewHandles
  QHash<int, quill_window_handle_t> FViewHandles;
};

}  // namespace qtengine
