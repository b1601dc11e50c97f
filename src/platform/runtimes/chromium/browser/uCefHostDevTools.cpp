// The DevTools members of a browser host, and its request context. show_dev_tools
// opens a second browser with the client the owner gives; method calls and raw
// messages are answered by the scenario's canned results, then its events, to every
// observer registered for the browser, on the UI thread. The agent attaches with the
// first message and detaches when close_dev_tools ends the session. An observer is
// heard from until the last reference to its registration goes.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefBrowserWindows.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefStepObjects.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefLog.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefThreads.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

const QString CDevToolsUrl = QStringLiteral("devtools://devtools/devtools_app.html");
// A raw protocol message past this is refused rather than parsed.
constexpr size_t CMaxDevToolsMessage = 1 << 20;

struct TAgent {
  int DevToolsBrowser = 0;
  bool Attached = false;
  int NextMessageId = 1;
  std::map<int, cef_dev_tools_message_observer_t*> Observers;  // registration -> one reference of ours
};

std::mutex GAgentsLock;  // guards GAgents and GNextRegistration
std::unordered_map<int, TAgent> GAgents;  // by inspected browser
int GNextRegistration = 1;

int BrowserIdOf(cef_browser_host_t* aHost) {
  TAdopted browser(aHost->get_browser(aHost));
  return browser.get() != nullptr ? browser.get()->get_identifier(browser.get()) : 0;
}

bool IsLive(int aBrowser) {
  const auto data = Backend()->Browsers().Find(aBrowser);
  return data && data->Close != engine::TCloseState::Closed;
}

// The observers of the browser (one reference each for the caller).
std::vector<cef_dev_tools_message_observer_t*> ObserversOf(int aBrowser) {
  std::vector<cef_dev_tools_message_observer_t*> observers;
  const std::lock_guard lock(GAgentsLock);
  if (const auto agent = GAgents.find(aBrowser); agent != GAgents.end())
    for (const auto& [id, observer] : agent->second.Observers) observers.push_back(WithReference(observer));
  return observers;
}

// Changes the agent's attachment; true when it changed.
bool SetAttached(int aBrowser, bool aAttached) {
  const std::lock_guard lock(GAgentsLock);
  TAgent& agent = GAgents[aBrowser];
  return std::exchange(agent.Attached, aAttached) != aAttached;
}

void TellAttachment(int aBrowser, bool aAttached) {
  for (cef_dev_tools_message_observer_t* observer : ObserversOf(aBrowser)) {
    TAdopted held(observer);
    if (aAttached) {
      engine::NoteCallbackFired("cef_dev_tools_message_observer_t", "on_dev_tools_agent_attached");
      if (observer->on_dev_tools_agent_attached != nullptr)
        observer->on_dev_tools_agent_attached(observer, BrowserOf(aBrowser));
    } else {
      engine::NoteCallbackFired("cef_dev_tools_message_observer_t", "on_dev_tools_agent_detached");
      if (observer->on_dev_tools_agent_detached != nullptr)
        observer->on_dev_tools_agent_detached(observer, BrowserOf(aBrowser));
    }
  }
}

// The agent's message: aFields and aValue under aKey, or the scenario's bytes there in
// its place, as they stand.
QByteArray MessageBytes(QJsonObject aFields, const char* aKey, const QJsonObject& aValue,
                        const std::optional<QByteArray>& aRaw) {
  if (!aRaw) {
    aFields.insert(QLatin1String(aKey), aValue);
    return QJsonDocument(aFields).toJson(QJsonDocument::Compact);
  }
  QByteArray message = QJsonDocument(aFields).toJson(QJsonDocument::Compact);
  message.chop(1);  // the closing brace
  return message + ",\"" + aKey + "\":" + *aRaw + "}";
}

