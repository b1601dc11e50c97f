#pragma once
// The WebView2 settings dialog in the settings dialogs' fixture: Run() shows it
// through its launcher and hands it to the script.
#include "support/web/ConfigDlgFixture.h"
#include "web/webview2/uWV2ConfigDlg.h"

class WV2ConfigDlgFixture : public ConfigDlgFixture {
 protected:
  // Shows the dialog; true when the script left it with OK.
  bool Run(const std::function<void(TWV2ConfigDlg&)>& aScript, bool aDefaultPage = true, int aTabIdx = 0,
           IBrowserConfigCalls* aCalls = nullptr) {
    return RunDialog(
        [&](TCustomForm& aForm) {
          auto* Dialog = dynamic_cast<TWV2ConfigDlg*>(&aForm);
          if (Dialog != nullptr) aScript(*Dialog);
          return Dialog != nullptr;
        },
        [&] {
          TWV2ConfigDlgLauncher Launcher;
          Launcher.SetBrowserConfigCalls(aCalls);
          return Launcher.Execute(nullptr, aDefaultPage, aTabIdx);
        });
  }
};
