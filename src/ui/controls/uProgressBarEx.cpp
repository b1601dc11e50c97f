#include "ui/controls/uProgressBarEx.h"

#include "foundation/uDisplayMetrics.h"

QString ProgressPercentText(int aPosition, int aMin, int aMax) {
  const long long Range = static_cast<long long>(aMax) - aMin;
  if (Range <= 0) return QStringLiteral("0%");
  const long long Done = (static_cast<long long>(aPosition) - aMin) * 100 / Range;
  return QString::number(Done) + QLatin1Char('%');
}

TProgressBarEx::TProgressBarEx(TComponent* AOwner) : TProgressBar(AOwner) {
  Font().SetName(QStringLiteral("Tahoma"));
  Font().SetPixelsPerInch(GetScreenPixelsPerInch());
  Font().SetSize(8);
  Font().SetColor(clWindowText);
  Font().SetCharset(gfx::DEFAULT_CHARSET);
  Font().SetQuality(gfx::DEFAULT_QUALITY);
  Font().SetStyle(0);
}

void TProgressBarEx::SetShowPercent(bool aValue) {
  FShowPercent = aValue;
  Invalidate();
}

QString TProgressBarEx::Caption() const {
  QString Result;
  if (OnGetCaption)
    OnGetCaption(Result);
  else if (FShowPercent)
    Result = ProgressPercentText(Position(), Min(), Max());
  return Result;
}

void TProgressBarEx::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    case win::WM_PAINT:
      TProgressBar::WndProc(aMessage);
      DrawCaption();
      return;
    case win::WM_ERASEBKGND:
      if (!FEraseBkg) {
        aMessage.Result = 1;
        return;
      }
      TProgressBar::WndProc(aMessage);
      return;
    default:
      TProgressBar::WndProc(aMessage);
  }
}

void TProgressBarEx::DrawCaption() {
  if (!OnGetCaption && !FShowPercent) return;
  const QString Text = Caption();
  PAINTSTRUCT Paint;
  gfx::HDC DC = BeginPaint(Paint);
  if (DC == nullptr) return;
  DC->SelectObject(Font().Handle());
  DC->SetTextColor(ColorToRGB(Font().Color()));
  DC->SetBkMode(gfx::TRANSPARENT);
  TRect Area = ClientRect();
  DC->DrawTextW(Text, Area, gfx::DT_SINGLELINE | gfx::DT_VCENTER | gfx::DT_CENTER);
  EndPaint(Paint);
}
