/*
 * Stores the SHA-256 digests of listed phishing addresses in a SQLite table and answers whether a
 * given address is among them. CopyFromURIs normalises and hashes a list into FHashArray;
 * UpdateEntries, run for a posted message, copies that list, stages it in a temporary table and
 * swaps it into the stored rows. A look-up goes through PreparePhishTankLookup, which puts a
 * digest into the TURI, and then SearchURI, which reads it from there. Both paths must complete
 * and canonicalise an address alike, or equal addresses give different digests. DB_Mutex guards
 * the connection and HashArrayCS the pending list.
 */
#include "storage/core/uPhishTankDBThread.h"

#include "foundation/uEntitiesList.h"
#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uNumberHelpers.h"
#include "foundation/uStartUpFlags.h"
#include "foundation/uURI.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/core/uStorageLog.h"

namespace {
// Rows written per step of a replacement: small enough that a look-up waits for one
// step at most, large enough that the steps' transactions cost little.
constexpr int kStagingStep = 2000;

bool IsHexDigit(QChar aChar) {
  return (aChar >= u'0' && aChar <= u'9') || (aChar >= u'a' && aChar <= u'f') || (aChar >= u'A' && aChar <= u'F');
}

// The path "/" for an address that has none, as the stored digests have it.
void EnsurePath(TURI& aURI) {
  if (!aURI.HasPath() || aURI.Path().isEmpty()) aURI.SetPath(QStringLiteral("/"));
}
}  // namespace

bool PreparePhishTankLookup(const QString& aAddress, TURI& aURI) {
  const QString text = TrimURIText(aAddress);
  if (text.isEmpty()) return false;
  aURI.SetURI(text);
  // Fix runs before the scheme test, so an address typed without a scheme is judged as http.
  // Character references are not decoded here, unlike in NormalizeURI: they belong to the way the
  // list is written, not to a browser address.
  aURI.Fix(kSchemeHttp, false);
  if (aURI.Scheme() != kSchemeHttp && aURI.Scheme() != kSchemeHttps) return false;
  EnsurePath(aURI);
  // The digest comes last because it must cover the completed scheme and path. SearchURI does not
  // compute it again.
  aURI.RecalculateSHA256Hash(aURI.CanonicalURI());
  return true;
}

TPhishTankDBThread::TPhishTankDBThread(IDatabaseOwner* aDownloadManagerObj, IPhishTankOwner* aOwner,
                                       IJobRegistry* aJobs)
    : TDatabaseThread(aDownloadManagerObj), FOwner(aOwner), FJobs(aJobs) {
  // A portable copy on a read-only folder keeps the list in memory for this run.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("phishtank.db");
}

TPhishTankDBThread::~TPhishTankDBThread() {
  // The thread is stopped first because Execute and its handlers use members of this class, which
  // are gone by the time the base destructor runs.
  StopThread();
  ClearHashArray();
  // Null when the object is destroyed before AfterConstruction has run.
  if (HashArrayCS) HashArrayCS->MarkDestroyed();
}

// The lock of the pending list exists only from here on, so no list may be handed in earlier.
void TPhishTankDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  HashArrayCS = std::make_unique<TCriticalSectionWrapper>();
}

QString TPhishTankDBThread::GetMutexName() const { return QStringLiteral("Quillmere_phishtankdb_mutex"); }

QString TPhishTankDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("PHISHTANKDB (")); }

// --- Opening, checks and reset ----------------------------------------------------

bool TPhishTankDBThread::CheckTables() {
  if (TDatabaseThread::CheckTables() && TableExists(QStringLiteral("entries"))) return true;
  return CreateEntriesTable() && CreateEntriesIndex();
}

// The id is an INTEGER PRIMARY KEY, so SQLite assigns it itself, from 1 in an empty table;
// HashExists relies on ids above 0. A statement without result rows has succeeded when it ends in
// SQLITE_DONE.
bool TPhishTankDBThread::CreateEntriesTable() {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(QStringLiteral("CREATE TABLE entries (") + dbcol::id + QStringLiteral(" INTEGER PRIMARY KEY,") +
                    dbcol::ent_hash + QStringLiteral(" TEXT);")) == SQLITE_DONE;
}

