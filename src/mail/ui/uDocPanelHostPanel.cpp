#include "mail/ui/uDocPanelHostPanel.h"

#include <exception>
#include <utility>

#include "ui/pages/uPageTabBody.h"
#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "ui/pages/uPageTypes.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uHTMLDocPanel.h"
#include "mail/ui/uMailUiLog.h"
#include "mail/ui/uMessageViewer.h"
#include "html/panel/uDocPrintService.h"

TDocPanelHostPanel::TDocPanelHostPanel(TComponent* AOwner) : TTabContentsPanel(AOwner) {}

TDocPanelHostPanel::~TDocPanelHostPanel() { DestroyObjects(); }

void TDocPanelHostPanel::CreateObjects() {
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

void TDocPanelHostPanel::DestroyObjects() {
  // The document panel and its documents go before the link they ask (the
  // owner has cleared its sources by then).
  if (THTMLDocPanel* Panel = std::exchange(FDocPanel, nullptr)) {
    static_cast<void>(FreeComponent(Panel));
  }
  FCentral.reset();
  TTabContentsPanel::DestroyObjects();
}

void TDocPanelHostPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue == nullptr) return;
  // Documents made earlier keep the link they were made with.
  if (FCentral) return;
  FCentral = std::make_unique<TDocPanelCentralLink>(*aValue);
  if (FDocPanel != nullptr) FDocPanel->SetDownloadManager(FCentral.get());
}

void TDocPanelHostPanel::UpdateCfg() {
  if (FDocPanel != nullptr) FDocPanel->UpdateCfg();
}

void TDocPanelHostPanel::UpdateTranslation() {
  if (FDocPanel != nullptr) FDocPanel->UpdateTranslation();
}

void TDocPanelHostPanel::SetFocusedComponent() {
  if (FDocPanel != nullptr && FDocPanel->CanFocus()) FDocPanel->SetFocus();
}

// --- The tab around the page

bool TDocPanelHostPanel::InsidePageType(int aPageType) const {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Page = dynamic_cast<TTabPage*>(Control); Page != nullptr && Page->PageType() == aPageType) return true;
  return false;
}

bool TDocPanelHostPanel::InsideEmailTab() { return InsidePageType(kPageTypeEmail); }

bool TDocPanelHostPanel::InsideNNTPTab() { return InsidePageType(kPageTypeNNTP); }

bool TDocPanelHostPanel::InsideFeedTab() { return InsidePageType(kPageTypeFeed); }

bool TDocPanelHostPanel::InsideMsgViewerTab() {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (dynamic_cast<TMessageViewer*>(Control) != nullptr) return true;
  return false;
}

int TDocPanelHostPanel::FormID() {
  // A viewer's own strip belongs to no window; the tab of the window does.
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Control); Page != nullptr && Page->FormID() != 0)
      return Page->FormID();
  return 0;
}

TColor TDocPanelHostPanel::GetTabColor(int) { return kNoTabColor; }

bool TDocPanelHostPanel::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                           const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                           int aShowPageID) {
  return TTabContentsPanel::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed,
                                              aShowPageID);
}

bool TDocPanelHostPanel::RequestNewTab_EmailMessageEditor(const QString& aURI, bool aAsk) {
  TPageTabBody* Body = EnclosingBody();
  return Body != nullptr && Body->RequestNewTab_EmailMessageEditor(aURI, aAsk);
}

bool TDocPanelHostPanel::RequestNewTabbedForm_URL(const QString& aURI) {
  IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURI, false);
}

void TDocPanelHostPanel::SearchQuery(const QString& aQuery, bool aSameTab) {
  TTabContentsPanel::SearchQuery(aQuery, aSameTab);
}

void TDocPanelHostPanel::SetNextCompFocused() {
  if (TTabContentsPanel* Holder = TabContentsParent()) Holder->SetNextCompFocused();
}

// The document prints on the printer its print service hands out, so the dialog
// that chooses it must be that service's.
bool TDocPanelHostPanel::ExecutePrintDialog(int& aFromPage, int& aToPage, int& aCopies, bool& aPages) {
  return DocPrintService().ExecutePrintDialog(ParentFormHandle(), aFromPage, aToPage, aCopies, aPages);
}
