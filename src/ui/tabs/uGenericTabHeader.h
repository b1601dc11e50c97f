#pragma once
// The tab strip, body and pages of the configuration dialogs: a plain header
// without close icons, add item or menu item, a body that makes generic pages,
// and a page with a fixed caption. With visual styles in use (the row's
// CanUseThemes) the strip draws its background and tabs with the style's tab
// elements, and a tab with a colour of its own gets a colour bar under its
// caption; otherwise it draws like every other tab strip.
#include <QString>

#include "ui/tabs/uTabBody.h"
#include "ui/tabs/uTabHeader.h"
#include "ui/tabs/uTabPage.h"

class TGenericTabHeader : public TTabHeader {
 public:
  explicit TGenericTabHeader(TComponent* AOwner);

 protected:
  void DrawTab(int aIndex, int aPageIndex, const TRect& aRect, const TRect& aClipRect, bool aIsTab) override;
  void DrawBackground() override;
  TColor GetTabTextColor(int aIndex, int aPageIndex) override;
};

class TGenericTabBody : public TTabBody {
 public:
  explicit TGenericTabBody(TComponent* AOwner);

  TTabPage* AddPage(int aPageType, bool aSwitchToNewPage, int aTask, bool aHidden) override;
  // The header's operations; nothing without a header.
  void SelectNextTab();
  void SelectPrevTab();
};

class TGenericTabPage : public TTabPage {
 public:
  explicit TGenericTabPage(TComponent* AOwner);
  // Drops its tab from the header first.
  ~TGenericTabPage() override;

  const QString& TabCaption() const { return FTabCaption; }
  // Stores the text and redraws the strip.
  void SetTabCaption(const QString& aValue);
  QString GetTabCaption(int aPageID) override;

 private:
  QString FTabCaption;
};
