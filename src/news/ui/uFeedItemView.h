#pragma once
// What the feed tab asks of its item view: show an item's stored page, drop what
// it shows, and follow the translation, configuration and focus of the tab. The
// own engine's document panel is meant to answer this; until it is part of the
// program the tab shows the page's text in a read-only box (TFeedItemTextView).
#include <QString>

#include "ui/controls/uWinControlEx.h"

class TEditMemo;

class IFeedItemView {
 public:
  // aPage is the item's XHTML page as feeds.db keeps it; each call is a new page.
  virtual void LoadFromHTMLString(const QString& aPage) = 0;
  // Nothing shown afterwards.
  virtual void ClearItemView() = 0;
  virtual void UnFocus() = 0;
  virtual void UpdateTranslation() = 0;
  virtual void UpdateCfg() = 0;
  // What the view shows as text, for the tab's tests and hints.
  virtual QString ShownText() = 0;
  // The control to place in the tab.
  virtual TWinControl* Control() = 0;

 protected:
  ~IFeedItemView() = default;
};

// The page's plain text in a read-only box: nothing is fetched, no link opens.
class TFeedItemTextView final : public TWinControlEx, public IFeedItemView {
 public:
  explicit TFeedItemTextView(TComponent* AOwner);

  void LoadFromHTMLString(const QString& aPage) override;
  void ClearItemView() override;
  void UnFocus() override {}
  void UpdateTranslation() override {}
  void UpdateCfg() override {}
  QString ShownText() override;
  TWinControl* Control() override { return this; }

 private:
  TEditMemo* FText = nullptr;
};
