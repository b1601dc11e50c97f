#include "nettools/ui/uDomainQueryPanel.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <exception>

#include "ui/pages/uBrowserTabPage.h"
#include "ui/pages/uPageModuleLinks.h"
#include "foundation/uDisplayMetrics.h"
#include "html/document/uDocument.h"
#include "html/panel/uDocPanelCentralLink.h"
#include "html/panel/uHTMLDocPanel.h"
#include "i18n/uTranslations.h"
#include "nettools/uNetToolsLog.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/EditControls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Messages.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr int kSlotDomain = 89;
constexpr int kSlotPing = 778;
constexpr int kSlotStop = 1145;
constexpr int kSlotQuery = 1151;
constexpr int kSlotTools = 1150;

QString T(int aSlot) { return GlobalTranslations().GetItem(aSlot); }

int Scaled(int aPixels) { return aPixels * GetScreenPixelsPerInch() / 96; }

QString Escaped(const QString& aText) { return aText.toHtmlEscaped(); }

}  // namespace

QString AsciiQueryName(const QString& aName) {
  static const QRegularExpression Allowed(QStringLiteral("^[A-Za-z0-9._:-]+$"));
  const QString Ace = QString::fromLatin1(QUrl::toAce(aName.trimmed()));
  return Allowed.match(Ace).hasMatch() ? Ace : QString();
}

QString QueryErrorPage(const QString& aDomain, const QString& aTitle, const QString& aReason) {
  return QStringLiteral(
             "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>%1</title></head><body>"
             "<h3>%2</h3><p>%3</p></body></html>")
      .arg(Escaped(aDomain), Escaped(aTitle), Escaped(aReason));
}

TDomainQueryPanel::TDomainQueryPanel(TComponent* AOwner, int aCaptionSlot, int aErrorSlot)
    : TTabContentsPanel(AOwner), FCaptionSlot(aCaptionSlot), FErrorSlot(aErrorSlot) {}

TDomainQueryPanel::~TDomainQueryPanel() = default;

// --- Building -------------------------------------------------------------------------

void TDomainQueryPanel::CreateObjects() {
  TTabContentsPanel::CreateObjects();
  try {
    CreateBar();
    CreateToolMenu();
    FDocPanel = TComponent::CreateOwned<THTMLDocPanel>(*this);
    FDocPanel->SetParent(this);
    FDocPanel->SetAlign(alClient);
    FDocPanel->SetTabStop(true);
    if (FCentral) FDocPanel->SetDownloadManager(FCentral.get());
    // The panel hears of the document after the document panel has: its
    // message is handled before the page that answers it replaces the document.
    FDocPanel->OnIdle = [this](TObject*) { DocumentDone(false); };
    FDocPanel->OnError = [this](TObject*, qint32) { DocumentDone(true); };
    FDocPanel->AfterCreation();
    // The engine threads post to the document panel's window from the first query on.
    static_cast<void>(FDocPanel->Handle());
    static_cast<void>(Handle());
  } catch (const std::exception& E) {
    qCWarning(lcNetTools) << "a name tool tab's controls could not be made:" << E.what();
  }
  EnableControls();
}

void TDomainQueryPanel::CreateBar() {
  FBarPnl = TComponent::CreateOwned<TPanel>(*this);
  FBarPnl->SetParent(this);
  FBarPnl->SetAlign(alTop);
  FBarPnl->SetHeight(Scaled(30));
  FBarPnl->SetShowCaption(false);
  FBarPnl->SetParentColor(true);
  FBarPnl->OnResize = [this](TObject*) { ArrangeBar(); };
  FDomainLbl = TComponent::CreateOwned<TLabel>(*this);
  FDomainLbl->SetParent(FBarPnl);
  FDomainLbl->SetBounds(Scaled(6), Scaled(8), Scaled(60), Scaled(16));
  FDomainEdt = TComponent::CreateOwned<TEdit>(*this);
  FDomainEdt->SetParent(FBarPnl);
  FDomainEdt->SetBounds(Scaled(70), Scaled(4), Scaled(220), Scaled(22));
  FDomainEdt->SetTabStop(true);
  FDomainEdt->OnKeyUp = [this](TObject*, int& Key, TShiftState) {
    if (Key == win::VK_RETURN) {
      Key = 0;
      QueryDomain();
    }
  };
  CreateToolBoxes();
  const auto MakeButton = [this](TNotifyEvent aClick) {
    auto* Button = TComponent::CreateOwned<TSpeedButton>(*this);
    Button->SetParent(FBarPnl);
    Button->SetFlat(true);
    Button->SetShowHint(true);
    Button->OnClick = std::move(aClick);
    return Button;
  };
  FQueryBtn = MakeButton([this](TObject*) { QueryDomain(); });
  FStopBtn = MakeButton([this](TObject*) { StopQuery(); });
  FMenuBtn = MakeButton([this](TObject*) {
    if (FToolMenu == nullptr || FMenuBtn == nullptr) return;
    const TPoint Corner = FMenuBtn->ClientToScreen(TPoint{0, FMenuBtn->Height()});
    FToolMenu->Popup(Corner.X, Corner.Y);
  });
  FProgressBar = TComponent::CreateOwned<TProgressBar>(*this);
  FProgressBar->SetParent(FBarPnl);
  FProgressBar->SetMax(100);
  UpdateTranslation();
  ArrangeBar();
}

