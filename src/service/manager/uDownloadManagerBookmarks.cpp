// The database functions of the four bookmark databases: commands posted to their
// threads, direct calls and copies through the bookmark library's interfaces, and
// the bookmark trees this object holds for the explorers.
#include <shared_mutex>

#include "resources/elements/uResourceCache.h"
#include "resources/elements/uResourceElement.h"
#include "service/manager/uDownloadManager.h"
#include "service/manager/uResourceHashSearch.h"
#include "storage/core/uCommonCacheDBThread.h"

using enum TManagedThread;

namespace {

// The tree's item of that id, or its root.
TCommonBookmark* TreeItem(IBookmarkTree* aTree, int aID) {
  if (aTree == nullptr) return nullptr;
  if (aID == aTree->RootID()) return &aTree->Root();
  return aTree->SearchChildBookmark(aID);
}

bool ReplaceInTree(IBookmarkTree* aTree, const TCommonBookmark& aBookmark, bool& aHasChildren) {
  if (aTree == nullptr) return false;
  bool Found = false;
  return aTree->ReplaceChildBookmark(aBookmark, Found, aHasChildren);
}

template <class TThread>
bool CopyChildrenTo(TThread& aThread, int aParentID, TCommonBookmark* aParentBookmark) {
  return aThread && aParentBookmark != nullptr && aThread->CopyResultsParentID(aParentID, *aParentBookmark);
}

}  // namespace

// --- Web bookmarks --------------------------------------------------------------

void TDownloadManager::Bookmark_SelectAll(win::HWND aHandle) {
  PostReplyCommand(BookmarksDB, BOOKMARKS_SELECT_ALL_MSG, aHandle);
}

bool TDownloadManager::Bookmark_CopyAllResults(TBookmarkList& aRsltList) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->CopyAllResults(aRsltList);
}

bool TDownloadManager::Bookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->CopySingleResult(aBookmark, aID);
}

bool TDownloadManager::Bookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark) {
  auto Thread = BookmarksDBThread();
  return CopyChildrenTo(Thread, aParentID, aParentBookmark);
}

bool TDownloadManager::Bookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark) {
  aParentBookmark = TreeItem(FRootBookmark.get(), aParentID);
  return aParentBookmark != nullptr && Bookmark_CopyChildren(aParentID, aParentBookmark);
}

bool TDownloadManager::Bookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->SaveAllResults(aHandle, aList);
}

void TDownloadManager::Bookmark_Insert(const QString& aURI, const QString& aName, int aType, int aParentID,
                                       int aPosition, quint64 aFavIconHash, TDateTime aLastModified) {
  auto Thread = BookmarksDBThread();
  if (Thread) Thread->StoreBookmark(aURI, aName, aType, aParentID, aPosition, aFavIconHash, aLastModified);
}

bool TDownloadManager::Bookmark_InsertBookmark(TBookmark& aBookmark) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->InsertBookmark(aBookmark);
}

bool TDownloadManager::Bookmark_UpdateBookmark(const TBookmark& aBookmark, win::HWND aHandle) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->AsyncBookmarkUpdate(aBookmark, aHandle);
}

bool TDownloadManager::Bookmark_UpdateBookmarkName(TBookmark& aBookmark) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->UpdateBookmarkName(aBookmark);
}

void TDownloadManager::Bookmark_DeleteBookmark(int aID, win::HWND aHandle) {
  PostThreadMsg(ThreadID(BookmarksDB), BOOKMARKS_DELETE_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aID));
}

bool TDownloadManager::Bookmark_DeleteBookmark(int aID) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->SyncBookmarkDeletion(aID);
}

bool TDownloadManager::Bookmark_SelectAllFolders(TBookmarkList& aList) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->SelectAllFolders(aList);
}

bool TDownloadManager::Bookmark_SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TDownloadManager::Bookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->GetFullBookmarkPath(aParentID, aPath);
}

bool TDownloadManager::Bookmark_CheckURI(const QString& aURI) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->CheckURI(aURI);
}

int TDownloadManager::Bookmark_RootBookmarkID() {
  auto Thread = BookmarksDBThread();
  return Thread ? Thread->RootBookmarkID() : -1;
}

bool TDownloadManager::Bookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) {
  return ReplaceInTree(FRootBookmark.get(), aBookmark, aHasChildren);
}

bool TDownloadManager::Bookmark_SearchAutoComplete(win::HWND aHandle, TBookmarkACData& aQuery) {
  const win::DWORD ID = ThreadID(BookmarksDB);
  if (ID == 0) return false;
  {
    auto Thread = BookmarksDBThread();
    if (!Thread || !Thread->CopyFromACData(aQuery)) return false;
  }
  // Staged is what counts: a refused post is the same as an answer that never
  // comes, which the caller's search outlives.
  (void)PostThreadMsg(ID, BOOKMARKS_SEARCH_AC_MSG, static_cast<win::WPARAM>(aHandle),
                      static_cast<win::LPARAM>(aQuery.SearchID));
  return true;
}

