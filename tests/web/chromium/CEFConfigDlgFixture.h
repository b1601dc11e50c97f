#pragma once
// The Chromium settings dialog over a real service object in a temporary
// profile: its settings, cache, bookmark and PhishTank databases run for real,
// the other threads are the tests' own. Run() shows the dialog through its
// launcher and hands it to the script; the input boxes it opens meet Answer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DialogTestSupport.h"
#include "ManagerTestDoubles.h"
#include "foundation/TestDialogService.h"
#include "support/manager/ManagerFixture.h"
#include "web/chromium/uCEFConfigDlg.h"

class TDoubleInputBox;

// The component of aOwner with that name and kind; nullptr when none.
template <typename T>
T* Named(const TComponent& aOwner, const QString& aName) {
  for (int I = 0; I < aOwner.ComponentCount(); ++I)
    if (aOwner.Components(I)->Name() == aName) return dynamic_cast<T*>(aOwner.Components(I));
  return nullptr;
}

class CEFConfigDlgFixture : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  TDMSettings& Settings() const { return Manager->Settings(); }
  // Shows the dialog; true when the script left it with OK.
  bool Run(const std::function<void(TCEFConfigDlg&)>& aScript, bool aDefaultPage = true, int aTabIdx = 0,
           TComponent* aOwner = nullptr, IBrowserConfigCalls* aCalls = nullptr);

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
