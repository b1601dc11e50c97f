#include "platform/runtimes/qtwebengine/uQtRequestContext.h"

#include <QCoreApplication>
#include <QWebEngineCookieStore>
#include <algorithm>

#include <unistd.h>

#include "platform/runtimes/engine/uEngineLog.h"
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtCookies.h"
#include "platform/runtimes/qtwebengine/uQtPreferences.h"
#include "platform/runtimes/qtwebengine/uQtProfiles.h"
#include "platform/runtimes/qtwebengine/uQtProxy.h"
#include "platform/runtimes/qtwebengine/uQtReady.h"
#include "platform/runtimes/qtwebengine/uQtSignalRelay.h"

namespace qtengine {
namespace {

// The folder a context keeps its storage in (empty: in memory).
QString FolderOf(const engine::TContextStart& aStart) {
  if (!aStart.CachePath.isEmpty() || !aStart.Global) return aStart.CachePath;
  return !aStart.RootCachePath.isEmpty() ? aStart.RootCachePath : aStart.UserDataPath;
}

std::unique_ptr<QWebEngineProfile> MakeProfile(const engine::TContextStart& aStart) {
  const QString folder = FolderOf(aStart);
  return folder.isEmpty() ? OffTheRecordProfile() : ProfileOnFolder(folder, aStart.CachePath);
}

// The runtime's agent as the profiles take it: a text that would end the header line
// (or hold another control character) is no agent, and the engine keeps its own.
QString AgentOf(const QString& aAgent) {
  const QString agent = aAgent.trimmed();
  const bool headerValue =
      std::none_of(agent.cbegin(), agent.cend(), [](QChar aChar) { return aChar.category() == QChar::Other_Control; });
  if (headerValue) return agent;
  qCWarning(lcRuntimeEngine) << "the runtime's user agent holds a control character: the engine sends its own";
  return {};
}

}  // namespace

TQtRequestContexts::TQtRequestContexts(engine::TBrowserTable& aBrowsers, TSignalRelay& aRelay, bool aNoSandboxAsked,
                                       const QString& aUserAgent)
    : FBrowsers(aBrowsers), FRelay(aRelay), FNoSandboxAsked(aNoSandboxAsked), FUserAgent(AgentOf(aUserAgent)) {}

TQtRequestContexts::~TQtRequestContexts() {
  // No profile may go once the application object has gone (the process is ending).
  if (QCoreApplication::instance() == nullptr)
    for (auto& [storage, profile] : FProfiles) (void)profile.release();
}

void TQtRequestContexts::ContextMade(const engine::TContextStart& aStart) {
  {
    const std::lock_guard lock(FLock);
    FStarts.insert(aStart.Context, aStart);
    if (aStart.Global) FGlobalStorage = aStart.Storage;
    // Cookies written before the profile exists wait in its mirror.
    if (!FMirrors.contains(aStart.Storage)) {
      FMirrors.insert(aStart.Storage, std::make_shared<TQtCookieMirror>());
      FRules.insert(aStart.Storage, std::make_shared<TCookieRules>());
    }
  }
  // The profile is made at once, so that its cookies are loaded before they are asked.
  RunWhenLoopRuns([weak = weak_from_this(), context = aStart.Context] {
    if (const auto self = weak.lock()) (void)self->ProfileOf(context);
  });
}

int TQtRequestContexts::StorageOf(int aContext) const {
  const std::lock_guard lock(FLock);
  const auto start = FStarts.constFind(aContext);
  return start == FStarts.constEnd() ? FGlobalStorage : start->Storage;
}

QWebEngineProfile* TQtRequestContexts::ProfileOf(int aContext) {
  engine::TContextStart start;
  {
    const std::lock_guard lock(FLock);
    const auto found = FStarts.constFind(aContext);
    if (found != FStarts.constEnd()) {
      start = *found;
    } else {
      start.Storage = FGlobalStorage;
      start.Global = true;
      for (const engine::TContextStart& known : std::as_const(FStarts))
        if (known.Global) start = known;
    }
  }
  if (const auto made = FProfiles.find(start.Storage); made != FProfiles.end()) return made->second.get();
  // The pages made before the runtime named its global context live on the profile
  // made for it then.
  if (start.Global && start.Storage != 0) {
    if (auto early = FProfiles.extract(0); !early.empty()) {
      early.key() = start.Storage;
      const std::lock_guard lock(FLock);
      FMirrors.insert(start.Storage, FMirrors.take(0));
      FRules.insert(start.Storage, FRules.take(0));
      return FProfiles.insert(std::move(early)).position->second.get();
    }
  }
  // A profile starts the engine when it is the first thing made of it.
  (void)PrepareEngine(geteuid(), FNoSandboxAsked);
  std::unique_ptr<QWebEngineProfile> profile = MakeProfile(start);
  // Its requests' header and its pages' navigator.userAgent alike.
  if (!FUserAgent.isEmpty()) profile->setHttpUserAgent(FUserAgent);
  std::shared_ptr<TQtCookieMirror> mirror;
  std::shared_ptr<TCookieRules> rules;
  {
    const std::lock_guard lock(FLock);
    if (!FMirrors.contains(start.Storage)) {
      FMirrors.insert(start.Storage, std::make_shared<TQtCookieMirror>());
      FRules.insert(start.Storage, std::make_shared<TCookieRules>());
    }
    mirror = FMirrors.value(start.Storage);
    rules = FRules.value(start.Storage);
  }
  profile->cookieStore()->setCookieFilter([rules](const QWebEngineCookieStore::FilterRequest& aRequest) {
    return !rules->BlockAll.load() && !(aRequest.thirdParty && rules->BlockThirdParty.load());
  });
  mirror->Follow(*profile->cookieStore());
  qCInfo(lcRuntimeEngine).noquote() << "request context" << start.Context << "works in"
                                    << (profile->isOffTheRecord() ? QStringLiteral("memory only")
                                                                  : profile->persistentStoragePath());
  return FProfiles.emplace(start.Storage, std::move(profile)).first->second.get();
}

void TQtRequestContexts::DropProfiles() {
  {
    const std::lock_guard lock(FLock);
    FMirrors.clear();
    FRules.clear();
  }
  FProfiles.clear();
}

void TQtRequestContexts::WithProfile(int aContext, std::function<void(QWebEngineProfile&)> aWork) {
  RunWhenLoopRuns([weak = weak_from_this(), aContext, work = std::move(aWork)] {
    if (const auto self = weak.lock())
      if (QWebEngineProfile* profile = self->ProfileOf(aContext)) work(*profile);
  });
}

void TQtRequestContexts::OnUi(std::function<void()> aWork) const {
  (void)FRelay.Run(engine::TStepThread::UI, std::move(aWork));
}

std::shared_ptr<TQtCookieMirror> TQtRequestContexts::MirrorOf(int aContext) const {
  const int storage = StorageOf(aContext);
  const std::lock_guard lock(FLock);
  return FMirrors.value(storage);
}

std::shared_ptr<TQtRequestContexts::TCookieRules> TQtRequestContexts::RulesOf(int aContext) const {
  const int storage = StorageOf(aContext);
  const std::lock_guard lock(FLock);
  return FRules.value(storage);
}

TRequestValues TQtRequestContexts::RequestValues(int aContext) const { return FValues.Of(StorageOf(aContext)); }

void TQtRequestContexts::SetRequestValues(int aContext, const TRequestValues& aValues) {
  FValues.Set(StorageOf(aContext), aValues);
}

bool TQtRequestContexts::CanApplyPreference(const QString& aName) const { return EngineApplies(aName); }

bool TQtRequestContexts::ApplyPreference(int aContext, const QString& aName, const QJsonValue& aValue,
                                         QString& aError) {
  TPreferenceEffect effect;
  if (!PreferenceEffectOf(aName, aValue, effect, aError)) return false;
  if (effect.Proxy && !ApplyProxy(aValue.toObject(), aError)) return false;
  if (effect.OnValues) {
    TRequestValues values = RequestValues(aContext);
    effect.OnValues(values);
    SetRequestValues(aContext, values);
  }
  if (effect.OnCookies) {
    // The profile's rules exist once it does; before that, its making is waited for.
    WithProfile(aContext, [weak = weak_from_this(), aContext, change = effect.OnCookies](QWebEngineProfile&) {
      const auto self = weak.lock();
      const auto rules = self ? self->RulesOf(aContext) : nullptr;
      if (!rules) return;
      bool blockAll = rules->BlockAll.load(), blockThirdParty = rules->BlockThirdParty.load();
      change(blockAll, blockThirdParty);
      rules->BlockAll.store(blockAll);
      rules->BlockThirdParty.store(blockThirdParty);
    });
  }
  if (effect.OnProfile) WithProfile(aContext, std::move(effect.OnProfile));
  return true;
}

QList<engine::TCookieData> TQtRequestContexts::Cookies(int aContext) const {
  const auto mirror = MirrorOf(aContext);
  return mirror ? mirror->All() : QList<engine::TCookieData>();
}

QList<engine::TCookieData> TQtRequestContexts::CookiesSentTo(int aContext, const QUrl& aUrl,
                                                             bool aIncludeHttpOnly) const {
  const auto mirror = MirrorOf(aContext);
  return mirror ? mirror->SentTo(aUrl, aIncludeHttpOnly) : QList<engine::TCookieData>();
}

bool TQtRequestContexts::SetCookie(int aContext, const QUrl& aUrl, const engine::TCookieData& aCookie) {
  const auto mirror = MirrorOf(aContext);
  return mirror && mirror->Set(aUrl, aCookie);
}

int TQtRequestContexts::DeleteCookies(int aContext, const QUrl& aUrl, const QString& aName) {
  const auto mirror = MirrorOf(aContext);
  return mirror ? mirror->Delete(aUrl, aName) : 0;
}

void TQtRequestContexts::RemoveCookie(int aContext, const engine::TCookieData& aCookie) {
  if (const auto mirror = MirrorOf(aContext)) mirror->Remove(aCookie);
}

void TQtRequestContexts::ClearCertificateExceptions(std::function<void()> aDone) {
  FExceptions.Clear();
  if (!FAcceptanceGapLogged.exchange(true))
    qCInfo(lcRuntimeEngine) << "the engine keeps a certificate it was told to accept in the profile that asked, "
                               "until the program ends: it cannot be told to forget it";
  OnUi(std::move(aDone));
}

}  // namespace qtengine
