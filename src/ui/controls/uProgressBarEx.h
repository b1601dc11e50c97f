#pragma once
// A progress bar that writes a caption over itself: the text an owner hands
// out through OnGetCaption, or else the percentage done when ShowPercent is
// set. Its background erase is off unless EraseBkg is set, so the bar never
// flickers between erase and paint.
#include <QString>
#include <functional>

#include "platform/vcl/ComCtrls.h"

// The handler fills aCaption, which starts empty.
using TOnGetCaptionEvent = std::function<void(QString& aCaption)>;

class TProgressBarEx : public TProgressBar {
 public:
  explicit TProgressBarEx(TComponent* AOwner);

  bool ShowPercent() const { return FShowPercent; }
  void SetShowPercent(bool aValue);
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  // The text written over the bar now; empty when nothing is written.
  QString Caption() const;

  TOnGetCaptionEvent OnGetCaption;

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void DrawCaption();

  bool FShowPercent = false;
  bool FEraseBkg = false;
};

// "66%" for 2 of 0..3: the whole part of the share done; "0%" for an empty range.
QString ProgressPercentText(int aPosition, int aMin, int aMax);
