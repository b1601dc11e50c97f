#include "news/ui/uFeedItemView.h"

#include <QPlainTextEdit>

#include "news/feeds/uFeedHtml.h"
#include "platform/vcl/EditMemo.h"

TFeedItemTextView::TFeedItemTextView(TComponent* AOwner) : TWinControlEx(AOwner) {
  FText = TComponent::CreateOwned<TEditMemo>(*this);
  FText->SetParent(this);
  FText->SetAlign(alClient);
  FText->SetScrollBars(ssVertical);
  FText->Editor()->setReadOnly(true);
  FText->Editor()->setFrameShape(QFrame::NoFrame);
  FText->Editor()->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TFeedItemTextView::LoadFromHTMLString(const QString& aPage) {
  QString Text;
  // A page the parser makes nothing of shows nothing rather than its markup.
  if (!HTMLToPlainText(aPage, Text)) Text.clear();
  FText->SetText(Text);
}

void TFeedItemTextView::ClearItemView() { FText->Clear(); }

QString TFeedItemTextView::ShownText() { return FText->Text(); }
