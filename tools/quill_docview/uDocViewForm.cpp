#include "uDocViewForm.h"

#include "foundation/uURI.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uHTMLDocPanel.h"

void TDocViewHost::BrowserRefresh(bool) { Panel->ReloadURI(kReloadSelected, 0); }

void TDocViewHost::BrowserBack() { Panel->PrevURI(); }

void TDocViewHost::BrowserForward() { Panel->NextURI(); }

void TDocViewHost::BrowserStop() { Panel->StopLoading(); }

void TDocViewHost::SendBrowserHome() { Panel->LoadHomePage(); }

void TDocViewHost::UpdateButtonBar(const QString& aURI, bool, bool) {
  FBarURI = aURI;
  if (TCustomForm* form = GetParentForm(this)) form->SetCaption(QStringLiteral("quill_docview - ") + aURI);
}

void TDocViewHost::SendCloseCurrentTab() {
  if (TCustomForm* form = GetParentForm(this)) form->Close();
}

bool TDocViewHost::RequestNewTab_Web(int, const QString& aURI, const QString&, const QString&, bool, bool, bool,
                                     int) {
  // One window, one page: a new tab's address opens in its place.
  (void)Panel->LoadFromURI(aURI, kSchemeHttp, true);
  return true;
}

bool TDocViewHost::RequestNewTab_MultiMediaPlayer(const QString& aURI, const QString&, bool, const QString&) {
  Requests << QStringLiteral("MediaPlayer ") + aURI;
  return false;
}

bool TDocViewHost::RequestNewTab_Text(const QStringList&, const QString& aTabCaption) {
  Requests << QStringLiteral("Text ") + aTabCaption;
  return false;
}

bool TDocViewHost::RequestNewTab_EmailMessageEditor(const QString& aURI, bool) {
  Requests << QStringLiteral("Email ") + aURI;
  return false;
}

bool TDocViewHost::RequestNewTabbedForm_URL(const QString& aURI) {
  Requests << QStringLiteral("Window ") + aURI;
  return false;
}

TDocViewForm::TDocViewForm(TComponent* AOwner, TDownloadManager& aManager)
    : TCustomForm(AOwner), FCentral(std::make_unique<TDocPanelCentralLink>(aManager)) {}

void TDocViewForm::AfterConstruction() {
  TCustomForm::AfterConstruction();
  SetCaption(QStringLiteral("quill_docview"));
  SetBounds(40, 40, 800, 600);
  FHost = TComponent::CreateOwned<TDocViewHost>(*this);
  FHost->SetParent(this);
  FHost->SetAlign(alClient);
  FHost->AfterCreation();
  auto* panel = TComponent::CreateOwned<THTMLDocPanel>(*FHost);
  panel->SetParent(FHost);
  panel->SetAlign(alClient);
  panel->SetTabStop(true);
  panel->SetDownloadManager(FCentral.get());
  panel->AfterCreation();
  // A tool for looking at what the engine made of a page: "Inspect element" is on.
  panel->SetShowDeveloperTools(true);
  FHost->Panel = panel;
  // Without a tab page around it the panel's one page has id 0.
  (void)panel->AddPageID(0, 0);
}

TDocViewForm::~TDocViewForm() {
  // The panel and its documents go before the link they ask.
  DestroyComponents();
}

QString TDocViewForm::Open(const QString& aAddress) { return Panel()->LoadFromURI(aAddress, kSchemeHttp, true); }
