#pragma once
// Browser components made on the scripted runtime the way the program makes them:
// a started loader (its shared environment from the loop), a parent control, and the
// scenario's answers for scripts and DevTools calls. Every wait pumps the loop until
// its condition holds.
#include "platform/runtimes/webview2/WebView2Scenarios.h"
#include "platform/runtimes/webview2/api/uWebView2Test.h"
#include "webview2/WVStartedLoader.h"
#include "webview2/uWVBrowser.h"

#include "foundation/TestDialogService.h"

#include <QStringList>
#include <memory>

namespace webview2test {

// What the owner heard: one line per event, "OnX(values)".
struct TBrowserHeard {
  QStringList events;
  [[nodiscard]] bool Has(const QString& aLine) const { return events.contains(aLine); }
};

class WVBrowserFixture : public WebView2Scenarios {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The loader, started and (with aWait) initialised.
  void StartLoader(bool aWait = true);
  // A fresh loader in place of the one before (not started).
  void NewLoader();
  // A fresh component whose creation events (initialisation error, environment,
  // controller, composition controller, after created) are heard.
  TWVBrowser& NewBrowser();
  // Pumps until the browser is created or reported an error.
  [[nodiscard]] bool WaitForCreation();
  // A browser created in the parent from the loader's environment.
  void CreateBrowser();
  // A cookie lasting till 2100 in the created browser's jar, its value "v".
  void AddCookie(const QString& aName, const QString& aDomain, const QString& aPath);
  // The next object of aSite fails with aCode.
  static void InjectFailure(webview2::TFailureSite aSite, webview2::HRESULT aCode);
  // The arguments of the calls to aMember, oldest first.
  [[nodiscard]] QList<QJsonObject> ArgumentsOf(const QString& aMember) const;
  // The switches the last environment made was given.
  [[nodiscard]] static QString BackendArguments();

  std::shared_ptr<TTestDialogService> fDialogs = std::make_shared<TTestDialogService>();
  QTemporaryDir fData;
  std::unique_ptr<TStartedLoader> fLoader;
  std::unique_ptr<TWVBrowser> fBrowser;
  TBrowserHeard fHeard;
};

}  // namespace webview2test
