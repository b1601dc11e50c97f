// The pictures on the Chromium tab's own buttons: the developer tools' row and
// the find bar load their own.
#include "web/chromium/uHTTPCEFPanel.h"

void THTTPCEFPanel::LoadStatusImages() {
  TWebPanel::LoadStatusImages();
  TDownloadManager* Manager = DownloadManager();
  FDevToolsPanel.LoadImages(Manager);
  FFindBar.LoadImages(Manager);
}
