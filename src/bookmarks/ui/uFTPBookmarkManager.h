#pragma once
// The manager window of the saved FTP sites, and its opener for the FTP tab.
#include "bookmarks/ui/uProfileManagerViewer.h"

class TFTPBookmarkManager : public TViewedProfileBookmarkManager<TFTPBookmarkManager> {
 public:
  using TViewedProfileBookmarkManager::TViewedProfileBookmarkManager;

 protected:
  std::unique_ptr<TCommonBookmark> NewEntry() const override;
  std::unique_ptr<TProfileBookmarkImporter> NewImporter() override;
  void SelectAll(TDownloadManager& aManager) override;
  bool CopyAllResults(TDownloadManager& aManager, TBookmarkList& aList) override;
  int RootID(TDownloadManager& aManager) override;
  bool SaveAll(TDownloadManager& aManager, TBookmarkList& aList) override;
  bool EditEntry(TCommonBookmark& aEntry, bool aEditing) override;
};

extern template class TProfileManagerViewer<TFTPBookmarkManager>;
using TFTPBookmarkManagerViewer = TProfileManagerViewer<TFTPBookmarkManager>;
