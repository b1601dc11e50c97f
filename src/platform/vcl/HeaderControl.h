#pragma once
// The class library's header control: a row of sections with captions over a
// list, each as wide as it is set; the user drags a section's right edge to
// resize it (unless NoSizing) and clicks a section (when it allows clicks).
// Sections of the owner-draw style are painted through OnDrawSection on the
// header's canvas; the others get the style's header item with their caption.
// The area right of the last section is painted by DrawEmptyArea. Main thread
// only.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

enum THeaderStyle { hsButtons, hsFlat };
enum THeaderSectionStyle { hsText, hsOwnerDraw };

class THeaderControl;

class THeaderSection {
 public:
  THeaderSection(THeaderControl& aHeader, int aWidth) : FHeader(aHeader), FWidth(aWidth) {}
  THeaderSection(const THeaderSection&) = delete;
  THeaderSection& operator=(const THeaderSection&) = delete;

  const QString& Text() const { return FText; }
  void SetText(const QString& aValue);
  int Width() const { return FWidth; }
  // Kept within MinWidth and MaxWidth.
  void SetWidth(int aValue);
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int aValue);
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int aValue);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment aValue);
  bool AllowClick() const { return FAllowClick; }
  void SetAllowClick(bool aValue) { FAllowClick = aValue; }
  THeaderSectionStyle Style() const { return FStyle; }
  void SetStyle(THeaderSectionStyle aValue);
  // Position among the sections, and the client x range it covers.
  int Index() const;
  int Left() const;
  int Right() const { return Left() + FWidth; }

 private:
  THeaderControl& FHeader;
  QString FText;
  int FWidth;
  int FMinWidth = 0;
  int FMaxWidth = 10000;
  TAlignment FAlignment = taLeftJustify;
  bool FAllowClick = true;
  THeaderSectionStyle FStyle = hsText;
};

class THeaderControl : public TWinControl {
 public:
  explicit THeaderControl(TComponent* AOwner);
  ~THeaderControl() override;

  int SectionCount() const { return static_cast<int>(FSections.size()); }
  THeaderSection* Section(int aIndex) const;
  THeaderSection* AddSection(const QString& aText, int aWidth);
  // The section at client x; nullptr right of the last one.
  THeaderSection* SectionAt(int aX) const;

  THeaderStyle Style() const { return FStyle; }
  void SetStyle(THeaderStyle aValue);
  bool NoSizing() const { return FNoSizing; }
  void SetNoSizing(bool aValue) { FNoSizing = aValue; }
  TFont& Font() { return FFont; }
  // The canvas of the paint in progress; outside a paint, one to measure text
  // with in the header's font.
  TCanvas& Canvas();
  // The section being pressed by the mouse; nullptr when none.
  THeaderSection* PressedSection() const { return FPressed; }

  std::function<void(THeaderControl* HeaderControl, THeaderSection* Section, const TRect& Rect, bool Pressed)>
      OnDrawSection;
  std::function<void(THeaderControl* HeaderControl, THeaderSection* Section)> OnSectionResize, OnSectionClick;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  // A section of the text style: the style's header item and its caption.
  virtual void DrawSection(THeaderSection& aSection, const TRect& aRect, bool aPressed);
  // Right of the last section: the style paints an empty header item there.
  virtual void DrawEmptyArea(const TRect& aRect);
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  friend class THeaderSection;
  // The section whose right edge lies within a few pixels of client x.
  THeaderSection* DividerAt(int aX) const;
  void DrawItemBackground(const TRect& aRect, bool aPressed);

  std::vector<std::unique_ptr<THeaderSection>> FSections;
  THeaderStyle FStyle = hsButtons;
  bool FNoSizing = false;
  TFont FFont;
  THeaderSection* FPressed = nullptr;
  THeaderSection* FSizing = nullptr;
  int FSizingStart = 0;
  int FSizingWidth = 0;
  QImage FMeasureSurface{1, 1, QImage::Format_RGB32};
  std::unique_ptr<gfx::TDeviceContext> FMeasureDC;
  std::unique_ptr<TCanvas> FMeasureCanvas;
  std::unique_ptr<TCanvas> FPaintCanvas;
};
