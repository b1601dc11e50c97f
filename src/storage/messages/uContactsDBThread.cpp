/*
 * Opens contacts.db on a thread of its own, creates its tables, triggers and root folder where
 * they are absent, and then serves posted requests one after another. A caller first stages the
 * input through a hand-over method, then posts the request with its reply window, and copies the
 * result out once the reply has come. Staged inputs and results share the same few fields, each
 * guarded by a critical section, so a later request or staging replaces what an earlier one left.
 * Conversions between the contact model's objects and plain records happen in the hand-overs, so
 * the requests handled here work on records alone.
 */
#include "storage/messages/uContactsDBThread.h"

#include "foundation/uDateTime.h"
#include "foundation/uFileNames.h"
#include "foundation/uStartUpFlags.h"
#include "i18n/uTranslations.h"
#include "platform/win/Messages.h"
#include "storage/core/uDBColumnNames.h"
#include "storage/messages/uContactsDBColumns.h"
#include "storage/messages/uMessageDBMessages.h"

namespace {

using namespace dbcol;

// Name of the root folder.
constexpr int kRootFolderNameSlot = 329;

}  // namespace

TContactsDBThread::TContactsDBThread(IDatabaseOwner* aDownloadManagerObj, IContactModelSource* aModels,
                                     TVCardRemoved aVCardRemoved)
    : TDatabaseThread(aDownloadManagerObj), FModels(aModels), FVCardRemoved(std::move(aVCardRemoved)),
      FClock(&NowUTC) {
  // The in-memory database goes through the same table creation and serves the same requests, but
  // its contents are gone once it is closed.
  if (PortableMode() && !DataFolderWritable())
    FDBPath = QStringLiteral(":memory:");
  else
    FDBPath = GetAppDataFolder() + QStringLiteral("contacts.db");
}

TContactsDBThread::~TContactsDBThread() {
  // The thread has to end first: its requests use the locks and fields of this class, which are
  // destroyed before the base class destructor runs.
  StopThread();
  for (TCriticalSectionWrapper* Lock :
       {AddressArrayCS.get(), FolderInfoCS.get(), WorkDirCS.get(), FullNameCS.get(), VCardCS.get(), ContactsCS.get(),
        ACDataCS.get()}) {
    // A lock is null when AfterConstruction did not run for this object.
    if (Lock != nullptr) Lock->MarkDestroyed();
  }
}

void TContactsDBThread::AfterConstruction() {
  TDatabaseThread::AfterConstruction();
  AddressArrayCS = std::make_unique<TCriticalSectionWrapper>();
  FolderInfoCS = std::make_unique<TCriticalSectionWrapper>();
  WorkDirCS = std::make_unique<TCriticalSectionWrapper>();
  FullNameCS = std::make_unique<TCriticalSectionWrapper>();
  VCardCS = std::make_unique<TCriticalSectionWrapper>();
  ContactsCS = std::make_unique<TCriticalSectionWrapper>();
  ACDataCS = std::make_unique<TCriticalSectionWrapper>();
}

// Whoever is to exclude this thread from the file must open the mutex under exactly this name; a
// changed name no longer excludes holders of the old one.
QString TContactsDBThread::GetMutexName() const { return QStringLiteral("Quillmere_contactsdb_mutex"); }

QString TContactsDBThread::GetThreadsInfo() const { return FormatThreadsInfo(QStringLiteral("CONTACTSDB (")); }

