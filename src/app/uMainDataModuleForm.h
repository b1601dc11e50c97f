#pragma once
// The application's main form, never shown: it makes the main module (as its
// owner and parent), passes it a second instance's command line and the child
// windows' notices, asks it before closing, starts its forced close when the
// session ends, and ends the message loop once it closed. Everything outside
// the process reaches the module through this form.
#include <QString>
#include <memory>

#include "app/uMainModuleServices.h"
#include "platform/vcl/Forms.h"
#include "ui/dialogs/uMainDataModuleLink.h"

class TMainDataModule;

// The session ends (the desktop logs out, or the process was asked to end):
// sent to the main form, answered 0.
constexpr win::UINT WM_QUERYENDSESSION = 0x0011;

class TMainDataModuleForm : public TCustomForm, public IMainDataModuleForm {
 public:
  explicit TMainDataModuleForm(TComponent* AOwner);
  ~TMainDataModuleForm() override;

  // Makes the module and runs its start-up.
  void CreateMainDataModule(TMainModuleServices aServices);
  TMainDataModule* Module() const { return FMainDataModule; }
  IMainDataModule* MainDataModule() const override;

  // A second instance's command line, as a WM_COPYDATA of the hand-over record
  // to this form; true when the module took it.
  bool HandOver(const QString& aText);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  TMainDataModule* FMainDataModule = nullptr;  // owned as a component
};
