#pragma once
// The central service object's calls on the news database (newsgroups.db) and
// its news tasks, as the news engine, the news tab and the news composer make
// them: direct or posted to the database thread as the e-mail calls are. The
// service object implements it; any thread.
#include <QString>

#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

class IWinControlTarget;
class TArticle;
class TDownloadManager;
class TNNTPResourceElement;
class TNewsgroupList;
struct TNNTPStoredHeaders;
class TURI;

class INewsDatabaseCalls {
 public:
  virtual int NNTP_StoreServer(const TURI& aURI) = 0;  // 0 on failure
  virtual bool NNTP_GetServers(TNNTPServerInfoArray& aServerArray) = 0;
  virtual bool NNTP_UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                                 const QString& aPassword) = 0;
  virtual bool NNTP_UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime,
                                     TNewsgroupList& aNewsGroupsList) = 0;
  virtual bool NNTP_GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                               int aOrder) = 0;
  virtual bool NNTP_GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) = 0;
  // aHeaders brought to what NNTP_GetHeaders by id gives, reading only the rows
  // stored since it was filled where the database can vouch for the rest.
  virtual bool NNTP_UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) = 0;
  virtual bool NNTP_StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                                 int aMin, int aMax, int aMaxArt) = 0;
  virtual bool NNTP_StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                                 int aMaxArt) = 0;
  virtual bool NNTP_GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                              TNNTPHeaderInfo& aHeaderInfo) = 0;
  virtual bool NNTP_StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                 const TArticle& aArticle, int aFlags) = 0;
  virtual bool NNTP_StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) = 0;
  virtual bool NNTP_GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) = 0;
  virtual bool NNTP_SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                   bool aRead) = 0;
  virtual bool NNTP_SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) = 0;
  // Posted: the stored articles of every unsubscribed newsgroup go.
  virtual void NNTP_DeleteUnsubsArticles(win::HWND aHandle) = 0;
  // The label index becomes its flag bit (LabelIndexToFlag); an index without one
  // gives false without a call.
  virtual bool NNTP_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection, bool aIsLocalFolder) = 0;
  virtual bool NNTP_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  virtual bool NNTP_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  virtual bool NNTP_GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) = 0;
  virtual int NNTP_GetNewsgroupID(int aServerID, const QString& aNewsgroup) = 0;  // 0 on failure
  // A news address: its host is the server and its first path segment, decoded,
  // the newsgroup. Unsubscribing deletes the group's articles when the news
  // reader's settings say so.
  virtual bool NNTP_SetNewsgroupSubscribed(const QString& aNewsURI, bool aSubscribed) = 0;
  virtual bool NNTP_SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed) = 0;
  // Staged: aControl becomes the thread's reply target, then the command goes out;
  // the reply carries the settings word (NewsgroupSettingsWord). True when posted.
  virtual bool NNTP_GetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID) = 0;
  virtual bool NNTP_SetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID, int aUpdate, TColor aColor,
                                     quint8 aType) = 0;
  virtual bool NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aName,
                                     int& aPort, TColor& aColor, quint8& aType) = 0;
  virtual bool NNTP_GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) = 0;
  virtual bool NNTP_AddLocalFolder(int aParentFolderID, const QString& aName) = 0;
  virtual bool NNTP_DeleteLocalFolder(int aFolderID) = 0;
  virtual bool NNTP_TrashLocalFolder(int aFolderID) = 0;
  virtual bool NNTP_RenameFolder(int aFolderID, const QString& aName) = 0;
  virtual bool NNTP_MoveFolder(int aFolderID, int aDestFolderID) = 0;
  virtual int NNTP_GetFolderID(int aFolderFlag) = 0;  // -1 on failure
  virtual bool NNTP_MessageHasFlagParent(int aMessageID, int aParentFlag) = 0;
  virtual bool NNTP_GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) = 0;
  virtual bool NNTP_GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) = 0;
  virtual bool NNTP_InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                                       const QString& aURI) = 0;
  virtual bool NNTP_UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID,
                                       int aFlags, const QString& aURI) = 0;
  virtual bool NNTP_SetLocalArticleRead(int aArticleID, bool aRead) = 0;
  virtual bool NNTP_DelLocalArticle(int aID, TIntegerDynArray& aSelection) = 0;
  virtual bool NNTP_TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelection) = 0;
  virtual bool NNTP_MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelection) = 0;
  virtual bool NNTP_EmptyTrash() = 0;
  virtual void NNTP_FullCheck(win::HWND aHandle) = 0;
  // The news tasks that the news tab's thread and the news composer make and own:
  // each gets its address and is queued for the fetch children; the caller takes
  // it off the pending list (RemoveResourceFromPending) before it frees it. Each
  // needs an nntp: address with a host, and all but the group list one with a
  // path; an address whose group, article number or message id holds a line break
  // or NUL once decoded is refused, so nothing of it reaches a server. A user part
  // of the address is dropped: the task logs in with its server's stored record,
  // read here (NNTP_TakeServerLogin). The group
  // list asks for the groups since the server's stored list date. An article
  // stored already completes at once, here, without any network access.
  virtual bool NNTP_LoadNewsgroups(const QString& aURI, TNNTPResourceElement* aElement) = 0;
  virtual bool NNTP_LoadHeaders(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID,
                                bool aMustRefresh) = 0;
  virtual bool NNTP_LoadArticle(const QString& aURI, TNNTPResourceElement* aElement, qint32 aNewsgroupID) = 0;
  virtual bool NNTP_SendArticle(const QString& aURI, TNNTPResourceElement* aElement) = 0;

 protected:
  ~INewsDatabaseCalls() = default;
};

// The central object as its news calls; nullptr for a null manager.
INewsDatabaseCalls* NewsDatabaseCalls(TDownloadManager* aManager);
