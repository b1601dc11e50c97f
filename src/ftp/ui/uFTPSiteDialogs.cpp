/*
 * Gives the FTP tab its site windows by implementing the interface the tab calls.
 * InstallFTPSiteDialogs has to run before the tab's buttons can open anything. One shared object
 * serves all tabs and finds a tab's explorer among that tab's own components. Sites travel as
 * copies: from the dialog or explorer into a local bookmark and from there to the tab, which
 * stores it and connects.
 */
#include "ftp/ui/uFTPSiteDialogs.h"

#include "bookmarks/uFTPBookmark.h"
#include "bookmarks/ui/uFTPBookmarkExplorer.h"
#include "bookmarks/ui/uFTPBookmarkManager.h"
#include "bookmarks/ui/uFTPConnectFrm.h"
#include "bookmarks/ui/uTabBookmarkExplorer.h"
#include "ftp/ui/uFTPPanel.h"
#include "ftp/ui/uRemoteDirectoryExplorer.h"
#include "platform/vcl/Forms.h"
#include "service/manager/uDownloadManager.h"

namespace {

// A site or folder row was chosen: a site connects the tab, a folder only opens.
void OpenSelected(TFTPPanel& aPanel, TFTPBookmarkExplorer& aExplorer) {
  TFTPBookmark Site;
  if (!aExplorer.CopySelectedBookmark(&Site)) return;
  // Site already holds its own copy of the choice, so the explorer can be hidden before the
  // connection starts.
  aExplorer.Hide(true);
  static_cast<void>(aPanel.ConnectToBookmark(Site));
}

// A new saved site from what the tab is connected with.
void AddCurrentSite(TFTPPanel& aPanel) {
  TDownloadManager* Manager = aPanel.DownloadManager();
  TFTPBookmark Site;
  if (Manager == nullptr || !aPanel.CopyToBookmark(Site)) return;
  TFTPConnectFrmViewer Viewer;
  Viewer.ConnectionInfo().CopyBookmark(&Site);
  if (!Viewer.Execute(GetParentForm(&aPanel), FTPConnectDialogThemed(Manager), true, true)) return;
  // What is saved is the dialog's version with the user's changes, not the copy taken from the
  // tab.
  Manager->FTPBookmark_Insert(Viewer.ConnectionInfo());
}

// The tab owns the explorer it gets here, which is why the handlers can hold a plain reference to
// the one and a plain pointer to the other.
TFTPBookmarkExplorer& MakeExplorer(TFTPPanel& aPanel) {
  auto* Explorer = TComponent::CreateOwned<TFTPBookmarkExplorer>(aPanel);
  SetUpTabBookmarkExplorer(*Explorer, aPanel, aPanel.DownloadManager(),
                           {[&aPanel, Explorer] { OpenSelected(aPanel, *Explorer); }, [&aPanel] { AddCurrentSite(aPanel); },
                            [&aPanel] {
                              TFTPBookmarkManagerViewer Viewer;
                              static_cast<void>(Viewer.Execute(GetParentForm(&aPanel)));
                            }});
  return *Explorer;
}

}  // namespace

TFTPSiteDialogs& FTPSiteDialogs() {
  static TFTPSiteDialogs Instance;
  return Instance;
}

bool TFTPSiteDialogs::ShowConnectDialog(TCustomForm* aOwner, TFTPBookmark& aSite, bool aCanUseThemes, bool aEditing,
                                        bool aShowName) {
  TFTPConnectFrmViewer Viewer;
  Viewer.ConnectionInfo().CopyBookmark(&aSite);
  if (!Viewer.Execute(aOwner, aCanUseThemes, aEditing, aShowName)) return false;
  aSite.CopyBookmark(&Viewer.ConnectionInfo());
  return true;
}

// Null until the explorer has been shown once. This search is what keeps ShowBookmarkExplorer from
// making a second one for the same tab.
TFTPBookmarkExplorer* TFTPSiteDialogs::ExplorerOf(const TFTPPanel& aPanel) {
  for (int I = 0; I < aPanel.ComponentCount(); ++I)
    if (auto* Explorer = dynamic_cast<TFTPBookmarkExplorer*>(aPanel.Components(I))) return Explorer;
  return nullptr;
}

void TFTPSiteDialogs::ShowBookmarkExplorer(TFTPPanel& aPanel, const QPoint& aAt) {
  TFTPBookmarkExplorer* Explorer = ExplorerOf(aPanel);
  if (Explorer == nullptr) Explorer = &MakeExplorer(aPanel);
  // A site can be saved once the tab is connected to one.
  Explorer->SetCanAddItem(aPanel.RemoteExplorer() != nullptr && aPanel.RemoteExplorer()->Connected());
  Explorer->ShowPanel(aAt.x(), aAt.y());
}

void TFTPSiteDialogs::HideBookmarkExplorer(TFTPPanel& aPanel) {
  // The tab's requests call this even when no explorer was ever opened, so hiding must not create
  // one.
  if (TFTPBookmarkExplorer* Explorer = ExplorerOf(aPanel)) Explorer->Hide(false);
}

void TFTPSiteDialogs::UpdateBookmarkExplorer(TFTPPanel& aPanel) {
  if (TFTPBookmarkExplorer* Explorer = ExplorerOf(aPanel)) ApplyExplorerSpeeds(*Explorer, aPanel.DownloadManager());
}

void InstallFTPSiteDialogs() { SetFTPPanelDialogs(&FTPSiteDialogs()); }