bool TDownloadManager::Bookmark_CopyToACData(TBookmarkACData& aResults) {
  auto Thread = BookmarksDBThread();
  return Thread && Thread->CopyToACData(aResults);
}

void TDownloadManager::Bookmark_UpdateFavIconHash(const QString& aURI, quint64 aFavIconHash) {
  auto Thread = BookmarksDBThread();
  if (Thread) Thread->UpdateFavIconHash(aURI, aFavIconHash);
}

void TDownloadManager::Bookmark_StoreFavIcon(TResourceElement* aElement) {
  if (aElement == nullptr) return;
  const std::shared_lock Locker(CacheThreadsLock);
  if (FBookmarksDBThread == nullptr) return;
  TResourceCacheSource Source(*aElement);
  FBookmarksDBThread->StoreResourceElement(&Source);
}

bool TDownloadManager::Bookmark_SearchFavIcon(TBookmark& aBookmark) {
  auto Thread = BookmarksDBThread();
  if (!Thread) return false;
  const quint64 Hash = Thread->BookmarkIconHash(aBookmark);
  const TCSGuard Guard(&DMImagesCS);
  if (!Guard || !FImageResourceList) return false;
  // Only the hash of the icon's address is kept with the bookmark: a picture of
  // another address with that hash (rare, not impossible) is no page's icon.
  int Index = -1;
  TResourceElement* Image = FindResourceInHashRun(
      *FImageResourceList, Hash, [](const TResourceElement& aElement) { return aElement.IsFavIcon(); }, Index);
  return Image != nullptr && Thread->CopyFromFavIcon(aBookmark, Image, UseGDIPlus());
}

void TDownloadManager::Bookmark_Cache_Delete(win::HWND aHandle) {
  PostReplyCommand(BookmarksDB, DB_CLEAR_CACHE_MSG, aHandle);
}

// --- FTP bookmarks --------------------------------------------------------------

void TDownloadManager::FTPBookmark_SelectAll(win::HWND aHandle) {
  PostReplyCommand(FTPBookmarksDB, BOOKMARKS_SELECT_ALL_MSG, aHandle);
}

int TDownloadManager::FTPBookmark_RootBookmarkID() {
  auto Thread = FTPBookmarksDBThread();
  return Thread ? Thread->RootBookmarkID() : -1;
}

void TDownloadManager::FTPBookmark_Insert(const TFTPBookmark& aBookmark) {
  auto Thread = FTPBookmarksDBThread();
  if (Thread) Thread->StoreBookmark(aBookmark);
}

bool TDownloadManager::FTPBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark) {
  auto Thread = FTPBookmarksDBThread();
  return CopyChildrenTo(Thread, aParentID, aParentBookmark);
}

bool TDownloadManager::FTPBookmark_CopyAllResults(TBookmarkList& aRsltList) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->CopyAllResults(aRsltList);
}

bool TDownloadManager::FTPBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->CopySingleResult(aBookmark, aID);
}

bool TDownloadManager::FTPBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark) {
  aParentBookmark = TreeItem(FRootFTPBookmark.get(), aParentID);
  return aParentBookmark != nullptr && FTPBookmark_CopyChildren(aParentID, aParentBookmark);
}

bool TDownloadManager::FTPBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->SaveAllResults(aHandle, aList);
}

bool TDownloadManager::FTPBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) {
  return ReplaceInTree(FRootFTPBookmark.get(), aBookmark, aHasChildren);
}

bool TDownloadManager::FTPBookmark_SelectParentBookmark(int aParentID, TFTPBookmark& aBookmark, bool& aReplaced) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TDownloadManager::FTPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->GetFullBookmarkPath(aParentID, aPath);
}

void TDownloadManager::FTPBookmark_DeleteBookmark(int aID, win::HWND aHandle) {
  PostThreadMsg(ThreadID(FTPBookmarksDB), BOOKMARKS_DELETE_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aID));
}

bool TDownloadManager::FTPBookmark_DeleteBookmark(int aID) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->SyncBookmarkDeletion(aID);
}

bool TDownloadManager::FTPBookmark_UpdateBookmark(const TFTPBookmark& aBookmark, win::HWND aHandle) {
  auto Thread = FTPBookmarksDBThread();
  return Thread && Thread->AsyncBookmarkUpdate(aBookmark, aHandle);
}

// --- IRC bookmarks --------------------------------------------------------------

void TDownloadManager::IRCBookmark_SelectAll(win::HWND aHandle) {
  PostReplyCommand(IRCBookmarksDB, BOOKMARKS_SELECT_ALL_MSG, aHandle);
}

int TDownloadManager::IRCBookmark_RootBookmarkID() {
  auto Thread = IRCBookmarksDBThread();
  return Thread ? Thread->RootBookmarkID() : -1;
}

void TDownloadManager::IRCBookmark_Insert(const TIRCBookmark& aBookmark) {
  auto Thread = IRCBookmarksDBThread();
  if (Thread) Thread->StoreBookmark(aBookmark);
}

bool TDownloadManager::IRCBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark) {
  auto Thread = IRCBookmarksDBThread();
  return CopyChildrenTo(Thread, aParentID, aParentBookmark);
}

