// The database functions of email.db: direct calls into the e-mail database
// thread, the account jobs of the scheduler, the queued check and send jobs and
// the posted and staged commands.
#include "foundation/uEmailConfig.h"
#include "foundation/uMailHelpers.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uEmailDBOperations.h"
#include "storage/messages/uMessageDBMessages.h"

// Without a database thread the && stops at the handle and the result is false with aConfig
// untouched. The same false comes back when the thread's own call fails, so a caller can't tell
// the two cases apart. The other bool wrappers that return Thread && ... work the same way.
bool TDownloadManager::EMAIL_GetAccount(int aID, TEmailConfig& aConfig) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetAccount(aID, aConfig);
}

bool TDownloadManager::EMAIL_AccountExists(int aID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->AccountExists(aID);
}

bool TDownloadManager::EMAIL_GetDefaultAccount(TEmailConfig& aConfig) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetDefaultAccount(aConfig);
}

bool TDownloadManager::EMAIL_GetAccounts(TFastList<TEmailConfig>& aConfigList) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetAccounts(aConfigList);
}

// Registers a scheduler job for each changed account and reports success even when no entry
// qualified or a registration failed; only a null list gives false. EMAIL_SetAccounts relies on
// that null check.
bool TDownloadManager::EMAIL_UpdateScheduledJobs(TFastList<TEmailConfig>* aConfigList) {
  if (aConfigList == nullptr) return false;
  // An empty list starts at I = -1, so the loop is skipped and the result is still true.
  for (int I = aConfigList->Count() - 1; I >= 0; --I) {
    const TEmailConfig* Account = (*aConfigList)[I];
    // An ID of 0 or below can't key a job, and an unmodified account keeps the job it has. For
    // example, ID 7 with Modified set and KeepAlive 15 is registered as (7, 15), while the same
    // account unmodified, or one with ID 0, is passed over.
    if (Account == nullptr || Account->ID <= 0 || Account->Deleted || !Account->Modified) continue;
    // Without a scheduler there is nothing to register; the next start registers
    // the stored accounts' jobs.
    (void)JobSched_AddJobSchedulerItem(Account->ID, static_cast<quint32>(Account->KeepAlive), JOB_TYPE_EMAIL);
  }
  return true;
}

// Registers the jobs, stores the accounts, then asks the scheduler to purge. True means that the
// accounts were stored and the purge was posted, not that the purge has already run.
bool TDownloadManager::EMAIL_SetAccounts(TFastList<TEmailConfig>* aConfigList) {
  // This call also rejects a null list, so it has to stay ahead of the dereference in SetAccounts
  // below.
  if (!EMAIL_UpdateScheduledJobs(aConfigList)) return false;
  // The scheduler is looked up before anything is stored: with no scheduler to take the purge, the
  // function gives up while the database is still unchanged.
  const win::DWORD SchedulerID = ThreadID(TManagedThread::JobScheduler);
  if (SchedulerID == 0) return false;
  {
    // The inner block ends the life of the thread handle before the message is posted. The store
    // has to be finished by then, since a purge handled earlier could still find the removed
    // accounts.
    auto Thread = EmailDBThread();
    if (!Thread || !Thread->SetAccounts(*aConfigList)) return false;
  }
  // The scheduler drops the jobs of the accounts (and feeds) that are gone.
  return PostThreadMsg(SchedulerID, JOB_SCHEDULER_PURGE_MSG, 0, 0);
}

bool TDownloadManager::EMAIL_GetFolders(TEmailFolderArray& aFolderArray) {
  auto Thread = EmailDBThread();
  // The second argument is fixed at -1 here; callers of this wrapper have no way to choose another
  // value.
  return Thread && Thread->GetFolders(aFolderArray, -1);
}

bool TDownloadManager::EMAIL_GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetSubFolderIDs(aFolderID, aIDArray);
}

bool TDownloadManager::EMAIL_AddFolder(int aParentFolderID, int aAccountID, const QString& aName) {
  auto Thread = EmailDBThread();
  return Thread && Thread->AddFolder(aParentFolderID, aAccountID, aName);
}

bool TDownloadManager::EMAIL_RenameFolder(int aFolderID, const QString& aName) {
  auto Thread = EmailDBThread();
  return Thread && Thread->RenameFolder(aFolderID, aName);
}

bool TDownloadManager::EMAIL_MoveFolder(int aFolderID, int aParentFolderID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->MoveFolder(aFolderID, aParentFolderID);
}

bool TDownloadManager::EMAIL_DeleteFolder(int aFolderID, int aAccountID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->DeleteFolder(aFolderID, aAccountID);
}

bool TDownloadManager::EMAIL_TrashFolder(int aFolderID, int aAccountID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->TrashFolder(aFolderID, aAccountID);
}

