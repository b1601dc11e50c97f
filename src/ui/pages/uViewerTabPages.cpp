// What the viewer, tool and text pages add to the standard page.
#include <exception>

#include "ui/pages/uPagesLog.h"
#include "ui/pages/uBrowserTabPages.h"
#include "ui/pages/uPagePanelAccess.h"
#include "ui/pages/uSelectorPanel.h"
#include "platform/vcl/Memo.h"

// --- Message viewer

void TMessageViewerTabPage::SetUpPanel(TTabContentsPanel& aPanel) {
  // A panel that lacks the viewer interface is left exactly as it was made; the rest of this
  // method only adjusts visibility on one that has it.
  auto* Viewer = dynamic_cast<IMessageViewerPanel*>(&aPanel);
  if (Viewer == nullptr) return;
  // A viewer inside the newsgroup reader shows the groups, anywhere else the
  // recipients.
  bool InNewsReader = false;
  // The walk starts at the page's parent and climbs until a reader panel turns up or the parents
  // run out, so the reader may sit any number of levels above. It relies on the page already
  // having its parent when this runs.
  for (const TWinControl* Up = Parent(); Up != nullptr && !InNewsReader; Up = Up->Parent())
    InNewsReader = dynamic_cast<const INewsReaderPanel*>(Up) != nullptr;
  // The two rows exclude each other: inside a reader the groups show and the recipients hide,
  // elsewhere the reverse.
  Viewer->SetNewsgroupsVisible(InNewsReader);
  Viewer->SetToVisible(!InNewsReader);
  Viewer->SetReplyVisible(false);
  Viewer->SetForwardVisible(false);
  Viewer->SetDeleteVisible(false);
  Viewer->SetComposeVisible(false);
}

// --- Image viewer

void TImageViewerTabPage::SetCustomCaption(const QString& aValue) {
  TBrowserTabPage::SetCustomCaption(aValue);
  // The caption doubles as the panel's file name, so both change together; without an image panel
  // only the base caption changes.
  if (auto* Viewer = PanelAs<IImageViewerPanel>(*this)) Viewer->SetFileName(aValue);
}

// --- Tools

QString TDomainQueryTabPage::Domain() {
  auto* Query = PanelAs<IDomainQueryPanel>(*this);
  // An empty string stands both for a missing panel and for a panel whose domain is empty; callers
  // can't tell the two apart.
  return Query != nullptr ? Query->Domain() : QString();
}

void TDomainQueryTabPage::SetDomain(const QString& aDomain) {
  if (auto* Query = PanelAs<IDomainQueryPanel>(*this)) Query->SetDomain(aDomain);
}

void TDomainQueryTabPage::QueryDomain() {
  try {
    // Nothing is returned, so a query that throws shows up only in the log, and a page without the
    // panel does nothing.
    if (auto* Query = PanelAs<IDomainQueryPanel>(*this)) Query->QueryDomain();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "name tool page: the query could not start: %s", E.what());
  }
}

QString TTelnetTabPage::URI() { return PanelAddress(*this); }
bool TTelnetTabPage::OpenURI(const QString& aURI) { return PanelOpenURI(*this, aURI); }
QString TFTPTabPage::URI() { return PanelAddress(*this); }
bool TFTPTabPage::OpenURI(const QString& aURI) { return PanelOpenURI(*this, aURI); }
QString TMediaPlayerTabPage::URI() { return PanelAddress(*this); }

QString TMediaPlayerTabPage::FileName() {
  auto* Player = PanelAs<IMediaPlayerPanel>(*this);
  return Player != nullptr ? Player->FileName() : QString();
}

QString TMediaPlayerTabPage::ContentType() {
  auto* Player = PanelAs<IMediaPlayerPanel>(*this);
  return Player != nullptr ? Player->ContentType() : QString();
}

void TMediaPlayerTabPage::SetContentType(const QString& aContentType) {
  if (auto* Player = PanelAs<IMediaPlayerPanel>(*this)) Player->SetContentType(aContentType);
}

bool TMediaPlayerTabPage::OpenAnyFile(const QString& aFileName) {
  try {
    auto* Player = PanelAs<IMediaPlayerPanel>(*this);
    // False covers three cases: no player panel, a player that refused the file, and a player that
    // threw. Only the last is logged.
    return Player != nullptr && Player->OpenAnyFile(aFileName);
  } catch (const std::exception& E) {
    qCWarning(lcPages, "media page: a file could not be opened: %s", E.what());
    return false;
  }
}

