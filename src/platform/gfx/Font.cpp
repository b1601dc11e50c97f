/*
 * Keeps a font's description and turns it into a font object only on demand. Setters of values
 * that go into LogFont drop FHandle, and the next Handle call builds a new one; a setter that
 * forgot this would leave the old font in use.
 */
#include "platform/gfx/Font.h"

#include <atomic>
#include <cmath>

namespace {

// Fonts may be described on any thread; the value is set once at start-up.
std::atomic<int> gScreenPixelsPerInch{96};

// a * b / c rounded half away from zero, as MulDiv does; -1 when c is 0.
int MulDivRounded(int a, int b, int c) {
  if (c == 0) return -1;
  return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

}  // namespace

void gfx::SetScreenPixelsPerInch(int ppi) {
  if (ppi > 0) gScreenPixelsPerInch = ppi;
}

int gfx::ScreenPixelsPerInch() { return gScreenPixelsPerInch.load(); }

void TFont::SetName(const QString& name) {
  FName = name;
  FHandle.reset();
}

void TFont::SetHeight(int height) {
  FHeight = height;
  FHandle.reset();
}

int TFont::Size() const { return -MulDivRounded(FHeight, 72, FPixelsPerInch); }

// At 96 pixels per inch 8 points are 10.67 pixels, stored as -11; Size turns that into 8.25 and
// returns 8.
void TFont::SetSize(int points) { SetHeight(-MulDivRounded(points, FPixelsPerInch, 72)); }

void TFont::SetPixelsPerInch(int ppi) {
  // FHeight keeps its pixels, so Size changes; call SetSize afterwards to hold a point size.
  if (ppi > 0) FPixelsPerInch = ppi;
}

void TFont::SetStyle(TFontStyles style) {
  FStyle = style;
  FHandle.reset();
}

void TFont::SetCharset(std::uint8_t charset) {
  FCharset = charset;
  FHandle.reset();
}

void TFont::SetQuality(std::uint8_t quality) {
  FQuality = quality;
  FHandle.reset();
}

gfx::LOGFONTW TFont::LogFont() const {
  gfx::LOGFONTW lf;
  lf.lfHeight = FHeight;
  lf.lfWeight = (FStyle & fsBold) ? gfx::FW_BOLD : gfx::FW_NORMAL;
  lf.lfItalic = (FStyle & fsItalic) ? 1 : 0;
  lf.lfUnderline = (FStyle & fsUnderline) ? 1 : 0;
  lf.lfStrikeOut = (FStyle & fsStrikeOut) ? 1 : 0;
  lf.lfCharSet = FCharset;
  lf.lfQuality = FQuality;
  gfx::SetFaceName(lf, FName);
  return lf;
}

gfx::HFONT TFont::Handle() const {
  if (!FHandle) FHandle = gfx::CreateFontIndirectW(LogFont());
  return FHandle;
}
