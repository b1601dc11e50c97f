#include "news/ui/uFeedItemDocView.h"

#include "html/panel/uHTMLDocPanel.h"
#include "news/feeds/uFeedHtml.h"

TFeedItemDocView::TFeedItemDocView(TComponent* AOwner) : TDocPanelHostPanel(AOwner) {}

TFeedItemDocView::~TFeedItemDocView() = default;

void TFeedItemDocView::SetDownloadManager(TDownloadManager* aValue) { TDocPanelHostPanel::SetDownloadManager(aValue); }

void TFeedItemDocView::AfterCreation() { TDocPanelHostPanel::AfterCreation(); }

void TFeedItemDocView::LoadFromHTMLString(const QString& aPage) {
  // The stored page is handed over as it is kept: the engine reads its
  // character set itself.
  if (THTMLDocPanel* Panel = DocPanel()) Panel->LoadFromHTMLString(aPage, false, QString());
}

void TFeedItemDocView::ClearItemView() {
  THTMLDocPanel* Panel = DocPanel();
  if (Panel == nullptr) return;
  // The view's own page, also while another tab of the window is in front (a
  // folder change made in another feed tab clears this one too).
  static_cast<void>(Panel->RemovePageID(Panel->GetParentPageID()));
  Panel->InitializeBackBuffer();
}

void TFeedItemDocView::UnFocus() {
  if (THTMLDocPanel* Panel = DocPanel()) Panel->UnFocus();
}

void TFeedItemDocView::UpdateTranslation() { TDocPanelHostPanel::UpdateTranslation(); }

void TFeedItemDocView::UpdateCfg() { TDocPanelHostPanel::UpdateCfg(); }

QString TFeedItemDocView::ShownText() {
  THTMLDocPanel* Panel = DocPanel();
  if (Panel == nullptr) return {};
  QString Page, CharSet, Text;
  qint32 DataType = 0;
  if (!Panel->GetDocumentData(0, Panel->GetParentPageID(), Page, CharSet, DataType)) return {};
  return HTMLToPlainText(Page, Text) ? Text : QString();
}

IFeedItemView* CreateFeedItemDocView(TWinControl& aOwner) { return TComponent::CreateOwned<TFeedItemDocView>(aOwner); }
