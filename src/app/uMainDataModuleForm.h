#pragma once
// Stand-in until the hidden main form of the process entry lands: the
// application's main form, never shown, which makes the main module (as its
// owner and parent), passes it the hand-over and child-window notices, asks
// it before closing, and ends the message loop once it closed.
#include <memory>

#include "app/uMainModuleServices.h"
#include "platform/vcl/Forms.h"
#include "ui/dialogs/uMainDataModuleLink.h"

class TMainDataModule;

class TMainDataModuleForm final : public TCustomForm, public IMainDataModuleForm {
 public:
  explicit TMainDataModuleForm(TComponent* AOwner);
  ~TMainDataModuleForm() override;

  // Makes the module and runs its start-up.
  void CreateMainDataModule(TMainModuleServices aServices);
  TMainDataModule* Module() const { return FMainDataModule; }
  IMainDataModule* MainDataModule() const override;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  TMainDataModule* FMainDataModule = nullptr;  // owned as a component
};
