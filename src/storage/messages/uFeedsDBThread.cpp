/*
 * Opens feeds.db on its own thread, sets up its schema and then serves posted requests. Execute
 * opens the file, publishes the outcome in FOpened and reports it to the owner before entering the
 * message loop, where HandleMessage routes each request. Operations called from other threads test
 * FOpened through Usable(), so it has to be set before the ready notice goes out. CheckTables
 * creates what is absent and can be repeated on a file that is already complete.
 */
#include "storage/messages/uFeedsDBThread.h"

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uEmailDBColumns.h"
#include "storage/messages/uFeedsDBColumns.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// Name of the root folder of a new file.
constexpr int kRootFolderNameSlot = 451;

}  // namespace

TFeedsDBThread::TFeedsDBThread(IDatabaseOwner* aDownloadManagerObj, IJobRegistry* aJobs)
    : TDatabaseThread(aDownloadManagerObj), FJobs(aJobs), FClock(&NowUTC) {
  // An in-memory database vanishes with its connection, so a portable copy on a read-only folder
  // keeps no feeds after the run.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("feeds.db");
}

TFeedsDBThread::~TFeedsDBThread() {
  // The thread has to stop here, while the members its requests use still exist; the base
  // destructor runs only after they are gone.
  StopThread();
  // The lock is null if AfterConstruction never ran.
  if (FeedSubscriptionCS) FeedSubscriptionCS->MarkDestroyed();
}

void TFeedsDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  FeedSubscriptionCS = std::make_unique<TCriticalSectionWrapper>();
}

QString TFeedsDBThread::GetMutexName() const { return QStringLiteral("Quillmere_feedsdb_mutex"); }

QString TFeedsDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("FEEDSDB (")); }

// The owner is told before the statement runs, and anything but SQLITE_DONE counts as failure.
bool TFeedsDBThread::CreateTable(const QString& aSQL) {
  if (Refused()) return false;
  SendDMMessage(DB_CREATING_MSG, 0, 0);
  return ExecuteSQL(aSQL) == SQLITE_DONE;
}

// Runs in dependency order: tables, then the triggers on them, then the root folder. A failed step
// returns false at once, and a later run picks up at what is still absent.
bool TFeedsDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  const QString Primary = QStringLiteral(" (") + id + QStringLiteral(" INTEGER PRIMARY KEY,");
  if (!TableExists(QStringLiteral("folders")) &&
      !CreateTable(QStringLiteral("CREATE TABLE folders") + Primary + ffld_folderid + QStringLiteral(" INTEGER,") +
                   ffld_name + QStringLiteral(" TEXT,") + ffld_date + QStringLiteral(" TEXT);")))
    return false;
  if (!TableExists(QStringLiteral("subscriptions")) &&
      !CreateTable(QStringLiteral("CREATE TABLE subscriptions") + Primary + fsub_folderid +
                   QStringLiteral(" INTEGER,") + fsub_name + QStringLiteral(" TEXT,") + fsub_link +
                   QStringLiteral(" TEXT,") + fsub_update + QStringLiteral(" INTEGER,") + fsub_color +
                   QStringLiteral(" INTEGER,") + fsub_anntype + QStringLiteral(" INTEGER);")))
    return false;
  if (!TableExists(QStringLiteral("items"))) {
    if (!CreateTable(QStringLiteral("CREATE TABLE items") + Primary + fitm_subscriptionid +
                     QStringLiteral(" INTEGER,") + fitm_html + QStringLiteral(" BLOB,") + fitm_title +
                     QStringLiteral(" TEXT,") + fitm_description + QStringLiteral(" TEXT,") + fitm_date +
                     QStringLiteral(" TEXT,") + fitm_hash + QStringLiteral(" INTEGER,") + fitm_flags +
                     QStringLiteral(" INTEGER,") + fitm_read + QStringLiteral(" INTEGER);")))
      return false;
    // Built only together with a new items table. The subscription comes first in the index
    // because the item list and the duplicate lookup both select by it.
    if (ExecuteSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS items_idx ON items (") + fitm_subscriptionid +
                   QStringLiteral(", ") + fitm_title + QStringLiteral(", ") + fitm_description +
                   QStringLiteral(", ") + fitm_date + QStringLiteral(");")) != SQLITE_DONE)
      return false;
  }
  // GetArtFlags reads these columns by position, so their order must not change without changing
  // it too.
  if (!TableExists(QStringLiteral("artflags")) &&
      !CreateTable(QStringLiteral("CREATE TABLE artflags") + Primary + aflg_accountid + QStringLiteral(" INTEGER,") +
                   aflg_index + QStringLiteral(" INTEGER,") + aflg_field + QStringLiteral(" INTEGER,") + aflg_image +
                   QStringLiteral(" INTEGER,") + aflg_search + QStringLiteral(" TEXT,") + aflg_descr +
                   QStringLiteral(" TEXT);")))
    return false;
  // The trigger text spells out OLD.id, so the id column must keep that name. Deleting the
  // subscriptions here fires the trigger created next, which removes their items.
  if (ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS folders_bef_del BEFORE DELETE ON folders FOR EACH ROW "
                                "BEGIN DELETE FROM subscriptions WHERE (") +
                 fsub_folderid + QStringLiteral("=OLD.id); DELETE FROM folders WHERE (") + ffld_folderid +
                 QStringLiteral("=OLD.id); END")) != SQLITE_DONE)
    return false;
  if (ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS subscriptions_bef_del BEFORE DELETE ON subscriptions "
                                "FOR EACH ROW BEGIN DELETE FROM items WHERE (") +
                 fitm_subscriptionid + QStringLiteral("=OLD.id); END")) != SQLITE_DONE)
    return false;
  // The root is the folder whose parent is -1. A negative count means the query failed, which must
  // not be taken for a file without a root, or a second one could be added.
  const qint64 Roots =
      CountRows(QStringLiteral("SELECT COUNT(*) FROM folders WHERE (") + ffld_folderid + QStringLiteral("=?);"),
                [](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, -1); });
  if (Roots < 0) return false;
  if (Roots > 0) return true;
  TTransactionScope Transaction(*this);
  // The chain stops at the first failure, so Commit is reached only when the root row has a valid
  // id.
  return Transaction.Begun() &&
         InsertFolderRow(-1, GlobalTranslations().GetItem(kRootFolderNameSlot), FClock()) > 0 &&
         Transaction.Commit();
}

void TFeedsDBThread::Execute() {
  win::MSG Msg;
  // Peeking makes Windows create the thread's message queue, without which messages posted to the
  // thread would fail. PM_NOREMOVE leaves a waiting message in place.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  // Stored before NextStatus, so an owner that reacts to the notice by calling an operation
  // already finds the file usable.
  FOpened.store(Opened);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_FEEDSDB_READY, Opened);
  // The owner has been told of the failure by now. The thread ends, and FOpened stays false, so
  // later operations are refused.
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

void TFeedsDBThread::HandleMessage(const win::MSG& aMsg) {
  // wParam carries the window to reply to; for a subscription save, lParam carries the
  // subscription's ID.
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case DB_ADD_JOBS_MSG: AddFeedJobs(); break;
    case FEEDSDB_SAVE_SUBSCRIPTION_MSG: SaveSubscription(Window, static_cast<int>(aMsg.lParam)); break;
    default: break;
  }
}

