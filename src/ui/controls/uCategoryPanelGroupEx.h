#pragma once
// The category panels of the program (the newsgroup panel, the DOM
// inspector): a borderless group whose background and panels take the visual
// style's flat panel colour, panels that fold to exactly their header's
// height, and header captions drawn between the chevron insets.
#include "platform/vcl/CategoryPanels.h"

class TCategoryPanelGroupEx : public TCategoryPanelGroup {
 public:
  explicit TCategoryPanelGroupEx(TComponent* AOwner) : TCategoryPanelGroup(AOwner) {}

  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  // The collapsed height of the first panel of ours (its header height); 0
  // when there is none.
  int CollapsedHeight() const;
  // The height one open panel has when all the others are collapsed.
  int MaxPanelHeight() const;

  // Appends the panel below the last one, aligned as the group's headers, and
  // scrolls it into view unless the group is loading.
  void AddPanel(TCategoryPanel* aPanel) override;

 protected:
  void CreateParams(TCreateParams& aParams) override;
  void WndProc(TMessage& aMessage) override;
  // The background erase painted everything.
  void PaintWindow(gfx::HDC aDC) override;

 private:
  bool FEraseBkg = true;
};

class TCategoryPanelEx : public TCategoryPanel {
 public:
  explicit TCategoryPanelEx(TComponent* AOwner) : TCategoryPanel(AOwner) {}

  bool EnabledComp() const { return FEnabledComp; }
  // Every child control takes the value as its Enabled.
  void SetEnabledComp(bool aValue);
  bool EraseBkg() const { return FEraseBkg; }
  void SetEraseBkg(bool aValue) { FEraseBkg = aValue; }
  bool SkipPaint() const { return FSkipPaint; }
  void SetSkipPaint(bool aValue) { FSkipPaint = aValue; }
  // The header alone: no margin below it.
  int GetCollapsedHeight() const override { return HeaderHeight(); }

 protected:
  void WndProc(TMessage& aMessage) override;
  void DrawExpandedPanel(TCanvas& aCanvas) override;
  void DrawCollapsedPanel(TCanvas& aCanvas) override;
  void DrawHeaderCaption(TCanvas& aCanvas) override;

 private:
  // The style's panel fill where it has one, else the panel's colour.
  TColor FillColor() const;

  bool FEnabledComp = true;
  bool FEraseBkg = true;
  bool FSkipPaint = false;
};
