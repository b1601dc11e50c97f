#pragma once
// Style services over a Qt style (Fusion) and a palette: each themed element is
// drawn by the Qt primitive or control that shows the same part, and the style's
// colours come from the palette. Needs the Qt application.
#include <QPalette>
#include <QString>
#include <functional>
#include <memory>

#include "platform/vcl/StyleServices.h"

class QPainter;
class QRect;
class QStyle;

class TQtStyleServices final : public IStyleServices {
 public:
  // The style named "Windows" in the standard palette of the Qt style.
  TQtStyleServices();
  TQtStyleServices(const QString& aName, const QPalette& aPalette);
  ~TQtStyleServices() override;

  bool Enabled() override { return true; }
  QString Name() override { return FName; }
  bool DrawElement(gfx::HDC aDC, const TThemedElementDetails& aDetails, const TRect& aRect,
                   const TRect* aClipRect) override;
  bool DrawText(gfx::HDC aDC, const TThemedElementDetails& aDetails, const QString& aText, const TRect& aRect,
                gfx::UINT aFormat, TColor aColor) override;
  bool GetElementColor(const TThemedElementDetails& aDetails, TElementColor aKind, TColor& aColor) override;
  bool GetElementSize(gfx::HDC aDC, const TThemedElementDetails& aDetails, TElementSize aKind,
                      TSize& aSize) override;
  bool GetElementMargins(gfx::HDC aDC, const TThemedElementDetails& aDetails, TElementMargin aKind,
                         TElementMargins& aMargins) override;
  TColor GetStyleColor(TStyleColor aColor) override;
  TColor GetStyleFontColor(TStyleFont aFont) override;
  TColor GetSystemColor(TColor aColor) override;
  bool HasTransparentParts(const TThemedElementDetails& aDetails) override;
  void DrawParentBackground(win::HWND aWindow, gfx::HDC aDC, const TRect* aBounds) override;

  QStyle& Style() const { return *FStyle; }

 private:
  // Paints on the context's surface, clipped to the rectangle, the clip
  // rectangle and the context's clip region; false when nothing can be drawn.
  bool Paint(gfx::HDC aDC, const TRect& aRect, const TRect* aClipRect,
             const std::function<void(QPainter&, const QRect&)>& aPaint) const;
  void PaintElement(QPainter& aPainter, const QRect& aRect, const TThemedElementDetails& aDetails) const;

  QString FName;
  QPalette FPalette;
  std::unique_ptr<QStyle> FStyle;
};
