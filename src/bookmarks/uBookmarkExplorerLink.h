#pragma once
// What the bookmark explorers' worker threads and the folder selector's worker ask
// of the central service object: its synchronous web bookmark functions, which run
// on the calling thread under the bookmarks database's mutex. The window layer
// implements it over the service object; tests may wrap that to watch the calls.
#include <QString>

class TBookmark;
class TBookmarkList;

class IBookmarkExplorerService {
 public:
  // The folder aParentID with its children; a folder that no longer exists gives
  // the root, with aReplaced true.
  virtual bool Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) = 0;
  // Folder names from the root, joined with a backslash.
  virtual bool Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) = 0;
  // Whether the address is bookmarked.
  virtual bool Bookmark_CheckURI(const QString& aURI) = 0;
  // Every folder of the collection.
  virtual bool Bookmark_SelectAllFolders(TBookmarkList& aList) = 0;
  // -1 when the database is not there.
  virtual int Bookmark_RootBookmarkID() = 0;
  virtual bool Bookmark_InsertBookmark(TBookmark& aBookmark) = 0;
  virtual bool Bookmark_UpdateBookmarkName(TBookmark& aBookmark) = 0;
  // Deletes the entry with everything inside it, now.
  virtual bool Bookmark_DeleteBookmark(int aID) = 0;

 protected:
  ~IBookmarkExplorerService() = default;
};
