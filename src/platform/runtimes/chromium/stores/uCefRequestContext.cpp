// Request contexts: the global one, new ones from a settings record, ones sharing
// another's storage; each with the handler it was made with (told on the UI thread
// that the context is ready) and a cookie manager over its storage; preferences with
// the refusal injector; host resolution by the engine, else with the scenario's
// addresses. The runtime keeps one structure per context, so a context is the same
// structure each time.
#include <QJsonArray>
#include <QUrl>
#include <map>
#include <mutex>

#include "platform/runtimes/chromium/browser/uCefBrowserLinks.h"
#include "platform/runtimes/chromium/browser/uCefCallRecord.h"
#include "platform/runtimes/chromium/browser/uCefExtensions.h"
#include "platform/runtimes/chromium/browser/uCefLater.h"
#include "platform/runtimes/chromium/capi/cef_exports.h"
#include "platform/runtimes/chromium/data/uCefRefCounted.h"
#include "platform/runtimes/chromium/data/uCefStrings.h"
#include "platform/runtimes/chromium/library/uGiveBack.h"
#include "platform/runtimes/chromium/process/uCefRuntime.h"
#include "platform/runtimes/chromium/stores/uCefStores.h"
#include "platform/runtimes/engine/uCallbackCoverage.h"

namespace cef {
namespace {

// The network error a name without scripted addresses resolves to.
constexpr cef_errorcode_t CNameNotResolved = -105;

struct TRequestContextObject : TRefCounted<TRequestContextObject, TLedgerType::RequestContext> {
  cef_request_context_t FStruct{};
  std::atomic<int> FRefs{1};
  const int FId;
  cef_request_context_handler_t* const FHandler;  // one reference of ours, or null

  TRequestContextObject(int aId, cef_request_context_handler_t* aHandler) : FId(aId), FHandler(aHandler) {}
  ~TRequestContextObject() { GiveBack(FHandler); }
  TRequestContextObject(const TRequestContextObject&) = delete;
  TRequestContextObject& operator=(const TRequestContextObject&) = delete;

  void InstallMembers() {
    using T = TRequestContextObject;
    auto& s = FStruct;
    s.is_same = &TThunk<&T::IsSame>::Callback;
    s.is_sharing_with = &TThunk<&T::IsSharingWith>::Callback;
    s.is_global = &TThunk<&T::IsGlobal>::Callback;
    s.get_handler = &TThunk<&T::GetHandler>::Callback;
    s.get_cache_path = &TThunk<&T::GetCachePath>::Callback;
    s.get_cookie_manager = &TThunk<&T::GetCookieManager>::Callback;
    SetLater(s.register_scheme_handler_factory), SetLater(s.clear_scheme_handler_factories);
    s.has_preference = &TThunk<&T::HasPreference>::Callback;
    s.get_preference = &TThunk<&T::GetPreference>::Callback;
    s.get_all_preferences = &TThunk<&T::GetAllPreferences>::Callback;
    s.can_set_preference = &TThunk<&T::CanSetPreference>::Callback;
    s.set_preference = &TThunk<&T::SetPreference>::Callback;
    s.clear_certificate_exceptions = &TThunk<&T::ClearCertificateExceptions>::Callback;
    s.clear_http_auth_credentials = &TThunk<&T::ClearHttpAuthCredentials>::Callback;
    s.close_all_connections = &TThunk<&T::CloseAllConnections>::Callback;
    s.resolve_host = &TThunk<&T::ResolveHost>::Callback;
    InstallContextExtensions(s);
  }

  std::optional<engine::TStorageContext> Data() const { return Storages().Find(FId); }

