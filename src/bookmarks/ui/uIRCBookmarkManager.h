#pragma once
// The manager window of the saved IRC servers, and its opener for the chat tab.
#include "bookmarks/ui/uProfileBookmarkManager.h"

class TIRCBookmarkManagerViewer;

class TIRCBookmarkManager : public TProfileBookmarkManager {
 public:
  using TProfileBookmarkManager::TProfileBookmarkManager;

  TIRCBookmarkManagerViewer* Viewer() const { return FViewer; }
  void SetViewer(TIRCBookmarkManagerViewer* aValue) { FViewer = aValue; }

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
  TIRCBookmarkManagerViewer* FViewer = nullptr;
};

class TIRCBookmarkManagerViewer {
 public:
  TIRCBookmarkManagerViewer() = default;
  TIRCBookmarkManagerViewer(const TIRCBookmarkManagerViewer&) = delete;
  TIRCBookmarkManagerViewer& operator=(const TIRCBookmarkManagerViewer&) = delete;
  ~TIRCBookmarkManagerViewer();

  // Shows the window modally over aParentForm, 80 % of the screen; true once it
  // has closed normally.
  bool Execute(TCustomForm* aParentForm);
  TIRCBookmarkManager* BookmarkManager() const { return FBookmarkManager; }
  void SetBookmarkManager(TIRCBookmarkManager* aValue) { FBookmarkManager = aValue; }

 private:
  TIRCBookmarkManager* FBookmarkManager = nullptr;
};