void TMediaPlayerTabPage::MPBookmarksExplorerRefresh() {
  if (auto* Player = PanelAs<IMediaPlayerPanel>(*this)) Player->MPBookmarksExplorerRefresh();
}

bool TMediaPlayerTabPage::LoadFromPlaylist(const QString& aPlaylist, bool aRemoteSource) {
  try {
    auto* Player = PanelAs<IMediaPlayerPanel>(*this);
    // Gives the same three meanings to false as OpenAnyFile; the remote flag goes to the player
    // unchanged.
    return Player != nullptr && Player->LoadFromPlaylist(aPlaylist, aRemoteSource);
  } catch (const std::exception& E) {
    qCWarning(lcPages, "media page: a playlist could not be loaded: %s", E.what());
    return false;
  }
}
bool TMediaPlayerTabPage::OpenURI(const QString& aURI) { return PanelOpenURI(*this, aURI); }

void TMediaPlayerTabPage::HandleDisplayChange(int aWidth, int aHeight, int aBitsPerPixel) {
  TBrowserTabPage::HandleDisplayChange(aWidth, aHeight, aBitsPerPixel);
  // The base handles the change first, then the panel is told directly, whatever its type.
  if (TTabContentsPanel* Own = Panel()) Own->HandleDisplayChange(aWidth, aHeight, aBitsPerPixel);
}

bool TMediaPlayerTabPage::RemovePageID(int aPageID) {
  // At once: the page itself goes only when its delay has run out.
  try {
    // A failure to stop is caught here so that the base removal below still runs and decides the
    // result.
    if (auto* Player = PanelAs<IMediaPlayerPanel>(*this)) Player->Stop();
  } catch (const std::exception& E) {
    qCWarning(lcPages, "media page: playback could not be stopped: %s", E.what());
  }
  return TBrowserTabPage::RemovePageID(aPageID);
}

bool TMediaPlayerTabPage::CanClosePageID(int aPageID, bool aMustClose) {
  // The base is asked on every path, even where its answer goes unused. That answer counts only if
  // the player's query throws: when the base says true and the player says false, the page stays
  // open.
  const bool First = TBrowserTabPage::CanClosePageID(aPageID, aMustClose);
  // A forced close, or one without a player, must not keep the session's end
  // waiting.
  TTabContentsPanel* Own = Panel();
  if (aMustClose || Own == nullptr) return true;
  try {
    // A forced close has already returned, so the player always gets an unforced query here and
    // its answer is final.
    return Own->CloseQuery(aMustClose);
  } catch (const std::exception& E) {
    qCWarning(lcPages, "media page: the player could not be asked: %s", E.what());
    return First;
  }
}

// --- Text

void TTextTabPage::CreateObjects() {
  // No contents panel: a read-only memo fills the page.
  TTabPage::CreateObjects();
  try {
    // The page owns the memo through CreateOwned. If creation throws, FMemo is not assigned, which
    // is why the methods below test it before use.
    FMemo = TComponent::CreateOwned<TMemo>(*this);
    FMemo->SetParent(this);
    FMemo->SetAlign(alClient);
    FMemo->SetBorderStyle(bsNone);
    FMemo->SetScrollBars(ssBoth);
    FMemo->SetTabStop(true);
    FMemo->SetTabOrder(0);
    FMemo->SetDoubleBuffered(true);
  } catch (const std::exception& E) {
    qCWarning(lcPages, "text page: the memo could not be made: %s", E.what());
  }
}

bool TTextTabPage::LoadFromStrings(const QStringList& aStrings) {
  if (FMemo == nullptr) return false;
  // New lines are appended, not swapped in: a memo holding A and B that is given C ends with A, B,
  // C. Calling this twice with the same list therefore shows it twice.
  QStringList Lines = FMemo->Lines();
  Lines += aStrings;
  FMemo->SetLines(Lines);
  return true;
}

void TTextTabPage::SetFocusedComponent() {
  TTabPage::SetFocusedComponent();
  // Focus moves on to the memo only when the page is showing and the memo can take it; otherwise
  // the base's choice stands.
  if (FMemo != nullptr && Showing() && FMemo->CanFocus()) FMemo->SetFocus();
}

// --- Selector

TTabContentsPanel* TSelectorTabPage::MakeOwnPanel() { return TComponent::CreateOwned<TSelectorPanel>(*this); }