// Offers the raw message first; an observer that does not take it gets the parsed form.
void Offer(cef_dev_tools_message_observer_t* aObserver, int aBrowser, const QByteArray& raw,
           const std::function<void()>& aParsed) {
  engine::NoteCallbackFired("cef_dev_tools_message_observer_t", "on_dev_tools_message");
  const int taken = aObserver->on_dev_tools_message != nullptr
                        ? aObserver->on_dev_tools_message(aObserver, BrowserOf(aBrowser), raw.constData(),
                                                          size_t(raw.size()))
                        : 0;
  if (taken == 0) aParsed();
}

// On the UI thread: the agent answers one method call, then sends its events.
void Answer(int aBrowser, int aMessageId, const engine::TDevToolsAnswer& answer) {
  if (!IsLive(aBrowser)) return;
  if (SetAttached(aBrowser, true)) TellAttachment(aBrowser, true);
  const QByteArray result = answer.RawResult.value_or(QJsonDocument(answer.Result).toJson(QJsonDocument::Compact));
  const QByteArray rawMessage = MessageBytes({{QStringLiteral("id"), aMessageId}},
                                             answer.Success ? "result" : "error", answer.Result, answer.RawResult);
  for (cef_dev_tools_message_observer_t* observer : ObserversOf(aBrowser)) {
    TAdopted held(observer);
    Offer(observer, aBrowser, rawMessage, [&] {
      engine::NoteCallbackFired("cef_dev_tools_message_observer_t", "on_dev_tools_method_result");
      if (observer->on_dev_tools_method_result != nullptr)
        observer->on_dev_tools_method_result(observer, BrowserOf(aBrowser), aMessageId, answer.Success ? 1 : 0,
                                             result.constData(), size_t(result.size()));
    });
    for (const engine::TDevToolsEvent& event : answer.Events) {
      const QByteArray params = event.RawParams.value_or(QJsonDocument(event.Params).toJson(QJsonDocument::Compact));
      const QByteArray rawEvent =
          MessageBytes({{QStringLiteral("method"), event.Method}}, "params", event.Params, event.RawParams);
      Offer(observer, aBrowser, rawEvent, [&] {
        const cef_string_t method = ViewOf(event.Method);
        engine::NoteCallbackFired("cef_dev_tools_message_observer_t", "on_dev_tools_event");
        if (observer->on_dev_tools_event != nullptr)
          observer->on_dev_tools_event(observer, BrowserOf(aBrowser), &method, params.constData(),
                                       size_t(params.size()));
      });
    }
  }
}

// The message id a call goes out with: the caller's, or the agent's next one.
int MessageIdFor(int aBrowser, int aMessageId) {
  const std::lock_guard lock(GAgentsLock);
  TAgent& agent = GAgents[aBrowser];
  if (aMessageId == 0) aMessageId = agent.NextMessageId;
  agent.NextMessageId = std::max(agent.NextMessageId, aMessageId + 1);
  return aMessageId;
}

// An engine that serves DevTools methods itself answers with their real results; the
// scripted pages with the scenario's canned ones.
bool Send(int aBrowser, int aMessageId, const QString& aMethod, const QJsonObject& aParams) {
  if (!IsLive(aBrowser) || aMethod.isEmpty()) return false;
  if (engine::IContextBackend* contexts = Backend()->Contexts()) {
    contexts->CallDevToolsMethod(aBrowser, aMethod, aParams,
                                 [aBrowser, aMessageId](bool aSuccess, const QJsonObject& aResult) {
                                   Answer(aBrowser, aMessageId, engine::TDevToolsAnswer{aSuccess, aResult, {}, {}});
                                 });
    return true;
  }
  return PostToThread(TID_UI, [aBrowser, aMessageId, aMethod] {
    Answer(aBrowser, aMessageId, StoreScript().AnswerFor(aMethod));
  });
}

struct TRegistrationObject : TRefCounted<TRegistrationObject, TLedgerType::Registration> {
  cef_registration_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FBrowser;
  const int FId;

