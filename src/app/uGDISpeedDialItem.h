#pragma once
// The tiles of the speed dial: plain objects, not windows, that draw into the
// drawing context they are given (the page's back buffer) and answer hit
// tests. A round shape is a translucent rounded rectangle; a label adds a
// caption line at its bottom, an image label a picture above the caption, and
// a speed-dial item the plus sign of an empty cell. The page places, paints and
// frees them.
//
// Painting makes its painter, path, pens, brushes and fonts for one drawing;
// only the picture stays between paints. Main thread only.
#include <QByteArray>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <functional>

#include "platform/gfx/DeviceContext.h"
#include "platform/win/Types.h"
#include "platform/win/UITypes.h"

class QPainter;
class TBitmap;

// Caption styles, as the font-style set counts them.
constexpr int kTileFontBold = 1;
constexpr int kTileFontItalic = 2;
constexpr int kTileFontUnderline = 4;
constexpr int kTileFontStrikeOut = 8;

class TGDIRoundShape {
 public:
  explicit TGDIRoundShape(gfx::HDC aDC);
  virtual ~TGDIRoundShape() = default;
  TGDIRoundShape(const TGDIRoundShape&) = delete;
  TGDIRoundShape& operator=(const TGDIRoundShape&) = delete;

  // Computes the rectangles for the size the shape starts with; the owner
  // calls it once, right after construction.
  virtual void AfterConstruction();
  virtual void Paint(bool aHighlight);
  // Left <= x < Left + Width and Top <= y < Top + Height.
  bool PointInControl(const TPoint& aPoint) const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool aValue) { FVisible = aValue; }
  gfx::HDC MemDC() const { return FMemDC; }
  int Left() const { return FLeft; }
  void SetLeft(int aValue);
  int Top() const { return FTop; }
  void SetTop(int aValue);
  int Width() const { return FWidth; }
  void SetWidth(int aValue);
  int Height() const { return FHeight; }
  void SetHeight(int aValue);
  int Padding() const { return FPadding; }
  const QRectF& InnerRect() const { return FInnerRect; }
  // Reaches the padding with the next change of place or size.
  int Radius() const { return FRadius; }
  void SetRadius(int aValue) { FRadius = aValue; }
  int AlphaValue() const { return FAlphaValue; }
  void SetAlphaValue(int aValue) { FAlphaValue = aValue; }
  TColor BkgColor() const { return FBkgColor; }
  // Also derives the highlight colour (and, for labels, the caption colour).
  virtual void SetBkgColor(TColor aValue);
  TColor HLBkgColor() const { return FHLBkgColor; }
  int Tag() const { return FTag; }
  void SetTag(int aValue) { FTag = aValue; }

  // Each channel c becomes 178 + c - 7 * (c div 10), at most 255.
  static TColor HighlightColorOf(TColor aColor);

 protected:
  virtual void UpdateRects();
  // The rounded rectangle filled and outlined in the colour of the state.
  void DrawShape(QPainter& aPainter, bool aHighlight) const;
  // Runs aPaint on the drawing context; nothing without one. A failure inside
  // is logged and ends this drawing.
  void PaintOnDC(const char* aWhat, const std::function<void(QPainter&)>& aPaint) const;

  gfx::HDC FMemDC;  // not owned
  int FRadius = 15;
  int FAlphaValue = 120;
  TColor FBkgColor = 0xC0C0C0;
  TColor FHLBkgColor = 0xEDEDED;
  bool FVisible = true;
  int FPadding = 7;
  QRectF FInnerRect;
  int FTop = 0;
  int FLeft = 0;
  int FWidth = 200;
  int FHeight = 150;
  int FTag = 0;
};

class TGDIRoundLabel : public TGDIRoundShape {
 public:
  explicit TGDIRoundLabel(gfx::HDC aDC) : TGDIRoundShape(aDC) {}

  void Paint(bool aHighlight) override;
  void SetBkgColor(TColor aValue) override;

  float FontSize() const { return FFontSize; }
  void SetFontSize(float aValue);
  const QString& FontName() const { return FFontName; }
  void SetFontName(const QString& aValue) { FFontName = aValue; }
  int FontStyle() const { return FFontStyle; }
  void SetFontStyle(int aValue) { FFontStyle = aValue; }
  TColor FontColor() const { return FFontColor; }
  const QRectF& TextRect() const { return FTextRect; }
  float TextHeight() const { return FTextHeight; }
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue) { FCaption = aValue; }
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool aValue) { FShowCaption = aValue; }

  // Black over a light tile (channel average above 126), white otherwise.
  static TColor CaptionColorOf(TColor aColor);

 protected:
  void UpdateRects() override;
  virtual void UpdateTextHeight();
  void UpdateTextRect();
  void DrawCaption(QPainter& aPainter) const;

  QString FCaption;
  bool FShowCaption = true;
  QString FFontName = QStringLiteral("Arial");
  float FFontSize = 11.5F;
  int FFontStyle = 0;
  TColor FFontColor = 0x000000;
  float FTextHeight = 23.0F;
  QRectF FTextRect;
};

class TGDIRoundImageLabel : public TGDIRoundLabel {
 public:
  explicit TGDIRoundImageLabel(gfx::HDC aDC) : TGDIRoundLabel(aDC) {}

  void Paint(bool aHighlight) override;
  // The bitmap's picture; a null bitmap leaves the label without one. True when
  // a picture was made.
  bool AssignBitmap(TBitmap* aBitmap);
  // A picture over a copy of the buffer, whose rows run bottom-up as in a
  // device-independent bitmap: aHeight rows of aStride bytes in one of the
  // 32-bit pixel formats. False, and no picture, for a null or short buffer, a
  // size or stride of 0 or less, or another format.
  bool AssignBitmap(int aWidth, int aHeight, int aStride, quint32 aFormat, const QByteArray* aBuffer);
  bool HasImage() const { return !FImage.isNull(); }
  void ClearImage();

  const QRectF& ImgRect() const { return FImgRect; }
  int BkgQuality() const { return FBkgQuality; }
  void SetBkgQuality(int aValue) { FBkgQuality = aValue; }
  // Where the picture goes: the picture area narrowed to the picture's
  // proportions and centred in it. The picture area itself without a picture.
  QRectF PlacedImageRect() const;

 protected:
  void UpdateTextHeight() override;
  void UpdateImgRect();
  void DrawImage(QPainter& aPainter) const;

  QImage FImage;        // reads the bytes of FStream
  QByteArray FStream;   // kept while FImage lives
  QRectF FImgRect;
  int FBkgQuality = 1;
};

class TGDISpeedDialItem final : public TGDIRoundImageLabel {
 public:
  explicit TGDISpeedDialItem(gfx::HDC aDC) : TGDIRoundImageLabel(aDC) {}

  // The caption and picture of a bookmark, or the plus sign of an empty cell
  // (even while a picture is still held).
  void Paint(bool aHighlight) override;
  bool HasInfo() const { return FHasInfo; }
  void SetHasInfo(bool aValue) { FHasInfo = aValue; }
  // The 13 corners of the plus sign's outline, the last one the first again.
  QPolygonF PlusSign() const;

 private:
  bool FHasInfo = false;
};
