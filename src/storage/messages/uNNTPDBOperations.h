#pragma once
// What the newsgroups.db thread does for the central service object on the
// caller's thread. Each operation holds the file's named mutex for its whole run;
// the queries refuse (false, 0, -1 or the date 0) while the thread terminates or
// after its database failed. The news reader's database thread implements it; the
// service object calls nothing else of it but its message queue.
#include <QString>

#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"
#include "foundation/uStoredNewsHeaders.h"

class IWinControlTarget;
class TArticle;
class TNewsgroupList;
class TURI;

class INNTPDBOperations {
 public:
  // The server's row id, stored from the address (name, user, password, port)
  // unless the name is there; 0 on failure.
  virtual int StoreServer(const TURI& aURI) = 0;
  // Every stored server with its log-in (the password decrypted); false when none.
  virtual bool GetServers(TNNTPServerInfoArray& aServerArray) = 0;
  virtual bool UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                            const QString& aPassword) = 0;
  virtual bool GetServerDate(const QString& aHost, TDateTime& aRsltDate) = 0;
  // Stores the server's new list date and the newly announced newsgroups, then
  // appends the server's stored newsgroups to the list.
  virtual bool UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime, TNewsgroupList& aNewsGroupsList) = 0;

  // Cached article headers and articles, by server and group name or by group id.
  virtual bool StoreHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                            int aMin, int aMax, int aMaxArt) = 0;
  virtual bool StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                            int aMaxArt) = 0;
  virtual bool GetHeaders(const QString& aHost, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaderArray,
                          int aOrder) = 0;
  virtual bool GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) = 0;
  // Brings aHeaders to what GetHeaders by id gives for aOrder. The database's own
  // thread reads only the rows stored since aHeaders was filled when nothing else
  // changed the stored headers meanwhile; this plain form reads them all.
  virtual bool UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) {
    aHeaders = TNNTPStoredHeaders{};
    return GetHeaders(aNewsgroupID, aHeaders.Headers, aOrder);
  }
  virtual bool GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                         TNNTPHeaderInfo& aHeaderInfo) = 0;
  virtual bool StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                            const TArticle& aArticle, int aFlags) = 0;
  virtual bool StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle, int aFlags) = 0;
  virtual bool GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                          TArticle& aArticle) = 0;
  virtual bool GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) = 0;
  virtual bool SetArticleRead(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                              bool aRead) = 0;
  virtual bool SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) = 0;
  // Below an article number, or every cached article of the group.
  virtual bool DeleteArticles(int aNewsgroupID, int aArtNumber) = 0;
  virtual bool DeleteArticles(int aNewsgroupID) = 0;
  virtual bool DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) = 0;
  // The group's highest cached article number; 0 when it has none or is unknown.
  virtual int MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) = 0;
  virtual int MaxArticleNumber(int aNewsgroupID) = 0;
  // Sets or clears the selected cached or local articles' flag bits.
  virtual bool ToggleMessageFlags(int aFlags, TIntegerDynArray& aSelection, bool aIsLocalFolder) = 0;
  virtual bool GetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;
  virtual bool SetArtFlags(TArticlesFlagsCfgArray& aItemArray) = 0;

  // Newsgroups.
  virtual int GetNewsgroupID(int aServerID, const QString& aNewsgroup) = 0;  // 0 when none
  virtual bool GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) = 0;
  // aDeleteMsg: unsubscribing also deletes the group's cached articles.
  virtual bool SetNewsgroupSubscribed(const QString& aHost, const QString& aNewsgroup, bool aSubscribed,
                                      bool aDeleteMsg) = 0;
  virtual bool SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed, bool aDeleteMsg) = 0;
  virtual TDateTime GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) = 0;  // 0 when none
  virtual TDateTime GetNewsgroupDate(int aNewsgroupID) = 0;
  virtual bool SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) = 0;
  virtual bool SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) = 0;
  virtual bool GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword, QString& aName,
                                int& aPort, TColor& aColor, quint8& aType) = 0;

  // Local folders and their articles.
  virtual bool GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) = 0;
  virtual bool AddLocalFolder(int aParentFolderID, const QString& aName) = 0;
  virtual bool DeleteLocalFolder(int aFolderID) = 0;
  virtual bool TrashLocalFolder(int aFolderID) = 0;
  virtual bool RenameFolder(int aFolderID, const QString& aName) = 0;
  virtual bool MoveFolder(int aFolderID, int aDestFolderID) = 0;
  virtual int GetFolderID(int aFolderFlag) = 0;  // -1 when none
  virtual bool FolderHasFlagParent(int aFolderID, int aParentFlag) = 0;
  virtual bool MessageHasFlagParent(int aMessageID, int aParentFlag) = 0;
  virtual bool GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) = 0;
  virtual bool GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags, QString& aURI) = 0;
  virtual bool InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                                  const QString& aURI) = 0;
  virtual bool UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID, int aSignatureID,
                                  int aFlags, const QString& aURI) = 0;
  virtual bool SetLocalArticleRead(int aArticleID, bool aRead) = 0;
  // One article, or the selected ones when the selection is not empty.
  virtual bool DelLocalArticle(int aID, TIntegerDynArray& aSelArticles) = 0;
  virtual bool TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelArticles) = 0;
  virtual bool MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelArticles) = 0;
  virtual bool EmptyTrash() = 0;

  // Where the replies to NNTPDB_GET_NEWSGROUP_MSG and NNTPDB_SET_NEWSGROUP_MSG go:
  // the control's window as it was when staged (made then when it had none); the
  // control itself is not kept, so it may go before its reply. One slot: the
  // next staging replaces it; an empty control keeps the last window.
  virtual void SetWinControl(IWinControlTarget* aControl) = 0;

 protected:
  ~INNTPDBOperations() = default;
};
