#pragma once
// The class library's font: a description (name, height, style, colour) from
// which a font object is made when a canvas needs one. A new font measures its
// points at the screen's pixels per inch, which the window layer sets at
// start-up (96 until it does).
#include <QString>
#include <cstdint>

#include "platform/gfx/Colors.h"
#include "platform/gfx/GdiObjects.h"
#include "platform/win/UITypes.h"

namespace gfx {
void SetScreenPixelsPerInch(int ppi);  // values of 0 or less are ignored
int ScreenPixelsPerInch();
}  // namespace gfx

class TFont {
 public:
  TFont() = default;

  const QString& Name() const { return FName; }
  void SetName(const QString& name);
  // Pixels; negative: character height, positive: cell height.
  int Height() const { return FHeight; }
  void SetHeight(int height);
  // Points at the font's pixels per inch (the height rounded as MulDiv does).
  int Size() const;
  void SetSize(int points);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  std::uint8_t Charset() const { return FCharset; }
  void SetCharset(std::uint8_t charset);
  std::uint8_t Quality() const { return FQuality; }
  void SetQuality(std::uint8_t quality);
  void Assign(const TFont& source) { *this = source; }

  gfx::LOGFONTW LogFont() const;
  // Made on first use and kept until the description changes.
  gfx::HFONT Handle() const;

 private:
  QString FName = QStringLiteral("Tahoma");
  int FHeight = -11;
  int FPixelsPerInch = gfx::ScreenPixelsPerInch();
  TFontStyles FStyle = 0;
  TColor FColor = clWindowText;
  std::uint8_t FCharset = gfx::DEFAULT_CHARSET;
  std::uint8_t FQuality = gfx::DEFAULT_QUALITY;
  mutable gfx::HFONT FHandle;
};
