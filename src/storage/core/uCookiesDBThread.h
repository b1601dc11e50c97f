#pragma once
// The thread of cookies.db: the persistent cookies of the program's own HTTP client
// (session cookies stay in the central service object). Storing and reading for a
// request run on the caller's thread (fetch and downloader threads) under the file's
// named mutex; deleting and reading everything for the cookie list form are posted
// and answered to the window in WPARAM. Expired rows are never sent and are deleted
// at every opening.
//
// Lock order: DB_Mutex before RsltCookieListCS. The service object's third-party
// rule is called under DB_Mutex.
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFastList.h"
#include "storage/core/uBrowserCookie.h"
#include "storage/core/uCookieList.h"
#include "storage/core/uCookiesOwner.h"
#include "storage/core/uDatabaseThread.h"

class TURI;

class TCookiesDBThread : public TDatabaseThread {
 public:
  // Both interfaces are the central service object's; without them the thread fails
  // its start-up. ":memory:" for a portable copy on a read-only folder.
  TCookiesDBThread(IDatabaseOwner* aDownloadManagerObj, ICookiesOwner* aCookiesOwner);
  ~TCookiesDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  [[nodiscard]] bool CheckTables() override;
  QString GetMutexName() const override;

  // Replaces the stored cookie of the same name, domain and path (exact) by aCookie,
  // which stays the caller's. Nothing is kept unless both the deletion and the
  // insertion succeed. False when nothing was stored.
  [[nodiscard]] bool StoreCookie(const TBrowserCookie& aCookie);
  // Deletes the stored cookie of that name, domain and path (exact), as a session
  // cookie of the same identity displaces it. True when the statement ran.
  [[nodiscard]] bool RemoveCookie(const QString& aName, const QString& aDomain, const QString& aPath);
  // Adds to aCookieList (which then owns them) the unexpired stored cookies that go
  // with a request to aURI from a document on the host(s); true when one was added.
  [[nodiscard]] bool GetCookies(const TURI& aURI, const QStringList& aDocHosts, TCookieList& aCookieList);
  [[nodiscard]] bool GetCookies(const TURI& aURI, const QString& aDocHost, TCookieList& aCookieList);
  // Moves the cookies of the last full read into aCookieList, whose owner frees them
  // (ClearAndFree), and drops the result; false when there was none.
  [[nodiscard]] bool CopyResults(TFastList<TBrowserCookie>& aCookieList);

  // --- Statement routines (the caller holds DB_Mutex and, for writes, the
  // transaction); refused while terminating and in status 3.
  [[nodiscard]] bool CreateCookiesTable();
  [[nodiscard]] bool DeleteExpiredCookies();
  [[nodiscard]] bool DeleteCookie(const QString& aName, const QString& aDomain, const QString& aPath);
  [[nodiscard]] bool InsertCookie(const TBrowserCookie& aCookie);
  [[nodiscard]] bool ReplaceCookie(const TBrowserCookie& aCookie);

  // --- Requests (each replies to aReplyWnd, also after a failure).
  bool DeleteAllCookies(win::HWND aReplyWnd);
  bool DeleteCookieByID(win::HWND aReplyWnd, qint64 aID);
  bool SelectAllCookies(win::HWND aReplyWnd);

 protected:
  void Execute() override;

 private:
  // A list that frees its cookies when it goes.
  class TOwnedCookies : public TFastList<TBrowserCookie> {
   public:
    ~TOwnedCookies() override { ClearAndFree(); }
  };

  template <class TDocHosts>
  [[nodiscard]] bool SelectCookies(const TURI& aURI, const TDocHosts& aDocHosts, TCookieList& aCookieList);
  void HandleMessage(const win::MSG& aMsg);
  // A new cookie (MustFree set) from the current row of a "SELECT *".
  static std::unique_ptr<TBrowserCookie> CookieFromRow(sqlite3_stmt* aStatement);

  ICookiesOwner* const FCookiesOwner;
  // The last full read, under RsltCookieListCS.
  std::unique_ptr<TOwnedCookies> RsltCookieList;
  std::unique_ptr<TCriticalSectionWrapper> RsltCookieListCS;
};