void TDomainQueryPanel::CreateToolMenu() {
  FToolMenu = TComponent::CreateOwned<TPopupMenu>(*this);
  auto Ping = std::make_unique<TMenuItem>(FToolMenu);
  Ping->OnClick = [this](TObject*) { static_cast<void>(PingDomain()); };
  FPingMI = FToolMenu->Items().Add(std::move(Ping));
  UpdateTranslation();
}

int TDomainQueryPanel::ToolBoxesLeft() const {
  return FDomainEdt != nullptr ? FDomainEdt->Left() + FDomainEdt->Width() + Scaled(8) : Scaled(300);
}

void TDomainQueryPanel::ArrangeBar() {
  if (FBarPnl == nullptr || FQueryBtn == nullptr || FStopBtn == nullptr || FMenuBtn == nullptr) return;
  // The buttons follow the last box on the bar; the progress bar takes what is left.
  int Left = Scaled(8);
  for (int I = 0; I < FBarPnl->ControlCount(); ++I) {
    const TWinControl* Box = FBarPnl->Controls(I);
    if (Box == FQueryBtn || Box == FStopBtn || Box == FMenuBtn || Box == FProgressBar) continue;
    Left = std::max(Left, Box->Left() + Box->Width() + Scaled(6));
  }
  for (TSpeedButton* Button : {FQueryBtn, FStopBtn, FMenuBtn}) {
    Button->SetBounds(Left, Scaled(4), Scaled(64), Scaled(22));
    Left += Scaled(66);
  }
  if (FProgressBar != nullptr)
    FProgressBar->SetBounds(Left + Scaled(6), Scaled(8),
                            std::max(0, std::min(Scaled(160), FBarPnl->Width() - Left - Scaled(12))), Scaled(14));
}

void TDomainQueryPanel::DestroyObjects() {
  FQueryDocID = 0;
  if (THTMLDocPanel* Panel = std::exchange(FDocPanel, nullptr)) {
    try {
      static_cast<void>(FreeComponent(Panel));
    } catch (const std::exception& E) {
      qCWarning(lcNetTools) << "a name tool tab's document panel failed to go:" << E.what();
    }
  }
  FCentral.reset();
  TTabContentsPanel::DestroyObjects();
}

void TDomainQueryPanel::SetDownloadManager(TDownloadManager* aValue) {
  TTabContentsPanel::SetDownloadManager(aValue);
  if (aValue == nullptr || FCentral) return;
  FCentral = std::make_unique<TDocPanelCentralLink>(*aValue);
  if (FDocPanel != nullptr) FDocPanel->SetDownloadManager(FCentral.get());
}

void TDomainQueryPanel::UpdateCfg() {
  if (FDocPanel != nullptr) FDocPanel->UpdateCfg();
}

void TDomainQueryPanel::UpdateTranslation() {
  if (FDomainLbl != nullptr) FDomainLbl->SetCaption(T(kSlotDomain));
  if (FQueryBtn != nullptr) FQueryBtn->SetCaption(T(kSlotQuery));
  if (FStopBtn != nullptr) FStopBtn->SetCaption(T(kSlotStop));
  if (FMenuBtn != nullptr) FMenuBtn->SetCaption(T(kSlotTools));
  if (FPingMI != nullptr) FPingMI->SetCaption(T(kSlotPing));
  UpdateToolTranslation();
  if (FDocPanel != nullptr) FDocPanel->UpdateTranslation();
}

void TDomainQueryPanel::SetFocusedComponent() {
  if (FDomainEdt != nullptr && FDomainEdt->CanFocus()) FDomainEdt->SetFocus();
}

void TDomainQueryPanel::SetNextCompFocused() {
  if (FDocPanel != nullptr && FDocPanel->CanFocus()) FDocPanel->SetFocus();
}

void TDomainQueryPanel::EnableControls() {
  const bool Busy = Querying();
  if (FQueryBtn != nullptr) FQueryBtn->SetEnabled(!Busy);
  if (FStopBtn != nullptr) FStopBtn->SetEnabled(Busy);
  if (FProgressBar != nullptr) FProgressBar->SetPosition(Busy ? 50 : 0);
}

// --- The domain -----------------------------------------------------------------------

QString TDomainQueryPanel::Domain() { return FDomainEdt != nullptr ? FDomainEdt->Text() : FQueriedDomain; }

void TDomainQueryPanel::SetDomain(const QString& aDomain) {
  if (FDomainEdt != nullptr) FDomainEdt->SetText(aDomain.trimmed());
}

QString TDomainQueryPanel::GetTabCaption(int) { return FQueriedDomain.isEmpty() ? T(FCaptionSlot) : FQueriedDomain; }

