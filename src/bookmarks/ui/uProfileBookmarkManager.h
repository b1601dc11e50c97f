#pragma once
// The manager window of the bookmark kinds that are connection profiles (IRC
// servers, FTP sites): the kind's whole collection as a tree, new entries and
// edits through the kind's connect dialog, XBEL import and export through the
// kind's importer thread, and OK handing the list to the kind's database thread.
// The kinds differ only by the entry class, the service object's functions they
// call, their connect dialog and their importer.
#include <memory>

#include "bookmarks/ui/uCommonBookmarkManager.h"

class TDownloadManager;
class TProfileBookmarkImporter;

class TProfileBookmarkManager : public TCommonBookmarkManager {
 public:
  using TCommonBookmarkManager::TCommonBookmarkManager;
  ~TProfileBookmarkManager() override;

  TProfileBookmarkImporter* Thread() const { return FThread.get(); }

 protected:
  // --- What each kind supplies
  virtual std::unique_ptr<TCommonBookmark> NewEntry() const = 0;
  virtual std::unique_ptr<TProfileBookmarkImporter> NewImporter() = 0;
  virtual void SelectAll(TDownloadManager& aManager) = 0;
  virtual bool CopyAllResults(TDownloadManager& aManager, TBookmarkList& aList) = 0;
  virtual int RootID(TDownloadManager& aManager) = 0;
  virtual bool SaveAll(TDownloadManager& aManager, TBookmarkList& aList) = 0;
  // The kind's connect dialog over aEntry: aEditing starts from aEntry, else from
  // an empty profile. True when the user confirmed; aEntry then holds the result.
  virtual bool EditEntry(TCommonBookmark& aEntry, bool aEditing) = 0;
  // aEntry takes the dialog's profile but keeps its own id, kind and place.
  static void TakeDialogProfile(TCommonBookmark& aEntry, const TCommonBookmark& aProfile);

  void CreateThread() override;
  void DestroyThread() override;
  bool LoadBookmarks() override;
  void LoadButtonImages() override;
  int NodeImage(const TCommonBookmark& aBookmark) const override;
  void EditBookmarkItem(TTreeNode* aNode, TCommonBookmark* aBookmark) override;
  void ImportFromFile(const QString& aFileName) override;
  void ExportToFile(const QString& aFileName) override;
  void SaveBookmarks() override;
  void ProcessSelectedItem() override;
  void AddNewItem() override;
  void WndProc(TMessage& aMessage) override;

 private:
  // Under StatusCS while idle: fills the worker (and a copy of the list for an
  // export) and posts; busy once posted.
  void StartCommand(win::UINT aCommand, const QString& aPath, bool aMustExist, bool aHandList);
  void LoadTree(bool aSuccess);
  void BookmarksImported(bool aSuccess);
  void BookmarksExported(bool aSuccess);
  void MergeImportedBookmarks();
  void FinishCommand();

  std::unique_ptr<TProfileBookmarkImporter> FThread;
};
