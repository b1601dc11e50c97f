/*
 * Declares the IRC variant of the shared manager window, which fills in only the hooks that depend
 * on the profile kind.
 */
#pragma once
// The manager window of the saved IRC servers, and its opener for the chat tab.
#include "bookmarks/ui/uProfileManagerViewer.h"

// The class passes itself to its base as template argument, so the base is compiled for this exact
// type.
class TIRCBookmarkManager : public TViewedProfileBookmarkManager<TIRCBookmarkManager> {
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

// Including files do not instantiate the viewer themselves but link to the copy in the .cpp.
extern template class TProfileManagerViewer<TIRCBookmarkManager>;
using TIRCBookmarkManagerViewer = TProfileManagerViewer<TIRCBookmarkManager>;
