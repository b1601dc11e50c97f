#pragma once
// The legacy tab's panel as a legacy tab page makes it: the navigation bar's
// fixture (form, dialog service, service object with test threads) with the
// page in a shown form, its panel made through the registered factory, over the
// scripted copy of the control's library whose calls the tests read back.
#include <QJsonArray>
#include <QJsonObject>
#include <functional>

#include "support/web/PageModuleForm.h"
#include "support/web/RecordingIETabBody.h"
#include "ui/pages/uBrowserTabPages.h"
#include "web/common/ButtonBarFixture.h"
#include "web/trident/uHTTPIEPanel.h"

class HTTPIEPanelFixture : public ButtonBarFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A legacy page of that type with its panel; aBeforeCreation sees the page
  // before its AfterCreation (the page's start task, private mode).
  THTTPIEPanel& MakePanel(int aPixelsPerInch = 96, const std::function<void(THTTPIETabPage&)>& aBeforeCreation = {},
                          int aPageType = 22);
  // The page and its panel go.
  void FreePage();
  // Runs posted messages and the control's queued work until aDone holds.
  [[nodiscard]] static bool PumpUntil(const std::function<bool()>& aDone);
  static void Pump();
  // The worker reported ready and the panel ran its start task.
  [[nodiscard]] bool WaitReady();
  // Serves these pages ({"url", "title", "document"}).
  static void ServePages(const QJsonArray& aPages);
  [[nodiscard]] static QJsonObject Page(const QString& aUrl, const QJsonObject& aDocument = {});
  // The scripted library's calls, oldest first, and those of one object and member.
  [[nodiscard]] static QJsonArray CallLog();
  [[nodiscard]] static QList<QJsonObject> Calls(const QString& aObject, const QString& aMember);
  static void ClearCallLog();

  // Set before SetUp: the page lies in a recording tab body (else in the bare form).
  bool WithBody = false;
  // Set before SetUp: what the service object gets before its threads start.
  std::function<void(TManagerFixture&)> PrepareManager;
  std::unique_ptr<TPageModuleForm> ModuleForm;
  THTTPIETabPage* TabPage = nullptr;
  TRecordingIETabBody* Body = nullptr;
  THTTPIEPanel* Panel = nullptr;
};
