#pragma once
// A browser settings dialog over a real service object in a temporary profile:
// its settings, cache, bookmark and PhishTank databases run for real, the other
// threads are the tests' own. RunDialog shows the dialog through its launcher
// and hands it to the script; the input boxes it opens meet Answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "support/manager/ManagerFixture.h"

class TCustomForm;
class TDoubleInputBox;
class TDMSettings;

// The component of aOwner with that name and kind; nullptr when none.
template <typename T>
T* Named(const TComponent& aOwner, const QString& aName) {
  for (int I = 0; I < aOwner.ComponentCount(); ++I)
    if (aOwner.Components(I)->Name() == aName) return dynamic_cast<T*>(aOwner.Components(I));
  return nullptr;
}

class ConfigDlgFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TDMSettings& Settings() const { return Manager->Settings(); }
  // Runs aExecute (the launcher) with the forms it shows answered: a form of
  // the dialog's kind goes to aScript, which answers true for it (the dialog is
  // then cancelled unless the script closed it), the input boxes to Answer,
  // the rest to OtherForm or closed. The launcher's answer.
  bool RunDialog(const std::function<bool(TCustomForm&)>& aScript, const std::function<bool()>& aExecute);

  // What an input box gets when it shows: the script fills and confirms it.
  std::function<void(TDoubleInputBox&)> Answer;
  // What any other form gets; without it the form is closed.
  std::function<void(TCustomForm&)> OtherForm;

  TPrivateDataFolders Folders;
  TMainFormScope Main;
  TInstalledDialogService Service;
  TMainModuleDouble Owner;
  std::shared_ptr<TThreadLog> Threads = std::make_shared<TThreadLog>();
  std::unique_ptr<TManagerFixture> Manager;
};
