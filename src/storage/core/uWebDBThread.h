#pragma once
// The thread of web.db: for each web host (name, port and realm) whether logins
// may be remembered there, and the remembered logins themselves, of page forms
// and of HTTP authentication. Nothing here touches the file on the caller's
// thread: a caller stores a request, the thread runs it and answers the request's
// window, and the caller then copies the answer out by its request ID.
//
// Passwords are stored only in their protected form (uStoredPasswords.h): a
// password that cannot be protected fails its store; no row ever holds one as
// typed.
//
// Lock order: DB_Mutex first, then at most one of RequestCS and ResultsCS; the
// two are never held together.
#include <QString>
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "storage/core/uDatabaseThread.h"

// The kinds of autofill row.
constexpr int WEBAF_TYPE_FORM_LOGIN = 1;
constexpr int WEBAF_TYPE_FORM_EMAIL_LOGIN = 2;
constexpr int WEBAF_TYPE_HTTP_LOGIN = 3;

class TWebDBThread : public TDatabaseThread {
 public:
  // ":memory:" for a portable copy on a read-only folder.
  explicit TWebDBThread(IDatabaseOwner* aDownloadManagerObj);
  ~TWebDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;

  // --- Queued requests: the new request ID (1, 2, 3 ... across all of them), or
  // -1 when the request could not be stored. The answer goes to aHandle (none
  // for 0) with WPARAM 1 or 0 and the request ID in LPARAM.
  [[nodiscard]] int SelectAllHosts(win::HWND aHandle);
  [[nodiscard]] int SelectHost(const QString& aHost, int aPort, const QString& aRealm, win::HWND aHandle);
  [[nodiscard]] int SelectHost(int aHostID, win::HWND aHandle);
  [[nodiscard]] int InsertHost(const QString& aHost, int aPort, const QString& aRealm, int aAutofill,
                               win::HWND aHandle);
  [[nodiscard]] int UpdateHost(int aID, int aAutofill, win::HWND aHandle);
  // aUsername and aPassword name the form's fields (empty for HTTP logins).
  [[nodiscard]] int CheckAutofill(const QString& aHost, const QString& aUsername, const QString& aPassword,
                                  const QString& aRealm, int aPort, win::HWND aHandle);
  [[nodiscard]] int SelectAutofill(const QString& aHost, const QString& aRealm, int aPort, win::HWND aHandle);
  [[nodiscard]] int SelectAutofill(int aHostID, win::HWND aHandle);
  // A host ID of 0 or less makes a new host row first.
  [[nodiscard]] int InsertAutofill(int aHostID, const QString& aHost, int aPort, const QString& aRealm,
                                   int aAutofill, int aFieldType, const QString& aName1, const QString& aValue1,
                                   const QString& aName2, const QString& aValue2, win::HWND aHandle);
  [[nodiscard]] int UpdateAutofill(int aID, int aHostID, int aFieldType, const QString& aName1,
                                   const QString& aValue1, const QString& aName2, const QString& aValue2,
                                   win::HWND aHandle);

  // --- Direct requests: true when posted. The answer carries LPARAM 0.
  [[nodiscard]] bool DeleteHost(int aID, win::HWND aHandle);
  [[nodiscard]] bool DeleteAllHosts(win::HWND aHandle);
  [[nodiscard]] bool DeleteAutofill(int aID, win::HWND aHandle);
  [[nodiscard]] bool DeleteAllAutoFill(win::HWND aHandle);
  [[nodiscard]] bool DeleteLoginAutoFill(win::HWND aHandle);

  // --- Answers, each taken out once by its request ID (greater than 0).
  // The select-host entry holds the found host, or the request as it was made.
  [[nodiscard]] bool CopySelectHostResults(int aReqID, THostData& aHost);
  [[nodiscard]] bool CopySelectAllHostsResults(int aReqID, THostCfgArray& aResult);
  // Check-autofill and select-autofill answers share one list: either copy takes
  // either answer.
  [[nodiscard]] bool CopyCheckAutofillResults(int aReqID, THostAutoFillResultItem& aResult);
  [[nodiscard]] bool CopyAutofillResults(int aReqID, TAutoFillResultsArray& aArray);

 protected:
  void Execute() override;

 private:
  enum class TRequestList { rlHosts, rlAutofill };

  void HandleMessage(const win::MSG& aMsg);
  [[nodiscard]] int QueueHostRequest(win::UINT aMsg, THostData aData);
  [[nodiscard]] int QueueAutofillRequest(win::UINT aMsg, TAutoFillData aData);
  [[nodiscard]] bool PostDirect(win::UINT aMsg, win::HWND aHandle, win::LPARAM aLParam);
  // A copy of the waiting request; false when the ID is not waiting.
  [[nodiscard]] bool FindHostRequest(int aReqID, THostData& aData);
  [[nodiscard]] bool FindAutofillRequest(int aReqID, TAutoFillData& aData);
  void RemoveRequest(TRequestList aList, int aReqID);
  void StoreSelectHostAnswer(const THostData& aData);
  void AddAutofillAnswer(const THostAutoFillResultItem& aItem);
  void AddHostListAnswer(const THostResultItem& aItem);

  // The handlers; each holds the named mutex for its whole work.
  void DoSelectHost(int aReqID);
  void DoInsertHost(int aReqID);
  void DoUpdateHost(int aReqID);
  void DoDeleteHost(win::HWND aHandle, int aID);
  void DoDeleteAll(win::HWND aHandle, const QString& aSQL, win::UINT aReply);
  void DoDeleteAutofill(win::HWND aHandle, int aID);
  void DoSelectAutofill(int aReqID);
  void DoCheckAutofill(int aReqID);
  void DoInsertAutofill(int aReqID);
  void DoUpdateAutofill(int aReqID);
  void DoSelectAllHosts(int aReqID);

  // --- Statement routines (the caller holds the mutex).
  [[nodiscard]] bool SearchHost(THostData& aData);
  [[nodiscard]] int SearchHostID(const QString& aHost, int aPort, const QString& aRealm);
  [[nodiscard]] int InsertHostRow(const QString& aHost, int aPort, const QString& aRealm, int aAutofill);
  // Runs a one-parameter statement on an ID; true when it ran to its end.
  [[nodiscard]] bool RunWithID(const QString& aSQL, int aID);
  // COUNT(*) of a statement whose parameters aBind sets (false when it cannot); -1
  // on failure.
  template <class TBind>
  [[nodiscard]] qint64 CountRows(const QString& aSQL, const TBind& aBind);
  // At most aMax rows of an autofill select, the password opened.
  template <class TBind>
  [[nodiscard]] bool ReadAutofillRows(const QString& aSQL, const TBind& aBind, qint64 aMax,
                                      TAutoFillResultsArray& aRows);
  bool CreateHostsTable();
  bool CreateAutofillTable();
  bool CreateTrigger();

  void ClearAll();

  std::unique_ptr<TCriticalSectionWrapper> RequestCS;
  std::unique_ptr<TCriticalSectionWrapper> ResultsCS;
  THostDataArray FHostArray;                            // under RequestCS
  TAutoFillDataArray FAFArray;                          // under RequestCS
  int FReqIDGen = 0;                                    // under RequestCS
  THostAutoFillResultsArray FHostAutoFillResultsArray;  // under ResultsCS
  THostResultArray FHostResultArray;                    // under ResultsCS
};
