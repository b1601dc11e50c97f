#pragma once
// The WebView2 tab's panel as a WebView2 tab page makes it: the navigation bar's
// fixture (form, dialog service, service object with test threads) with the page
// in a shown form, its panel made through the registered factory, over the
// scripted WebView2 runtime (loader started, the runtime's calls logged for the
// tests to read back).
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "support/comhost/ComTestLoops.h"
#include "support/web/PageModuleForm.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/common/ButtonBarFixture.h"
#include "web/webview2/uHTTPWV2Panel.h"
#include "webview2/WVStartedLoader.h"

class TRecordingCEFTabBody;

class HTTPWV2PanelFixture : public ButtonBarFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A WebView2 page of that type with its panel; aBeforeCreation sees the page
  // before its AfterCreation (the page's start task, private mode).
  THTTPWV2Panel& MakePanel(int aPixelsPerInch = 96,
                           const std::function<void(THTTPWV2TabPage&)>& aBeforeCreation = {},
                           int aPageType = kPageTypeWebView2Web);
  // The page and its panel go.
  void FreePage();
  // Runs posted messages and the runtime's queued work until aDone holds.
  [[nodiscard]] static bool PumpUntil(const std::function<bool()>& aDone);
  static void Pump();
  // The worker reported ready and the panel ran its start task.
  [[nodiscard]] bool WaitReady();
  // The runtime serves these pages ({"url", "title", "status", "redirect"}).
  [[nodiscard]] bool ServePages(const QJsonArray& aPages);
  // The browsers made from now on play these steps (family, member, arguments,
  // answer; of the browser "first" unless a step names "second"), serving aPages;
  // the n-th browser made plays the n-th scenario browser. PlaySteps starts a
  // panel's steps.
  [[nodiscard]] bool UseScenario(const QJsonArray& aSteps, const QJsonArray& aPages, int aBrowsers = 1);
  [[nodiscard]] static bool PlaySteps(THTTPWV2Panel& aPanel);
  [[nodiscard]] static bool PlaySteps(TWVBrowser* aBrowser);
  // The scenario's records so far.
  [[nodiscard]] static QJsonArray ScenarioRecord();
  // The runtime's calls to one member of one object, oldest first.
  [[nodiscard]] static QList<QJsonObject> Calls(const QString& aObject, const QString& aMember);
  static void ClearCallLog();

  TComTestLoops Loops;
  QTemporaryDir Data;
  std::unique_ptr<webview2test::TStartedLoader> Loader;
  std::unique_ptr<TPageModuleForm> ModuleForm;
  // Set before SetUp: the service object runs its settings and phishing databases' threads.
  bool PolicyDatabases = false;
  // Set before SetUp: the cookie and web (logins, autofill) databases' threads run too.
  bool PrivacyDatabases = false;
  // With UseBody set before MakePanel, the page lies in a recording tab body.
  bool UseBody = false;
  TRecordingCEFTabBody* Body = nullptr;
  THTTPWV2TabPage* TabPage = nullptr;
  THTTPWV2Panel* Panel = nullptr;
};