// Can run on every opening: tables that exist are skipped, the triggers are created only if
// absent, and the root is added only when none is found. The order matters, since the triggers and
// the root row need the tables.
bool TContactsDBThread::CheckTables() {
  if (!TDatabaseThread::CheckTables()) return false;
  const QString Primary = QStringLiteral(" (") + id + QStringLiteral(" INTEGER PRIMARY KEY,");
  // The column order is part of the contract: the look-ups and the tree read SELECT * rows by
  // index, so in contacts 2 is the name, 3 the photo and 4 the card. A column put in between would
  // shift those reads.
  const struct {
    QLatin1String Name;
    QString Statement;
  } Tables[] = {
      {QLatin1String("folders"), QStringLiteral("CREATE TABLE folders") + Primary + cfld_folderid +
                                     QStringLiteral(" INTEGER,") + cfld_name + QStringLiteral(" TEXT,") + cfld_date +
                                     QStringLiteral(" TEXT);")},
      {QLatin1String("contacts"), QStringLiteral("CREATE TABLE contacts") + Primary + con_folderid +
                                      QStringLiteral(" INTEGER,") + con_name + QStringLiteral(" TEXT,") + con_photo +
                                      QStringLiteral(" BLOB,") + con_vcard + QStringLiteral(" TEXT);")},
      {QLatin1String("emails"), QStringLiteral("CREATE TABLE emails") + Primary + cem_contactid +
                                    QStringLiteral(" INTEGER,") + cem_email + QStringLiteral(" TEXT,") +
                                    cem_preferred + QStringLiteral(" INTEGER);")},
  };
  for (const auto& Table : Tables) {
    // An existing table is left as it is, so a changed CREATE statement has no effect on files
    // that already have the table.
    if (TableExists(Table.Name)) continue;
    if (Refused()) return false;
    SendDMMessage(DB_CREATING_MSG, 0, 0);
    if (ExecuteSQL(Table.Statement) != SQLITE_DONE) return false;
  }
  // Removes a contact's addresses with the contact, however it is deleted, so that SearchContactID
  // does not find the id of a contact that is gone.
  if (ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS contacts_bef_del BEFORE DELETE ON contacts FOR EACH "
                                "ROW BEGIN DELETE FROM emails WHERE (") +
                 cem_contactid + QStringLiteral("=OLD.id); END")) != SQLITE_DONE)
    return false;
  // Deleting a folder takes its contacts, whose own trigger takes their addresses, and its direct
  // subfolders. SQLite fires a trigger from within itself only when recursive_triggers is on, so
  // deeper levels are not certain to go this way; PurgeFolder deletes them one by one.
  if (ExecuteSQL(QStringLiteral("CREATE TRIGGER IF NOT EXISTS folders_bef_del BEFORE DELETE ON folders FOR EACH ROW "
                                "BEGIN DELETE FROM contacts WHERE (") +
                 con_folderid + QStringLiteral("=OLD.id); DELETE FROM folders WHERE (") + cfld_folderid +
                 QStringLiteral("=OLD.id); END")) != SQLITE_DONE)
    return false;
  // A parent id of -1 marks the root. A negative count means that the query failed and must not
  // pass for zero, or a second root could be inserted.
  const qint64 Roots =
      CountRows(QStringLiteral("SELECT COUNT(*) FROM folders WHERE (") + cfld_folderid + QStringLiteral("=?);"),
                [](sqlite3_stmt* aStatement) { return BindInt64(aStatement, 1, -1); });
  if (Roots < 0) return false;
  if (Roots > 0) return true;
  // The commit is reached only if the insert returned a real row id; otherwise the chain stops and
  // the scope ends uncommitted.
  TTransactionScope Transaction(*this);
  return Transaction.Begun() &&
         InsertFolderRow(-1, GlobalTranslations().GetItem(kRootFolderNameSlot), FClock()) > 0 &&
         Transaction.Commit();
}

void TContactsDBThread::Execute() {
  win::MSG Msg;
  // A Windows thread gets its message queue with its first call of this kind. Making it before the
  // owner is told that the database is ready lets requests posted from then on arrive.
  win::PeekMessage(Msg, 0, win::WM_USER, win::WM_USER, win::PM_NOREMOVE);
  const bool Opened = FDownloadManagerObj != nullptr && OpenDatabase(false);
  SetStatus(Opened ? THREAD_STATUS_IDLE : THREAD_STATUS_ERROR);
  // The owner hears of failure as well as success. After a failure the thread ends without serving
  // requests.
  if (FDownloadManagerObj != nullptr) FDownloadManagerObj->NextStatus(DM_STATUS_CONTACTSDB_READY, Opened);
  if (!Opened) return;
  ServeRequests([this](const win::MSG& aMsg) { HandleMessage(aMsg); });
}

// The first message parameter is the window to answer. The second depends on the request: a
// contact id for a name or card, a folder id for a single save, a flag for an export or a
// suggestion search.
void TContactsDBThread::HandleMessage(const win::MSG& aMsg) {
  const auto Window = static_cast<win::HWND>(aMsg.wParam);
  const auto Argument = static_cast<int>(aMsg.lParam);
  switch (aMsg.message) {
    case DB_FULL_CHECK_MSG: CheckIntegrity(true, Window); break;
    case DB_QUICK_CHECK_MSG: CheckIntegrity(false, Window); break;
    case CONTACTSDB_SELECT_ALL_MSG: LoadTree(Window); break;
    case CONTACTSDB_SAVE_ALL_MSG: SaveTree(Window); break;
    case CONTACTSDB_EXPORT_MSG: ExportToDir(Window, Argument == 1); break;
    case CONTACTSDB_IMPORT_MSG: ImportFromDir(Window); break;
    case CONTACTSDB_SAVE_CONTACT_MSG: SaveContact(Window, Argument); break;
    case CONTACTSDB_CHECK_ROOT_DATE_MSG: CheckRootDate(Window); break;
    case CONTACTSDB_GET_FULLNAME_MSG: GetFullName(Window, Argument); break;
    case CONTACTSDB_GET_VCARD_MSG: GetVCard(Window, Argument); break;
    case CONTACTSDB_SEARCH_AC_MSG: SearchACData(Window, Argument != 0); break;
    case CONTACTSDB_UPDATE_ADDRESSES_MSG: UpdateAddresses(Window); break;
    default: break;
  }
}

// Asked for anew on each use. The shared pointer keeps the model alive through the caller's
// conversion, even if the source lets go of it meanwhile.
std::shared_ptr<IContactModel> TContactsDBThread::Model() const {
  return FModels != nullptr ? FModels->ContactModel() : nullptr;
}

// --- Hand-overs -------------------------------------------------------------

