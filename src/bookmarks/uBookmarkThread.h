#pragma once
// The web bookmark explorer's worker: loads a folder of bookmarks.db as a
// TBookmark with its children and checks whether the tab's address is bookmarked
// (the star of the address bar).
#include <memory>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uCommonBookmarkThread.h"

class TBookmarkThread : public TCommonBookmarkThread {
 public:
  TBookmarkThread(IBookmarkExplorerService* aDownloadManager, IWinControlTarget* aWinControl, win::HWND aCompHandle);
  ~TBookmarkThread() override;

  QString CurrentURI() const;
  void SetCurrentURI(const QString& aValue);

  // Replaces the loaded folder by aSource's data and children (aSource keeps its
  // data, loses its children).
  [[nodiscard]] bool CopyFromBookmark(TBookmark* aSource);
  // Hands the loaded folder over when it is the folder asked for (aFolderID) or
  // the root that stood in for a vanished one (aReplaced): aDestination is
  // replaced by a new object holding it, and the thread holds none afterwards.
  [[nodiscard]] bool CopyToBookmark(std::unique_ptr<TBookmark>& aDestination, int aFolderID, bool aReplaced);

 protected:
  bool LoadBookmarkFolder(int aFolderID) override;
  bool CheckCurrentURI(win::HWND aReplyWindow) override;

 private:
  std::unique_ptr<TBookmark> FBookmark;  // under ResultsCS; none once collected
  QString FCurrentURI;                   // under ResultsCS
};
