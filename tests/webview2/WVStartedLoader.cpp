/*
 * Starts a real TWVLoader for a test against a registry of its own: the constructor sets the paths
 * and records a runtime version, and Start runs the loader and can wait for its environment.
 */
#include "webview2/WVStartedLoader.h"

#include "platform/runtimes/webview2/WebView2Browsers.h"
#include "platform/win/Messages.h"
#include "platform/win/Registry.h"
#include "webview2/uWVLoader.h"

#include <QDir>

namespace webview2test {

TStartedLoader::TStartedLoader(const QString& aFolder) : fLoader(std::make_unique<TWVLoader>()) {
  fLoader->LoaderDllPath = LibraryPath();
  fLoader->UserDataFolder = QDir(aFolder).filePath(QStringLiteral("loader"));
  // A constructor cannot return a failure, so the result is kept and Start refuses to run without
  // the recorded version.
  fRecorded = fRegistry.SetString(win::HKEY_LOCAL_MACHINE, QString::fromLatin1(kWVUpdateClientKey),
                                  QStringLiteral("pv"), QStringLiteral("103.0.1264.42"));
}

// Defined here because unique_ptr needs the complete TWVLoader to delete it. The loader goes
// before the registry, which is declared first.
TStartedLoader::~TStartedLoader() = default;

bool TStartedLoader::Start(bool aWait) {
  if (!fRecorded || !fLoader->StartWebView2()) return false;
  // Without aWait, true means just that the start was accepted.
  return !aWait || win::RunUntil([&] { return fLoader->Initialized(); }, kPumpMs);
}

bool TStartedLoader::Initialized() const { return fLoader->Initialized(); }

webview2::ICoreWebView2Environment* TStartedLoader::Environment() const { return fLoader->Environment(); }

QString TStartedLoader::ErrorMessage() const { return fLoader->ErrorMessage(); }

void TStartedLoader::SetAdditionalBrowserArguments(const QString& aArguments) {
  fLoader->AdditionalBrowserArguments = aArguments;
}

}  // namespace webview2test
