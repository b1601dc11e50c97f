#include "app/uGDISpeedDialItem.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <exception>

#include "app/uAppLog.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Colors.h"
#include "platform/gfx/FontMapping.h"
#include "platform/gfx/ImageCodec.h"

namespace {

// Measured with the caption's font: capitals, descenders, accents and the
// tallest punctuation, so that every caption fits the line.
const QString kSampleText = QStringLiteral(u"WqpJjñ@€?[{(|\\ª#/");

QColor Argb(TColor aColor, int aAlpha) {
  const TColor RGB = ColorToRGB(aColor);
  return QColor(static_cast<int>(RGB & 0xFF), static_cast<int>((RGB >> 8) & 0xFF), static_cast<int>((RGB >> 16) & 0xFF),
                aAlpha & 0xFF);
}

// The caption's font at a size in pixels of the device it is drawn on.
QFont TileFont(const QString& aName, float aSize, int aStyle, const QPaintDevice* aDevice) {
  QFont Font(gfx::MapFaceName(aName));
  const int Dpi = aDevice != nullptr && aDevice->logicalDpiY() > 0 ? aDevice->logicalDpiY() : 96;
  Font.setPointSizeF(static_cast<double>(aSize) * 72.0 / Dpi);
  Font.setBold((aStyle & kTileFontBold) != 0);
  Font.setItalic((aStyle & kTileFontItalic) != 0);
  Font.setUnderline((aStyle & kTileFontUnderline) != 0);
  Font.setStrikeOut((aStyle & kTileFontStrikeOut) != 0);
  return Font;
}

// The caption's format: one line, centred both ways, cut with an ellipsis.
constexpr int kCaptionFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;

}  // namespace

// --- TGDIRoundShape

TGDIRoundShape::TGDIRoundShape(gfx::HDC aDC) : FMemDC(aDC) {}

void TGDIRoundShape::AfterConstruction() { UpdateRects(); }

bool TGDIRoundShape::PointInControl(const TPoint& aPoint) const {
  return aPoint.X >= FLeft && aPoint.X < FLeft + FWidth && aPoint.Y >= FTop && aPoint.Y < FTop + FHeight;
}

void TGDIRoundShape::SetLeft(int aValue) {
  if (FLeft == aValue) return;
  FLeft = aValue;
  UpdateRects();
}

void TGDIRoundShape::SetTop(int aValue) {
  if (FTop == aValue) return;
  FTop = aValue;
  UpdateRects();
}

void TGDIRoundShape::SetWidth(int aValue) {
  if (FWidth == aValue) return;
  FWidth = aValue;
  UpdateRects();
}

void TGDIRoundShape::SetHeight(int aValue) {
  if (FHeight == aValue) return;
  FHeight = aValue;
  UpdateRects();
}

void TGDIRoundShape::SetBkgColor(TColor aValue) {
  FBkgColor = aValue;
  FHLBkgColor = HighlightColorOf(aValue);
}

TColor TGDIRoundShape::HighlightColorOf(TColor aColor) {
  const TColor RGB = ColorToRGB(aColor);
  TColor Result = 0;
  for (int Shift = 0; Shift <= 16; Shift += 8) {
    const int C = static_cast<int>((RGB >> Shift) & 0xFF);
    Result |= static_cast<TColor>(std::min(255, 178 + C - 7 * (C / 10))) << Shift;
  }
  return Result;
}

void TGDIRoundShape::UpdateRects() {
  FPadding = FRadius / 2;
  FInnerRect = QRectF(FLeft + FPadding, FTop + FPadding, FWidth - 2 * FPadding, FHeight - 2 * FPadding);
}

void TGDIRoundShape::PaintOnDC(const char* aWhat, const std::function<void(QPainter&)>& aPaint) const {
  if (FMemDC == nullptr) return;
  try {
    (void)FMemDC->PaintWithQPainter(aPaint);
  } catch (const std::exception& E) {
    qCWarning(lcApp, "speed dial tile: %s failed: %s", aWhat, E.what());
  }
}

void TGDIRoundShape::DrawShape(QPainter& aPainter, bool aHighlight) const {
  const qreal R = FRadius;
  // Four corner arcs, joined by the path's own lines; the boxes of the right
  // and bottom corners end one pixel inside the shape, as its outline does.
  QPainterPath Path;
  Path.arcMoveTo(FLeft, FTop, R, R, 180);
  Path.arcTo(FLeft, FTop, R, R, 180, -90);
  Path.arcTo(FLeft + FWidth - R - 1, FTop, R, R, 90, -90);
  Path.arcTo(FLeft + FWidth - R - 1, FTop + FHeight - R - 1, R, R, 0, -90);
  Path.arcTo(FLeft, FTop + FHeight - R - 1, R, R, 270, -90);
  Path.closeSubpath();
  const QColor Colour = Argb(aHighlight ? FHLBkgColor : FBkgColor, FAlphaValue);
  aPainter.setRenderHint(QPainter::Antialiasing, true);
  aPainter.fillPath(Path, Colour);
  aPainter.strokePath(Path, QPen(Colour, 1));
}