  int IsSame(cef_request_context_t* aOther) {
    TAdopted other(aOther);
    return ContextIdOf(aOther) == FId ? 1 : 0;
  }
  int IsSharingWith(cef_request_context_t* aOther) {
    TAdopted other(aOther);
    const auto mine = Data(), theirs = Storages().Find(ContextIdOf(aOther));
    return mine && theirs && mine->Storage == theirs->Storage ? 1 : 0;
  }
  int IsGlobal() {
    const auto data = Data();
    return data && data->Global ? 1 : 0;
  }
  cef_request_context_handler_t* GetHandler() { return WithReference(FHandler); }
  cef_string_userfree_t GetCachePath() {
    const auto data = Data();
    return NewUserFree(data ? data->CachePath : QString());
  }
  cef_cookie_manager_t* GetCookieManager(cef_completion_callback_t* aCallback) {
    if (!Data()) {
      GiveBack(aCallback);
      return nullptr;
    }
    return NewCookieManager(FId, aCallback);
  }

  int HasPreference(const cef_string_t* aName) {
    bool has = false;
    const QString name = ToQString(aName);
    (void)Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const auto&) {
      has = aStorage.Preferences.Has(name);
    });
    return has ? 1 : 0;
  }
  cef_value_t* GetPreference(const cef_string_t* aName) {
    QJsonValue value = QJsonValue::Undefined;
    const QString name = ToQString(aName);
    (void)Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const auto&) {
      value = aStorage.Preferences.Get(name);
    });
    return NewValueOf(value);
  }
  cef_dictionary_value_t* GetAllPreferences(int aIncludeDefaults) {
    QJsonObject all;
    if (!Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const auto&) {
          all = aStorage.Preferences.All(aIncludeDefaults != 0);
        }))
      return nullptr;
    return NewDictionaryOf(all);
  }
  int CanSetPreference(const cef_string_t* aName) {
    bool can = false;
    const QString name = ToQString(aName);
    (void)Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const QHash<QString, QString>& aRefusals) {
      can = aStorage.Preferences.CanSet(name, aRefusals);
    });
    // An engine keeping its own storage says which preferences it applies while it runs.
    if (engine::IContextBackend* contexts = Backend()->Contexts(); contexts != nullptr && can)
      can = contexts->CanApplyPreference(name);
    return can ? 1 : 0;
  }

  // What the engine makes of the value the storage would hold after the set (a null
  // value: the default); false with the reason, the storage unchanged.
  bool ApplyInEngine(const QString& aName, const QJsonValue& aJson, QString& aError) {
    engine::IContextBackend* contexts = Backend()->Contexts();
    if (contexts == nullptr) return true;
    std::optional<QJsonValue> resolved;
    (void)Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const QHash<QString, QString>& aRefusals) {
      engine::TPreferenceStore probe = aStorage.Preferences;
      if (probe.Set(aName, aJson, aRefusals, aError)) resolved = probe.Get(aName);
    });
    return resolved && contexts->ApplyPreference(FId, aName, *resolved, aError);
  }
  int SetPreference(const cef_string_t* aName, cef_value_t* aValue, cef_string_t* aError) {
    TAdopted value(aValue);
    const QString name = ToQString(aName);
    const QJsonValue json = aValue != nullptr ? JsonOf(aValue) : QJsonValue(QJsonValue::Null);
    bool set = false;
    QString error = QStringLiteral("The request context is gone");
    if (aValue != nullptr && json.isUndefined()) {
      error = QStringLiteral("A preference cannot hold a binary value");
    } else if (ApplyInEngine(name, json, error)) {
      (void)Storages().WithStorage(FId, [&](engine::TStorage& aStorage, const QHash<QString, QString>& aRefusals) {
        set = aStorage.Preferences.Set(name, json, aRefusals, error);
      });
    }
    if (!set && aError != nullptr) AssignString(aError, error);
    return set ? 1 : 0;
  }

  // Nothing is kept for certificates, credentials or connections to clear: the call is
  // recorded (with whether a callback came) and completes at once.
  void CompleteAtOnce(const char* aMember, cef_completion_callback_t* aCallback) {
    RecordCall(QJsonObject{{"object", "cef_request_context_t"}, {"id", FId}, {"member", aMember},
                           {"arguments", QJsonArray{aCallback != nullptr}}});
    CompleteLater(aCallback);
  }
  void ClearCertificateExceptions(cef_completion_callback_t* aCallback) {
    engine::IContextBackend* contexts = Backend()->Contexts();
    if (contexts == nullptr) {
      CompleteAtOnce("clear_certificate_exceptions", aCallback);
      return;
    }
    const auto held = SharedReference(aCallback);
    contexts->ClearCertificateExceptions([held] {
      if (!held) return;
      engine::NoteCallbackFired("cef_completion_callback_t", "on_complete");
      if (held->on_complete != nullptr) held->on_complete(held.get());
    });
  }
  // The engine has no call to forget its logins or close its connections: the
  // completion comes all the same, and the gap is logged once.
  void ClearHttpAuthCredentials(cef_completion_callback_t* aCallback) {
    NoteEngineGap(GAuthGapLogged, "the engine cannot be told to forget its HTTP logins");
    CompleteAtOnce("clear_http_auth_credentials", aCallback);
  }
  void CloseAllConnections(cef_completion_callback_t* aCallback) {
    NoteEngineGap(GConnectionsGapLogged, "the engine cannot be told to close its connections");
    CompleteAtOnce("close_all_connections", aCallback);
  }
  static inline std::atomic<bool> GAuthGapLogged{false};
  static inline std::atomic<bool> GConnectionsGapLogged{false};
  static void NoteEngineGap(std::atomic<bool>& aLogged, const char* aGap) {
    if (Backend()->Contexts() != nullptr && !aLogged.exchange(true)) qCInfo(lcRuntimeChromium) << aGap;
  }

  void ResolveHost(const cef_string_t* aOrigin, cef_resolve_callback_t* aCallback) {
    const QString origin = ToQString(aOrigin);
    const QUrl url(origin);
    const QString host = (url.host().isEmpty() ? origin : url.host()).toLower();
    const auto resolved = [](cef_resolve_callback_t* aHeld, int aError, const QStringList& aAddresses) {
      cef_string_list_t list = cef_string_list_alloc();
      for (const QString& address : aAddresses) {
        const cef_string_t view = ViewOf(address);
        cef_string_list_append(list, &view);
      }
      engine::NoteCallbackFired("cef_resolve_callback_t", "on_resolve_completed");
      if (aHeld->on_resolve_completed != nullptr)
        aHeld->on_resolve_completed(aHeld, static_cast<cef_errorcode_t>(aError), list);
      cef_string_list_free(list);
    };
    // An engine that resolves for real answers on a thread of the runtime's.
    if (const std::shared_ptr<engine::IBrowserBackend> backend = Backend(); backend && aCallback != nullptr) {
      const std::shared_ptr<cef_resolve_callback_t> held = SharedReference(WithReference(aCallback));
      if (backend->ResolveHost(host, [held, resolved](int aError, const QStringList& aAddresses) {
            resolved(held.get(), aError, aAddresses);
          })) {
        GiveBack(aCallback);
        return;
      }
    }
    const QStringList addresses = StoreScript().Hosts.value(host);
    CallLater<cef_resolve_callback_t>(aCallback, [addresses, resolved](cef_resolve_callback_t* aHeld) {
      resolved(aHeld, addresses.isEmpty() ? CNameNotResolved : 0, addresses);
    });
  }
};

