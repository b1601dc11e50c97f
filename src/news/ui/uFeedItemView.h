#pragma once
// What the feed tab asks of its item view: take the service object and start,
// show an item's stored page, drop what it shows, and follow the translation,
// configuration and focus of the tab. The own engine's document panel answers
// it (TFeedItemDocView).
#include <QString>

class TDownloadManager;
class TWinControl;

class IFeedItemView {
 public:
  // Before AfterCreation.
  virtual void SetDownloadManager(TDownloadManager* aValue) = 0;
  // Once placed in the tab.
  virtual void AfterCreation() = 0;
  // aPage is the item's XHTML page as feeds.db keeps it; each call is a new page.
  virtual void LoadFromHTMLString(const QString& aPage) = 0;
  // Nothing shown afterwards.
  virtual void ClearItemView() = 0;
  virtual void UnFocus() = 0;
  virtual void UpdateTranslation() = 0;
  virtual void UpdateCfg() = 0;
  // The plain text of the shown page, for the tab's tests and hints.
  virtual QString ShownText() = 0;
  // The control to place in the tab.
  virtual TWinControl* Control() = 0;

 protected:
  ~IFeedItemView() = default;
};
