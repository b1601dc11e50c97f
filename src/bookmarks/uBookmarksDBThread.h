#pragma once
// The thread of bookmarks.db: the web bookmarks with their favicons (the image
// bytes in the cache table, found by the hash of the icon's address), the address
// completion of the address bar, and the speed-dial tiles of the new-tab page.
//
// The synchronous operations run on the caller's thread under the file's named
// mutex; select-all, save-all, the queued new bookmarks, favicon hashes and
// updates, deletes, completion searches and the speed-dial load and store run on
// the thread and answer a window.
//
// Lock order: DB_Mutex, then RsltBookmarkListCS, ACDataCS or SpeedDialCS;
// FavIconCS before HasPendingFavIconsCS; BookmarkCS is never held with the mutex.
#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "bookmarks/uBookmark.h"
#include "bookmarks/uCommonBookmarksDBThread.h"
#include "foundation/uBrowserRecords.h"
#include "service/manager/uBookmarkDBThreadLinks.h"
#include "service/manager/uSpeedDialItem.h"

constexpr unsigned DM_STATUS_BOOKMARKSDB_READY = 0x10;
// The thread's own batch of favicon hashes.
constexpr win::UINT BOOKMARKS_STORE_FAVICONS_MSG = 33158;

class TBookmarksDBThread : public TCommonBookmarksDBThread, public IWebBookmarksDBThread {
 public:
  // The page whose favicon changed, and the hash of the favicon's address.
  struct TFavIconItem {
    QString URI;
    quint64 hash = 0;
  };

  // bookmarks.db in the data folder; ":memory:" for a portable copy on a
  // read-only folder, so each run starts with the default content.
  explicit TBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TBookmarksDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  [[nodiscard]] bool CheckTables() override;
  QString GetMutexName() const override;

  // --- IBookmarkDBThread.
  int RootBookmarkID() override { return TCommonBookmarksDBThread::RootBookmarkID(); }
  bool CopyAllResults(TBookmarkList& aRsltList) override { return TCommonBookmarksDBThread::CopyAllResults(aRsltList); }
  // The first row's data into aBookmark.
  bool CopySingleResult(TCommonBookmark& aBookmark, int aID) override;
  bool CopyResultsParentID(int aParentID, TCommonBookmark& aParentBookmark) override {
    return TCommonBookmarksDBThread::CopyResultsParentID(aParentID, aParentBookmark);
  }
  bool SaveAllResults(win::HWND aHandle, TBookmarkList& aList) override {
    return TCommonBookmarksDBThread::SaveAllResults(aHandle, aList);
  }
  // Queues a copy; every queued update is written by its own message, in order.
  bool AsyncBookmarkUpdate(const TBookmark& aBookmark, win::HWND aHandle) override;
  bool SelectParentBookmark(int aParentID, TBookmark& aBookmark, bool& aReplaced) override;
  bool GetFullBookmarkPath(int aBookmarkID, QString& aPath) override;
  bool SyncBookmarkDeletion(int aID) override;

  // --- IWebBookmarksDBThread.
  void StoreBookmark(const QString& aURI, const QString& aName, int aType, int aParentID, int aPosition,
                     quint64 aHash, TDateTime aLastModified) override;
  bool InsertBookmark(TBookmark& aBookmark) override;
  bool UpdateBookmarkName(TBookmark& aBookmark) override;
  bool SelectAllFolders(TBookmarkList& aBookmarkList) override;
  bool CheckURI(const QString& aURI) override;
  bool CopyFromACData(TBookmarkACData& aSrcACData) override;
  // Copies into the caller's list, which the caller gives (false without one).
  bool CopyToACData(TBookmarkACData& aDstACData) override;
  void UpdateFavIconHash(const QString& aURI, quint64 aHash) override;
  quint64 BookmarkIconHash(const TBookmark& aBookmark) override { return aBookmark.IconHash(); }
  bool CopyFromFavIcon(TBookmark& aBookmark, TResourceElement* aSrcResource, bool aUseGDIPlus) override;
  bool CopyFromSpeedDial(const std::vector<const TSpeedDialItem*>& aItems) override;
  bool CopyToSpeedDial(std::vector<std::unique_ptr<TSpeedDialItem>>& aItems) override;
  bool UpdateFavIcon(const QString& aCurrentURI, const QString& aInitialURI, const ISpeedDialImage& aFavIcon) override;
  bool UpdateSnapshot(const QString& aCurrentURI, const QString& aInitialURI, const ISpeedDialImage& aSnapshot);
  // The same with the bytes of a bitmap file; false for an empty picture.
  [[nodiscard]] bool UpdateSpeedDialFavIcon(const QString& aCurrentURI, const QString& aInitialURI,
                                            const QByteArray& aBitmap);
  [[nodiscard]] bool UpdateSpeedDialSnapshot(const QString& aCurrentURI, const QString& aInitialURI,
                                             const QByteArray& aBitmap);

  // --- Handlers, on the thread (public for the tests that drive them).
  bool SelectAll(win::HWND aHandle);
  bool StoreFavIconHashes();
  bool SearchAutoComplete(win::HWND aHandle, int aSearchID);
  bool WritePendingUpdate(win::HWND aHandle);
  bool LoadSpeedDial(win::HWND aHandle);
  bool StoreSpeedDial();

 protected:
  void Execute() override;
  QString InsertSQL() const override;
  bool BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                     const QString& aDate) override;
  QString ColumnPrefix() const override { return QStringLiteral("bk_"); }
  bool IsOwnKind(const TCommonBookmark& aBookmark) const override;

 private:
  bool HandleMessage(const win::MSG& aMsg) override;
  // A row of bookmarks (columns 0 to 7, and the favicon's bytes in column 8 when
  // aWithIcon) as a new bookmark; aIcons shares the bytes of one icon between rows.
  std::unique_ptr<TBookmark> ReadRow(sqlite3_stmt* aStatement, bool aWithIcon);
  // Reads the row of aID into aBookmark; false without one. Under the mutex.
  bool ReadBookmark(int aID, TBookmark& aBookmark);
  bool ReadChildren(int aParentID, TCommonBookmark& aParent);

  // --- Default content and the speed-dial table (uBookmarksDBDefaults.cpp,
  // uBookmarksDBSpeedDial.cpp).
  bool CreateBookmarksTable();
  bool InsertDefaultBookmarks();
  bool CheckSpeedDialTable();
  bool InsertDefaultSpeedDial();
  bool InsertSpeedDialRow(const TSpeedDialItem& aItem, bool aUseTransaction);
  bool StoreSpeedDialPicture(const QString& aColumn, const QString& aCurrentURI, const QString& aInitialURI,
                             const QByteArray& aBitmap);

  struct TACState {
    int SearchID = -1;
    QString SearchStr;
    std::vector<std::unique_ptr<TBookmark>> Results;
  };

  std::unique_ptr<TCriticalSectionWrapper> FavIconCS;             // guards FFavIconList
  std::unique_ptr<TCriticalSectionWrapper> ACDataCS;              // guards FACData
  std::unique_ptr<TCriticalSectionWrapper> HasPendingFavIconsCS;  // guards FHasPendingFavIcons
  std::unique_ptr<TCriticalSectionWrapper> SpeedDialCS;           // guards FSpeedDialList
  // Absent until the first load or hand-in.
  std::unique_ptr<std::vector<std::unique_ptr<TSpeedDialItem>>> FSpeedDialList;
  std::vector<TFavIconItem> FFavIconList;
  TACState FACData;
  bool FHasPendingFavIcons = false;
};
