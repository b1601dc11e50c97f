#pragma once
// What the dialog tests share: the offscreen application, a main form that is
// the main module's (recording the messages posted to it), a modal runner
// installed for one scope, and a dialog service with scripted answers
// installed after the application's own.
#include <QCoreApplication>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/TestDialogService.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclTestSupport.h"
#include "ui/dialogs/uMainDataModuleLink.h"

class TTestMainForm final : public TCustomForm, public IMainDataModuleForm, public IMainDataModule {
 public:
  explicit TTestMainForm(TComponent* AOwner) : TCustomForm(AOwner) {}
  IMainDataModule* MainDataModule() const override { return const_cast<TTestMainForm*>(this); }
  TDownloadManager* DownloadManager() const override { return Manager; }
  void UpdateAllCfg() override { ++UpdateAllCfgCalls; }

  TDownloadManager* Manager = nullptr;
  int UpdateAllCfgCalls = 0;
  std::vector<TMessage> Received;

 protected:
  void WndProc(TMessage& aMessage) override {
    if (aMessage.Msg >= 0x8000 && aMessage.Msg < 0xC000) Received.push_back(aMessage);
    TCustomForm::WndProc(aMessage);
  }
};

// The main form of the application for one scope.
class TMainFormScope {
 public:
  TMainFormScope() : Form((EnsureApplication(), TComponent::Create<TTestMainForm>())) {
    Application()->SetMainForm(Form.get());
  }
  ~TMainFormScope() { Application()->SetMainForm(nullptr); }
  TMainFormScope(const TMainFormScope&) = delete;
  TMainFormScope& operator=(const TMainFormScope&) = delete;
  std::unique_ptr<TTestMainForm> Form;
};

// Runs the posted messages of the main thread for a moment.
inline void Pump(int aMs = 50) {
  RunQtUntil([] { return false; }, aMs);
}
