#pragma once
// The class library's category panel group: panels stacked from the top, each
// with a header (caption and chevron) that folds the panel to its collapsed
// height or opens it again when clicked. The group scrolls the stack when it
// is taller than the group. A panel's children sit below its header. The
// parts of the painting are virtual, so a descendant paints them its own way.
// Main thread only.
#include <QString>
#include <vector>

#include "platform/win/DialogService.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StdCtrls.h"

enum TCategoryHeaderStyle { hsGradient, hsImage, hsThemed };

class TCategoryPanelGroup;

class TCategoryPanel : public TWinControl {
 public:
  explicit TCategoryPanel(TComponent* AOwner);
  ~TCategoryPanel() override;

  TCategoryPanelGroup* PanelGroup() const { return FPanelGroup; }
  // Joins the group's stack (nullptr: leaves it).
  void SetPanelGroup(TCategoryPanelGroup* aGroup);
  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment aValue);
  bool Collapsed() const { return FCollapsed; }
  void SetCollapsed(bool aValue);
  void Expand() { SetCollapsed(false); }
  void Collapse() { SetCollapsed(true); }
  // The group's header height (24 without a group).
  int HeaderHeight() const;
  // The height the panel has when collapsed: the header and a 6-pixel margin.
  virtual int GetCollapsedHeight() const;
  // The height the panel takes when open.
  int ExpandedHeight() const { return FExpandedHeight; }
  void SetExpandedHeight(int aValue);
  // The chevron's size: 16 by 16 pixels.
  TSize ChevronSize() const { return TSize{16, 16}; }
  // The canvas of the paint in progress (nullptr outside one).
  TCanvas* Canvas() const { return FCanvas; }

 protected:
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;
  // The area below the header of an open panel.
  virtual void DrawExpandedPanel(TCanvas& aCanvas);
  // What a collapsed panel shows below its header.
  virtual void DrawCollapsedPanel(TCanvas& aCanvas);
  virtual void DrawHeaderBackground(TCanvas& aCanvas);
  virtual void DrawHeaderCaption(TCanvas& aCanvas);
  virtual void DrawChevron(TCanvas& aCanvas);
  // The header's rectangle and the chevron's, in client pixels.
  TRect HeaderRect() const { return TRect{0, 0, Width(), HeaderHeight()}; }
  TRect ChevronRect() const;

 private:
  friend class TCategoryPanelGroup;
  TCategoryPanelGroup* FPanelGroup = nullptr;
  QString FCaption;
  TAlignment FAlignment = taLeftJustify;
  bool FCollapsed = false;
  int FExpandedHeight = 200;
  TCanvas* FCanvas = nullptr;
};

class TCategoryPanelGroup : public TWinControl {
 public:
  explicit TCategoryPanelGroup(TComponent* AOwner);
  ~TCategoryPanelGroup() override;
  // Takes the window styles from CreateParams.
  void AfterConstruction() override;

  int PanelCount() const { return static_cast<int>(FPanels.size()); }
  // Appends the panel to the stack below the last one.
  virtual void AddPanel(TCategoryPanel* aPanel);
  virtual void DeletePanel(TCategoryPanel* aPanel);
  // Lays the panels out from the top, scrolled.
  void ArrangePanels();

  int HeaderHeight() const { return FHeaderHeight; }
  void SetHeaderHeight(int aValue);
  TAlignment HeaderAlignment() const { return FHeaderAlignment; }
  void SetHeaderAlignment(TAlignment aValue) { FHeaderAlignment = aValue; }
  TCategoryHeaderStyle HeaderStyle() const { return FHeaderStyle; }
  TFont& HeaderFont() { return FHeaderFont; }
  // Loading from a form resource: the panels are not scrolled into view.
  bool Loading() const { return FLoading; }
  void SetLoading(bool aValue) { FLoading = aValue; }

  // The scroll offset and the height of the whole stack (its scroll range).
  int VertScrollPosition() const { return FPosition; }
  int VertScrollRange() const;
  void ScrollInView(TCategoryPanel* aPanel);
  win::DWORD WindowStyle() const { return FParams.Style; }
  win::DWORD WindowExStyle() const { return FParams.ExStyle; }

 protected:
  // A border (WS_BORDER, or the sunken edge of WS_EX_CLIENTEDGE) by default.
  virtual void CreateParams(TCreateParams& aParams);
  void WndProc(TMessage& aMessage) override;
  void PaintWindow(gfx::HDC aDC) override;
  void Resize() override;
  int BorderWidthOfStyle() const;

 private:
  friend class TCategoryPanel;
  std::vector<TCategoryPanel*> FPanels;
  int FHeaderHeight = 24;
  TAlignment FHeaderAlignment = taLeftJustify;
  TCategoryHeaderStyle FHeaderStyle = hsGradient;
  TFont FHeaderFont;
  bool FLoading = false;
  int FPosition = 0;
  TCreateParams FParams;
};
