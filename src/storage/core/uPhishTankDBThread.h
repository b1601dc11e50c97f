#pragma once
// The thread of phishtank.db: one SHA-256 digest per address of the downloaded list
// of known phishing sites, taken over a fixed normalisation, so that a look-up is one
// indexed equality search. A new list is handed in on the caller's thread
// (CopyFromURIs), then PHISHTANK_UPDATE_MSG has the thread replace the stored rows;
// look-ups run on the callers' threads.
//
// A replacement writes the new digests into a table of its own connection first,
// in steps that let look-ups in between, and then swaps them in with one
// transaction: a look-up answers from the old rows until the new ones commit, never
// "not listed" because a replacement runs. A list from which no digest could be made
// is refused and the old rows stay.
//
// Lock order: DB_Mutex before HashArrayCS.
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>

#include "foundation/uCriticalSectionWrapper.h"
#include "storage/core/uDatabaseThread.h"
#include "storage/core/uJobRegistry.h"
#include "storage/core/uPhishTankOwner.h"

class TURI;

// The daily update job.
constexpr int PHISHTANK_JOB_ID = 1;
constexpr quint32 PHISHTANK_JOB_INTERVAL = 86400000;

// The address of a page the browser is about to open, prepared so that its digest
// matches the stored ones: trimmed, completed with http (no "com" label), the path
// "/" when it has none, and the digest of its canonical form computed. False for an
// empty text and for any scheme but http and https (no digest then).
[[nodiscard]] bool PreparePhishTankLookup(const QString& aAddress, TURI& aURI);

class TPhishTankDBThread : public TDatabaseThread {
 public:
  // The registry may be null (no update job is registered then); without the other
  // two the thread fails its start-up. ":memory:" for a portable copy on a read-only
  // folder.
  TPhishTankDBThread(IDatabaseOwner* aDownloadManagerObj, IPhishTankOwner* aOwner, IJobRegistry* aJobs);
  ~TPhishTankDBThread() override;

  void AfterConstruction() override;
  QString GetThreadsInfo() const override;
  [[nodiscard]] bool CheckTables() override;
  QString GetMutexName() const override;
  // The base check (which replies); after a failure the file is made anew.
  bool CheckIntegrity(bool aFull, win::HWND aReplyWnd) override;
  // Deletes and re-opens the file, and clears the date of the last list so that the
  // next download job fetches it at once. Status 1 while it re-opens, then 0, or 3
  // when the re-open fails.
  [[nodiscard]] bool ResetDatabase() override;

  // The digests of the addresses, in order, become the pending list (replacing what
  // was pending); a slot whose address does not normalise stays empty. False, with
  // nothing pending, for no address or when not one digest could be made.
  [[nodiscard]] bool CopyFromURIs(const QStringList& aURIs);
  // Whether the digest aURI carries is stored (see PreparePhishTankLookup).
  [[nodiscard]] bool SearchURI(const TURI* aURI);
  // True from the start of a replacement to its end.
  bool Updating() const { return FUpdating.load(); }

  // --- Work of the posted requests, public so that tests can run it directly.
  // Replaces the stored rows by the pending digests; the pending list is dropped
  // whatever the outcome. On success the date of the last list becomes now.
  bool UpdateEntries();
  // Registers the daily job (type 9) unless the list is not in use or one exists.
  void AddUpdateJob();

  // --- Normalisation of a listed address.
  // Trimmed, references decoded, parsed, completed with http (no "com" label), the
  // path "/" when there is none. False for an empty text.
  [[nodiscard]] bool NormalizeURI(const QString& aText, TURI& aURI);
  // The list writes some characters as HTML references ("&amp;"): each "&name;" is
  // replaced by DecodeCharacterReference of the name.
  void DecodeCharacterReferences(QString& aText);
  // A named reference from the entity table, "#" decimal or "#x" hexadecimal (its last
  // four digits); "" for an empty name, "#" or "#x"; "&name;" unchanged for an unknown
  // name or the value 0.
  static QString DecodeCharacterReference(const QString& aName);

  // --- Statement routines (the caller holds DB_Mutex); refused while terminating
  // and in status 3.
  [[nodiscard]] bool HashExists(const QString& aHash);
  [[nodiscard]] bool CreateEntriesTable();
  [[nodiscard]] bool CreateEntriesIndex();

 protected:
  void Execute() override;

 private:
  void HandleMessage(const win::MSG& aMsg);
  // Writes the pending digests into the connection's own staging table, a step at a
  // time, each step under the mutex.
  [[nodiscard]] bool StageHashes(const QStringList& aHashes);
  // One transaction: the stored rows give way to the staged ones.
  [[nodiscard]] bool SwapInStagedRows();
  void DropStagingTable();
  void ClearHashArray();
  void StampLastUpdate();
  void ClearLastUpdate();

  IPhishTankOwner* const FOwner;
  IJobRegistry* const FJobs;
  // The pending digests, under HashArrayCS.
  QStringList FHashArray;
  std::unique_ptr<TCriticalSectionWrapper> HashArrayCS;
  std::atomic<bool> FUpdating{false};
};
