#pragma once
// What the email.db thread does for the central service object on the caller's
// thread. Each operation holds the file's named mutex for its whole run; the
// queries refuse (false, or the value their line gives) while the thread
// terminates or after its database failed. The mail client's database thread
// implements it; the service object calls nothing else of it but its message
// queue.
#include <QString>
#include <QStringList>

#include "foundation/uEnums.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"
#include "storage/messages/uArticleAccess.h"

class TArticle;
class TEmailConfig;
namespace net {
struct TImapMailbox;
}  // namespace net

// What one answer of an IMAP server brings to a mirrored folder, stored together:
// the new headers in the order they came and the new flag words of stored rows.
struct TEmailHeaderBatch {
  struct TNewHeader {
    TArticleFields Fields;
    int Flags = 0;
  };
  struct TFlagChange {
    int MessageID = 0;
    int Flags = 0;
  };
  QList<TNewHeader> Headers;
  QList<TFlagChange> FlagChanges;
  bool IsEmpty() const { return Headers.isEmpty() && FlagChanges.isEmpty(); }
  qsizetype Size() const { return Headers.size() + FlagChanges.size(); }
  void Clear() {
    Headers.clear();
    FlagChanges.clear();
  }
};

class IEmailDBOperations {
 public:
  // Accounts, with their filters and label rules; passwords decoded.
  virtual bool GetAccount(int aID, TEmailConfig& aConfig) = 0;
  virtual bool AccountExists(int aID) = 0;
  virtual bool GetDefaultAccount(TEmailConfig& aConfig) = 0;
  virtual bool GetAccounts(TFastList<TEmailConfig>& aConfigList) = 0;
  // Updates, inserts and deletes as each account's Modified and Deleted say.
  virtual bool SetAccounts(TFastList<TEmailConfig>& aConfigList) = 0;

  // Folders. An account id of -1 reads the folders of every account.
  virtual bool GetFolders(TEmailFolderArray& aFolderArray, int aAccountID) = 0;
  virtual bool GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) = 0;
  virtual bool AddFolder(int aParentFolderID, int aAccountID, const QString& aFolderName) = 0;
  virtual bool RenameFolder(int aFolderID, const QString& aName) = 0;
  virtual bool MoveFolder(int aFolderID, int aParentFolderID) = 0;
  virtual bool DeleteFolder(int aFolderID, int aAccountID) = 0;
  virtual bool TrashFolder(int aFolderID, int aAccountID) = 0;
  virtual bool EmptyFolder(int aFolderID) = 0;
  virtual bool UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) = 0;
  virtual bool GetFolderName(int aFolderID, QString& aName) = 0;
  virtual int GetFolderType(int aFolderID) = 0;       // 6 also for a folder that does not exist
  virtual int GetFolderAccountID(int aFolderID) = 0;  // -1 on failure
  virtual int GetFolderID(int aAccountID, int aFlag) = 0;  // 0 on failure
  virtual int GetFolderID(int aMessageID) = 0;             // 0 on failure
  virtual bool GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) = 0;
  virtual bool FolderIsRemote(int aFolderID) = 0;
  virtual bool FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) = 0;
  virtual bool MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) = 0;
  virtual bool UnReadCount(int aFolderID, int& aRsltCount) = 0;

  // Messages.
  virtual bool GetHeaders(int aFolderID, int aOrder, const TFilterParameters& aFilterParameters,
                          TEmailHeaderInfoArray& aHeaderArray) = 0;
  virtual bool GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) = 0;
  virtual bool GetMessage(int aMessageID, TArticle& aMessage, bool aSetRead, int& aSignatureID) = 0;
  virtual bool GetSignatureID(int aMessageID, int& aSignatureID) = 0;
  virtual bool StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) = 0;
  // The whole batch in one transaction: every row of it or none.
  virtual bool StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) = 0;
  // Nothing is stored when an equal message is there (aMsgExists then true).
  virtual bool InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                             bool aSetStatus, bool& aMsgExists) = 0;
  virtual bool UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                             int aSignatureID) = 0;
  // One message, or the selected ones when the selection is not empty.
  virtual bool MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) = 0;
  virtual bool TrashMessage(int aMessageID, TIntegerDynArray& aSelection) = 0;
  virtual bool DeleteMessage(int aMessageID) = 0;
  virtual bool DeleteMessage(TIntegerDynArray& aSelection) = 0;
  virtual bool ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) = 0;
  virtual bool SetMessageFlags(int aMessageID, int aFlags) = 0;
  virtual bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection) = 0;

  // The mirror of an IMAP account's mailboxes and the server's message UIDs.
  virtual bool StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) = 0;
  // The mailbox's folder id (made when missing, its status stored) and what to
  // download; 0 on failure. A mailbox to download is stored without its UIDNEXT,
  // which StoreUIDNext gives once the download reached its end.
  virtual int CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aMailBoxSeparator,
                                  const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) = 0;
  virtual int GetIMAPSubFolderID(int aAccountID, const QString& aMailBox, const QString& aMailBoxSeparator) = 0;
  virtual bool GetUIDValidatyNext(int aFolderID, QString& aUIDValidaty, QString& aUIDNext) = 0;
  // The folder's UIDNEXT, a negative one stored as unknown: a download that the
  // selection did not call for (a search) clears it first; every download stores
  // the selection's once it reached the end, so that one cut short (failed,
  // cancelled or killed) is made again at the next selection.
  virtual bool StoreUIDNext(int aFolderID, qint64 aUIDNext) = 0;
  virtual bool GetLastInternalDate(int aFolderID, TDateTime& aDate) = 0;
  // The id of the account's folder that holds the UID; -1 when none.
  virtual int MessagesExists(int aAccountID, const QString& aUID) = 0;
  virtual bool MessagesExists(int aAccountID, int aFolderID, const QString& aUID) = 0;
  virtual bool GetMessageUID(int aMessageID, QString& aRsltUID, int& aFolderID, int& aFlags, bool& aHasMessage) = 0;
  virtual bool GetMessageID(int aParentFolderID, const QString& aUID, int& aRsltID) = 0;
  virtual int GetMessageFlags(int aFolderID, const QString& aMessageUID) = 0;  // 0 when not found
  virtual bool SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) = 0;
  virtual bool MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aSelectionUIDs) = 0;
  virtual bool DeleteMessage(const QStringList& aMsgsUIDs, int aFolderID) = 0;
  // Moves the folder's messages whose UID is not listed into the account's archive.
  virtual bool ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) = 0;

  // Staged for the next export or import (EMAILDB_EXPORT_MSG, EMAILDB_IMPORT_MSG):
  // the folder of the message files, under the thread's own lock.
  virtual void SetPath(const QString& aPath) = 0;
  // A running export or import stops before its next message and reports failure.
  virtual void SetStopProcessing(bool aValue) = 0;

 protected:
  ~IEmailDBOperations() = default;
};
