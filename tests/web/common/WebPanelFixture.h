#pragma once
// The web panel's tests: the navigation bar's fixture (form, dialog service,
// service object) with a recording engine panel made as a tab page makes it,
// 800 by 500 pixels in a shown form.
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/vcl/Forms.h"
#include "support/web/RecordingWebPanel.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"
#include "web/common/ButtonBarFixture.h"

// The application's main form as the panels find their main data module: the
// command line, the configuration refreshes and the messages posted to it.
class TPageModuleForm final : public TCustomForm,
                              public IMainDataModuleForm,
                              public IMainDataModule,
                              public IPageModule {
 public:
  explicit TPageModuleForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  IMainDataModule* MainDataModule() const override { return const_cast<TPageModuleForm*>(this); }
  TDownloadManager* DownloadManager() const override { return Manager; }
  bool EndingSession() const override { return false; }
  QString GetParameters(int aIndex) const override { return Arguments.value(aIndex); }
  int ParameterCount() const override { return static_cast<int>(Arguments.size()); }
  bool UsedParameters() const override { return Used; }
  void SetUsedParameters(bool aValue) override { Used = aValue; }
  bool RequestNewTabbedForm_URL(const QString&, bool) override { return false; }
  void UpdateAllCfg() override { ++UpdateAllCfgCalls; }
  bool SendCompMessage(win::UINT aMsg, win::WPARAM, win::LPARAM) override {
    Posted.push_back(aMsg);
    return true;
  }

  TDownloadManager* Manager = nullptr;
  QStringList Arguments;
  bool Used = false;
  int UpdateAllCfgCalls = 0;
  std::vector<win::UINT> Posted;
};

class WebPanelFixture : public ButtonBarFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  // aBeforeCreation runs once the panel is parented and has the manager, before
  // AfterCreation.
  TRecordingWebPanel& MakePanel(const std::function<void(TRecordingWebPanel&)>& aBeforeCreation = {});
  // Delivers a message to the panel's window procedure at once.
  void Deliver(win::UINT aMsg, win::WPARAM aWParam = 0, win::LPARAM aLParam = 0);
  // Runs the posted messages and queued steps.
  static void Pump();

  // Makes ModuleForm the application's main form (MakePanel does, with a
  // service object).
  void UseModuleForm();

  TRecordingWebPanel* Panel = nullptr;
  std::unique_ptr<TPageModuleForm> ModuleForm;
};