bool TDownloadManager::EMAIL_EmptyFolder(int aFolderID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->EmptyFolder(aFolderID);
}

bool TDownloadManager::EMAIL_UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) {
  auto Thread = EmailDBThread();
  return Thread && Thread->UpdateFolderExtraFlags(aFolderID, aExtraFlags);
}

bool TDownloadManager::EMAIL_GetFolderName(int aFolderID, QString& aName) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetFolderName(aFolderID, aName);
}

// With no thread the caller gets kClearedFolderType, an ordinary int and not an error flag, so a
// comparison with another folder type simply fails.
int TDownloadManager::EMAIL_GetFolderType(int aFolderID) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetFolderType(aFolderID) : kClearedFolderType;
}

// The fallback is -1 here, while the folder ID lookups below fall back to 0; test each result
// against its own value.
int TDownloadManager::EMAIL_GetFolderAccountID(int aFolderID) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetFolderAccountID(aFolderID) : -1;
}

int TDownloadManager::EMAIL_GetFolderID(int aAccountID, int aFolderFlag) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetFolderID(aAccountID, aFolderFlag) : 0;
}

// This overload takes a message ID, the one above an account ID and a folder flag. Leaving out the
// second argument there still compiles and ends up here, with the account ID read as a message ID.
int TDownloadManager::EMAIL_GetFolderID(int aMessageID) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetFolderID(aMessageID) : 0;
}

bool TDownloadManager::EMAIL_GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetFolderPath(aFolderID, aSeparator, aPath);
}

bool TDownloadManager::EMAIL_FolderIsRemote(int aFolderID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->FolderIsRemote(aFolderID);
}

bool TDownloadManager::EMAIL_FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) {
  auto Thread = EmailDBThread();
  return Thread && Thread->FolderHasFlagParent(aAccountID, aFolderID, aParentFlag);
}

bool TDownloadManager::EMAIL_MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) {
  auto Thread = EmailDBThread();
  return Thread && Thread->MessageHasFlagParent(aAccountID, aMessageID, aParentFlag);
}

bool TDownloadManager::EMAIL_UnReadCount(int aFolderID, int& aCount) {
  // Cleared before the thread is looked up, so a caller that ignores the result reads 0 and not a
  // stale count when there is no thread.
  aCount = 0;
  auto Thread = EmailDBThread();
  return Thread && Thread->UnReadCount(aFolderID, aCount);
}

bool TDownloadManager::EMAIL_GetHeaders(int aFolderID, int aOrder, TEmailHeaderInfoArray& aHeaderArray,
                                        const TFilterParameters& aFilterParameters) {
  auto Thread = EmailDBThread();
  // The thread's method takes the filter ahead of the output array, the reverse of this function's
  // own parameter order.
  return Thread && Thread->GetHeaders(aFolderID, aOrder, aFilterParameters, aHeaderArray);
}

bool TDownloadManager::EMAIL_GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetMsgIDs(aFolderID, aIDArray);
}

bool TDownloadManager::EMAIL_GetMessage(int aMessageID, TArticle& aMessage, int& aSignatureID, bool aSetRead) {
  auto Thread = EmailDBThread();
  // The last two arguments change places on the way: aSetRead goes before aSignatureID. An int and
  // a bool convert silently, so keep an eye on the order when changing either signature.
  return Thread && Thread->GetMessage(aMessageID, aMessage, aSetRead, aSignatureID);
}

bool TDownloadManager::EMAIL_GetSignatureID(int aMessageID, int& aSignatureID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetSignatureID(aMessageID, aSignatureID);
}

bool TDownloadManager::EMAIL_StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) {
  auto Thread = EmailDBThread();
  return Thread && Thread->StoreHeader(aAccountID, aMessage, aFolderID, aFlags);
}

bool TDownloadManager::EMAIL_StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) {
  auto Thread = EmailDBThread();
  return Thread && Thread->StoreHeaders(aAccountID, aFolderID, aBatch);
}

// aMsgExists is written by the thread's call alone. Without a thread it keeps the value the caller
// gave it, so it means something only if the caller set it first or the call got through.
bool TDownloadManager::EMAIL_InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                                           bool& aMsgExists) {
  auto Thread = EmailDBThread();
  return Thread && Thread->InsertMessage(aMessage, aFolderID, aMsgFlags, aSignatureID, true, aMsgExists);
}

bool TDownloadManager::EMAIL_UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                                           int aSignatureID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->UpdateMessage(aMessage, aMessageID, aFolderID, aMsgFlags, aSignatureID);
}

