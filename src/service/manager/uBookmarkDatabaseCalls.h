#pragma once
// The central service object's calls on the four bookmark databases (web, FTP,
// IRC and media-player bookmarks, each family on its own thread) as the bookmark
// explorers and the tabs that add bookmarks make them. A select is posted and its
// rows taken with the Copy calls. The service object implements it; any thread.
#include <QString>

#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

class TBookmark;
class TBookmarkList;
class TCommonBookmark;
class TDownloadManager;
class TFTPBookmark;
class TIRCBookmark;
class TMPBookmark;

class IBookmarkDatabaseCalls {
 public:
  virtual void Bookmark_FullCheck(win::HWND aHandle) = 0;
  virtual void FTPBookmark_FullCheck(win::HWND aHandle) = 0;
  virtual void IRCBookmark_FullCheck(win::HWND aHandle) = 0;
  virtual void MPBookmark_FullCheck(win::HWND aHandle) = 0;
  // Web bookmarks (bookmarks.db). The rows a select loads are taken with the Copy
  // operations; the tree functions work on RootBookmark.
  virtual void Bookmark_SelectAll(win::HWND aHandle) = 0;
  virtual bool Bookmark_CopyAllResults(TBookmarkList& aRsltList) = 0;
  virtual bool Bookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) = 0;
  virtual void Bookmark_Insert(const QString& aURI, const QString& aName, int aType, int aParentID, int aPosition,
                               quint64 aFavIconHash, TDateTime aLastModified) = 0;
  virtual bool Bookmark_InsertBookmark(TBookmark& aBookmark) = 0;
  virtual bool Bookmark_UpdateBookmark(const TBookmark& aBookmark, win::HWND aHandle) = 0;
  virtual bool Bookmark_UpdateBookmarkName(TBookmark& aBookmark) = 0;
  virtual void Bookmark_DeleteBookmark(int aID, win::HWND aHandle) = 0;
  virtual bool Bookmark_DeleteBookmark(int aID) = 0;
  virtual bool Bookmark_SelectAllFolders(TBookmarkList& aList) = 0;
  virtual bool Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) = 0;
  virtual bool Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) = 0;
  virtual bool Bookmark_CheckURI(const QString& aURI) = 0;
  virtual int Bookmark_RootBookmarkID() = 0;  // -1 without the thread
  virtual bool Bookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) = 0;
  // FTP, IRC and media bookmarks, each family on its own thread and tree.
  virtual void FTPBookmark_SelectAll(win::HWND aHandle) = 0;
  virtual int FTPBookmark_RootBookmarkID() = 0;
  virtual void FTPBookmark_Insert(const TFTPBookmark& aBookmark) = 0;
  virtual bool FTPBookmark_CopyAllResults(TBookmarkList& aRsltList) = 0;
  virtual bool FTPBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) = 0;
  virtual bool FTPBookmark_SelectParentBookmark(int aParentID, TFTPBookmark& aBookmark, bool& aReplaced) = 0;
  virtual bool FTPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) = 0;
  virtual void FTPBookmark_DeleteBookmark(int aID, win::HWND aHandle) = 0;
  virtual bool FTPBookmark_DeleteBookmark(int aID) = 0;
  virtual bool FTPBookmark_UpdateBookmark(const TFTPBookmark& aBookmark, win::HWND aHandle) = 0;
  virtual bool FTPBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) = 0;
  virtual void IRCBookmark_SelectAll(win::HWND aHandle) = 0;
  virtual int IRCBookmark_RootBookmarkID() = 0;
  virtual void IRCBookmark_Insert(const TIRCBookmark& aBookmark) = 0;
  virtual bool IRCBookmark_CopyAllResults(TBookmarkList& aRsltList) = 0;
  virtual bool IRCBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) = 0;
  virtual bool IRCBookmark_SelectParentBookmark(int aParentID, TIRCBookmark& aBookmark, bool& aReplaced) = 0;
  virtual bool IRCBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) = 0;
  virtual void IRCBookmark_DeleteBookmark(int aID, win::HWND aHandle) = 0;
  virtual bool IRCBookmark_DeleteBookmark(int aID) = 0;
  virtual bool IRCBookmark_UpdateBookmark(const TIRCBookmark& aBookmark, win::HWND aHandle) = 0;
  virtual int MPBookmark_RootBookmarkID() = 0;
  virtual void MPBookmark_Insert(const TMPBookmark& aBookmark) = 0;
  virtual bool MPBookmark_SelectParentBookmark(int aParentID, TMPBookmark& aBookmark, bool& aReplaced) = 0;
  virtual bool MPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) = 0;
  virtual void MPBookmark_DeleteBookmark(int aID, win::HWND aHandle) = 0;
  virtual bool MPBookmark_DeleteBookmark(int aID) = 0;
  virtual bool MPBookmark_UpdateBookmark(const TMPBookmark& aBookmark, win::HWND aHandle) = 0;
  virtual bool MPBookmark_UpdateBookmarkName(TMPBookmark& aBookmark) = 0;
  virtual bool MPBookmark_SelectAllFolders(TBookmarkList& aList) = 0;

 protected:
  ~IBookmarkDatabaseCalls() = default;
};

// The central object as its bookmark calls; nullptr for a null manager.
IBookmarkDatabaseCalls* BookmarkDatabaseCalls(TDownloadManager* aManager);
