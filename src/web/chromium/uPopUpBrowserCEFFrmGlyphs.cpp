// The pictures on the Chromium popup window's own buttons: the base's, then the
// developer tools' row and the find bar load their own, as in the tab.
#include "web/chromium/uPopUpBrowserCEFFrm.h"

void TPopUpBrowserCEFFrm::LoadImages() {
  TPopUpBrowserFrm::LoadImages();
  TDownloadManager* Manager = DownloadManager();
  FDevToolsPanel.LoadImages(Manager);
  FFindBar.LoadImages(Manager);
}