// The type of the third argument picks the overload, and the two leading integers change meaning
// with it. With a selection array, (12, 3, ...) is message 12 and destination folder 3; with a
// list of UIDs it is destination folder 12 and source folder 3.
bool TDownloadManager::EMAIL_MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) {
  auto Thread = EmailDBThread();
  return Thread && Thread->MoveMessage(aMessageID, aDstFolderID, aSelection);
}

bool TDownloadManager::EMAIL_MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aUIDs) {
  auto Thread = EmailDBThread();
  return Thread && Thread->MoveMessage(aDstFolderID, aSrcFolderID, aUIDs);
}

bool TDownloadManager::EMAIL_TrashMessage(int aMessageID, TIntegerDynArray& aSelection) {
  auto Thread = EmailDBThread();
  return Thread && Thread->TrashMessage(aMessageID, aSelection);
}

bool TDownloadManager::EMAIL_DeleteMessage(int aMessageID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->DeleteMessage(aMessageID);
}

bool TDownloadManager::EMAIL_DeleteMessage(TIntegerDynArray& aSelection) {
  auto Thread = EmailDBThread();
  return Thread && Thread->DeleteMessage(aSelection);
}

bool TDownloadManager::EMAIL_DeleteMessage(const QStringList& aUIDs, int aFolderID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->DeleteMessage(aUIDs, aFolderID);
}

bool TDownloadManager::EMAIL_ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) {
  auto Thread = EmailDBThread();
  return Thread && Thread->ArchiveMessages(aAccountID, aFolderID, aUIDs);
}

// The second integer is a message ID here but a folder ID in the overload that takes UIDs; only
// the type of the last argument separates the two calls.
bool TDownloadManager::EMAIL_ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) {
  auto Thread = EmailDBThread();
  return Thread && Thread->ArchiveMessages(aAccountID, aMessageID, aSelection);
}

bool TDownloadManager::EMAIL_SetMessageFlags(int aMessageID, int aFlags) {
  auto Thread = EmailDBThread();
  return Thread && Thread->SetMessageFlags(aMessageID, aFlags);
}

bool TDownloadManager::EMAIL_SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) {
  auto Thread = EmailDBThread();
  return Thread && Thread->SetMessageFlags(aFolderID, aMessageUID, aFlags);
}

// A result of 0 can mean that no flags are set or that there was no thread to ask.
int TDownloadManager::EMAIL_GetMessageFlags(int aFolderID, const QString& aMessageUID) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetMessageFlags(aFolderID, aMessageUID) : 0;
}

bool TDownloadManager::EMAIL_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) {
  // The label index is translated into a flag value first. An index without a flag gives 0, and
  // the function returns before it looks up the thread, so a toggle with an empty flag is never
  // requested.
  const int Flag = LabelIndexToFlag(aLabelIndex);
  if (Flag == 0) return false;
  auto Thread = EmailDBThread();
  return Thread && Thread->ToggleMessageFlags(Flag, aSelection);
}

bool TDownloadManager::EMAIL_StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) {
  auto Thread = EmailDBThread();
  return Thread && Thread->StoreIMAPFolders(aAccountID, aSeparator, aMailBoxes);
}

// Returns 0 when there is no thread, and aSearchType then keeps the caller's value, so check the
// result before using the search type.
int TDownloadManager::EMAIL_CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName,
                                                const QString& aSeparator, const net::TImapMailbox& aMailBox,
                                                TIMAP4SearchType& aSearchType) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->CreateIMAPSubFolder(aAccountID, aMailBoxName, aSeparator, aMailBox, aSearchType) : 0;
}

int TDownloadManager::EMAIL_GetIMAPSubFolderID(int aAccountID, const QString& aMailBoxName,
                                               const QString& aSeparator) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->GetIMAPSubFolderID(aAccountID, aMailBoxName, aSeparator) : 0;
}

bool TDownloadManager::EMAIL_GetUIDValidatyNext(int aFolderID, QString& aUIDValidity, QString& aUIDNext) {
  // Both strings are emptied first, so values from an earlier folder can't be mistaken for this
  // one's when the thread is missing.
  aUIDValidity.clear();
  aUIDNext.clear();
  auto Thread = EmailDBThread();
  return Thread && Thread->GetUIDValidatyNext(aFolderID, aUIDValidity, aUIDNext);
}

// The next UID goes in as a 64-bit number, although EMAIL_GetUIDValidatyNext hands it out as text;
// a caller that passes it on has to convert it.
bool TDownloadManager::EMAIL_StoreUIDNext(int aFolderID, qint64 aUIDNext) {
  auto Thread = EmailDBThread();
  return Thread && Thread->StoreUIDNext(aFolderID, aUIDNext);
}