std::mutex GContextsLock;  // guards GContexts
std::map<int, cef_request_context_t*> GContexts;  // one reference of ours each

// Keeps the new context's structure and, when it has a handler, tells it on the UI
// thread that the context is ready; the caller's reference.
cef_request_context_t* Keep(int aContext, cef_request_context_handler_t* aHandler) {
  cef_request_context_t* context = TRequestContextObject::Create(aContext, aHandler);
  bool kept = false;
  {
    const std::lock_guard lock(GContextsLock);
    kept = GContexts.emplace(aContext, context).second;
  }
  if (!kept) {  // another thread kept the global context first
    GiveBack(context);
    return RequestContextOf(aContext);
  }
  if (engine::IContextBackend* contexts = Backend()->Contexts()) {
    if (const auto data = Storages().Find(aContext)) {
      const TRecordedSettings settings = CurrentSettings();
      contexts->ContextMade({aContext, data->Storage, data->Global, data->CachePath,
                             data->Global ? settings.RootCachePath : QString(),
                             data->Global ? settings.UserDataPath : QString()});
    }
  }
  if (aHandler != nullptr) {
    CallLater<cef_request_context_handler_t>(WithReference(aHandler), [aContext](cef_request_context_handler_t* aHeld) {
      engine::NoteCallbackFired("cef_request_context_handler_t", "on_request_context_initialized");
      if (aHeld->on_request_context_initialized != nullptr)
        aHeld->on_request_context_initialized(aHeld, RequestContextOf(aContext));
    });
  }
  return WithReference(context);
}

}  // namespace

