#include "mail/ui/uMessageBodyPanel.h"

#include <exception>

#include "app/uBrowserTabBody.h"
#include "app/uBrowserTabPage.h"
#include "app/uMainDataModule.h"
#include "app/uPageTypes.h"
#include "html/document/uDocumentArticle.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/uArticle.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageViewer.h"
#include "mail/ui/uPrintService.h"
#include "platform/mime/MimeMessage.h"

namespace {

// The header values the document prints above a message, read from the message.
class TArticleDocumentView final : public IDocumentArticle {
 public:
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
  const TArticleDocumentView View(*aArticle);
  aLoad(&View);
}

}  // namespace

TMessageBodyPanel::TMessageBodyPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TMessageBodyPanel::~TMessageBodyPanel() { DestroyObjects(); }

void TMessageBodyPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  FDocPanel = TComponent::CreateOwned<THTMLDocPanel>(*this);
  FDocPanel->SetParent(this);
  FDocPanel->SetAlign(alClient);
  FDocPanel->SetTabStop(true);
  if (FCentral) FDocPanel->SetDownloadManager(FCentral.get());
  FDocPanel->AfterCreation();
  // The engine threads post their results to the panel's window from the first load on.
  static_cast<void>(FDocPanel->Handle());
}

void TMessageBodyPanel::DestroyObjects() {
  // The document panel and its documents go before the link they ask.
  if (THTMLDocPanel* Panel = std::exchange(FDocPanel, nullptr)) {
    try {
      static_cast<void>(FreeComponent(Panel));
    } catch (const std::exception& E) {
      qCWarning(lcMailUi, "message body: the document panel failed to go: %s", E.what());
    }
  }
  FCentral.reset();
  TTabContentsPanel::DestroyObjects();
}

void TMessageBodyPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue == nullptr) return;
  // Documents made earlier keep the link they were made with.
  if (FCentral) return;
  FCentral = std::make_unique<TDocPanelCentralLink>(*aValue);
  if (FDocPanel != nullptr) FDocPanel->SetDownloadManager(FCentral.get());
}

void TMessageBodyPanel::UpdateCfg() {
  if (FDocPanel != nullptr) FDocPanel->UpdateCfg();
}

void TMessageBodyPanel::UpdateTranslation() {
  if (FDocPanel != nullptr) FDocPanel->UpdateTranslation();
}

void TMessageBodyPanel::SetFocusedComponent() {
  if (FDocPanel != nullptr && FDocPanel->CanFocus()) FDocPanel->SetFocus();
}

// --- The message

void TMessageBodyPanel::LoadFromHTMLMessage(const QString& aText, const TArticle* aArticle) {
  if (FDocPanel == nullptr) return;
  WithArticleView(aArticle, [&](const IDocumentArticle* aView) { FDocPanel->LoadFromHTMLMessage(aText, aView, false); });
}

void TMessageBodyPanel::LoadFromMessage(const QString& aText, const TArticle* aArticle) {
  if (FDocPanel == nullptr) return;
  WithArticleView(aArticle, [&](const IDocumentArticle* aView) { FDocPanel->LoadFromMessage(aText, aView, false); });
}

void TMessageBodyPanel::ReloadSelectedDoc(bool aMustLoadExternalLinks, const TArticle* aArticle) {
  if (FDocPanel == nullptr) return;
  WithArticleView(aArticle,
                  [&](const IDocumentArticle* aView) { FDocPanel->ReloadSelectedDoc(aMustLoadExternalLinks, aView); });
}

void TMessageBodyPanel::ClearPage() {
  if (FDocPanel == nullptr) return;
  // The body's own page, whichever tab of the viewer's strip is selected.
  static_cast<void>(FDocPanel->RemovePageID(FDocPanel->GetParentPageID()));
  FDocPanel->InitializeBackBuffer();
  FDocPanel->Invalidate();
}

void TMessageBodyPanel::SaveText(win::HWND aPanelHandle) {
  if (FDocPanel != nullptr) FDocPanel->SaveText(aPanelHandle);
}

QString TMessageBodyPanel::TextString() {
  if (FDocPanel == nullptr) return {};
  const QString Text = FDocPanel->TextString();
  FDocPanel->ResetTextString();
  return Text;
}

void TMessageBodyPanel::Print() {
  if (FDocPanel != nullptr) FDocPanel->PrintDocument(kSelectedID);
}

// --- The tab around the body

bool TMessageBodyPanel::InsidePageType(int aPageType) const {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Page = dynamic_cast<TTabPage*>(Control); Page != nullptr && Page->PageType() == aPageType) return true;
  return false;
}

bool TMessageBodyPanel::InsideEmailTab() { return InsidePageType(kPageTypeEmail); }

bool TMessageBodyPanel::InsideNNTPTab() { return InsidePageType(kPageTypeNNTP); }

bool TMessageBodyPanel::InsideFeedTab() { return InsidePageType(kPageTypeFeed); }

bool TMessageBodyPanel::InsideMsgViewerTab() {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (dynamic_cast<TMessageViewer*>(Control) != nullptr) return true;
  return false;
}

int TMessageBodyPanel::FormID() {
  // The viewer's own strip belongs to no window; the tab of the window does.
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Control); Page != nullptr && Page->FormID() != 0)
      return Page->FormID();
  return 0;
}

TColor TMessageBodyPanel::GetTabColor(int) { return kNoTabColor; }

bool TMessageBodyPanel::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                          const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                          int aShowPageID) {
  return TTabContentsPanel::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed,
                                              aShowPageID);
}

bool TMessageBodyPanel::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  TBrowserTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_EmailMessageEditor(aURI, aAsk);
}

bool TMessageBodyPanel::RequestNewTabbedForm_URL(const QString& aURI) {
  TMainDataModule* Module = MainDataModule();
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURI, false);
}

void TMessageBodyPanel::SearchQuery(const QString& aQuery, bool aSameTab) {
  TTabContentsPanel::SearchQuery(aQuery, aSameTab);
}

void TMessageBodyPanel::SetNextCompFocused() {
  if (TTabContentsPanel* Holder = TabContentsParent()) Holder->SetNextCompFocused();
}

bool TMessageBodyPanel::ExecutePrintDialog(int&, int&, int& aCopies, bool& aPages) {
  aPages = false;
  return PrintService().Execute(ParentFormHandle(), aCopies);
}