// The index is not unique: a list may hold the same address twice, and several slots may be empty.
bool TPhishTankDBThread::CreateEntriesIndex() {
  if (Refused()) return false;
  return ExecuteSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS entries_idx ON entries (") + dbcol::ent_hash +
                    QStringLiteral(");")) == SQLITE_DONE;
}

bool TPhishTankDBThread::CheckIntegrity(bool aFull, win::HWND aReplyWnd) {
  const bool result = TDatabaseThread::CheckIntegrity(aFull, aReplyWnd);
  // A file that failed its check is made anew; one that cannot be leaves the thread
  // in its error status.
  if (!result && !ResetDatabase()) qCWarning(lcStorage).noquote() << FileName() << "could not be made anew";
  // This is the outcome of the check, not of the reset: it is false even when the file was made
  // anew successfully.
  return result;
}

bool TPhishTankDBThread::ResetDatabase() {
  bool result = false;
  {
    // The mutex is held until the final status is set, so a look-up waiting for it finds either a
    // re-opened database or the error status.
    TDBMutexLock lock(DB_Mutex.get());
    // The failed check left status 3, in which every step of the re-open refuses.
    SetStatus(THREAD_STATUS_INITIALIZING);
    result = lock.Locked() && TDatabaseThread::ResetDatabase();
    SetStatus(result ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  }
  // Called after the mutex is released, so the owner's code does not run under it, and also when
  // the reset failed.
  ClearLastUpdate();
  return result;
}

void TPhishTankDBThread::Execute() {
  win::MSG msg;
  // Peeking makes Windows create this thread's message queue. It has to exist before NextStatus
  // reports the thread, since a message posted to a thread without a queue is lost.
  win::PeekMessage(msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool opened = FDownloadManagerObj != nullptr && FOwner != nullptr && OpenDatabase(false);
  SetStatus(opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // A failed opening is reported too, before the thread ends.
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_PHISHTANKDB_READY, opened);
  if (!opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TPhishTankDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, window); break;
    case DB_ADD_JOBS_MSG: AddUpdateJob(); break;
    case PHISHTANK_UPDATE_MSG: UpdateEntries(); break;
    default: break;
  }
}

// --- Normalisation -----------------------------------------------------------------

QString TPhishTankDBThread::DecodeCharacterReference(const QString& aName) {
  if (aName.isEmpty()) return {};
  const QString unchanged = u'&' + aName + u';';
  if (aName[0] != u'#') {
    QChar character;
    if (GlobalEntitiesList != nullptr && GlobalEntitiesList->GetEntity(aName, character)) return QString(character);
    return unchanged;
  }
  quint32 value = 0;
  if (aName.size() >= 2 && (aName[1] == u'x' || aName[1] == u'X')) {
    const QString digits = aName.mid(2);
    if (digits.isEmpty()) return {};
    bool hex = true;
    // All the digits are tested, not just the four that count: "#xZZ0026" must not pass as 0026.
    for (const QChar c : digits) hex = hex && IsHexDigit(c);
    // Only the last four digits count: the value is one 16-bit character.
    if (hex) value = digits.right(4).toUInt(nullptr, 16);
  } else {
    const QString digits = aName.mid(1);
    if (digits.isEmpty()) return {};
    // Cut to 16 bits like the hexadecimal form: "#38" gives "&", and so does "#65574", as 65574 -
    // 65536 = 38.
    value = static_cast<quint32>(DigitsToIntDef(digits, 0)) & 0xFFFF;
  }
  // Zero also stands for digits that could not be read: "#xZZ" leaves the value at 0 and comes
  // back as "&#xZZ;".
  if (value == 0) return unchanged;
  return QString(QChar(static_cast<char16_t>(value)));
}

void TPhishTankDBThread::DecodeCharacterReferences(QString& aText) {
  qsizetype ampersand = aText.indexOf(u'&');
  if (ampersand < 0) return;
  QString result;
  qsizetype copied = 0;  // the end of the last reference replaced
  // One pass from left to right. For "a=1&amp;b=2" the ampersand is at 3 and the semicolon at 7,
  // so the name is "amp", copying resumes at 8 and the result is "a=1&b=2". Replaced text is not
  // scanned again: "&amp;lt;" becomes "&lt;", not "<".
  while (ampersand >= 0 && !Terminated()) {
    const qsizetype semicolon = aText.indexOf(u';', ampersand + 1);
    if (semicolon < 0) break;
    result += QStringView(aText).mid(copied, ampersand - copied);
    result += DecodeCharacterReference(aText.mid(ampersand + 1, semicolon - ampersand - 1));
    copied = semicolon + 1;
    ampersand = aText.indexOf(u'&', copied);
  }
  // Takes over whatever follows the last reference, including an ampersand with no semicolon after
  // it.
  result += QStringView(aText).mid(copied);
  aText = result;
}

bool TPhishTankDBThread::NormalizeURI(const QString& aText, TURI& aURI) {
  QString text = TrimURIText(aText);
  if (text.isEmpty()) return false;
  // Decoding must precede parsing: the "#" in a reference such as "&#38;" would otherwise be read
  // as the start of a fragment.
  DecodeCharacterReferences(text);
  aURI.SetURI(text);
  aURI.Fix(kSchemeHttp, false);
  EnsurePath(aURI);
  return true;
}

// --- Taking a list -----------------------------------------------------------------

bool TPhishTankDBThread::CopyFromURIs(const QStringList& aURIs) {
  TCSGuard guard(HashArrayCS.get());
  if (!guard) return false;
  // The old list goes first, so each failure below leaves nothing pending. The new one is built in
  // a local list and moved in only when complete.
  FHashArray.clear();
  if (aURIs.isEmpty()) return false;
  QStringList hashes;
  hashes.reserve(aURIs.size());
  bool anyDigest = false;
  TURI uri;
  for (const QString& address : aURIs) {
    if (Terminated()) return false;
    QString hash;
    // An address that fails keeps its place as an empty string; HashExists refuses empty digests,
    // so such a row cannot be matched.
    if (NormalizeURI(address, uri)) {
      uri.RecalculateSHA256Hash(uri.CanonicalURI());
      hash = uri.SHA256Hash();
    }
    anyDigest = anyDigest || !hash.isEmpty();
    hashes.append(hash);
  }
  // A list that gave no digest at all would empty the protection: it is not taken.
  if (!anyDigest) return false;
  FHashArray = std::move(hashes);
  return true;
}

void TPhishTankDBThread::ClearHashArray() {
  TCSGuard guard(HashArrayCS.get());
  if (guard) FHashArray.clear();
}

// --- Replacing the rows -------------------------------------------------------------

void TPhishTankDBThread::DropStagingTable() {
  TDBMutexLock lock(DB_Mutex.get());
  if (lock.Locked()) ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS temp.entries_new;"));
}

bool TPhishTankDBThread::StageHashes(const QStringList& aHashes) {
  {
    TDBMutexLock lock(DB_Mutex.get());
    if (!lock.Locked() || Refused()) return false;
    // Removes a table left by an earlier run, which would make the CREATE below fail.
    ExecuteSQL(QStringLiteral("DROP TABLE IF EXISTS temp.entries_new;"));
    // In the connection's temporary store: nothing of it outlives the connection.
    if (ExecuteSQL(QStringLiteral("CREATE TEMP TABLE entries_new (") + dbcol::id +
                   QStringLiteral(" INTEGER PRIMARY KEY,") + dbcol::ent_hash + QStringLiteral(" TEXT);")) !=
        SQLITE_DONE)
      return false;
  }
  qsizetype next = 0;
  while (next < aHashes.size()) {
    // Between steps the mutex is free: look-ups go on answering from the stored rows.
    TDBMutexLock lock(DB_Mutex.get());
    // Each step is a transaction of its own: 5000 digests take three, of 2000, 2000 and 1000 rows.
    if (!lock.Locked() || Refused() || !BeginTransaction()) return false;
    // The inner block ends the statement's life before the transaction is committed or rolled
    // back.
    bool written = false;
    {
      TSQLiteStatement statement;
      written = PrepareStatement(QStringLiteral("INSERT INTO temp.entries_new (") + dbcol::ent_hash +
                                     QStringLiteral(") VALUES (?);"),
                                 statement);
      const qsizetype end = qMin(next + kStagingStep, aHashes.size());
      for (; written && next < end; ++next) {
        // SQLite accepts new bindings on a statement that has been stepped only after a reset,
        // hence the reset after each row.
        written = !Terminated() && BindText(statement, 1, aHashes[next]) && StepStatement(statement) == SQLITE_DONE &&
                  ResetStatement(statement);
      }
    }
    // Only the current step is undone. Rows of earlier steps stay in the staging table until
    // UpdateEntries drops it.
    if (!written) {
      RollbackTransaction();
      return false;
    }
    if (!CommitTransaction()) return false;
  }
  return true;
}

bool TPhishTankDBThread::SwapInStagedRows() {
  TDBMutexLock lock(DB_Mutex.get());
  if (!lock.Locked() || Refused()) return false;
  // Declared after the lock, so it is destroyed first and the transaction is over before the mutex
  // is released.
  TTransactionScope transaction(*this);
  if (!transaction.Begun()) return false;
  using namespace dbcol;
  const bool swapped =
      ExecuteSQL(QStringLiteral("DELETE FROM entries;")) == SQLITE_DONE &&
      ExecuteSQL(QStringLiteral("INSERT INTO entries (") + ent_hash + QStringLiteral(") SELECT ") + ent_hash +
                 QStringLiteral(" FROM temp.entries_new ORDER BY ") + id + u';') == SQLITE_DONE &&
      !Terminated();
  // Commit is reached only when the delete and the insert both finished and no stop was requested.
  // The rows get fresh ids in list order.
  return swapped && transaction.Commit();
}

bool TPhishTankDBThread::UpdateEntries() {
  FUpdating = true;
  bool result = false;
  QStringList hashes;
  {
    // The list is copied so that HashArrayCS is free again before StageHashes takes DB_Mutex;
    // holding it would reverse the lock order.
    TCSGuard guard(HashArrayCS.get());
    if (guard) hashes = FHashArray;
  }
  bool anyDigest = false;
  for (const QString& hash : hashes) anyDigest = anyDigest || !hash.isEmpty();
  // Nothing pending (a second update for one list) or nothing usable: the stored
  // rows stay.
  if (anyDigest && Status() != THREAD_STATUS_ERROR) result = StageHashes(hashes) && SwapInStagedRows();
  // Runs on every outcome, since a failed or interrupted staging leaves its table behind.
  DropStagingTable();
  // After a failure the earlier date stays, just as the stored rows do.
  if (result) StampLastUpdate();
  ClearHashArray();
  FUpdating = false;
  return result;
}

// --- Look-ups -----------------------------------------------------------------------

bool TPhishTankDBThread::HashExists(const QString& aHash) {
  if (aHash.isEmpty() || Refused()) return false;
  TSQLiteStatement statement;
  // Column 0 of "SELECT *" is the id, because CreateEntriesTable declares it first.
  return PrepareStatement(QStringLiteral("SELECT * FROM entries WHERE (") + dbcol::ent_hash +
                              QStringLiteral("=?) LIMIT 1;"),
                          statement) &&
         BindText(statement, 1, aHash) && StepStatement(statement) == SQLITE_ROW && ColumnInt64(statement, 0) > 0;
}

// False means "not listed" but also that no answer was possible: no address, no digest, no lock,
// or a thread that is stopping or in error.
bool TPhishTankDBThread::SearchURI(const TURI* aURI) {
  if (aURI == nullptr) return false;
  TDBMutexLock lock(DB_Mutex.get());
  return lock.Locked() && HashExists(aURI->SHA256Hash());
}

// --- Settings and the job -----------------------------------------------------------

void TPhishTankDBThread::StampLastUpdate() {
  if (FOwner != nullptr) FOwner->SetLastPhishTankUpdate(NowUTC());
}

void TPhishTankDBThread::ClearLastUpdate() {
  if (FOwner != nullptr) FOwner->SetLastPhishTankUpdate(0);
}

void TPhishTankDBThread::AddUpdateJob() {
  if (Terminated() || Status() == THREAD_STATUS_ERROR || FOwner == nullptr || FJobs == nullptr) return;
  // The existence test makes repeated requests harmless: a second one adds no second job.
  if (!FOwner->UsePhishTank() || FJobs->JobSched_JobSchedulerItemTypeExists(JOB_TYPE_PHISHTANK)) return;
  // The interval is in milliseconds: 24 * 60 * 60 * 1000 = 86400000, one day.
  FJobs->JobSched_AddJobSchedulerItem(PHISHTANK_JOB_ID, PHISHTANK_JOB_INTERVAL, JOB_TYPE_PHISHTANK);
}
