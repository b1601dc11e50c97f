#pragma once
// The question before closing several tabs or running downloads: Yes closes,
// No keeps everything open, and "Don't ask again" turns the question off (the
// AskCloseSeveralTabs setting) whatever the answer. Opened through
// TExitConfirmationViewer, which returns the answer after the dialog closed.
#include "platform/vcl/StdCtrls.h"
#include "ui/dialogs/uChildForm.h"

class TExitConfirmationViewer;
class TPanelEx;

class TExitConfirmationFrm : public TChildFormEx {
 public:
  explicit TExitConfirmationFrm(TComponent* AOwner);

  void AfterCreation() override;
  void UpdateTranslation() override;
  TExitConfirmationViewer* Viewer() const { return FViewer; }
  void SetViewer(TExitConfirmationViewer* aViewer) { FViewer = aViewer; }

  TPanelEx* ButtonPnl = nullptr;
  TButton* YesBtn = nullptr;
  TButton* NoBtn = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TImage* Image1 = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* MessageLbl = nullptr;
  TCheckBox* DontAskAgainChk = nullptr;

  void YesBtnClick(TObject* aSender);
  void NoBtnClick(TObject* aSender);

 private:
  void FormClose(TObject* aSender, TCloseAction& aAction);

  TExitConfirmationViewer* FViewer = nullptr;
};

class TExitConfirmationViewer {
 public:
  TExitConfirmationViewer() = default;
  TExitConfirmationViewer(const TExitConfirmationViewer&) = delete;
  TExitConfirmationViewer& operator=(const TExitConfirmationViewer&) = delete;
  ~TExitConfirmationViewer();

  // Shows the question modally in front of aParentForm (the main form when
  // none); true when the user answered Yes.
  bool Execute(TCustomForm* aParentForm);

  TExitConfirmationFrm* Dialog() const { return FDialog; }
  void SetDialog(TExitConfirmationFrm* aDialog) { FDialog = aDialog; }
  void SetYesClicked(bool aValue) { FYesClicked = aValue; }

 private:
  TExitConfirmationFrm* FDialog = nullptr;
  bool FYesClicked = false;
};

// The setting through the application's main form and its module: true, and
// nothing stored, while any link is missing.
bool AskCloseSeveralTabs();
void SetAskCloseSeveralTabs(bool aValue);