void TGDIRoundShape::Paint(bool aHighlight) {
  if (!FVisible) return;
  PaintOnDC("the shape", [&](QPainter& P) { DrawShape(P, aHighlight); });
}

// --- TGDIRoundLabel

void TGDIRoundLabel::SetBkgColor(TColor aValue) {
  if (FBkgColor == aValue) return;
  TGDIRoundShape::SetBkgColor(aValue);
  FFontColor = CaptionColorOf(aValue);
}

TColor TGDIRoundLabel::CaptionColorOf(TColor aColor) {
  const TColor RGB = ColorToRGB(aColor);
  const int Average = static_cast<int>((RGB & 0xFF) + ((RGB >> 8) & 0xFF) + ((RGB >> 16) & 0xFF)) / 3;
  return Average > 126 ? 0x000000 : 0xFFFFFF;
}

void TGDIRoundLabel::SetFontSize(float aValue) {
  if (FFontSize == aValue) return;
  FFontSize = aValue;
  UpdateTextHeight();
}

void TGDIRoundLabel::UpdateRects() {
  TGDIRoundShape::UpdateRects();
  UpdateTextHeight();
}

void TGDIRoundLabel::UpdateTextHeight() {
  FTextHeight = 2 * FFontSize;
  const QImage* Surface = FMemDC != nullptr ? FMemDC->Surface() : nullptr;
  if (Surface != nullptr) {
    const qreal Bottom = FInnerRect.y() + FInnerRect.height();
    const QRectF Box(FInnerRect.x(), Bottom - FTextHeight - 1, FInnerRect.width(), FTextHeight);
    const QFontMetricsF Metrics(TileFont(FFontName, FFontSize, FFontStyle, Surface), Surface);
    FTextHeight = static_cast<float>(Metrics.boundingRect(Box, kCaptionFlags, kSampleText).height());
  }
  UpdateTextRect();
}

void TGDIRoundLabel::UpdateTextRect() {
  const qreal Bottom = FInnerRect.y() + FInnerRect.height();
  FTextRect = QRectF(FInnerRect.x(), Bottom - FTextHeight - 1, FInnerRect.width(), FTextHeight);
}

void TGDIRoundLabel::DrawCaption(QPainter& aPainter) const {
  if (FCaption.isEmpty()) return;
  const QFont Font = TileFont(FFontName, FFontSize, FFontStyle, aPainter.device());
  const QFontMetricsF Metrics(Font, aPainter.device());
  aPainter.setRenderHint(QPainter::TextAntialiasing, true);
  aPainter.setFont(Font);
  aPainter.setPen(Argb(FFontColor, 255));
  aPainter.drawText(FTextRect, kCaptionFlags, Metrics.elidedText(FCaption, Qt::ElideRight, FTextRect.width()));
}

void TGDIRoundLabel::Paint(bool aHighlight) {
  if (!FVisible) return;
  PaintOnDC("the label", [&](QPainter& P) {
    DrawShape(P, aHighlight);
    if (FShowCaption) DrawCaption(P);
  });
}

// --- TGDIRoundImageLabel

void TGDIRoundImageLabel::ClearImage() {
  FImage = QImage();
  FStream.clear();
}

bool TGDIRoundImageLabel::AssignBitmap(TBitmap* aBitmap) {
  ClearImage();
  if (aBitmap == nullptr || aBitmap->Empty()) return false;
  gfx::TImageData Pixels;
  if (!Pixels.Resize(aBitmap->Width(), aBitmap->Height())) return false;
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    const std::uint32_t* Row = aBitmap->ScanLine(Y);
    if (Row == nullptr) return false;
    for (int X = 0; X < Pixels.Width; ++X) Pixels.SetPixel(X, Y, Row[X]);
  }
  FStream = gfx::EncodeBMP32(Pixels);
  gfx::TImageData Decoded;
  if (!gfx::DecodeImage(FStream, Decoded)) {
    FStream.clear();
    return false;
  }
  FImage = QImage(Decoded.Width, Decoded.Height, QImage::Format_ARGB32);
  for (int Y = 0; Y < Decoded.Height; ++Y)
    std::copy_n(Decoded.Pixels.constData() + qsizetype(Y) * Decoded.Width * 4, Decoded.Width * 4, FImage.scanLine(Y));
  return true;
}