bool TDomainQueryPanel::PingDomain() {
  TDownloadManager* Manager = DownloadManager();
  const QString Name = Domain().trimmed();
  return Manager != nullptr && !Name.isEmpty() && Manager->Ping_PingDomain(Name);
}

// --- The query ------------------------------------------------------------------------

void TDomainQueryPanel::QueryDomain() {
  const QString Name = Domain().trimmed();
  if (Name.isEmpty() || Querying() || WaitingDestruction() || FDocPanel == nullptr) return;
  FQueriedDomain = Name;
  QString Address, Error;
  if (!QueryAddress(Name, Address, Error)) {
    ShowPage(QueryErrorPage(Name, T(FErrorSlot), Error));
    RefreshTabs();
    return;
  }
  // The user asked for this address: its document may use the tool's scheme.
  const TDocument* Document =
      FDocPanel->LoadFromURI(Address, kSchemeHttp, false).isEmpty() ? nullptr : FDocPanel->Document();
  if (Document == nullptr) {
    ShowPage(QueryErrorPage(Name, T(FErrorSlot), QStringLiteral("%1 could not be asked").arg(Address)));
    RefreshTabs();
    return;
  }
  FQueryDocID = Document->DocID();
  FPageText.clear();
  SetStatus(kPanelStatusBusy);
  EnableControls();
  RefreshTabs();
}

void TDomainQueryPanel::StopQuery() {
  if (!Querying() || FDocPanel == nullptr) return;
  FQueryDocID = 0;
  FDocPanel->StopLoading();
  ShowPage(QueryErrorPage(FQueriedDomain, T(FErrorSlot), QStringLiteral("the query was stopped")));
  SetStatus(kPanelStatusIdle);
  EnableControls();
  RefreshTabs();
}

void TDomainQueryPanel::DocumentDone(bool aFailed) {
  const TDocument* Document = FDocPanel != nullptr ? FDocPanel->Document() : nullptr;
  if (Document == nullptr || Document->DocID() != FQueryDocID || !HandleAllocated()) return;
  win::PostMessage(Handle(), NETTOOLS_QUERY_DONE_MSG, static_cast<win::WPARAM>(FQueryDocID), aFailed ? 1 : 0);
}

void TDomainQueryPanel::FinishQuery(qint32 aDocID, bool aFailed) {
  if (aDocID != FQueryDocID || FDocPanel == nullptr) return;
  FQueryDocID = 0;
  const TDocument* Shown = FDocPanel->Document();
  const TDocument* Document = Shown != nullptr && Shown->DocID() == aDocID ? Shown : nullptr;
  const bool Answered = !aFailed && Document != nullptr && Document->ResourceStatus() == RES_STATUS_OK &&
                        !Document->HTMLSource().isEmpty();
  if (Answered) {
    FPageText = Document->HTMLSource();
  } else {
    // The fetch's own error text says why: refused, timed out, no such server.
    QString Reason = Document != nullptr ? Document->ResponseText().trimmed() : QString();
    if (Reason.isEmpty()) Reason = QStringLiteral("the server sent no answer");
    ShowPage(QueryErrorPage(FQueriedDomain, T(FErrorSlot), Reason));
  }
  SetStatus(kPanelStatusIdle);
  EnableControls();
  RefreshTabs();
}

void TDomainQueryPanel::ShowPage(const QString& aPage) {
  FPageText = aPage;
  if (FDocPanel != nullptr) FDocPanel->LoadFromHTMLString(aPage, true, QStringLiteral("utf-8"));
}

void TDomainQueryPanel::WndProc(TMessage& aMessage) {
  if (aMessage.Msg == NETTOOLS_QUERY_DONE_MSG) {
    try {
      FinishQuery(static_cast<qint32>(aMessage.WParam), aMessage.LParam != 0);
    } catch (const std::exception& E) {
      qCWarning(lcNetTools) << "a name query's answer could not be shown:" << E.what();
    }
    return;
  }
  TTabContentsPanel::WndProc(aMessage);
}

// --- The tab around the document ------------------------------------------------------

int TDomainQueryPanel::FormID() {
  for (TWinControl* Control = Parent(); Control != nullptr; Control = Control->Parent())
    if (auto* Page = dynamic_cast<TBrowserTabPage*>(Control); Page != nullptr && Page->FormID() != 0)
      return Page->FormID();
  return 0;
}

bool TDomainQueryPanel::RequestNewTab_Web(int aPageType, const QString& aURI, const QString& aReferer,
                                          const QString& aFrameName, bool aBkgTab, bool aAsk, bool aDelayed,
                                          int aShowPageID) {
  return TTabContentsPanel::RequestNewTab_Web(aPageType, aURI, aReferer, aFrameName, aBkgTab, aAsk, aDelayed,
                                              aShowPageID);
}

bool TDomainQueryPanel::RequestNewTabbedForm_URL(const QString& aURI) {
  IPageModule* Module = MainDataModule();
  return Module != nullptr && Module->RequestNewTabbedForm_URL(aURI, false);
}
