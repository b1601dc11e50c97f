#pragma once
// The class library's page control: a row of tabs along the top and one sheet
// per tab below them, only the active sheet shown. Sheets are aligned to fill
// the area under the tabs.
#include <QString>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& aValue);
  TPageControl* PageControl() const { return FPageControl; }
  // Joins the control's pages at the end (nullptr leaves them).
  void SetPageControl(TPageControl* aPageControl);
  // Place among the control's pages; -1 without one.
  int PageIndex() const;

 private:
  friend class TPageControl;
  QString FCaption;
  TPageControl* FPageControl = nullptr;
};

class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TComponent* AOwner);
  ~TPageControl() override;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  TTabSheet* Pages(int aIndex) const;
  TTabSheet* ActivePage() const { return Pages(FActivePageIndex); }
  // -1 without pages.
  int ActivePageIndex() const { return FActivePageIndex; }
  // An index outside the pages changes nothing.
  void SetActivePageIndex(int aIndex);
  TFont& Font() { return FFont; }
  // The tab's rectangle in the control; empty outside the pages.
  TRect TabRect(int aIndex);
  // The page whose tab holds the point; -1 for none.
  int IndexOfTabAt(int aX, int aY);

  TNotifyEvent OnChange;

 protected:
  void PaintWindow(gfx::HDC aDC) override;
  void MouseDown(TMouseButton aButton, TShiftState aShift, int aX, int aY) override;

 private:
  friend class TTabSheet;
  void InsertPage(TTabSheet* aPage);
  void RemovePage(TTabSheet* aPage);
  void ShowActivePage();
  int TabWidth(const QString& aCaption);

  std::vector<TTabSheet*> FPages;  // not owned
  int FActivePageIndex = -1;
  TFont FFont;
};
