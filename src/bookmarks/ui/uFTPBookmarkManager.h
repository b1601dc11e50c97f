#pragma once
// The manager window of the saved FTP sites, and its opener for the FTP tab.
#include "bookmarks/ui/uProfileBookmarkManager.h"

class TFTPBookmarkManagerViewer;

class TFTPBookmarkManager : public TProfileBookmarkManager {
 public:
  using TProfileBookmarkManager::TProfileBookmarkManager;

  TFTPBookmarkManagerViewer* Viewer() const { return FViewer; }
  void SetViewer(TFTPBookmarkManagerViewer* aValue) { FViewer = aValue; }

 protected:
  void DetachViewer() override;
  std::unique_ptr<TCommonBookmark> NewEntry() const override;
  std::unique_ptr<TProfileBookmarkImporter> NewImporter() override;
  void SelectAll(TDownloadManager& aManager) override;
  bool CopyAllResults(TDownloadManager& aManager, TBookmarkList& aList) override;
  int RootID(TDownloadManager& aManager) override;
  bool SaveAll(TDownloadManager& aManager, TBookmarkList& aList) override;
  bool EditEntry(TCommonBookmark& aEntry, bool aEditing) override;

 private:
  TFTPBookmarkManagerViewer* FViewer = nullptr;
};

class TFTPBookmarkManagerViewer {
 public:
  TFTPBookmarkManagerViewer() = default;
  TFTPBookmarkManagerViewer(const TFTPBookmarkManagerViewer&) = delete;
  TFTPBookmarkManagerViewer& operator=(const TFTPBookmarkManagerViewer&) = delete;
  ~TFTPBookmarkManagerViewer();

  // Shows the window modally over aParentForm, 80 % of the screen; true once it
  // has closed normally.
  bool Execute(TCustomForm* aParentForm);
  TFTPBookmarkManager* BookmarkManager() const { return FBookmarkManager; }
  void SetBookmarkManager(TFTPBookmarkManager* aValue) { FBookmarkManager = aValue; }

 private:
  TFTPBookmarkManager* FBookmarkManager = nullptr;
};