  TRegistrationObject(int aBrowser, int aId) : FBrowser(aBrowser), FId(aId) {}
  ~TRegistrationObject() {
    cef_dev_tools_message_observer_t* observer = nullptr;
    {
      const std::lock_guard lock(GAgentsLock);
      if (const auto agent = GAgents.find(FBrowser); agent != GAgents.end()) {
        if (const auto found = agent->second.Observers.find(FId); found != agent->second.Observers.end()) {
          observer = found->second;
          agent->second.Observers.erase(found);
        }
      }
    }
    GiveBack(observer);
  }
  TRegistrationObject(const TRegistrationObject&) = delete;
  TRegistrationObject& operator=(const TRegistrationObject&) = delete;
  void InstallMembers() {}
};

// What the owner asked for: the DevTools window, its settings and the element to
// inspect (null for none), for the tests.
void RecordShowDevTools(int aBrowser, const cef_window_info_t* aWindowInfo,
                        const cef_browser_settings_t* aSettings, const cef_point_t* aInspectAt) {
  const QJsonValue window = aWindowInfo != nullptr ? QJsonValue(RecordToJson(*aWindowInfo)) : QJsonValue();
  const QJsonValue settings = aSettings != nullptr ? QJsonValue(RecordToJson(*aSettings)) : QJsonValue();
  const QJsonValue point =
      aInspectAt != nullptr ? QJsonValue(QJsonObject{{"x", aInspectAt->x}, {"y", aInspectAt->y}}) : QJsonValue();
  RecordCall(QJsonObject{{"object", "cef_browser_host_t"}, {"id", aBrowser}, {"member", "show_dev_tools"},
                         {"arguments", QJsonArray{window, settings, point}}});
}

void CEF_CALLBACK ShowDevTools(cef_browser_host_t* aSelf, const cef_window_info_t* aWindowInfo,
                               cef_client_t* aClient, const cef_browser_settings_t* aSettings,
                               const cef_point_t* aInspectAt) {
  const auto client = SharedReference(aClient);
  const int browser = BrowserIdOf(aSelf);
  RecordShowDevTools(browser, aWindowInfo, aSettings, aInspectAt);
  if (aClient == nullptr || !IsLive(browser)) {
    qCWarning(lcRuntimeChromium) << "show_dev_tools needs a client for the DevTools browser";
    return;
  }
  // An engine that shows pages makes the DevTools window where the owner asked.
  TBrowserStart start;
  if (Backend()->ShowsPages()) start.Window = WindowRequestOf(aWindowInfo);
  (void)PostToThread(TID_UI, [browser, client, start] {
    int shown = 0;
    {
      const std::lock_guard lock(GAgentsLock);
      shown = GAgents[browser].DevToolsBrowser;
    }
    if (IsLive(shown)) return;  // one DevTools browser per browser
    const int devTools = OpenBrowser(WithReference(client.get()), CDevToolsUrl, 0, start);
    // An engine of its own shows its DevTools in that browser's page.
    if (devTools != 0) (void)Backend()->AttachDevTools(devTools, browser);
    const std::lock_guard lock(GAgentsLock);
    GAgents[browser].DevToolsBrowser = devTools;
  });
}

void CEF_CALLBACK CloseDevTools(cef_browser_host_t* aSelf) {
  const int browser = BrowserIdOf(aSelf);
  (void)PostToThread(TID_UI, [browser] {
    int devTools = 0;
    {
      const std::lock_guard lock(GAgentsLock);
      if (const auto agent = GAgents.find(browser); agent != GAgents.end())
        devTools = std::exchange(agent->second.DevToolsBrowser, 0);
    }
    if (devTools != 0) CloseBrowser(devTools, true);
    if (SetAttached(browser, false)) TellAttachment(browser, false);
  });
}

int CEF_CALLBACK HasDevTools(cef_browser_host_t* aSelf) {
  const int browser = BrowserIdOf(aSelf);
  int devTools = 0;
  {
    const std::lock_guard lock(GAgentsLock);
    if (const auto agent = GAgents.find(browser); agent != GAgents.end()) devTools = agent->second.DevToolsBrowser;
  }
  return IsLive(devTools) ? 1 : 0;
}

