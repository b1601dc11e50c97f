// The program's copy: each core web view shows its pages through the web engine, one
// engine per process, shared with every other runtime of ours.
#include "platform/runtimes/qtwebengine/shared/uQtEngineShared.h"
#include "platform/runtimes/qtwebengine/uQtEngineStart.h"
#include "platform/runtimes/qtwebengine/uQtEngineSwitches.h"
#include "platform/runtimes/qtwebengine/uQtKeptProfiles.h"
#include "platform/runtimes/qtwebengine/uQtProfiles.h"
#include "platform/runtimes/webview2/backends/uQtPageEngine.h"
#include "platform/runtimes/webview2/library/uBrowserArguments.h"
#include "platform/runtimes/webview2/library/uRuntimeLog.h"

#include <QWebEngineProfile>
#include <algorithm>
#include <mutex>

namespace webview2::runtime {
namespace {

const QString kRuntime = QStringLiteral("webview2");

// The profiles of named storages, by folder, kept for the process: every browser of a
// profile shares its cookies and cache. Main thread only.
QWebEngineProfile& ProfileOn(const QString& aFolder) {
  static qtengine::TQtKeptProfiles profiles;
  return profiles.Of(aFolder, [&aFolder] { return qtengine::ProfileOnFolder(aFolder); });
}

}  // namespace

void OfferBrowserSwitches(const QString& aSwitches) {
  QList<qtengine::TSwitch> switches = qtengine::SwitchesOf(FilterBrowserArguments(aSwitches).kept);
  // The process has one proxy, the Chromium engine's: a WebView2 proxy is kept and
  // shown, never applied.
  const auto proxy = [](const qtengine::TSwitch& aSwitch) {
    return aSwitch.first.startsWith(QLatin1String("proxy-")) || aSwitch.first == QLatin1String("no-proxy-server");
  };
  if (std::any_of(switches.cbegin(), switches.cend(), proxy)) {
    static std::once_flag logged;
    std::call_once(logged, [] {
      qCWarning(lcRuntime, "the WebView2 proxy switches are not applied: every page uses the Chromium engine's proxy");
    });
    switches.removeIf(proxy);
  }
  // Once the engine runs only a switch of the runtime's own is worth the log's line.
  if (switches.isEmpty() && qtengine::EnginePrepared()) return;
  qtengine::OfferSwitches(kRuntime, qtengine::EngineSwitches(switches));
}

std::unique_ptr<IPageEngine> MakePageEngine(const TPageStart& aStart, IPageEvents& aEvents, HRESULT& aError) {
  aError = com::S_OK;
  // The engine's views live on the thread of the program's widgets, and so do the
  // views whose events they raise.
  if (!qtengine::OnWidgetsThread()) {
    qCWarning(lcRuntime, "a browser shows pages only on the thread of the program's widgets");
    aError = com::E_FAIL;
    return nullptr;
  }
  // The first view of the process starts the engine: the switches are collected by then.
  qtengine::StartEngine(reinterpret_cast<const void*>(&MakePageEngine));
  if (aStart.inPrivate)
    return std::make_unique<TQtPageEngine>(aStart, aEvents, nullptr, qtengine::OffTheRecordProfile());
  return std::make_unique<TQtPageEngine>(aStart, aEvents, &ProfileOn(aStart.profilePath), nullptr);
}

}  // namespace webview2::runtime
