/*
 * Two thin adapters give the explorer workers the folder interfaces they expect, backed by the
 * manager. An explorer creates its adapter only when it has a manager, and keeps it alive longer
 * than the worker that is given a plain pointer to it.
 */
#pragma once
// The explorer workers' view of the service object for IRC servers and FTP sites.
#include "bookmarks/uFTPBookmarkThread.h"
#include "bookmarks/uIRCBookmarkThread.h"

class TDownloadManager;

class TIRCFolderService final : public IIRCFolderService {
 public:
  explicit TIRCFolderService(TDownloadManager& aManager) : FManager(aManager) {}
  bool SelectParentBookmark(int aFolderID, TIRCBookmark& aFolder, bool& aReplaced) override;
  bool GetFullBookmarkPath(int aFolderID, QString& aPath) override;

 private:
  // Not owned: the manager must outlive this service.
  TDownloadManager& FManager;
};

class TFTPFolderService final : public IFTPFolderService {
 public:
  explicit TFTPFolderService(TDownloadManager& aManager) : FManager(aManager) {}
  bool SelectParentBookmark(int aFolderID, TFTPBookmark& aFolder, bool& aReplaced) override;
  bool GetFullBookmarkPath(int aFolderID, QString& aPath) override;

 private:
  TDownloadManager& FManager;
};
