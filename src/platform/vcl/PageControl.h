#pragma once
// The class library's page control: a row of tabs along one side (the top
// unless told otherwise) and one sheet per tab beside them, only the active
// sheet shown. Sheets are aligned to fill the area next to the tabs. Tabs on
// the left or right stand in one column as wide as the widest caption.
#include <QString>
#include <vector>

#include "platform/gfx/Font.h"
#include "platform/vcl/Controls.h"

class TPageControl;

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };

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
  TTabPosition TabPosition() const { return FTabPosition; }
  // Captions are measured in the tabs' font once the handle exists; set the
  // position after that for side tabs that fit their captions.
  void SetTabPosition(TTabPosition aValue);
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
  // Width of the column that side tabs stand in.
  int TabColumnWidth();
  // Measures the side column and moves the sheets' padding clear of the tabs.
  void UpdateTabArea();

  std::vector<TTabSheet*> FPages;  // not owned
  int FActivePageIndex = -1;
  TTabPosition FTabPosition = tpTop;
  int FTabColumn = 0;  // width of the side tabs' column as last laid out
  TFont FFont;
};
