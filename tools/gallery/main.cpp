// Renders every border style at widths 1 to 7, the classic faces of buttons,
// check boxes, radio buttons, combo buttons, scroll bars and size boxes in their
// states, a few fills, and the themed faces the active style gives the same
// controls, into one PNG for review.
#include <QApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/vcl/Application.h"
#include "ui/controls/uCustomUxTheme.h"
#include "ui/uCustomScrollBar.h"
#include "ui/uDrawFunctions.h"
#include "ui/uDrawSupport.h"

namespace {

using gfx::RGB;

// The picture has a fixed size, while the sections stack by passing a running top edge from one to
// the next. The row heights add up to 1808, so 12 rows of kHeight stay free; a new row of faces
// needs a larger kHeight. Across, the widest row ends at 16 + 130 + 6 * 100 = 746, which leaves no
// room for a seventh cell.
constexpr int kWidth = 760;
constexpr int kHeight = 1820;
constexpr TColor kPage = RGB(250, 250, 248);
constexpr TColor kLabel = RGB(40, 40, 40);
constexpr TColor kHeading = RGB(20, 60, 120);
constexpr TColor kBorderColor = RGB(70, 110, 170);

// Takes an inclusive rectangle, like most drawing helpers used here, and converts it because
// DrawTextTransparent wants an exclusive one. DT_NOPREFIX is added for every caller, so an
// ampersand in a label would be drawn as it stands and not underline the next letter.
void Text(gfx::HDC dc, const QString& text, const TRect& rect, gfx::UINT format, TColor color = kLabel,
          int height = 12, bool bold = false) {
  SelectFontIntoDC(dc, ColorToRGB(color), 0, height, QStringLiteral("Tahoma"), false, bold);
  DrawTextTransparent(dc, text, InclusiveRectToExclusive(rect), format | gfx::DT_NOPREFIX);
}

void Heading(gfx::HDC dc, const QString& text, int top) {
  Text(dc, text, TRect{16, top, kWidth - 16, top + 22}, gfx::DT_SINGLELINE | gfx::DT_VCENTER, kHeading, 16, true);
  // Top and bottom are equal because FillRectColor counts both edges as part of the rectangle,
  // which makes this a rule one pixel high. It lies 24 below the heading's top, so callers move on
  // by at least 32 before they draw again.
  FillRectColor(dc, TRect{16, top + 24, kWidth - 17, top + 24}, RGB(180, 190, 210));
}

// Draws the four edges one by one with the same style, colour and full set of widths. Only the top
// edge takes a gap, and kNoBorderGap at both ends leaves it whole. What lies under the border has
// to be painted beforehand, since this fills nothing itself.
void Box(gfx::HDC dc, int style, TColor color, const TRect& box, const TRect& widths) {
  const TRect none{};
  DrawBorderLeft(color, 0, 0, style, box, none, widths, false, dc);
  DrawBorderTop(color, 0, 0, style, box, none, widths, false, kNoBorderGap, kNoBorderGap, dc);
  DrawBorderRight(color, 0, 0, style, box, none, widths, false, dc);
  DrawBorderBottom(color, 0, 0, style, box, none, widths, false, dc);
}

// Draws a table of styles against widths and then one row of special cases, and returns the first
// free line below. The heading takes 32, the width numbers 20 and each of the eleven rows 52, so
// the section is 624 high.
int DrawBorders(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Border styles at widths 1 to 7"), top);
  const int labelWidth = 130;
  const int cellWidth = 84;
  const int cellHeight = 52;
  top += 32;
  for (int w = 1; w <= 7; ++w) {
    // The column must be worked out as in the style rows below, or the numbers no longer stand
    // over their boxes. Width 3 starts at 16 + 130 + 2 * 84 = 314.
    const int left = 16 + labelWidth + (w - 1) * cellWidth;
    Text(dc, QString::number(w), TRect{left, top, left + cellWidth - 1, top + 16}, gfx::DT_SINGLELINE | gfx::DT_CENTER);
  }
  top += 20;
  // Code is the number handed to the border functions as the style; Name repeats it in front of
  // the word, so a bad box in the picture can be traced to its code.
  struct TStyle {
    int Code;
    const char* Name;
  };
  const TStyle styles[] = {{2, "2 dotted"}, {3, "3 dashed"}, {4, "4 solid"},  {5, "5 double"},
                           {6, "6 groove"}, {7, "7 ridge"},  {8, "8 inset"},  {9, "9 outset"},
                           {10, "10 input"}, {11, "11 button"}};
  for (const TStyle& style : styles) {
    Text(dc, QString::fromLatin1(style.Name), TRect{16, top, 16 + labelWidth - 8, top + cellHeight - 8},
         gfx::DT_SINGLELINE | gfx::DT_VCENTER);
    for (int w = 1; w <= 7; ++w) {
      const int left = 16 + labelWidth + (w - 1) * cellWidth;
      // Both edges count, so the box is 68 wide and 42 high in a cell of 84 by 52. That leaves 16
      // pixels between neighbours and 10 between rows, and even the 7-pixel borders keep a white
      // middle of 54 by 28.
      const TRect box{left + 8, top + 2, left + cellWidth - 9, top + cellHeight - 9};
      FillRectColor(dc, box, RGB(255, 255, 255));
      Box(dc, style.Code, kBorderColor, box, TRect{w, w, w, w});
    }
    top += cellHeight;
  }

  // Mixed widths meet in mitres; a top edge leaves a gap for a legend; the
  // invert colour flips what lies under the band.
  Text(dc, QStringLiteral("mitres, gap, invert"), TRect{16, top, 16 + labelWidth - 8, top + cellHeight - 8},
       gfx::DT_SINGLELINE | gfx::DT_VCENTER);
  int left = 16 + labelWidth;
  const TRect none{};
  // This box spans two cells, as do the other two in the row, so the three together take six of
  // the seven columns.
  TRect box{left + 8, top + 2, left + 2 * cellWidth - 9, top + cellHeight - 9};
  FillRectColor(dc, box, RGB(255, 255, 255));
  // Each edge has its own colour so the joins can be seen. All four calls get the same widths,
  // left 2, top 4, right 6 and bottom 8, and the same box; a call with other values would no
  // longer fit its neighbours at the corners.
  DrawBorderLeft(RGB(200, 60, 60), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  DrawBorderTop(RGB(60, 160, 60), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, kNoBorderGap, kNoBorderGap, dc);
  DrawBorderRight(RGB(60, 60, 200), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  DrawBorderBottom(RGB(200, 160, 40), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  left += 2 * cellWidth;
  // The box starts 8 below the row's top, not 2, to make room for the legend. The text runs from
  // top + 1 to top + 15, so its middle falls on the top edge of the border.
  box = TRect{left + 8, top + 8, left + 2 * cellWidth - 9, top + cellHeight - 9};
  FillRectColor(dc, box, RGB(255, 255, 255));
  const TRect widths{2, 2, 2, 2};
  DrawBorderLeft(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  // The gap runs from 10 to 80 right of the box's left edge and the legend from 14 to 76, which
  // keeps 4 pixels clear on both sides. Change the two ranges together.
  DrawBorderTop(kBorderColor, 0, 0, 6, box, none, widths, false, box.Left + 10, box.Left + 80, dc);
  DrawBorderRight(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  DrawBorderBottom(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  Text(dc, QStringLiteral("Legend"), TRect{box.Left + 14, top + 1, box.Left + 76, top + 15},
       gfx::DT_SINGLELINE | gfx::DT_CENTER);
  left += 2 * cellWidth;
  box = TRect{left + 8, top + 2, left + 2 * cellWidth - 9, top + cellHeight - 9};
  // The gradient must be down before the border, because the invert colour works on the pixels
  // already there. It takes an exclusive rectangle, hence the conversion, while Box below takes
  // the same box unconverted.
  FillGradientHorz(dc, InclusiveRectToExclusive(box), RGB(255, 220, 120), RGB(90, 40, 160));
  Box(dc, 3, kInvertBorderColor, box, TRect{3, 3, 3, 3});
  return top + cellHeight;
}

// One labelled cell of the faces table.
struct TCell {
  // Drawn small and centred under the face, in a strip of its own that Paint's area does not
  // reach.
  QString Label;
  // Gets the device context and the inclusive area of the cell, which is already filled with the
  // button face colour. DrawRow calls it before it returns and does not keep it, so a painter may
  // point to locals of the function that builds the row.
  std::function<void(gfx::HDC, const TRect&)> Paint;
};

// Draws the row's name, then the cells from left to right, and returns the top of the next row, 6
// pixels further down. With a height of 48 the faces get 31 lines, the labels start at top + 32
// and the next row at top + 54. There is no wrapping: cells past the sixth would run off the page.
int DrawRow(gfx::HDC dc, int top, const QString& name, int height, const std::vector<TCell>& cells) {
  const int labelWidth = 130;
  const int cellWidth = 100;
  Text(dc, name, TRect{16, top, 16 + labelWidth - 8, top + height - 1}, gfx::DT_SINGLELINE | gfx::DT_VCENTER);
  int left = 16 + labelWidth;
  for (const TCell& cell : cells) {
    // Inclusive edges make this 88 wide and height - 17 high. Faces are centred in it by the
    // painters and not clipped here, so a face larger than the area would spill over its
    // neighbours.
    const TRect area{left + 6, top, left + cellWidth - 7, top + height - 18};
    FillRectColor(dc, area, clBtnFace);
    cell.Paint(dc, area);
    Text(dc, cell.Label, TRect{left, top + height - 16, left + cellWidth - 1, top + height - 2},
         gfx::DT_SINGLELINE | gfx::DT_CENTER, RGB(90, 90, 90), 11);
    left += cellWidth;
  }
  return top + height + 6;
}

// A 16 x 16 two-image glyph: a green tick mark and its grey disabled twin on a
// magenta key colour.
void MakeGlyph(TBitmap& glyph) {
  glyph.SetSize(32, 16);
  // The fill colour and the transparent colour set below must be the same value, or the magenta
  // would show around the tick. The canvas takes exclusive rectangles, so 32 by 16 covers the
  // whole bitmap.
  glyph.Canvas().Brush().Color = RGB(255, 0, 255);
  glyph.Canvas().FillRect(TRect{0, 0, 32, 16});
  glyph.SetTransparentColor(RGB(255, 0, 255));
  gfx::HDC dc = glyph.Canvas().Handle();
  for (int half = 0; half < 2; ++half) {
    const TColor ink = half == 0 ? RGB(30, 150, 60) : RGB(150, 150, 150);
    // Three strokes, each one pixel lower than the last, make the tick thick. In the right half,
    // the first goes from (18, 7) down to (22, 11) and up to (30, 3); the second line starts where
    // the first ends, so the corner is closed.
    for (int t = 0; t < 3; ++t) {
      DrawLine(TPoint{half * 16 + 2, 7 + t}, TPoint{half * 16 + 6, 11 + t}, ink, dc);
      DrawLine(TPoint{half * 16 + 6, 11 + t}, TPoint{half * 16 + 14, 3 + t}, ink, dc);
    }
  }
}

// Builds small factories that turn a set of state flags into a painter, and feeds the painters to
// DrawRow one row at a time. Each row's return value becomes the next row's top, so rows can be
// added or moved without touching coordinates.
int DrawFaces(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Classic control faces (hot parts look normal, as in the classic look)"), top);
  top += 34;
  const TRect none{};
  // Gives an inclusive rectangle of w by h in the middle of an inclusive area; the + 1 makes up
  // for counting both edges. For an area from 152 to 239 and a width of 76, left is (152 + 239 -
  // 76 + 1) / 2 = 158 and right 233, with 6 pixels free on each side. An odd remainder goes to the
  // right or bottom.
  auto centred = [](const TRect& area, int w, int h) {
    const int left = (area.Left + area.Right - w + 1) / 2;
    const int t = (area.Top + area.Bottom - h + 1) / 2;
    return TRect{left, t, left + w - 1, t + h - 1};
  };
  // The painters keep only a pointer to this bitmap, so it has to be complete before the first
  // button row and live until the last one is drawn.
  TBitmap glyph;
  MakeGlyph(glyph);

  // The inner function copies what it uses. It runs later, inside DrawRow, when the flags passed
  // to the outer one are already gone, so capturing them by reference would leave it reading dead
  // variables. The other factories follow the same pattern.
  auto button = [&](bool disabled, bool pushed, bool focused, bool hot, TBitmap* image) {
    return [=](gfx::HDC d, const TRect& area) {
      DrawClassicButton(centred(area, 76, 26), none, d, false, disabled, pushed, focused, hot, image);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Button"), 48,
                {{QStringLiteral("normal"), button(false, false, false, false, nullptr)},
                 {QStringLiteral("hot"), button(false, false, false, true, nullptr)},
                 {QStringLiteral("pressed"), button(false, true, false, false, nullptr)},
                 {QStringLiteral("disabled"), button(true, false, false, false, nullptr)},
                 {QStringLiteral("focused"), button(false, false, true, false, nullptr)},
                 {QStringLiteral("glyph"), button(false, false, false, false, &glyph)}});
  top = DrawRow(dc, top, QStringLiteral("Button glyph"), 48,
                {{QStringLiteral("pressed"), button(false, true, false, false, &glyph)},
                 {QStringLiteral("disabled"), button(true, false, false, false, &glyph)}});

  auto box = [&](bool radio, bool disabled, bool checked, bool hot) {
    return [=](gfx::HDC d, const TRect& area) {
      const TRect r = centred(area, 13, 13);
      if (radio)
        DrawClassicRadioButton(r, none, d, false, disabled, checked, hot);
      else
        DrawClassicCheckBox(r, none, d, false, disabled, checked, hot);
    };
  };
  // The same six states are drawn for both kinds, check boxes first, so the two rows can be
  // compared column by column.
  for (const bool radio : {false, true})
    top = DrawRow(dc, top, radio ? QStringLiteral("Radio button") : QStringLiteral("Check box"), 40,
                  {{QStringLiteral("normal"), box(radio, false, false, false)},
                   {QStringLiteral("hot"), box(radio, false, false, true)},
                   {QStringLiteral("checked"), box(radio, false, true, false)},
                   {QStringLiteral("checked, hot"), box(radio, false, true, true)},
                   {QStringLiteral("disabled"), box(radio, true, false, false)},
                   {QStringLiteral("checked, disabled"), box(radio, true, true, false)}});

  auto combo = [&](bool pushed, bool hot, bool disabled) {
    return [=](gfx::HDC d, const TRect& area) {
      DrawClassicComboButton(centred(area, 17, 20), none, d, false, pushed, false, hot, disabled);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Combo button"), 42,
                {{QStringLiteral("normal"), combo(false, false, false)},
                 {QStringLiteral("hot"), combo(false, true, false)},
                 {QStringLiteral("pressed"), combo(true, false, false)},
                 {QStringLiteral("disabled"), combo(false, false, true)}});

  // The bar is 4 pixels shorter than its area: in a row of height 100 the area has 83 lines and
  // the bar 79, with 2 free above and below.
  auto vertical = [&](bool hot, bool disabled, bool noFirst) {
    return [=](gfx::HDC d, const TRect& area) {
      const TRect bar = centred(area, 16, area.Bottom - area.Top - 3);
      // With inclusive edges, a bottom one less than the top means a height of zero, which is how
      // a missing button is passed. The normal button runs from Top to Top + 15, 16 lines.
      const TRect first = noFirst ? TRect{bar.Left, bar.Top, bar.Right, bar.Top - 1}
                                  : TRect{bar.Left, bar.Top, bar.Right, bar.Top + 15};
      DrawClassicVertScrollBar(none, first, TRect{bar.Left, bar.Bottom - 15, bar.Right, bar.Bottom},
                               TRect{bar.Left, bar.Top + 22, bar.Right, bar.Top + 40}, d, false, false, hot, disabled);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Vertical scroll bar"), 100,
                {{QStringLiteral("normal"), vertical(false, false, false)},
                 {QStringLiteral("hot"), vertical(true, false, false)},
                 {QStringLiteral("disabled"), vertical(false, true, false)},
                 {QStringLiteral("no up button"), vertical(false, false, true)}});

  // The sideways twin of the vertical bar, 80 by 16. The end buttons are 16 wide and the part
  // between them covers 30 to 48 from the left, clear of both buttons.
  auto horizontal = [&](bool hot, bool disabled) {
    return [=](gfx::HDC d, const TRect& area) {
      const TRect bar = centred(area, 80, 16);
      DrawClassicHorzScrollBar(none, TRect{bar.Left, bar.Top, bar.Left + 15, bar.Bottom},
                               TRect{bar.Right - 15, bar.Top, bar.Right, bar.Bottom},
                               TRect{bar.Left + 30, bar.Top, bar.Left + 48, bar.Bottom}, d, false, false, hot,
                               disabled);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Horizontal scroll bar"), 40,
                {{QStringLiteral("normal"), horizontal(false, false)},
                 {QStringLiteral("hot"), horizontal(true, false)},
                 {QStringLiteral("disabled"), horizontal(false, true)}});

  auto sizeBox = [&](bool grip) {
    return [=](gfx::HDC d, const TRect& area) { DrawClassicSizeBox(centred(area, 16, 16), none, d, false, grip); };
  };
  auto arrow = [&](int direction) {
    return [=](gfx::HDC d, const TRect& area) {
      const TRect r = centred(area, 16, 16);
      // The square is filled with the window colour first, so the arrow stands on its own
      // background and not on the button face of the cell.
      FillRectColor(d, r, clWindow);
      DrawArrowGlyph(d, r, r, clMenuText, direction);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Size box, arrows"), 40,
                {{QStringLiteral("size grip"), sizeBox(true)},
                 {QStringLiteral("no grip"), sizeBox(false)},
                 {QStringLiteral("arrow left"), arrow(kArrowLeft)},
                 {QStringLiteral("arrow up"), arrow(kArrowUp)},
                 {QStringLiteral("arrow right"), arrow(kArrowRight)},
                 {QStringLiteral("arrow down"), arrow(kArrowDown)}});
  return top;
}

// Shows the fills that depend on a value or on a run of colours, and returns the line below them.
// It places its pictures itself, without DrawRow, because they are wider than a table cell.
int DrawFills(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Gradients and progress bars"), top);
  top += 36;
  TFont font;
  font.SetHeight(-11);
  font.SetStyle(fsBold);
  int left = 16;
  // Covers both ends of the range, the smallest step above empty, and two values in between. Five
  // bars of 133 pixels at steps of 146 end at 16 + 4 * 146 + 132 = 732, inside the right margin.
  for (const int percent : {0, 1, 35, 70, 100}) {
    const TRect bar{left, top, left + 132, top + 18};
    DrawGradientProgressBar(dc, InclusiveRectToExclusive(bar), TRect{1, 1, 1, 1}, kPage, RGB(0xE0, 0xE0, 0xE0),
                            RGB(0x80, 0x80, 0x80), RGB(0xE0, 0xE0, 0xE0), RGB(0xB2, 0xB2, 0xB2), percent, 0, 100);
    // The text goes on after the bar, which would otherwise cover it. In the pattern, %1 is
    // replaced by the number and the last % stays, so 35 gives 35%.
    DrawInvertedText(dc, bar, font, QStringLiteral("%1%").arg(percent),
                     gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
    left += 146;
  }
  top += 30;
  const TRect band{16, top, kWidth - 17, top + 22};
  FillHorzGradientBand(band, TRect{}, dc, RGB(120, 170, 230), kPage, false);
  Text(dc, QStringLiteral("gradient band: edge to main colour and back"), band,
       gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
  return top + 30;
}

// Follows the same scheme as the classic section, with factories, centred faces and DrawRow, but
// paints through the static functions of TCustomUxTheme. Buttons keep the classic size of 76 by
// 26, so both looks can be compared directly.
int DrawThemedFaces(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Themed faces (the active style through the style services)"), top);
  top += 34;
  const TRect none{};
  auto centred = [](const TRect& area, int w, int h) {
    const int left = (area.Left + area.Right - w + 1) / 2;
    const int t = (area.Top + area.Bottom - h + 1) / 2;
    return TRect{left, t, left + w - 1, t + h - 1};
  };
  using U = TCustomUxTheme;
  auto button = [&](bool disabled, bool clicked, bool focused, bool hot) {
    return [=](gfx::HDC d, const TRect& a) {
      U::DrawButtonBkg(centred(a, 76, 26), none, d, false, disabled, clicked, focused, hot, nullptr);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Button"), 48,
                {{QStringLiteral("normal"), button(false, false, false, false)},
                 {QStringLiteral("hot"), button(false, false, false, true)},
                 {QStringLiteral("pressed"), button(false, true, false, false)},
                 {QStringLiteral("disabled"), button(true, false, false, false)},
                 {QStringLiteral("defaulted"), button(false, false, true, false)}});
  // The number in bars is passed on unchanged: 0 in the four state cells and 3 in the one labelled
  // as having both bars.
  auto edit = [&](bool focused, bool hot, bool disabled, int bars) {
    return [=](gfx::HDC d, const TRect& a) {
      U::DrawEditBkg(centred(a, 80, 22), none, d, false, focused, hot, disabled, bars);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Edit"), 44,
                {{QStringLiteral("normal"), edit(false, false, false, 0)},
                 {QStringLiteral("hot"), edit(false, true, false, 0)},
                 {QStringLiteral("focused"), edit(true, false, false, 0)},
                 {QStringLiteral("disabled"), edit(false, false, true, 0)},
                 {QStringLiteral("both bars"), edit(false, false, false, 3)}});
  auto combo = [&](bool clicked, bool focused, bool hot, bool disabled) {
    return [=](gfx::HDC d, const TRect& a) {
      // The call needs a variable for this argument; the picture has no use for its value
      // afterwards.
      int buttonLeft = 0;
      U::DrawComboBoxBkg(centred(a, 80, 22), none, d, false, clicked, focused, hot, disabled, 18, buttonLeft);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Combo box"), 44,
                {{QStringLiteral("normal"), combo(false, false, false, false)},
                 {QStringLiteral("hot"), combo(false, false, true, false)},
                 {QStringLiteral("pressed"), combo(true, false, false, false)},
                 {QStringLiteral("focused"), combo(false, true, false, false)},
                 {QStringLiteral("disabled"), combo(false, false, false, true)}});
  // The sign of side picks the function: negative for the left end, positive for the right end and
  // 0 for a header in between. All three get the same rectangle and flags.
  auto header = [&](int side, bool hot, bool pressed) {
    return [=](gfx::HDC d, const TRect& a) {
      const TRect r = centred(a, 80, 22);
      if (side < 0)
        U::DrawHeaderLeftBkg(r, none, d, false, false, hot, pressed);
      else if (side > 0)
        U::DrawHeaderRightBkg(r, none, d, false, false, hot, pressed);
      else
        U::DrawHeaderBkg(r, none, d, false, false, hot, pressed);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Header"), 44,
                {{QStringLiteral("normal"), header(0, false, false)},
                 {QStringLiteral("hot"), header(0, true, false)},
                 {QStringLiteral("pressed"), header(0, false, true)},
                 {QStringLiteral("left"), header(-1, false, false)},
                 {QStringLiteral("right"), header(1, false, false)}});
  // The value is a fraction from 0 to 1 here, so 35 % is 0.35, whereas the bars in the fills
  // section take a percentage with its limits.
  auto progress = [&](float done) {
    return [=](gfx::HDC d, const TRect& a) { U::DrawProgressBar(centred(a, 80, 16), 0, d, done); };
  };
  top = DrawRow(dc, top, QStringLiteral("Progress"), 40,
                {{QStringLiteral("0 %"), progress(0)},
                 {QStringLiteral("35 %"), progress(0.35f)},
                 {QStringLiteral("70 %"), progress(0.7f)},
                 {QStringLiteral("100 %"), progress(1)}});
  auto check = [&](bool radio, bool disabled, bool checked, bool hot) {
    return [=](gfx::HDC d, const TRect& a) {
      const TRect r = centred(a, 16, 16);
      if (radio)
        U::DrawRadioButtonBkg(r, none, d, false, disabled, checked, hot);
      else
        U::DrawCheckBoxBkg(r, none, d, false, disabled, checked, hot);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Check, radio"), 40,
                {{QStringLiteral("check"), check(false, false, false, false)},
                 {QStringLiteral("checked"), check(false, false, true, false)},
                 {QStringLiteral("checked, off"), check(false, true, true, false)},
                 {QStringLiteral("radio"), check(true, false, false, false)},
                 {QStringLiteral("radio on"), check(true, false, true, true)}});
  // Scroll bars through the custom scroll bar: its geometry picks the parts.
  auto bar = [&](TScrollBarKind kind, bool enabled, float position) {
    return [=](gfx::HDC d, const TRect& a) {
      // Every cell gets a new scroll bar object, so no state passes from one cell to the next. It
      // lives only for this call, and the position, kind and size are enough for it to lay out its
      // own buttons and thumb.
      TCustomScrollBar scroll;
      scroll.SetKind(kind);
      scroll.SetUseThemes(true);
      scroll.SetEnabled(enabled);
      scroll.SetMaxPos(100);
      scroll.SetLargeChange(25);
      scroll.SetPosition(position);
      // The upright bar follows the height of the row, as in the classic section; the level one is
      // 86 wide and leaves one pixel of the cell free on each side.
      const TRect r = kind == sbVertical ? centred(a, 17, a.Bottom - a.Top - 3) : centred(a, 86, 17);
      scroll.Draw(r, d, false);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Scroll bar parts"), 100,
                {{QStringLiteral("vertical"), bar(sbVertical, true, 30)},
                 {QStringLiteral("disabled"), bar(sbVertical, false, 30)},
                 {QStringLiteral("horizontal"), bar(sbHorizontal, true, 60)},
                 {QStringLiteral("size box"), [&](gfx::HDC d, const TRect& a) {
                    U::DrawSizeBoxScrollBarBkg(centred(a, 17, 17), none, d, false, true);
                  }}});
  // Tabs on the left or right side are drawn upright, 30 by 40, and without text; those at the top
  // or bottom are 80 by 24 with a caption. The caption follows the background, which would
  // otherwise paint over it.
  auto tab = [&](TTabPosition position, bool selected, bool hot) {
    return [=](gfx::HDC d, const TRect& a) {
      const bool across = position == tpLeft || position == tpRight;
      const TRect r = across ? centred(a, 30, 40) : centred(a, 80, 24);
      U::DrawTabItemBkg(r, none, d, position, false, selected, hot);
      if (!across)
        U::DrawTabItemText(r, none, d, QStringLiteral("Tab"), gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER,
                           position, false, selected, hot, clBtnText);
    };
  };
  top = DrawRow(dc, top, QStringLiteral("Tab"), 56,
                {{QStringLiteral("top"), tab(tpTop, false, false)},
                 {QStringLiteral("top hot"), tab(tpTop, false, true)},
                 {QStringLiteral("top selected"), tab(tpTop, true, false)},
                 {QStringLiteral("left selected"), tab(tpLeft, true, false)},
                 {QStringLiteral("right"), tab(tpRight, false, false)},
                 {QStringLiteral("bottom"), tab(tpBottom, true, false)}});
  // These faces have one state each, so their painters are written in place. They may capture by
  // reference because DrawRow runs them before this statement ends.
  top = DrawRow(dc, top, QStringLiteral("Pane, panel, list"), 56,
                {{QStringLiteral("tab pane"), [&](gfx::HDC d, const TRect& a) {
                    U::DrawTabPaneBkg(centred(a, 80, 30), none, d, false);
                  }},
                 {QStringLiteral("panel text"), [&](gfx::HDC d, const TRect& a) {
                    const TRect r = centred(a, 80, 24);
                    U::DrawPanelBkg(r, none, d, false);
                    U::DrawPanelText(r, d, QStringLiteral("Panel"), gfx::DT_SINGLELINE | gfx::DT_CENTER | gfx::DT_VCENTER);
                  }},
                 {QStringLiteral("list item"), [&](gfx::HDC d, const TRect& a) {
                    U::DrawListViewItemBkg(centred(a, 80, 20), none, d, false, true, true);
                  }},
                 {QStringLiteral("menu item"), [&](gfx::HDC d, const TRect& a) {
                    U::DrawMenuPopupItemBkg(centred(a, 80, 22), nullptr, d, true);
                  }},
                 {QStringLiteral("gripper"), [&](gfx::HDC d, const TRect& a) {
                    U::DrawGripper(centred(a, 20, 20), none, d, false);
                  }}});
  return top;
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before the application object, since Qt picks its platform when that is built. The
  // last argument 0 keeps a value already set, so the caller can choose another platform through
  // the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/gallery.png");

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  gfx::TDeviceContext dc(image);
  // A new QImage has undefined contents, so the whole page is painted first. The edges are
  // inclusive, hence the - 1.
  FillRectColor(&dc, TRect{0, 0, kWidth - 1, kHeight - 1}, kPage);
  int top = 12;
  top = DrawBorders(&dc, top);
  top = DrawFaces(&dc, top + 16);
  top = DrawFills(&dc, top + 10);
  top = DrawThemedFaces(&dc, top + 10);
  // Running over is only reported: the picture is still written, cut off at the bottom, and the
  // exit code stays 0. A top equal to kHeight still fits.
  if (top > kHeight) std::fprintf(stderr, "gallery: content runs %d pixels past the image\n", top - kHeight);
  // Qt takes the format from the file name's ending, and it does not create folders. A missing
  // folder or an unknown ending therefore ends here with exit code 1.
  if (!image.save(output)) {
    std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(output));
    return 1;
  }
  std::printf("gallery: wrote %s\n", qPrintable(output));
  return 0;
}
