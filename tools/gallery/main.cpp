// Renders every border style at widths 1 to 7 and the classic faces of buttons,
// check boxes, radio buttons, combo buttons, scroll bars and size boxes in their
// states, with a few fills, into one PNG for review.
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/DeviceContext.h"
#include "ui/uDrawFunctions.h"
#include "ui/uDrawSupport.h"

namespace {

using gfx::RGB;

constexpr int kWidth = 760;
constexpr int kHeight = 1250;
constexpr TColor kPage = RGB(250, 250, 248);
constexpr TColor kLabel = RGB(40, 40, 40);
constexpr TColor kHeading = RGB(20, 60, 120);
constexpr TColor kBorderColor = RGB(70, 110, 170);

void Text(gfx::HDC dc, const QString& text, const TRect& rect, gfx::UINT format, TColor color = kLabel,
          int height = 12, bool bold = false) {
  SelectFontIntoDC(dc, ColorToRGB(color), 0, height, QStringLiteral("Tahoma"), false, bold);
  DrawTextTransparent(dc, text, ToWindowsRect(rect), format | gfx::DT_NOPREFIX);
}

void Heading(gfx::HDC dc, const QString& text, int top) {
  Text(dc, text, TRect{16, top, kWidth - 16, top + 22}, gfx::DT_SINGLELINE | gfx::DT_VCENTER, kHeading, 16, true);
  FillRectColor(dc, TRect{16, top + 24, kWidth - 17, top + 24}, RGB(180, 190, 210));
}

void Box(gfx::HDC dc, int style, TColor color, const TRect& box, const TRect& widths) {
  const TRect none{};
  DrawBorderLeft(color, 0, 0, style, box, none, widths, false, dc);
  DrawBorderTop(color, 0, 0, style, box, none, widths, false, kNoBorderGap, kNoBorderGap, dc);
  DrawBorderRight(color, 0, 0, style, box, none, widths, false, dc);
  DrawBorderBottom(color, 0, 0, style, box, none, widths, false, dc);
}

int DrawBorders(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Border styles at widths 1 to 7"), top);
  const int labelWidth = 130;
  const int cellWidth = 84;
  const int cellHeight = 52;
  top += 32;
  for (int w = 1; w <= 7; ++w) {
    const int left = 16 + labelWidth + (w - 1) * cellWidth;
    Text(dc, QString::number(w), TRect{left, top, left + cellWidth - 1, top + 16}, gfx::DT_SINGLELINE | gfx::DT_CENTER);
  }
  top += 20;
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
  TRect box{left + 8, top + 2, left + 2 * cellWidth - 9, top + cellHeight - 9};
  FillRectColor(dc, box, RGB(255, 255, 255));
  DrawBorderLeft(RGB(200, 60, 60), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  DrawBorderTop(RGB(60, 160, 60), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, kNoBorderGap, kNoBorderGap, dc);
  DrawBorderRight(RGB(60, 60, 200), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  DrawBorderBottom(RGB(200, 160, 40), 0, 0, 4, box, none, TRect{2, 4, 6, 8}, false, dc);
  left += 2 * cellWidth;
  box = TRect{left + 8, top + 8, left + 2 * cellWidth - 9, top + cellHeight - 9};
  FillRectColor(dc, box, RGB(255, 255, 255));
  const TRect widths{2, 2, 2, 2};
  DrawBorderLeft(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  DrawBorderTop(kBorderColor, 0, 0, 6, box, none, widths, false, box.Left + 10, box.Left + 80, dc);
  DrawBorderRight(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  DrawBorderBottom(kBorderColor, 0, 0, 6, box, none, widths, false, dc);
  Text(dc, QStringLiteral("Legend"), TRect{box.Left + 14, top + 1, box.Left + 76, top + 15},
       gfx::DT_SINGLELINE | gfx::DT_CENTER);
  left += 2 * cellWidth;
  box = TRect{left + 8, top + 2, left + 2 * cellWidth - 9, top + cellHeight - 9};
  FillGradientHorz(dc, ToWindowsRect(box), RGB(255, 220, 120), RGB(90, 40, 160));
  Box(dc, 3, kInvertBorderColor, box, TRect{3, 3, 3, 3});
  return top + cellHeight;
}

// One labelled cell of the faces table.
struct TCell {
  QString Label;
  std::function<void(gfx::HDC, const TRect&)> Paint;
};

int DrawRow(gfx::HDC dc, int top, const QString& name, int height, const std::vector<TCell>& cells) {
  const int labelWidth = 130;
  const int cellWidth = 100;
  Text(dc, name, TRect{16, top, 16 + labelWidth - 8, top + height - 1}, gfx::DT_SINGLELINE | gfx::DT_VCENTER);
  int left = 16 + labelWidth;
  for (const TCell& cell : cells) {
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
  glyph.Canvas().Brush().Color = RGB(255, 0, 255);
  glyph.Canvas().FillRect(TRect{0, 0, 32, 16});
  glyph.SetTransparentColor(RGB(255, 0, 255));
  gfx::HDC dc = glyph.Canvas().Handle();
  for (int half = 0; half < 2; ++half) {
    const TColor ink = half == 0 ? RGB(30, 150, 60) : RGB(150, 150, 150);
    for (int t = 0; t < 3; ++t) {
      DrawLine(TPoint{half * 16 + 2, 7 + t}, TPoint{half * 16 + 6, 11 + t}, ink, dc);
      DrawLine(TPoint{half * 16 + 6, 11 + t}, TPoint{half * 16 + 14, 3 + t}, ink, dc);
    }
  }
}

int DrawFaces(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Classic control faces (hot parts look normal, as in the classic look)"), top);
  top += 34;
  const TRect none{};
  auto centred = [](const TRect& area, int w, int h) {
    const int left = (area.Left + area.Right - w + 1) / 2;
    const int t = (area.Top + area.Bottom - h + 1) / 2;
    return TRect{left, t, left + w - 1, t + h - 1};
  };
  TBitmap glyph;
  MakeGlyph(glyph);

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

  auto vertical = [&](bool hot, bool disabled, bool noFirst) {
    return [=](gfx::HDC d, const TRect& area) {
      const TRect bar = centred(area, 16, area.Bottom - area.Top - 3);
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

int DrawFills(gfx::HDC dc, int top) {
  Heading(dc, QStringLiteral("Gradients and progress bars"), top);
  top += 36;
  TFont font;
  font.SetHeight(-11);
  font.SetStyle(fsBold);
  int left = 16;
  for (const int percent : {0, 1, 35, 70, 100}) {
    const TRect bar{left, top, left + 132, top + 18};
    DrawGradientProgressBar(dc, ToWindowsRect(bar), TRect{1, 1, 1, 1}, kPage, RGB(0xE0, 0xE0, 0xE0),
                            RGB(0x80, 0x80, 0x80), RGB(0xE0, 0xE0, 0xE0), RGB(0xB2, 0xB2, 0xB2), percent, 0, 100);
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/gallery.png");

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  gfx::TDeviceContext dc(image);
  FillRectColor(&dc, TRect{0, 0, kWidth - 1, kHeight - 1}, kPage);
  int top = 12;
  top = DrawBorders(&dc, top);
  top = DrawFaces(&dc, top + 16);
  top = DrawFills(&dc, top + 10);
  if (top > kHeight) std::fprintf(stderr, "gallery: content runs %d pixels past the image\n", top - kHeight);
  if (!image.save(output)) {
    std::fprintf(stderr, "gallery: cannot write %s\n", qPrintable(output));
    return 1;
  }
  std::printf("gallery: wrote %s\n", qPrintable(output));
  return 0;
}
