#pragma once
// The FTP tab's site dialogs played by a test: the connect dialog answers with
// a scripted profile (or is cancelled), and the bookmark explorer records where
// it was asked to open and how often it was told to hide. Main thread only.
#include <QPoint>
#include <memory>
#include <vector>

#include "bookmarks/uFTPBookmark.h"
#include "ftp/ui/uFTPPanelDialogs.h"

class TFakeFtpPanelDialogs final : public IFTPPanelDialogs {
 public:
  TFakeFtpPanelDialogs() { SetFTPPanelDialogs(this); }
  ~TFakeFtpPanelDialogs() { SetFTPPanelDialogs(nullptr); }
  TFakeFtpPanelDialogs(const TFakeFtpPanelDialogs&) = delete;
  TFakeFtpPanelDialogs& operator=(const TFakeFtpPanelDialogs&) = delete;

  bool ShowConnectDialog(TCustomForm*, TFTPBookmark& aSite, bool, bool aEditing, bool aShowName) override {
    Shown.CopyBookmark(&aSite);
    ShownEditing = aEditing;
    ShownWithName = aShowName;
    ++ConnectDialogs;
    if (!Answer) return false;
    aSite.CopyBookmark(Answer.get());
    return true;
  }
  void ShowBookmarkExplorer(TFTPPanel&, const QPoint& aAt) override { ExplorerShownAt.push_back(aAt); }
  void HideBookmarkExplorer(TFTPPanel&) override { ++Hidden; }
  void UpdateBookmarkExplorer(TFTPPanel&) override {}

  // The profile OK gives; none: the dialog is cancelled.
  std::unique_ptr<TFTPBookmark> Answer;
  TFTPBookmark Shown;
  bool ShownEditing = false;
  bool ShownWithName = true;
  int ConnectDialogs = 0;
  std::vector<QPoint> ExplorerShownAt;
  int Hidden = 0;
};
