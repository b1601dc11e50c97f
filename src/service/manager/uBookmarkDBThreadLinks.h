#pragma once
// What the central service object's database functions need of the four bookmark
// database threads (web, FTP, IRC and media bookmarks) and of the bookmark trees it
// holds for them. The bookmark library implements these and the program registers
// its threads as the thread table's bookmark rows; here the bookmark classes are
// known by name only and travel by reference.
#include <QString>
#include <memory>
#include <vector>

#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

class TBookmark;
class TBookmarkList;
class TCommonBookmark;
class TFTPBookmark;
class TIRCBookmark;
class TMPBookmark;
class TResourceElement;
class TSpeedDialItem;
class ISpeedDialImage;
struct TBookmarkACData;

// The commands of every bookmark database thread, each with the reply window in
// WPARAM and answered with WPARAM 1 or 0.
constexpr win::UINT BOOKMARKS_SELECTED_MSG = 32885;
constexpr win::UINT BOOKMARKS_SAVED_MSG = 32887;
constexpr win::UINT BOOKMARKS_SAVE_ALL_MSG = 33153;    // the thread posts it to itself
constexpr win::UINT BOOKMARKS_SELECT_ALL_MSG = 33157;  // the rows are then taken with the Copy operations
constexpr win::UINT BOOKMARKS_UPDATE_MSG = 33174;      // the thread posts it to itself
constexpr win::UINT BOOKMARKS_UPDATED_MSG = 33175;
constexpr win::UINT BOOKMARKS_DELETE_MSG = 33176;  // LPARAM the bookmark id
constexpr win::UINT BOOKMARKS_DELETED_MSG = 33177;
// The web bookmarks' completion search: LPARAM the search id, which the answer
// carries back in its LPARAM.
constexpr win::UINT BOOKMARKS_SEARCH_AC_MSG = 33159;
constexpr win::UINT BOOKMARKS_AC_DONE_MSG = 33160;
// The web bookmarks thread's speed-dial table: reload it (WPARAM the window told
// with DM_REFRESH_SPEED_DIAL_MSG), and store the tiles it took last.
constexpr win::UINT SPEED_DIAL_LOAD_MSG = 33171;
constexpr win::UINT SPEED_DIAL_SAVE_MSG = 33173;

// What every bookmark database thread does on the caller's thread: the Copy
// operations under its result lock, the others under its file's named mutex
// (false while it terminates or after its database failed).
template <class TKind>
class IBookmarkDBThread {
 public:
  // The row id of the database's root bookmark.
  virtual int RootBookmarkID() = 0;
  // The rows BOOKMARKS_SELECT_ALL_MSG loaded last.
  virtual bool CopyAllResults(TBookmarkList& aRsltList) = 0;
  virtual bool CopySingleResult(TCommonBookmark& aBookmark, int aID) = 0;
  // Moves the loaded rows whose parent is aParentID into aParentBookmark's children.
  virtual bool CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) = 0;
  // Takes a copy of the list and posts BOOKMARKS_SAVE_ALL_MSG to its own thread.
  virtual bool SaveAllResults(win::HWND aHandle, TBookmarkList& aList) = 0;
  // Takes a copy of the bookmark and posts BOOKMARKS_UPDATE_MSG to its own thread.
  virtual bool AsyncBookmarkUpdate(const TKind& aBookmark, win::HWND aHandle) = 0;
  // The parent row of a bookmark; a vanished parent gives the root, aReplaced true.
  virtual bool SelectParentBookmark(int aParentID, TKind& aBookmark, bool& aReplaced) = 0;
  // Folder names from the root, joined with a backslash.
  virtual bool GetFullBookmarkPath(int aBookmarkID, QString& aPath) = 0;
  virtual bool SyncBookmarkDeletion(int aID) = 0;

 protected:
  ~IBookmarkDBThread() = default;
};

