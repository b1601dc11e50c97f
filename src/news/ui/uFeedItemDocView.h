#pragma once
// The feed tab's item view: the item's stored page on the own engine's document
// panel, with its pictures, styles and links. Each shown item is a new page
// entry of the panel; clearing drops the view's page with its documents and
// blanks the back buffer. A link opens a web tab as the document panel decides for a feed
// tab.
//
// Main thread only.
#include "mail/ui/uDocPanelHostPanel.h"
#include "news/ui/uFeedItemView.h"

class TFeedItemDocView final : public TDocPanelHostPanel, public IFeedItemView {
 public:
  explicit TFeedItemDocView(TComponent* AOwner);
  ~TFeedItemDocView() override;

  // --- IFeedItemView
  void SetDownloadManager(TDownloadManager* aValue) override;
  void AfterCreation() override;
  void LoadFromHTMLString(const QString& aPage) override;
  void ClearItemView() override;
  void UnFocus() override;
  void UpdateTranslation() override;
  void UpdateCfg() override;
  QString ShownText() override;
  TWinControl* Control() override { return this; }

  // --- IDocPanelHost: the view lives only in a feed tab.
  bool InsideFeedTab() override { return true; }
  bool InsideEmailTab() override { return false; }
  bool InsideNNTPTab() override { return false; }
  bool InsideMsgViewerTab() override { return false; }
};

// The item view of a new feed tab, owned by aOwner.
IFeedItemView* CreateFeedItemDocView(TWinControl& aOwner);