bool TDownloadManager::IRCBookmark_CopyAllResults(TBookmarkList& aRsltList) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->CopyAllResults(aRsltList);
}

bool TDownloadManager::IRCBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->CopySingleResult(aBookmark, aID);
}

bool TDownloadManager::IRCBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark) {
  aParentBookmark = TreeItem(FRootIRCBookmark.get(), aParentID);
  return aParentBookmark != nullptr && IRCBookmark_CopyChildren(aParentID, aParentBookmark);
}

bool TDownloadManager::IRCBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->SaveAllResults(aHandle, aList);
}

bool TDownloadManager::IRCBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) {
  return ReplaceInTree(FRootIRCBookmark.get(), aBookmark, aHasChildren);
}

bool TDownloadManager::IRCBookmark_SelectParentBookmark(int aParentID, TIRCBookmark& aBookmark, bool& aReplaced) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TDownloadManager::IRCBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->GetFullBookmarkPath(aParentID, aPath);
}

void TDownloadManager::IRCBookmark_DeleteBookmark(int aID, win::HWND aHandle) {
  PostThreadMsg(ThreadID(IRCBookmarksDB), BOOKMARKS_DELETE_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aID));
}

bool TDownloadManager::IRCBookmark_DeleteBookmark(int aID) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->SyncBookmarkDeletion(aID);
}

bool TDownloadManager::IRCBookmark_UpdateBookmark(const TIRCBookmark& aBookmark, win::HWND aHandle) {
  auto Thread = IRCBookmarksDBThread();
  return Thread && Thread->AsyncBookmarkUpdate(aBookmark, aHandle);
}

// --- Media bookmarks ------------------------------------------------------------

void TDownloadManager::MPBookmark_SelectAll(win::HWND aHandle) {
  PostReplyCommand(MPBookmarksDB, BOOKMARKS_SELECT_ALL_MSG, aHandle);
}

int TDownloadManager::MPBookmark_RootBookmarkID() {
  auto Thread = MPBookmarksDBThread();
  return Thread ? Thread->RootBookmarkID() : -1;
}

void TDownloadManager::MPBookmark_Insert(const TMPBookmark& aBookmark) {
  auto Thread = MPBookmarksDBThread();
  if (Thread) Thread->StoreBookmark(aBookmark);
}

bool TDownloadManager::MPBookmark_CopyChildren(int aParentID, TCommonBookmark* aParentBookmark) {
  auto Thread = MPBookmarksDBThread();
  return CopyChildrenTo(Thread, aParentID, aParentBookmark);
}

bool TDownloadManager::MPBookmark_CopyAllResults(TBookmarkList& aRsltList) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->CopyAllResults(aRsltList);
}

bool TDownloadManager::MPBookmark_CopySingleResult(TCommonBookmark& aBookmark, int aID) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->CopySingleResult(aBookmark, aID);
}

bool TDownloadManager::MPBookmark_CopyResults(int aParentID, TCommonBookmark*& aParentBookmark) {
  aParentBookmark = TreeItem(FRootMPBookmark.get(), aParentID);
  return aParentBookmark != nullptr && MPBookmark_CopyChildren(aParentID, aParentBookmark);
}

bool TDownloadManager::MPBookmark_SaveAll(win::HWND aHandle, TBookmarkList& aList) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->SaveAllResults(aHandle, aList);
}

bool TDownloadManager::MPBookmark_SearchBookmark(const TCommonBookmark& aBookmark, bool& aHasChildren) {
  return ReplaceInTree(FRootMPBookmark.get(), aBookmark, aHasChildren);
}

bool TDownloadManager::MPBookmark_SelectParentBookmark(int aParentID, TMPBookmark& aBookmark, bool& aReplaced) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->SelectParentBookmark(aParentID, aBookmark, aReplaced);
}

bool TDownloadManager::MPBookmark_GetFullBookmarkPath(int aParentID, QString& aPath) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->GetFullBookmarkPath(aParentID, aPath);
}

void TDownloadManager::MPBookmark_DeleteBookmark(int aID, win::HWND aHandle) {
  PostThreadMsg(ThreadID(MPBookmarksDB), BOOKMARKS_DELETE_MSG, static_cast<win::WPARAM>(aHandle),
                static_cast<win::LPARAM>(aID));
}

bool TDownloadManager::MPBookmark_DeleteBookmark(int aID) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->SyncBookmarkDeletion(aID);
}

bool TDownloadManager::MPBookmark_UpdateBookmark(const TMPBookmark& aBookmark, win::HWND aHandle) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->AsyncBookmarkUpdate(aBookmark, aHandle);
}

bool TDownloadManager::MPBookmark_UpdateBookmarkName(TMPBookmark& aBookmark) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->SyncBookmarkUpdateName(aBookmark);
}

bool TDownloadManager::MPBookmark_SelectAllFolders(TBookmarkList& aList) {
  auto Thread = MPBookmarksDBThread();
  return Thread && Thread->SelectAllFolders(aList);
}
