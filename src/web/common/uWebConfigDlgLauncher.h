#pragma once
// What the tabs call to show a settings dialog: it is made owned by aOwner (the
// main form when none), opens on its first page (aDefaultPage), on its second
// (aTabIdx below 0) or on the page at aTabIdx (none past the last), and is
// shown modally; true only when the user left with OK, every page then stored.
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "web/common/uWebConfigDlg.h"

template <typename TDialog, typename TCalls>
class TWebConfigDlgLauncher : public IWebConfigDlgViewer {
 public:
  TWebConfigDlgLauncher() = default;
  TWebConfigDlgLauncher(const TWebConfigDlgLauncher&) = delete;
  TWebConfigDlgLauncher& operator=(const TWebConfigDlgLauncher&) = delete;

  bool Execute(TComponent* aOwner, bool aDefaultPage, int aTabIdx) {
    FResultOk = false;
    TComponent* Owner = aOwner != nullptr ? aOwner : (Application() ? Application()->MainForm() : nullptr);
    const auto Dialog = std::make_unique<TDialog>(Owner, aDefaultPage, aTabIdx);
    Dialog->SetCallsOverride(FCalls);
    Dialog->AfterConstruction();
    FConfigDlg = Dialog.get();
    Dialog->SetConfigDlgViewer(this);
    Dialog->AfterCreation();
    Dialog->SetPopupParent(dynamic_cast<TCustomForm*>(aOwner));
    Dialog->UpdateTranslation();
    (void)Dialog->ShowModal();
    FConfigDlg = nullptr;
    return FResultOk;
  }

  TDialog* ConfigDlg() const { return FConfigDlg; }
  void ForgetConfigDlg() override { FConfigDlg = nullptr; }
  bool ResultOk() const { return FResultOk; }
  void SetResultOk(bool aValue) override { FResultOk = aValue; }

 protected:
  ~TWebConfigDlgLauncher() = default;
  // Another keeper of the lists than the central object.
  void SetCalls(TCalls* aCalls) { FCalls = aCalls; }

 private:
  TDialog* FConfigDlg = nullptr;
  TCalls* FCalls = nullptr;
  bool FResultOk = false;
};
