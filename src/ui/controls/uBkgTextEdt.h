#pragma once
// The single-line edit of the address and search boxes: while it is empty and
// unfocused it shows a hint text (the background text) in its own colour, and
// after it lost the focus it raises a second, deferred exit notification from
// the first paint that follows.
#include <QString>

#include "platform/gfx/Canvas.h"
#include "platform/vcl/EditControls.h"

// Posted by the edit to its own window after the paint that follows a loss of
// the focus; no parameters.
constexpr win::UINT BKGEDT_CUSTOMEXIT_MSG = win::WM_APP + 0x332;

class TBkgTextEdt : public TEdit {
 public:
  explicit TBkgTextEdt(TComponent* AOwner);

  // The canvas over the hint paint in progress; nullptr outside it.
  TCanvas* Canvas() const { return FCanvas; }
  const QString& BkgText() const { return FBkgText; }
  void SetBkgText(const QString& aValue) { FBkgText = aValue; }
  TColor BkgTextColor() const { return FBkgTextColor; }
  void SetBkgTextColor(TColor aValue) { FBkgTextColor = aValue; }

  TNotifyEvent OnCustomExit;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;

 private:
  void PaintBkgText(gfx::HDC aDC);

  TCanvas* FCanvas = nullptr;
  QString FBkgText;
  TColor FBkgTextColor = clSilver;
  bool FPrevFocused = false;
};
