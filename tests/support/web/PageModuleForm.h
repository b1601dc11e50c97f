#pragma once
// A stand-in for the main data module's form in the web panels' tests.
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/vcl/Forms.h"
#include "ui/dialogs/uMainDataModuleLink.h"
#include "ui/pages/uPageModuleLinks.h"

// The application's main form as the panels find their main data module: the
// command line, the configuration refreshes and the messages posted to it.
class TPageModuleForm : public TCustomForm,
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
  bool RequestNewTabbedForm_URL(const QString& aURL, bool aPrivateMode) override {
    TabbedForms.emplace_back(aURL, aPrivateMode);
    return true;
  }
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
  // The new tabbed windows asked for: address and private mode.
  std::vector<std::pair<QString, bool>> TabbedForms;
};