cef_request_context_t* RequestContextOf(int aContext) {
  const std::lock_guard lock(GContextsLock);
  const auto found = GContexts.find(aContext);
  return found == GContexts.end() ? nullptr : WithReference(found->second);
}

int ContextIdOf(cef_request_context_t* aContext) {
  if (aContext == nullptr) return 0;
  const std::lock_guard lock(GContextsLock);
  for (const auto& [id, context] : GContexts)
    if (context == aContext) return id;
  return 0;
}

int GlobalContextId() {
  const int id = Storages().Global(CurrentSettings().CachePath);
  {
    const std::lock_guard lock(GContextsLock);
    if (GContexts.count(id) != 0) return id;
  }
  GiveBack(Keep(id, nullptr));
  return id;
}

cef_request_context_handler_t* ContextHandlerOf(int aContext) {
  const std::lock_guard lock(GContextsLock);
  const auto found = GContexts.find(aContext);
  return found == GContexts.end()
             ? nullptr
             : WithReference(TRequestContextObject::FromBase(&found->second->base)->FHandler);
}

void DropRequestContexts() {
  std::map<int, cef_request_context_t*> dropped;
  {
    const std::lock_guard lock(GContextsLock);
    dropped.swap(GContexts);
  }
  for (const auto& [id, context] : dropped) GiveBack(context);
}

}  // namespace cef

using namespace cef;

CEF_EXPORT cef_request_context_t* cef_request_context_get_global_context(void) {
  if (!RuntimeRunning()) return nullptr;
  return RequestContextOf(GlobalContextId());
}

CEF_EXPORT cef_request_context_t* cef_request_context_create_context(const cef_request_context_settings_t* settings,
                                                                     cef_request_context_handler_t* handler) {
  TAdopted adopted(handler);
  if (settings == nullptr || settings->size < sizeof(cef_request_context_settings_t) || !RuntimeRunning()) {
    qCWarning(lcRuntimeChromium) << "cef_request_context_create_context refused: no settings record, or the "
                                    "runtime is not running";
    return nullptr;
  }
  return Keep(Storages().Add(ToQString(&settings->cache_path)), adopted.Take());
}

CEF_EXPORT cef_request_context_t* cef_create_context_shared(cef_request_context_t* other,
                                                            cef_request_context_handler_t* handler) {
  TAdopted adoptedOther(other);
  TAdopted adopted(handler);
  const int shared = RuntimeRunning() ? Storages().AddShared(ContextIdOf(other)) : 0;
  if (shared == 0) {
    qCWarning(lcRuntimeChromium) << "cef_create_context_shared refused: not a live context of this runtime";
    return nullptr;
  }
  return Keep(shared, adopted.Take());
}
