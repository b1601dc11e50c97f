/*
 * Connects a message viewer to the document panel that lays out its body. The methods pass their
 * calls on to DocPanel() and do nothing while there is none. For loading and reloading,
 * WithArticleView wraps the article in a small adapter, from which the document reads the header
 * values it prints.
 */
#include "mail/ui/uMessageBodyPanel.h"

#include "html/document/uDocumentArticle.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/uArticle.h"
#include "platform/mime/MimeMessage.h"

namespace {

// The header values the document prints above a message, read from the message.
class TArticleDocumentView final : public IDocumentArticle {
 public:
  // Keeps only a reference and reads the values when asked, so the article must outlive the view.
  explicit TArticleDocumentView(const TArticle& aArticle) : FArticle(aArticle) {}
  QString SenderText() const override { return MailboxText(FArticle.Message().From); }
  QString ToAddressesText() const override { return AddressListText(FArticle.Message().To); }
  QStringList NewsgroupList() const override { return FArticle.Message().NewsGroups; }
  QString Subject() const override { return FArticle.Message().Subject; }
  double MessageDate() const override { return FArticle.Date(); }

 private:
  const TArticle& FArticle;
};

// Runs aLoad with the document's view of aArticle (none without one).
template <class TLoad>
void WithArticleView(const TArticle* aArticle, TLoad&& aLoad) {
  if (aArticle == nullptr) {
    aLoad(nullptr);
    return;
  }
  // The view lives on the stack and is gone when aLoad returns, so the pointer handed over is good
  // for that call only.
  const TArticleDocumentView View(*aArticle);
  aLoad(&View);
}

}  // namespace

TMessageBodyPanel::TMessageBodyPanel(TComponent* AOwner) : TDocPanelHostPanel(AOwner) {}

TMessageBodyPanel::~TMessageBodyPanel() = default;

// --- The message

void TMessageBodyPanel::LoadFromHTMLMessage(const QString& aText, const TArticle* aArticle) {
  if (DocPanel() == nullptr) return;
  WithArticleView(aArticle, [&](const IDocumentArticle* aView) { DocPanel()->LoadFromHTMLMessage(aText, aView, false); });
}

void TMessageBodyPanel::LoadFromMessage(const QString& aText, const TArticle* aArticle) {
  if (DocPanel() == nullptr) return;
  WithArticleView(aArticle, [&](const IDocumentArticle* aView) { DocPanel()->LoadFromMessage(aText, aView, false); });
}

void TMessageBodyPanel::ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle) {
  if (DocPanel() == nullptr) return;
  WithArticleView(aArticle,
                  [&](const IDocumentArticle* aView) { DocPanel()->ReloadSelectedDoc(aMustLoadExternalLinks, aView); });
}

void TMessageBodyPanel::ClearPage() {
  if (DocPanel() == nullptr) return;
  // The body's own page, whichever tab of the viewer's strip is selected.
  static_cast<void>(DocPanel()->RemovePageID(DocPanel()->GetParentPageID()));
  // With the page removed, the back buffer is set up anew before the repaint is requested, so that
  // the old body is not shown again.
  DocPanel()->InitializeBackBuffer();
  DocPanel()->Invalidate();
}

void TMessageBodyPanel::SaveText(win::HWND aPanelHandle) {
  if (DocPanel() != nullptr) DocPanel()->SaveText(aPanelHandle);
}

QString TMessageBodyPanel::TextString() {
  if (DocPanel() == nullptr) return {};
  // The text is held in a local copy, because the reset on the next line empties the panel's own.
  // A second call without a new SaveText therefore finds nothing.
  const QString Text = DocPanel()->TextString();
  DocPanel()->ResetTextString();
  return Text;
}

void TMessageBodyPanel::Print() {
  if (DocPanel() != nullptr) DocPanel()->PrintDocument(kSelectedID);
}

void TMessageBodyPanel::SetCIDSource(IDocPanelCIDSource* aSource) {
  // Passes null on as well, which is how a source is taken away.
  if (DocPanel() != nullptr) DocPanel()->SetCIDSource(aSource);
}
