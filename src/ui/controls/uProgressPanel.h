#pragma once
// The progress area of the mail panel and the message composers: a title over
// a progress bar that shows its percentage, and a cancel button beside the bar.
// The owner makes it, calls AfterCreation once it has a parent, and then shows,
// hides and updates it; a cancel click disables the button for good and tells
// the owner.
#include <QString>

#include "platform/gfx/Font.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uProgressBarEx.h"
#include "ui/controls/uWinControlEx.h"

class TProgressPanel : public TWinControlEx {
 public:
  explicit TProgressPanel(TComponent* aOwner);

  // Builds the child controls.
  void AfterCreation();
  // With aCentered, centred in the parent first (overhanging a smaller one).
  void Show(bool aCentered);
  void Hide();

  TFont& Font() { return FFont; }
  // Writes before AfterCreation do nothing; reads give 0 or an empty text.
  int Position() const;
  void SetPosition(int aValue);
  int MaxPosition() const;
  void SetMaxPosition(int aValue);
  QString Title() const;
  void SetTitle(const QString& aValue);

  TNotifyEvent OnCancelClick;

  // The children, nullptr before AfterCreation (for the owner's layout checks).
  TPanel* InnerPanel() const { return FProgressPanel; }
  TProgressBarEx* ProgressBar() const { return FProgressBar; }
  TButton* CancelButton() const { return FCancelBtn; }
  TLabel* TitleLabel() const { return FTitleLbl; }

 private:
  void CreateProgressControls();
  void ProgressPanelResize();
  void CancelBtnClick();

  TFont FFont;
  TPanel* FProgressPanel = nullptr;
  TProgressBarEx* FProgressBar = nullptr;
  TButton* FCancelBtn = nullptr;
  TLabel* FTitleLbl = nullptr;
};
