#pragma once
// The FTP tab's site dialogs over the saved FTP sites: the connect dialog, the
// slide-out bookmark explorer (made once per tab, owned by it) and the bookmark
// manager. Set for every FTP tab by InstallFTPSiteDialogs. Main thread only.
#include "ftp/ui/uFTPPanelDialogs.h"

class TFTPBookmarkExplorer;

class TFTPSiteDialogs final : public IFTPPanelDialogs {
 public:
  bool ShowConnectDialog(TCustomForm* aOwner, TFTPBookmark& aSite, bool aCanUseThemes, bool aEditing,
                         bool aShowName) override;
  void ShowBookmarkExplorer(TFTPPanel& aPanel, const QPoint& aAt) override;
  void HideBookmarkExplorer(TFTPPanel& aPanel) override;
  void UpdateBookmarkExplorer(TFTPPanel& aPanel) override;

  // The tab's explorer, nullptr before it was first shown.
  static TFTPBookmarkExplorer* ExplorerOf(const TFTPPanel& aPanel);
};

// The one InstallFTPSiteDialogs sets.
TFTPSiteDialogs& FTPSiteDialogs();
// Sets them for every FTP tab; the program does it at start-up.
void InstallFTPSiteDialogs();
