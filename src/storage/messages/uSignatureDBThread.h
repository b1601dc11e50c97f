#pragma once
// The thread of signatures.db: the one list of named message signatures that the
// e-mail accounts and the newsgroup reader choose from. The whole list is read and
// stored on the caller's thread under the file's named mutex; the composers ask
// for it with SIGNATURES_LOAD_MSG and copy the answer out of the thread's array.
//
// Lock order: DB_Mutex first, then SignatureInfoArrayCS; the load request never
// holds both.
#include <functional>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/messages/uSignatureDBOperations.h"

constexpr unsigned DM_STATUS_SIGNATUREDB_READY = 0x800;

class TSignatureDBThread : public TDatabaseThread, public ISignatureDBOperations {
 public:
  // Tells the e-mail database that a stored signature was deleted.
  using TSignatureDeleted = std::function<void(int aSignatureID)>;

  // ":memory:" for a portable copy on a read-only folder.
  TSignatureDBThread(IDatabaseOwner* aDownloadManagerObj, TSignatureDeleted aSignatureDeleted);
  ~TSignatureDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  bool CheckTables() override;
  QString GetMutexName() const override;

  bool GetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) override;
  // All or nothing; the deleted signatures are announced once the save committed.
  bool SetSignatureInfoArray(TSignatureInfoArray& aSignatureInfoArray) override;
  bool CopyToSignatureInfoArray(TSignatureInfoArray& aRsltArray) override;
  [[nodiscard]] bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray);

 protected:
  void Execute() override;

 private:
  void HandleMessage(const win::MSG& aMsg);
  void LoadSignatures(win::HWND aReplyWnd);

  const TSignatureDeleted FSignatureDeleted;
  std::unique_ptr<TCriticalSectionWrapper> SignatureInfoArrayCS;
  TSignatureInfoArray FSignatureInfoArray;  // under SignatureInfoArrayCS
};