bool TContactsDBThread::CopyToContacts(TContactFolder& aDestFolder) {
  // The conversion below reads FRootFolder directly and therefore runs under ContactsCS, unlike in
  // the opposite direction, where only the finished copy is moved in.
  const std::shared_ptr<IContactModel> ContactModel = Model();
  if (!ContactModel) return false;
  TCSGuard Guard(ContactsCS.get());
  return Guard && ContactModel->RecordToFolder(FRootFolder, aDestFolder);
}

// The tree is converted into a local copy before the lock is taken. A failed conversion thus
// leaves the staged tree untouched, and the lock is held only for the move.
bool TContactsDBThread::CopyFromContacts(TContactFolder& aSrcFolder) {
  const std::shared_ptr<IContactModel> ContactModel = Model();
  if (!ContactModel) return false;
  TStoredContactFolder Copy;
  if (!ContactModel->FolderToRecord(aSrcFolder, Copy)) return false;
  TCSGuard Guard(ContactsCS.get());
  if (!Guard) return false;
  FRootFolder = std::move(Copy);
  return true;
}

bool TContactsDBThread::CopyContact(const TVCard& aVCard) {
  const std::shared_ptr<IContactModel> ContactModel = Model();
  if (!ContactModel) return false;
  TStoredContact Copy;
  if (!ContactModel->CardToRecord(aVCard, Copy)) return false;
  TCSGuard Guard(ContactsCS.get());
  if (!Guard) return false;
  // SaveContact empties this slot after its attempt, so each single save needs a fresh call of
  // this method.
  FVCard = std::move(Copy);
  return true;
}

bool TContactsDBThread::CopyFullName(int aVCardID, QString& aRsltFullName) {
  TCSGuard Guard(FullNameCS.get());
  // Only the last look-up is kept: after requests for contacts 5 and 9 have succeeded, asking for
  // 5 fails and leaves the caller's string alone.
  if (!Guard || aVCardID != FFullNameID) return false;
  aRsltFullName = FFullName;
  return true;
}

bool TContactsDBThread::CopyVCard(int aVCardID, QString& aRsltVCard) {
  TCSGuard Guard(VCardCS.get());
  if (!Guard || aVCardID != FVCardID) return false;
  aRsltVCard = FVCardStr;
  return true;
}

bool TContactsDBThread::CopyFromAddressArray(const TEmailHeaderLbxItemArray& aArray) {
  // An empty list is refused and the one staged before stays.
  if (aArray.isEmpty()) return false;
  TCSGuard Guard(AddressArrayCS.get());
  if (!Guard) return false;
  FAddressArray = aArray;
  return true;
}

// Leaves the list in place, so it can be copied again. It holds the completed entries only after
// UpdateAddresses has replied; before that it is the list as staged.
bool TContactsDBThread::CopyToAddressArray(TEmailHeaderLbxItemArray& aArray) {
  TCSGuard Guard(AddressArrayCS.get());
  if (!Guard || FAddressArray.isEmpty()) return false;
  aArray = FAddressArray;
  return true;
}

bool TContactsDBThread::CopySearchStr(const QString& aSearchStr) {
  TCSGuard Guard(ACDataCS.get());
  if (!Guard) return false;
  FACSearchStr = aSearchStr;
  return true;
}

bool TContactsDBThread::CopyToACData(TContactACData& aACData) {
  // A result for an older text than the one the caller now holds is not shown.
  TCSGuard Guard(ACDataCS.get());
  // The texts must be identical, case and spaces included: with "ann" staged, a caller that still
  // holds "an" gets false and its lists stay unchanged. The two lists belong to the caller and
  // must exist.
  if (!Guard || aACData.SearchStr != FACSearchStr || aACData.NameSL == nullptr || aACData.eMailSL == nullptr)
    return false;
  *aACData.NameSL = FACNames;
  *aACData.eMailSL = FACEmails;
  return true;
}

void TContactsDBThread::SetFolderDate(TDateTime aValue) {
  TCSGuard Guard(FolderInfoCS.get());
  if (Guard) FFolderDate = aValue;
}

TDateTime TContactsDBThread::FolderDate() const {
  TCSGuard Guard(FolderInfoCS.get());
  // 0 is also the value before any date was set. CheckRootDate does not accept 0 as a match, so
  // neither case passes for an unchanged tree.
  return Guard ? FFolderDate : 0;
}

void TContactsDBThread::SetFolderName(const QString& aValue) {
  TCSGuard Guard(FolderInfoCS.get());
  if (Guard) FFolderName = aValue;
}

QString TContactsDBThread::FolderName() const {
  TCSGuard Guard(FolderInfoCS.get());
  return Guard ? FFolderName : QString();
}

// Export and import share this one directory, so it has to be set before either request is posted
// and left alone until the request has read it.
void TContactsDBThread::SetWorkDir(const QString& aValue) {
  TCSGuard Guard(WorkDirCS.get());
  if (Guard) FWorkDir = aValue;
}

QString TContactsDBThread::WorkDir() const {
  TCSGuard Guard(WorkDirCS.get());
  return Guard ? FWorkDir : QString();
}
