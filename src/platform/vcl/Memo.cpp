/*
 * Shows read-only lines of text, wrapped on demand and painted from a first visible line. FLines
 * holds the unwrapped text; ShownLines derives the wrapped lines anew for each paint and scroll,
 * so nothing cached has to follow a change of font, width or border. FTopLine counts wrapped
 * lines, and the wheel moves it through ScrollBy. TextArea is the common measure for wrapping,
 * scrolling and painting.
 */
#include "platform/vcl/Memo.h"

#include <QRegularExpression>
#include <algorithm>

#include "platform/win/DialogService.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/vcl/PaintHelpers.h"

namespace {

constexpr int kWheelDelta = 120;
constexpr int kWheelLines = 3;

int ScrollBarWidth() {
  // Falls back to 17 pixels when the system gives no width, so the bar keeps a place in the
  // layout.
  TSize Size;
  Size = win::ScrollBarSize();
  return Size.cx > 0 ? Size.cx : 17;
}

}  // namespace

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner) {
  SetControlStyle(ControlStyle() & ~csAcceptsControls);
  SetColor(clWindow);
  SetTabStop(true);
  SetBounds(0, 0, 185, 89);
  FFont.SetColor(clWindowText);
}

void TMemo::SetLines(const QStringList& aLines) {
  FLines = aLines;
  // An old scroll position could lie beyond the end of the new text.
  FTopLine = 0;
  Invalidate();
}

QString TMemo::Text() const { return FLines.join(QStringLiteral("\r\n")); }

void TMemo::SetText(const QString& aValue) {
  // CR LF stands first in the pattern so that the pair counts as one break and not as two.
  static const QRegularExpression Breaks(QStringLiteral("\r\n|\n|\r"));
  QStringList Lines = aValue.isEmpty() ? QStringList() : aValue.split(Breaks);
  // A break at the very end closes the last line; it opens no empty one.
  if (!Lines.isEmpty() && Lines.last().isEmpty()) Lines.removeLast();
  SetLines(Lines);
}

void TMemo::SetScrollBars(TScrollStyle aValue) {
  FScrollBars = aValue;
  Invalidate();
}

void TMemo::SetBorderStyle(TBorderStyle aValue) {
  FBorderStyle = aValue;
  Invalidate();
}

void TMemo::SetWordWrap(bool aValue) {
  FWordWrap = aValue;
  Invalidate();
}

TRect TMemo::TextArea() const {
  // A border takes two pixels on each side, and the text keeps one more at left and right. At 185
  // by 89 with a border and a 17-pixel vertical bar, the area runs from 3 to 165 across and from 2
  // to 87 down.
  const int Border = FBorderStyle == bsNone ? 0 : 2;
  const bool Vertical = FScrollBars == ssVertical || FScrollBars == ssBoth;
  const bool Horizontal = FScrollBars == ssHorizontal || FScrollBars == ssBoth;
  return TRect{Border + 1, Border, Width() - Border - (Vertical ? ScrollBarWidth() : 0) - 1,
               Height() - Border - (Horizontal ? ScrollBarWidth() : 0)};
}

int TMemo::LineHeight() const {
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  DC->SelectObject(FFont.Handle());
  gfx::TEXTMETRICW Metrics;
  // The result must stay above zero: ScrollBy and PaintWindow divide by it, and the paint loop
  // steps by it.
  return DC->GetTextMetricsW(Metrics) && Metrics.tmHeight > 0 ? Metrics.tmHeight : 13;
}

QStringList TMemo::ShownLines() const {
  if (!FWordWrap) return FLines;
  const auto DC = gfx::CreateCompatibleDC(nullptr);
  DC->SelectObject(FFont.Handle());
  const int Room = std::max(TextArea().Right - TextArea().Left, 1);
  const auto Fits = [&](const QString& aText) {
    gfx::SIZE Size;
    return DC->GetTextExtentPoint32W(aText, Size) && Size.cx <= Room;
  };
  QStringList Shown;
  for (const QString& Line : FLines) {
    QString Current;
    for (const QString& Word : Line.split(u' ')) {
      const QString Longer = Current.isEmpty() ? Word : Current + u' ' + Word;
      // A word that starts a line is taken without measuring, so one wider than the area gets a
      // line to itself and is clipped when painted. An empty source line yields one empty shown
      // line.
      if (Current.isEmpty() || Fits(Longer)) {
        Current = Longer;
      } else {
        Shown << Current;
        Current = Word;
      }
    }
    Shown << Current;
  }
  return Shown;
}

void TMemo::ScrollBy(int aLines) {
  const int Visible = std::max((TextArea().Bottom - TextArea().Top) / LineHeight(), 1);
  // The last page stays full: with 20 shown lines and 6 visible, the top line ends at 14.
  const int Top = std::clamp(FTopLine + aLines, 0, std::max(static_cast<int>(ShownLines().size()) - Visible, 0));
  if (Top == FTopLine) return;
  FTopLine = Top;
  Invalidate();
}

void TMemo::WndProc(TMessage& aMessage) {
  switch (aMessage.Msg) {
    // PaintWindow fills the whole client area itself, so erasing first would only cause flicker.
    case win::WM_ERASEBKGND: aMessage.Result = 1; return;
    case win::WM_MOUSEWHEEL:
      if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
        // The high word is signed, and turning the wheel away from the user is positive: 120 gives
        // -3, three lines towards the start.
        ScrollBy(-static_cast<std::int16_t>(win::HIWORD(aMessage.WParam)) * kWheelLines / kWheelDelta);
        aMessage.Result = 1;
        return;
      }
      break;
    default: break;
  }
  TWinControl::WndProc(aMessage);
}

void TMemo::PaintWindow(gfx::HDC aDC) {
  vclpaint::Fill(aDC, ClientRect(), Color());
  if (FBorderStyle != bsNone) vclpaint::Sunken(aDC, ClientRect());
  const TRect Area = TextArea();
  const int LineH = LineHeight();
  const QStringList Shown = ShownLines();
  aDC->SaveDC();
  // The clip cuts a last line that fits only in part and keeps long text off the border and bars.
  aDC->IntersectClipRect(Area.Left, Area.Top, Area.Right, Area.Bottom);
  for (int Line = FTopLine, Y = Area.Top; Line < Shown.size() && Y < Area.Bottom; ++Line, Y += LineH)
    vclpaint::Write(aDC, Shown.at(Line), TRect{Area.Left, Y, Area.Right, Y + LineH},
                    gfx::DT_SINGLELINE | gfx::DT_NOPREFIX | gfx::DT_EXPANDTABS, FFont,
                    Enabled() ? FFont.Color() : clGrayText);
  aDC->RestoreDC(-1);
  const int Bar = ScrollBarWidth();
  const int Border = FBorderStyle == bsNone ? 0 : 2;
  const int Visible = std::max((Area.Bottom - Area.Top) / LineH, 1);
  if (FScrollBars == ssVertical || FScrollBars == ssBoth)
    vclpaint::ScrollBar(aDC, TRect{Width() - Border - Bar, Border, Width() - Border, Area.Bottom}, true, FTopLine,
                        Visible, static_cast<int>(Shown.size()));
  // The one pixel added to Area.Right undoes the text's inner margin, so the bar reaches the edge
  // of the vertical one. Its position is fixed, as nothing here scrolls sideways.
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
    vclpaint::ScrollBar(aDC, TRect{Border, Height() - Border - Bar, Area.Right + 1, Height() - Border}, false, 0, 1, 1);
}