bool TGDIRoundImageLabel::AssignBitmap(int aWidth, int aHeight, int aStride, quint32 aFormat,
                                       const QByteArray* aBuffer) {
  ClearImage();
  if (aBuffer == nullptr || aWidth <= 0 || aHeight <= 0 || aStride <= 0) return false;
  if (aWidth > gfx::kMaxImageDimension || aHeight > gfx::kMaxImageDimension) return false;
  QImage::Format Format = QImage::Format_Invalid;
  switch (aFormat) {
    case gfx::PixelFormat32bppARGB: Format = QImage::Format_ARGB32; break;
    case gfx::PixelFormat32bppPARGB: Format = QImage::Format_ARGB32_Premultiplied; break;
    case gfx::PixelFormat32bppRGB: Format = QImage::Format_RGB32; break;
    default: return false;
  }
  // A stride or buffer too small for the rows would read past the caller's bytes.
  if (qint64(aStride) < qint64(aWidth) * 4 || aBuffer->size() < qint64(aStride) * aHeight) return false;
  FStream = *aBuffer;
  FImage = QImage(aWidth, aHeight, Format);
  // The last row in memory is the top of the picture.
  for (int Y = 0; Y < aHeight; ++Y)
    std::copy_n(FStream.constData() + qsizetype(aHeight - 1 - Y) * aStride, aWidth * 4, FImage.scanLine(Y));
  return true;
}

void TGDIRoundImageLabel::UpdateTextHeight() {
  TGDIRoundLabel::UpdateTextHeight();
  UpdateImgRect();
}

void TGDIRoundImageLabel::UpdateImgRect() {
  FImgRect = QRectF(FInnerRect.x(), FInnerRect.y(), FInnerRect.width(), FTextRect.y() - FPadding - FInnerRect.y());
}

QRectF TGDIRoundImageLabel::PlacedImageRect() const {
  QRectF Place = FImgRect;
  if (FImage.isNull() || FImgRect.height() <= 0 || FImage.height() <= 0) return Place;
  const qreal Picture = qreal(FImage.width()) / FImage.height();
  const qreal Area = FImgRect.width() / FImgRect.height();
  if (Area > Picture) {
    Place.setWidth(Picture * FImgRect.height());
    Place.moveLeft(FImgRect.x() + (FImgRect.width() - Place.width()) / 2);
  } else if (Area < Picture) {
    Place.setHeight(FImgRect.width() / Picture);
    Place.moveTop(FImgRect.y() + (FImgRect.height() - Place.height()) / 2);
  }
  return Place;
}

void TGDIRoundImageLabel::DrawImage(QPainter& aPainter) const {
  if (FImage.isNull()) return;
  // 0 fastest, 2 and 3 the smoothest, anything else the usual filtering.
  aPainter.setRenderHint(QPainter::SmoothPixmapTransform, FBkgQuality != 0);
  aPainter.setRenderHint(QPainter::Antialiasing, FBkgQuality == 2 || FBkgQuality == 3);
  aPainter.drawImage(PlacedImageRect(), FImage);
}

void TGDIRoundImageLabel::Paint(bool aHighlight) {
  if (!FVisible) return;
  PaintOnDC("the image label", [&](QPainter& P) {
    DrawShape(P, aHighlight);
    if (FShowCaption) DrawCaption(P);
    DrawImage(P);
  });
}

// --- TGDISpeedDialItem

QPolygonF TGDISpeedDialItem::PlusSign() const {
  const qreal A = std::min(FInnerRect.width(), FInnerRect.height()) / 7;
  const qreal X0 = FInnerRect.x() + (FInnerRect.width() - 3 * A) / 2;
  const qreal Y0 = FInnerRect.y() + (FInnerRect.height() - 3 * A) / 2;
  const qreal X1 = X0 + A, X2 = X1 + A, X3 = X2 + A;
  const qreal Y1 = Y0 + A, Y2 = Y1 + A, Y3 = Y2 + A;
  return QPolygonF({{X0, Y1}, {X1, Y1}, {X1, Y0}, {X2, Y0}, {X2, Y1}, {X3, Y1}, {X3, Y2}, {X2, Y2}, {X2, Y3},
                    {X1, Y3}, {X1, Y2}, {X0, Y2}, {X0, Y1}});
}

void TGDISpeedDialItem::Paint(bool aHighlight) {
  if (!FVisible) return;
  PaintOnDC("the tile", [&](QPainter& P) {
    DrawShape(P, aHighlight);
    if (FHasInfo) {
      if (FShowCaption) DrawCaption(P);
      DrawImage(P);
      return;
    }
    QPainterPath Plus;
    Plus.addPolygon(PlusSign());
    Plus.closeSubpath();
    const QColor Colour = Argb(FFontColor, FAlphaValue);
    P.setRenderHint(QPainter::Antialiasing, true);
    P.fillPath(Plus, Colour);
    P.strokePath(Plus, QPen(Colour, 1));
  });
}
