#include "platform/runtimes/webview2/library/uScenarioSteps.h"

#include "platform/runtimes/engine/uRunnerThread.h"
#include "platform/runtimes/engine/uScriptedBackend.h"
#include "platform/runtimes/webview2/library/uCoreWebView.h"
#include "platform/runtimes/webview2/library/uRuntimeHost.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"
#include "platform/runtimes/webview2/library/uScenarioAnswers.h"

#include <QHash>
#include <mutex>

namespace webview2::runtime {
namespace {

// The steps a core web view knows, by family and member as a scenario names them.
struct TStepRow {
  const char* family;
  const char* member;
  bool (TCoreWebView::*deliver)(TStepCall& aCall);
};

constexpr TStepRow kSteps[] = {
    {"page", "navigate", &TCoreWebView::StepNavigate},
    {"page", "navigate_frame", &TCoreWebView::StepFrameNavigation},
    {"page", "navigation_error", &TCoreWebView::StepNavigationError},
    {"page", "status_bar_text", &TCoreWebView::StepStatusBarText},
    {"page", "audio", &TCoreWebView::StepAudio},
    {"page", "full_screen", &TCoreWebView::StepFullScreen},
    {"page", "window_close", &TCoreWebView::StepWindowClose},
    {"page", "process_failed", &TCoreWebView::StepProcessFailed},
    {"new_window", "requested", &TCoreWebView::StepNewWindow},
    {"download", "starting", &TCoreWebView::StepDownload},
    {"web_resource", "requested", &TCoreWebView::StepWebResource},
    {"context_menu", "requested", &TCoreWebView::StepContextMenu},
    // Answers the view looks up when the owner calls (uScenarioAnswers).
    {"script", "execute_script", &TCoreWebView::StepAnswer},
    {"devtools", "call_method", &TCoreWebView::StepAnswer},
    {"devtools", "event", &TCoreWebView::StepAnswer},
    {"web_message", "reply", &TCoreWebView::StepAnswer},
    // Events whose arguments the owner hands on unread (uOtherEventSteps).
    {"page", "script_dialog_opening", &TCoreWebView::StepPageEvent},
    {"page", "permission_requested", &TCoreWebView::StepPageEvent},
    {"page", "client_certificate_requested", &TCoreWebView::StepPageEvent},
    {"page", "basic_authentication_requested", &TCoreWebView::StepPageEvent},
    {"page", "server_certificate_error_detected", &TCoreWebView::StepPageEvent},
    {"page", "web_resource_response_received", &TCoreWebView::StepPageEvent},
    {"controller", "accelerator_key_pressed", &TCoreWebView::StepControllerEvent},
    {"controller", "move_focus_requested", &TCoreWebView::StepControllerEvent},
    {"controller", "lost_focus", &TCoreWebView::StepControllerEvent},
    {"controller", "cursor_changed", &TCoreWebView::StepControllerEvent},
    {"environment", "browser_process_exited", &TCoreWebView::StepEnvironmentEvent},
    {"environment", "new_browser_version_available", &TCoreWebView::StepEnvironmentEvent},
    {"environment", "process_infos_changed", &TCoreWebView::StepEnvironmentEvent},
};

// What delivers the scenario's steps: the views that play it, and the loop of the
// thread that set it. It lives as long as the library, so a backend's references to
// it never dangle.
class TStepDriver final : public engine::IStepReceiver, public engine::IStepThreads {
 public:
  bool Deliver(int aBrowser, const engine::TScenarioStep& aStep, engine::TStepRecord& aRecord) override {
    com::TComPtr<TCoreWebView> view;
    std::weak_ptr<engine::TScriptedBackend> backend;
    {
      const std::lock_guard guard(fLock);
      view = com::TComPtr<TCoreWebView>::Retain(fViews.value(aBrowser));
      backend = fBackend;
    }
    if (!view) return false;
    for (const TStepRow& row : kSteps) {
      if (aStep.Family != QLatin1String(row.family) || aStep.Member != QLatin1String(row.member)) continue;
      TStepCall call(aStep, aRecord, backend);
      return (view.Get()->*row.deliver)(call);
    }
    return false;
  }

  bool Post(engine::TStepThread, std::function<void()> aTask, std::int64_t aDelayMs) override {
    std::uint64_t owner = 0;
    std::shared_ptr<engine::TRunnerThread> timer;
    {
      const std::lock_guard guard(fLock);
      owner = fOwner;
      if (aDelayMs > 0) timer = Timer();
    }
    com::IMessageLoops* loops = MessageLoops();
    if (!loops || owner == 0) return false;
    if (!timer) return loops->Post(owner, std::move(aTask));
    // A step's wait runs out on the timer thread; what follows runs on the loop again.
    return timer->Post(engine::MakeTask([owner, task = std::move(aTask)]() mutable {
                         if (com::IMessageLoops* later = MessageLoops()) (void)later->Post(owner, std::move(task));
                       }),
                       aDelayMs);
  }