class IWebBookmarksDBThread : public IBookmarkDBThread<TBookmark> {
 public:
  // Queues a new bookmark, stored by the thread later: nothing for an empty
  // address; a parent below 0 means the root; an empty name takes the address.
  virtual void StoreBookmark(const QString& aURI, const QString& aName, int aType, int aParentID, int aPosition,
                             quint64 aHash, TDateTime aLastModified) = 0;
  virtual bool InsertBookmark(TBookmark& aBookmark) = 0;
  virtual bool UpdateBookmarkName(TBookmark& aBookmark) = 0;
  virtual bool SelectAllFolders(TBookmarkList& aBookmarkList) = 0;
  // Whether the address is bookmarked.
  virtual bool CheckURI(const QString& aURI) = 0;
  // The completion query (staged under the completion lock) and its matches.
  virtual bool CopyFromACData(TBookmarkACData& aSrcACData) = 0;
  virtual bool CopyToACData(TBookmarkACData& aDstACData) = 0;
  // Queues a new favicon hash for the bookmarks of the address.
  virtual void UpdateFavIconHash(const QString& aURI, quint64 aHash) = 0;
  // What the service object asks of a web bookmark for its favicon: the hash of
  // the icon's address, and to take a copy of the icon the service object holds.
  virtual quint64 BookmarkIconHash(const TBookmark& aBookmark) = 0;
  virtual bool CopyFromFavIcon(TBookmark& aBookmark, TResourceElement* aSrcResource, bool aUseGDIPlus) = 0;
  // The speed-dial tiles, under the thread's speed-dial lock: replaced by copies
  // of the given ones (none for an empty list), or copied out of the table it read
  // last (aItems empty when it holds none).
  virtual bool CopyFromSpeedDial(const std::vector<const TSpeedDialItem*>& aItems) = 0;
  virtual bool CopyToSpeedDial(std::vector<std::unique_ptr<TSpeedDialItem>>& aItems) = 0;
  // Stores the favicon (drawn as a 32-bit bitmap of its size) in every speed-dial
  // row whose address is either one, in one transaction; false for an empty picture.
  virtual bool UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                             const ISpeedDialImage& aFavIcon) = 0;

 protected:
  ~IWebBookmarksDBThread() = default;
};

class IFTPBookmarksDBThread : public IBookmarkDBThread<TFTPBookmark> {
 public:
  // Queues the bookmark; the thread stores its queue later.
  virtual void StoreBookmark(const TFTPBookmark& aBookmark) = 0;

 protected:
  ~IFTPBookmarksDBThread() = default;
};

class IIRCBookmarksDBThread : public IBookmarkDBThread<TIRCBookmark> {
 public:
  virtual void StoreBookmark(const TIRCBookmark& aBookmark) = 0;

 protected:
  ~IIRCBookmarksDBThread() = default;
};

class IMPBookmarksDBThread : public IBookmarkDBThread<TMPBookmark> {
 public:
  virtual void StoreBookmark(const TMPBookmark& aBookmark) = 0;
  virtual bool SyncBookmarkUpdateName(TMPBookmark& aBookmark) = 0;
  virtual bool SelectAllFolders(TBookmarkList& aBookmarkList) = 0;

 protected:
  ~IMPBookmarksDBThread() = default;
};

// A bookmark tree the service object holds for one kind (its root carries the id
// of the database's root bookmark); freeing it frees the whole tree. Main thread.
class IBookmarkTree {
 public:
  virtual ~IBookmarkTree() = default;
  virtual TCommonBookmark& Root() = 0;
  virtual int RootID() = 0;
  // The item of the subtree with that id; nullptr when there is none.
  virtual TCommonBookmark* SearchChildBookmark(int aID) = 0;
  // Replaces the data of the subtree's item that has aBookmark's id.
  virtual bool ReplaceChildBookmark(const TCommonBookmark& aBookmark, bool& aFound, bool& aHasChildren) = 0;
};
