// The program's copy: each control shows its pages through the web engine, one engine
// per process, shared with every other runtime of ours.
#include "platform/runtimes/qtwebengine/uQtEngineStart.h"
#include "platform/runtimes/qtwebengine/uQtKeptProfiles.h"
#include "platform/runtimes/qtwebengine/uQtProfiles.h"
#include "platform/runtimes/qtwebengine/uQtReady.h"
#include "platform/runtimes/webbrowser/backends/uQtPageEngine.h"
#include "platform/runtimes/webbrowser/library/uRuntime.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <mutex>

namespace webbrowser::runtime {
namespace {

// The legacy engine's two profiles, kept for the process, each made when a page first
// needs it. Main thread only.
class TLegacyProfiles {
 public:
  [[nodiscard]] QWebEngineProfile& Of(bool aPrivate) {
    return fKept.Of(KeyOf(aPrivate), [this, aPrivate] {
      const QString folder = aPrivate ? QString() : StorageFolder();
      auto profile = folder.isEmpty() ? qtengine::OffTheRecordProfile() : qtengine::ProfileOnFolder(folder);
      if (!fAgent.isEmpty()) profile->setHttpUserAgent(fAgent);
      profile->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, !fBlockUnasked);
      return profile;
    });
  }
  [[nodiscard]] QWebEngineProfile* IfMade(bool aPrivate) const { return fKept.IfMade(KeyOf(aPrivate)); }
  // The engine's popup blocker: with the attribute off, a script opens a window only
  // while the user's input lets it. Every legacy page takes its profile's.
  void SetBlockUnasked(bool aBlock) {
    fBlockUnasked = aBlock;
    fKept.ForEach([&](QWebEngineProfile& aProfile) {
      aProfile.settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, !aBlock);
    });
  }
  void SetAgent(const QString& aAgent) {
    fAgent = aAgent;
    fKept.ForEach([&](QWebEngineProfile& aProfile) {
      if (aProfile.httpUserAgent() != aAgent) aProfile.setHttpUserAgent(aAgent);
    });
  }

 private:
  [[nodiscard]] static QString KeyOf(bool aPrivate) {
    return aPrivate ? QStringLiteral("private") : QStringLiteral("normal");
  }
  qtengine::TQtKeptProfiles fKept;
  // The agent every legacy page goes with (empty: the engine's own).
  QString fAgent;
  bool fBlockUnasked = false;
};

TLegacyProfiles& Profiles() {
  static TLegacyProfiles profiles;
  return profiles;
}

}  // namespace

QWebEngineProfile& LegacyProfile(bool aPrivate) { return Profiles().Of(aPrivate); }
QWebEngineProfile* LegacyProfileIfMade(bool aPrivate) { return Profiles().IfMade(aPrivate); }
void SetLegacyUserAgent(const QString& aAgent) { Profiles().SetAgent(aAgent); }

void BlockUnaskedWindows(bool aBlock) {
  // The profiles live on the main thread; a page made before the change lands takes it
  // from its profile then.
  if (qtengine::OnWidgetsThread()) {
    Profiles().SetBlockUnasked(aBlock);
    return;
  }
  qtengine::RunWhenLoopRuns([aBlock] { Profiles().SetBlockUnasked(aBlock); });
}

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
  if (!qtengine::OnWidgetsThread()) {
    qCWarning(lcWebBrowser, "a control shows pages only on the thread of the program's widgets");
    aError = com::E_FAIL;
    return nullptr;
  }
  if (engine::HostWidgetOf(WindowResolver().Get(), aStart.parentWindow) == nullptr) {
    aError = com::E_INVALIDARG;
    return nullptr;
  }
  qtengine::StartEngine(reinterpret_cast<const void*>(&MakePageEngine));
  return std::make_unique<TQtPageEngine>(aStart, aEvents, LegacyProfile(aStart.inPrivate));
}

}  // namespace webbrowser::runtime