  HRESULT Use(const QString& aPath) {
    std::shared_ptr<engine::TScriptedBackend> replaced;
    std::shared_ptr<engine::TRunnerThread> timer;
    if (aPath.isEmpty()) {
      {
        const std::lock_guard guard(fLock);
        replaced = std::move(fBackend);
        timer = std::move(fTimer);
        fViews.clear();
        fOwner = 0;
      }
      if (timer) timer->Stop();
      SetPages({});
      SetScenarioAnswers({});
      return com::S_OK;
    }
    engine::TScenario scenario;
    QString error;
    if (!engine::ReadScenarioFile(aPath, scenario, error)) {
      qCWarning(lcRuntime, "%s", qPrintable(error));
      return com::E_INVALIDARG;
    }
    com::IMessageLoops* loops = MessageLoops();
    const std::uint64_t owner = loops ? loops->CurrentThread() : 0;
    if (owner == 0) return com::E_FAIL;
    SetPages(scenario.Pages);
    SetScenarioAnswers(scenario);
    auto backend = std::make_shared<engine::TScriptedBackend>(std::move(scenario), *this, *this);
    {
      const std::lock_guard guard(fLock);
      replaced = std::exchange(fBackend, std::move(backend));
      fViews.clear();
      fOwner = owner;
    }
    return com::S_OK;
  }

  int Join(TCoreWebView* aView) {
    const std::lock_guard guard(fLock);
    if (!fBackend) return 0;
    const int browser = fBackend->CreateBrowser(QStringLiteral("about:blank"), 0);
    if (browser > 0) fViews.insert(browser, aView);
    return browser;
  }

  // A view of a scenario set before has a number the present one may give again.
  [[nodiscard]] bool Plays(int aBrowser, const TCoreWebView* aView) const {
    const std::lock_guard guard(fLock);
    return aBrowser > 0 && fViews.value(aBrowser) == aView;
  }

  void Leave(int aBrowser, const TCoreWebView* aView) {
    std::shared_ptr<engine::TScriptedBackend> backend;
    {
      const std::lock_guard guard(fLock);
      if (aBrowser <= 0 || fViews.value(aBrowser) != aView) return;
      fViews.remove(aBrowser);
      backend = fBackend;
    }
    if (backend) backend->BrowserClosed(aBrowser);
  }

  bool Play(int aBrowser, const TCoreWebView* aView) {
    std::shared_ptr<engine::TScriptedBackend> backend;
    {
      const std::lock_guard guard(fLock);
      if (aBrowser <= 0 || fViews.value(aBrowser) != aView) return false;
      backend = fBackend;
    }
    if (!backend) return false;
    backend->BrowserStarted(aBrowser);
    return true;
  }

  QList<engine::TStepRecord> Record() const {
    std::shared_ptr<engine::TScriptedBackend> backend;
    {
      const std::lock_guard guard(fLock);
      backend = fBackend;
    }
    return backend ? backend->Record() : QList<engine::TStepRecord>{};
  }

 private:
  // The thread on which waits run out, started when a step first waits.
  std::shared_ptr<engine::TRunnerThread> Timer() {
    if (!fTimer) {
      auto timer = std::make_shared<engine::TRunnerThread>(QStringLiteral("webview2 steps"));
      if (!timer->Start()) return {};
      fTimer = std::move(timer);
    }
    return fTimer;
  }

  // Guards every member below; taken before the backend's own lock (Join), never inside it.
  mutable std::mutex fLock;
  std::shared_ptr<engine::TScriptedBackend> fBackend;
  std::shared_ptr<engine::TRunnerThread> fTimer;
  QHash<int, TCoreWebView*> fViews;  // by browser number; each removed when its view closes
  std::uint64_t fOwner = 0;          // the thread whose loop runs the steps
};

TStepDriver& Driver() {
  static TStepDriver driver;
  return driver;
}

QJsonObject RecordToJson(const engine::TStepRecord& aRecord) {
  return {{QStringLiteral("browser"), aRecord.Browser},
          {QStringLiteral("family"), aRecord.Family},
          {QStringLiteral("member"), aRecord.Member},
          {QStringLiteral("delivered"), aRecord.Delivered},
          {QStringLiteral("answer"), aRecord.Answer.isUndefined() ? QJsonValue() : aRecord.Answer},
          {QStringLiteral("out"), aRecord.Out},
          {QStringLiteral("later"), aRecord.Later},
          {QStringLiteral("unanswered"), aRecord.Unanswered}};
}

}  // namespace

std::function<void(const QJsonObject&)> TStepCall::Later() const {
  return [backend = fBackend, index = fRecord.Index](const QJsonObject& aCall) {
    if (const auto alive = backend.lock()) alive->NoteLaterCall(index, aCall);
  };
}

HRESULT UseScenario(const QString& aPath) { return Driver().Use(aPath); }
int JoinScenario(TCoreWebView* aView) { return Driver().Join(aView); }
void LeaveScenario(int aBrowser, const TCoreWebView* aView) { Driver().Leave(aBrowser, aView); }
bool PlaySteps(int aBrowser, const TCoreWebView* aView) { return Driver().Play(aBrowser, aView); }
int ScenarioBrowserOf(int aBrowser, const TCoreWebView* aView) { return Driver().Plays(aBrowser, aView) ? aBrowser : 0; }

QJsonArray ScenarioRecord() {
  QJsonArray records;
  for (const engine::TStepRecord& record : Driver().Record()) records.append(RecordToJson(record));
  return records;
}

}  // namespace webview2::runtime
