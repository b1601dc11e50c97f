#pragma once
// The Chromium settings dialog in the settings dialogs' fixture: Run() shows it
// through its launcher and hands it to the script.
#include "support/web/ConfigDlgFixture.h"
#include "web/chromium/uCEFConfigDlg.h"

class CEFConfigDlgFixture : public ConfigDlgFixture {
 protected:
  // Shows the dialog; true when the script left it with OK.
  bool Run(const std::function<void(TCEFConfigDlg&)>& aScript, bool aDefaultPage = true, int aTabIdx = 0,
           TComponent* aOwner = nullptr, IBrowserConfigCalls* aCalls = nullptr) {
    return RunDialog(
        [&](TCustomForm& aForm) {
          auto* Dialog = dynamic_cast<TCEFConfigDlg*>(&aForm);
          if (Dialog != nullptr) aScript(*Dialog);
          return Dialog != nullptr;
        },
        [&] {
          TCEFConfigDlgLauncher Launcher;
          Launcher.SetBrowserConfigCalls(aCalls);
          return Launcher.Execute(aOwner, aDefaultPage, aTabIdx);
        });
  }
};