int CEF_CALLBACK SendDevToolsMessage(cef_browser_host_t* aSelf, const void* aMessage, size_t aSize) {
  if (aMessage == nullptr || aSize == 0 || aSize > CMaxDevToolsMessage) return 0;
  const QJsonObject message =
      QJsonDocument::fromJson(QByteArray(static_cast<const char*>(aMessage), qsizetype(aSize))).object();
  const QJsonValue id = message.value(QLatin1String("id"));
  const QString method = message.value(QLatin1String("method")).toString();
  if (!id.isDouble() || id.toInt() <= 0) return 0;
  const int browser = BrowserIdOf(aSelf);
  return Send(browser, MessageIdFor(browser, id.toInt()), method, message.value(QLatin1String("params")).toObject())
             ? 1
             : 0;
}

// The parameters of a method call as JSON (the reference taken over; none: null).
QJsonValue ParamsJson(cef_dictionary_value_t* aParams) {
  if (aParams == nullptr) return QJsonValue::Null;
  cef_value_t* value = cef_value_create();
  (void)value->set_dictionary(value, aParams);
  const QJsonValue json = JsonOf(value);
  GiveBack(value);
  return json;
}

int CEF_CALLBACK ExecuteDevToolsMethod(cef_browser_host_t* aSelf, int aMessageId, const cef_string_t* aMethod,
                                       cef_dictionary_value_t* aParams) {
  const int browser = BrowserIdOf(aSelf);
  const QString method = ToQString(aMethod);
  const QJsonValue params = ParamsJson(aParams);
  // The agent received the call as the program made it (the scripted pages' canned
  // answer does not depend on the parameters).
  RecordCall(QJsonObject{{"object", "cef_browser_host_t"}, {"id", browser}, {"member", "execute_dev_tools_method"},
                         {"arguments", QJsonArray{aMessageId, method, params}}});
  if (aMessageId < 0) return 0;
  const int id = MessageIdFor(browser, aMessageId);
  return Send(browser, id, method, params.toObject()) ? id : 0;
}

cef_registration_t* CEF_CALLBACK AddObserver(cef_browser_host_t* aSelf, cef_dev_tools_message_observer_t* aObserver) {
  TAdopted observer(aObserver);
  const int browser = BrowserIdOf(aSelf);
  if (aObserver == nullptr || !IsLive(browser)) return nullptr;
  int id = 0;
  {
    const std::lock_guard lock(GAgentsLock);
    id = GNextRegistration++;
    GAgents[browser].Observers.emplace(id, observer.Take());
  }
  return TRegistrationObject::Create(browser, id);
}

cef_request_context_t* CEF_CALLBACK GetRequestContext(cef_browser_host_t* aSelf) {
  const auto data = Backend()->Browsers().Find(BrowserIdOf(aSelf));
  if (!data) return nullptr;
  return RequestContextOf(data->RequestContext != 0 ? data->RequestContext : GlobalContextId());
}

}  // namespace

void InstallHostDevTools(cef_browser_host_t& aHost) {
  aHost.show_dev_tools = &ShowDevTools;
  aHost.close_dev_tools = &CloseDevTools;
  aHost.has_dev_tools = &HasDevTools;
  aHost.send_dev_tools_message = &SendDevToolsMessage;
  aHost.execute_dev_tools_method = &ExecuteDevToolsMethod;
  aHost.add_dev_tools_message_observer = &AddObserver;
  aHost.get_request_context = &GetRequestContext;
}

void UseBrowserContext(int aBrowser, cef_request_context_t* aContext) {
  const int context = ContextIdOf(aContext);
  (void)Backend()->Browsers().Change(aBrowser, [context](engine::TBrowserData& aData) { aData.RequestContext = context; });
}

void DropDevToolsAgents() {
  std::vector<cef_dev_tools_message_observer_t*> observers;
  {
    const std::lock_guard lock(GAgentsLock);
    for (auto& [browser, agent] : GAgents)
      for (const auto& [id, observer] : agent.Observers) observers.push_back(observer);
    GAgents.clear();
  }
  for (cef_dev_tools_message_observer_t* observer : observers) GiveBack(observer);
}

}  // namespace cef
