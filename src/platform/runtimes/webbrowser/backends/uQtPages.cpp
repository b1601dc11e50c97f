// The program's copy: each control shows its pages through the web engine, one engine
// per process, shared with every other runtime of ours.
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtLibraryPin.h"
#include "platform/runtimes/qtwebengine/uQtProfiles.h"
#include "platform/runtimes/webbrowser/backends/uQtPageEngine.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <QApplication>
#include <QThread>
#include <QWebEngineProfile>
#include <mutex>

#include <unistd.h>

namespace webbrowser::runtime {
namespace {

// The legacy engine's two profiles, kept for the process, each made when a page first
// needs it. Main thread only.
class TLegacyProfiles {
 public:
  ~TLegacyProfiles() {
    // No profile may go once the application object has gone (the process is ending).
    if (QCoreApplication::instance() == nullptr)
      for (auto& profile : fProfiles) (void)profile.release();
  }
  [[nodiscard]] QWebEngineProfile& Of(bool aPrivate) {
    auto& profile = fProfiles[aPrivate ? 1 : 0];
    if (!profile) {
      const QString folder = aPrivate ? QString() : StorageFolder();
      profile = folder.isEmpty() ? qtengine::OffTheRecordProfile() : qtengine::ProfileOnFolder(folder);
      if (!fAgent.isEmpty()) profile->setHttpUserAgent(fAgent);
    }
    return *profile;
  }
  [[nodiscard]] QWebEngineProfile* IfMade(bool aPrivate) const { return fProfiles[aPrivate ? 1 : 0].get(); }
  void SetAgent(const QString& aAgent) {
    fAgent = aAgent;
    for (auto& profile : fProfiles)
      if (profile && profile->httpUserAgent() != aAgent) profile->setHttpUserAgent(aAgent);
  }

 private:
  std::unique_ptr<QWebEngineProfile> fProfiles[2];
  // The agent every legacy page goes with (empty: the engine's own).
  QString fAgent;
};

TLegacyProfiles& Profiles() {
  static TLegacyProfiles profiles;
  return profiles;
}

}  // namespace

QWebEngineProfile& LegacyProfile(bool aPrivate) { return Profiles().Of(aPrivate); }
QWebEngineProfile* LegacyProfileIfMade(bool aPrivate) { return Profiles().IfMade(aPrivate); }
void SetLegacyUserAgent(const QString& aAgent) { Profiles().SetAgent(aAgent); }

void OfferProxy(bool aProxied) {
  // The process has one proxy, the Chromium engine's: the legacy one is kept and shown,
  // never applied.
  if (!aProxied) return;
  static std::once_flag logged;
  std::call_once(logged, [] {
    qCWarning(lcWebBrowser, "the legacy proxy is not applied: legacy pages use the Chromium engine's proxy");
  });
}

std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart& aStart, IPageEvents& aEvents, HRESULT& aError) {
  aError = com::S_OK;
  // The engine's views live on the thread of the program's widgets, and so do the
  // controls whose events they raise.
  const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (application == nullptr || QThread::currentThread() != application->thread()) {
    qCWarning(lcWebBrowser, "a control shows pages only on the thread of the program's widgets");
    aError = com::E_FAIL;
    return nullptr;
  }
  if (engine::HostWidgetOf(WindowResolver().Get(), aStart.parentWindow) == nullptr) {
    aError = com::E_INVALIDARG;
    return nullptr;
  }
  static const bool pinned = qtengine::KeepLibraryLoaded(reinterpret_cast<const void*>(&MakePageEngine));
  (void)pinned;
  // The first view of the process starts the engine, with the switches collected by then.
  (void)qtengine::PrepareEngine(::geteuid(), false);
  return std::make_unique<TQtPageEngine>(aStart, aEvents, LegacyProfile(aStart.inPrivate));
}

}  // namespace webbrowser::runtime
