#pragma once
// The common controls of the class library that the program's bars derive
// from: progress bar, horizontal track bar with the custom-draw notifications
// of the Windows control, and status bar with panels. They paint their whole
// area themselves. Main thread only.
#include <QString>
#include <functional>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/CustomDraw.h"
#include "platform/vcl/StdCtrls.h"

namespace win {

// Window styles of a status bar.
constexpr DWORD SBARS_SIZEGRIP = 0x0100;
constexpr DWORD SBARS_TOOLTIPS = 0x0800;

}  // namespace win

class TProgressBar : public TWinControl {
 public:
  explicit TProgressBar(TComponent* AOwner);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  // The position stays within Min and Max, as the Windows control keeps it.
  int Position() const { return FPosition; }
  void SetMin(int aValue);
  void SetMax(int aValue);
  void SetPosition(int aValue);
  TFont& Font() { return FFont; }

 protected:
  // The groove and the filled part, themed when styles are in use.
  void PaintWindow(gfx::HDC aDC) override;

 private:
  int FMin = 0;
  int FMax = 100;
  int FPosition = 0;
  TFont FFont;
};

enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto };

// A horizontal track bar. Painting runs the custom-draw protocol of the Windows
// control: a CN_NOTIFY with NM_CUSTOMDRAW (LParam: the NMCUSTOMDRAW) at the
// pre-paint stage; when that answers CDRF_NOTIFYITEMDRAW, one per part (tics,
// channel, thumb, in this order) whose answer CDRF_SKIPDEFAULT keeps the part's
// own drawing out. The control sends these to itself, as the class library
// reflects its parent's notifications back to it.
class TTrackBar : public TWinControl {
 public:
  explicit TTrackBar(TComponent* AOwner);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }
  void SetMin(int aValue);
  void SetMax(int aValue);
  void SetPosition(int aValue);
  int Frequency() const { return FFrequency; }
  void SetFrequency(int aValue);
  int PageSize() const { return FPageSize; }
  void SetPageSize(int aValue) { FPageSize = aValue; }
  int LineSize() const { return FLineSize; }
  void SetLineSize(int aValue) { FLineSize = aValue; }
  TTickStyle TickStyle() const { return FTickStyle; }
  void SetTickStyle(TTickStyle aValue);
  // The thumb's height; its width is half of it plus one.
  int ThumbLength() const { return FThumbLength; }
  void SetThumbLength(int aValue);

  // Geometry, Windows rectangles in client coordinates.
  TRect ChannelRect() const;
  TRect ThumbRect() const;
  TRect TicsRect() const;
  // The position a client x stands for on the channel.
  int PositionAt(int aX) const;

  TNotifyEvent OnChange;

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;
  void MouseUp(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  void KeyDown(int& aKey, TShiftState aShift) override;
  virtual void Changed();

 private:
  win::LRESULT Notify(win::NMCUSTOMDRAW& aDraw);
  void DrawTics(gfx::HDC aDC) const;
  void DrawChannel(gfx::HDC aDC) const;
  void DrawThumb(gfx::HDC aDC) const;
  int ThumbWidth() const { return FThumbLength / 2 + 1; }
  int ThumbTop() const;

  int FMin = 0;
  int FMax = 10;
  int FPosition = 0;
  int FFrequency = 1;
  int FPageSize = 2;
  int FLineSize = 1;
  TTickStyle FTickStyle = tsAuto;
  int FThumbLength = 20;
  bool FDragging = false;
};

struct TStatusPanel {
  QString Text;
  int Width = 50;
  TAlignment Alignment = taLeftJustify;
};

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* AOwner);
  // Takes the window styles from CreateParams (the window is made here).
  void AfterConstruction() override;

  // The last panel stretches to the right edge.
  std::vector<TStatusPanel>& Panels() { return FPanels; }
  TStatusPanel& AddPanel(const QString& aText, int aWidth);
  bool SimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool aValue);
  const QString& SimpleText() const { return FSimpleText; }
  bool SizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool aValue);
  TFont& Font() { return FFont; }
  win::DWORD WindowStyle() const { return FWindowStyle; }

  // The panel's rectangle (Windows rectangle); empty for an index out of range.
  TRect PanelRect(int aIndex) const;
  // The text shown as a tooltip over client x: with SBARS_TOOLTIPS, the text of
  // a panel that is cut off there; else empty.
  QString TooltipAt(int aX) const;

  // Paints panel aPanel over aRect once the bar has drawn its own look; the
  // owner's drawing goes over the panel's text.
  std::function<void(gfx::HDC aDC, int aPanel, const TRect& aRect)> OnDrawPanel;

 protected:
  virtual void CreateParams(TCreateParams& aParams);
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseMove(TShiftState aShift, int aX, int aY) override;

 private:
  std::vector<TStatusPanel> FPanels;
  bool FSimplePanel = false;
  QString FSimpleText;
  bool FSizeGrip = true;
  TFont FFont;
  win::DWORD FWindowStyle = 0;
};
