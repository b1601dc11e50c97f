#pragma once
// What the FTP tab needs of the site dialogs that live with the FTP bookmarks:
// the connect dialog, the slide-out bookmark explorer and the bookmark manager.
// The program sets one implementation at start; without one the tab offers the
// three buttons but they open nothing.
#include <QPoint>

class TCustomForm;
class TFTPBookmark;
class TFTPPanel;

class IFTPPanelDialogs {
 public:
  // The connect dialog over a copy of aSite; true when confirmed, aSite then
  // holding what the user entered.
  virtual bool ShowConnectDialog(TCustomForm* aOwner, TFTPBookmark& aSite, bool aCanUseThemes, bool aEditing,
                                 bool aShowName) = 0;
  // The bookmark explorer beside the tab at aAt (the tab's coordinates); a site
  // chosen there comes back through TFTPPanel::ConnectToBookmark.
  virtual void ShowBookmarkExplorer(TFTPPanel& aPanel, const QPoint& aAt) = 0;
  virtual void HideBookmarkExplorer(TFTPPanel& aPanel) = 0;
  // The explorer, when there is one, takes the settings again (its speeds).
  virtual void UpdateBookmarkExplorer(TFTPPanel& aPanel) = 0;

 protected:
  ~IFTPPanelDialogs() = default;
};

// Not owned; nullptr clears it.
void SetFTPPanelDialogs(IFTPPanelDialogs* aDialogs);
IFTPPanelDialogs* FTPPanelDialogs();