bool TDownloadManager::EMAIL_GetLastInternalDate(int aFolderID, TDateTime& aDate) {
  // Set to 0 up front, so that without a thread the caller sees a defined date next to the false
  // result.
  aDate = 0;
  auto Thread = EmailDBThread();
  return Thread && Thread->GetLastInternalDate(aFolderID, aDate);
}

// Gives an int with -1 for a missing thread. As a condition -1 counts as true, so compare the
// result with a number; the overload with a folder ID returns a plain bool instead.
int TDownloadManager::EMAIL_MessagesExists(int aAccountID, const QString& aUID) {
  auto Thread = EmailDBThread();
  return Thread ? Thread->MessagesExists(aAccountID, aUID) : -1;
}

bool TDownloadManager::EMAIL_MessagesExists(int aAccountID, int aFolderID, const QString& aUID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->MessagesExists(aAccountID, aFolderID, aUID);
}

// The four outputs are not reset here, unlike in EMAIL_UnReadCount; read them only after a true
// result.
bool TDownloadManager::EMAIL_GetMessageUID(int aMessageID, QString& aUID, int& aFolderID, int& aFlags,
                                           bool& aHasMessage) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetMessageUID(aMessageID, aUID, aFolderID, aFlags, aHasMessage);
}

bool TDownloadManager::EMAIL_GetMessageID(int aParentFolderID, const QString& aUID, int& aMessageID) {
  auto Thread = EmailDBThread();
  return Thread && Thread->GetMessageID(aParentFolderID, aUID, aMessageID);
}

// Only queues the element as a pending resource. True means that it was handed over, not that the
// check has started or succeeded; a null element is refused.
bool TDownloadManager::EMAIL_CheckAccount(TResourceElement* aElement) {
  if (aElement == nullptr) return false;
  DMWT_AddPendingResource(aElement);
  return true;
}

// Sending goes through the same queue as checking. Nothing at this point tells the two jobs apart,
// so the element itself has to carry the difference.
bool TDownloadManager::EMAIL_SendMessage(TResourceElement* aElement) { return EMAIL_CheckAccount(aElement); }

// Posted and not called directly: the function returns without waiting for the database thread,
// and since the result of the post is dropped the caller learns nothing about a failure.
void TDownloadManager::EMAIL_DeleteAccountSignature(int aSignatureID) {
  PostThreadMsg(ThreadID(TManagedThread::EmailDB), EMAILDB_DELETE_SIGNATURE_MSG,
                static_cast<win::WPARAM>(aSignatureID), 0);
}

void TDownloadManager::EMAIL_UpdateLastCheck(int aAccountID) {
  PostThreadMsg(ThreadID(TManagedThread::EmailDB), EMAILDB_LAST_CHECK_MSG, static_cast<win::WPARAM>(aAccountID), 0);
}

// The handle is only tested and is gone again before the post. The old ID travels in the WPARAM
// and the new one in the LPARAM; true means posted, not updated.
bool TDownloadManager::EMAIL_UpdateVCardID(int aOldID, int aNewID) {
  if (!EmailDBThread()) return false;
  return PostThreadMsg(ThreadID(TManagedThread::EmailDB), EMAILDB_UPDATE_VCARD_MSG, static_cast<win::WPARAM>(aOldID),
                       static_cast<win::LPARAM>(aNewID));
}

// A thread message has room for two integers only, which the window handle and the folder ID fill.
// The path is therefore staged on the thread object first and the command posted after it.
bool TDownloadManager::EMAIL_ExportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) {
  {
    auto Thread = EmailDBThread();
    if (!Thread) return false;
    // Has to come before the post: the thread may handle the message at once and would otherwise
    // start without this path.
    Thread->SetPath(aPath);
  }
  return PostThreadMsg(ThreadID(TManagedThread::EmailDB), EMAILDB_EXPORT_MSG, static_cast<win::WPARAM>(aHandle),
                       static_cast<win::LPARAM>(aFolderID));
}

// Works like EMAIL_ExportMessages, down to the same SetPath call; only the message differs. True
// says that the import was requested, not that it is complete.
bool TDownloadManager::EMAIL_ImportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) {
  {
    auto Thread = EmailDBThread();
    if (!Thread) return false;
    Thread->SetPath(aPath);
  }
  return PostThreadMsg(ThreadID(TManagedThread::EmailDB), EMAILDB_IMPORT_MSG, static_cast<win::WPARAM>(aHandle),
                       static_cast<win::LPARAM>(aFolderID));
}

void TDownloadManager::EMAIL_StopProcessing() {
  auto Thread = EmailDBThread();
  // Set through a direct call, because a posted command would wait in the queue until the thread
  // had finished the very work it is meant to stop.
  if (Thread) Thread->SetStopProcessing(true);
}
