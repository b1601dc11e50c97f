#pragma once
// The central service object's calls on the e-mail database (email.db) as the
// mail engine, the e-mail tab and the composers make them. Each either runs the
// database thread's operation of the same name on the caller's thread under the
// file's named mutex, or posts the command to the thread's queue with the caller's
// window for the answer; a missing thread gives the failure value at once. The
// service object implements it; any thread.
#include <QString>
#include <QStringList>

#include "foundation/uEmailConfig.h"
#include "foundation/uEnums.h"
#include "foundation/uFastList.h"
#include "foundation/uMessageRecords.h"
#include "platform/win/WinTypes.h"

class TArticle;
struct TEmailHeaderBatch;
class TDownloadManager;
class TResourceElement;
namespace net {
struct TImapMailbox;
}  // namespace net

class IEmailDatabaseCalls {
 public:
  virtual bool EMAIL_GetAccount(int aID, TEmailConfig& aConfig) = 0;
  virtual bool EMAIL_GetAccounts(TFastList<TEmailConfig>& aConfigList) = 0;
  // Registers the jobs, has the thread store the list, then has the scheduler
  // drop the jobs of accounts that are gone; true when all three did.
  virtual bool EMAIL_SetAccounts(TFastList<TEmailConfig>* aConfigList) = 0;
  virtual bool EMAIL_GetFolders(TEmailFolderArray& aFolderArray) = 0;  // of every account
  virtual bool EMAIL_GetSubFolderIDs(int aFolderID, TIntegerDynArray& aIDArray) = 0;
  virtual bool EMAIL_AddFolder(int aParentFolderID, int aAccountID, const QString& aName) = 0;
  virtual bool EMAIL_RenameFolder(int aFolderID, const QString& aName) = 0;
  virtual bool EMAIL_MoveFolder(int aFolderID, int aParentFolderID) = 0;
  virtual bool EMAIL_DeleteFolder(int aFolderID, int aAccountID) = 0;
  virtual bool EMAIL_TrashFolder(int aFolderID, int aAccountID) = 0;
  virtual bool EMAIL_EmptyFolder(int aFolderID) = 0;
  virtual bool EMAIL_UpdateFolderExtraFlags(int aFolderID, int aExtraFlags) = 0;
  virtual bool EMAIL_GetFolderName(int aFolderID, QString& aName) = 0;
  virtual int EMAIL_GetFolderType(int aFolderID) = 0;                  // 6 on failure
  virtual int EMAIL_GetFolderAccountID(int aFolderID) = 0;             // -1 on failure
  virtual int EMAIL_GetFolderID(int aAccountID, int aFolderFlag) = 0;  // 0 on failure
  virtual int EMAIL_GetFolderID(int aMessageID) = 0;                   // 0 on failure
  virtual bool EMAIL_GetFolderPath(int aFolderID, const QString& aSeparator, QString& aPath) = 0;
  virtual bool EMAIL_FolderIsRemote(int aFolderID) = 0;
  virtual bool EMAIL_FolderHasFlagParent(int aAccountID, int aFolderID, int aParentFlag) = 0;
  virtual bool EMAIL_MessageHasFlagParent(int aAccountID, int aMessageID, int aParentFlag) = 0;
  virtual bool EMAIL_UnReadCount(int aFolderID, int& aCount) = 0;  // the count is 0 first
  virtual bool EMAIL_GetHeaders(int aFolderID, int aOrder, TEmailHeaderInfoArray& aHeaderArray,
                                const TFilterParameters& aFilterParameters) = 0;
  virtual bool EMAIL_GetMsgIDs(int aFolderID, TIntegerDynArray& aIDArray) = 0;
  virtual bool EMAIL_GetMessage(int aMessageID, TArticle& aMessage, int& aSignatureID, bool aSetRead) = 0;
  virtual bool EMAIL_GetSignatureID(int aMessageID, int& aSignatureID) = 0;
  virtual bool EMAIL_StoreHeader(int aAccountID, const TArticle& aMessage, int aFolderID, int aFlags) = 0;
  // A fetched batch in one transaction: every row or none.
  virtual bool EMAIL_StoreHeaders(int aAccountID, int aFolderID, const TEmailHeaderBatch& aBatch) = 0;
  virtual bool EMAIL_InsertMessage(const TArticle& aMessage, int aFolderID, int aMsgFlags, int aSignatureID,
                                   bool& aMsgExists) = 0;
  virtual bool EMAIL_UpdateMessage(const TArticle& aMessage, int aMessageID, int aFolderID, int aMsgFlags,
                                   int aSignatureID) = 0;
  virtual bool EMAIL_MoveMessage(int aMessageID, int aDstFolderID, TIntegerDynArray& aSelection) = 0;
  virtual bool EMAIL_MoveMessage(int aDstFolderID, int aSrcFolderID, const QStringList& aUIDs) = 0;
  virtual bool EMAIL_TrashMessage(int aMessageID, TIntegerDynArray& aSelection) = 0;
  virtual bool EMAIL_DeleteMessage(int aMessageID) = 0;
  virtual bool EMAIL_DeleteMessage(TIntegerDynArray& aSelection) = 0;
  virtual bool EMAIL_DeleteMessage(const QStringList& aUIDs, int aFolderID) = 0;
  virtual bool EMAIL_ArchiveMessages(int aAccountID, int aFolderID, QStringList& aUIDs) = 0;
  virtual bool EMAIL_ArchiveMessages(int aAccountID, int aMessageID, TIntegerDynArray& aSelection) = 0;
  virtual bool EMAIL_SetMessageFlags(int aMessageID, int aFlags) = 0;
  virtual bool EMAIL_SetMessageFlags(int aFolderID, const QString& aMessageUID, int aFlags) = 0;
  virtual int EMAIL_GetMessageFlags(int aFolderID, const QString& aMessageUID) = 0;  // 0 on failure
  // The label index becomes its flag bit first; an index without one gives false.
  virtual bool EMAIL_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection) = 0;
  virtual bool EMAIL_StoreIMAPFolders(int aAccountID, const QString& aSeparator, QStringList& aMailBoxes) = 0;
  // 0 on failure.
  virtual int EMAIL_CreateIMAPSubFolder(int aAccountID, const QString& aMailBoxName, const QString& aSeparator,
                                        const net::TImapMailbox& aMailBox, TIMAP4SearchType& aSearchType) = 0;
  virtual int EMAIL_GetIMAPSubFolderID(int aAccountID, const QString& aMailBoxName, const QString& aSeparator) = 0;
  virtual bool EMAIL_GetUIDValidatyNext(int aFolderID, QString& aUIDValidity, QString& aUIDNext) = 0;  // emptied first
  // Stored once a download reached its end; an empty value makes the next check fetch anew.
  virtual bool EMAIL_StoreUIDNext(int aFolderID, qint64 aUIDNext) = 0;
  virtual bool EMAIL_GetLastInternalDate(int aFolderID, TDateTime& aDate) = 0;                         // 0 first
  virtual bool EMAIL_GetMessageUID(int aMessageID, QString& aUID, int& aFolderID, int& aFlags, bool& aHasMessage) = 0;
  virtual bool EMAIL_GetMessageID(int aParentFolderID, const QString& aUID, int& aMessageID) = 0;
  // Account check and send jobs go to the pending list; false for none.
  virtual bool EMAIL_CheckAccount(TResourceElement* aElement) = 0;
  virtual bool EMAIL_SendMessage(TResourceElement* aElement) = 0;
  // Staged: the folder of the .eml files, then the command; progress and the end
  // are told to aHandle. The post's result.
  virtual bool EMAIL_ExportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) = 0;
  virtual bool EMAIL_ImportMessages(const QString& aPath, win::HWND aHandle, int aFolderID) = 0;
  // A running export or import stops before its next message.
  virtual void EMAIL_StopProcessing() = 0;
  virtual void EMAIL_FullCheck(win::HWND aHandle) = 0;

 protected:
  ~IEmailDatabaseCalls() = default;
};

// The central object as its e-mail calls; nullptr for a null manager.
IEmailDatabaseCalls* EmailDatabaseCalls(TDownloadManager* aManager);
