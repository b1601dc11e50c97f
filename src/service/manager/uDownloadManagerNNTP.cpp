// The database functions of newsgroups.db: direct calls into the newsgroup
// database thread, the posted clean-up and the staged newsgroup settings.
#include "foundation/uMailHelpers.h"
#include "foundation/uURI.h"
#include "service/manager/uDownloadManager.h"
#include "storage/messages/uMessageDBMessages.h"
#include "storage/messages/uNNTPDBOperations.h"

int TDownloadManager::NNTP_StoreServer(const TURI& aURI) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->StoreServer(aURI) : 0;
}

bool TDownloadManager::NNTP_GetServers(TNNTPServerInfoArray& aServerArray) {
  aServerArray.clear();
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetServers(aServerArray);
}

bool TDownloadManager::NNTP_UpdateServer(int aServerID, int aPort, const QString& aHost, const QString& aUsername,
                                         const QString& aPassword) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->UpdateServer(aServerID, aPort, aHost, aUsername, aPassword);
}

bool TDownloadManager::NNTP_GetServerDate(const QString& aHost, TDateTime& aRsltDate) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetServerDate(aHost, aRsltDate);
}

bool TDownloadManager::NNTP_UpdateServerDate(const QString& aHost, TDateTime aPrevDateTime,
                                             TNewsgroupList& aNewsGroupsList) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->UpdateServerDate(aHost, aPrevDateTime, aNewsGroupsList);
}

bool TDownloadManager::NNTP_StoreHeaders(const QString& aHost, const QString& aNewsgroup,
                                         TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax, int aMaxArt) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->StoreHeaders(aHost, aNewsgroup, aHeaderArray, aMin, aMax, aMaxArt);
}

bool TDownloadManager::NNTP_StoreHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aMin, int aMax,
                                         int aMaxArt) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->StoreHeaders(aNewsgroupID, aHeaderArray, aMin, aMax, aMaxArt);
}

bool TDownloadManager::NNTP_GetHeaders(const QString& aHost, const QString& aNewsgroup,
                                       TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetHeaders(aHost, aNewsgroup, aHeaderArray, aOrder);
}

bool TDownloadManager::NNTP_GetHeaders(int aNewsgroupID, TNNTPHeaderInfoArray& aHeaderArray, int aOrder) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetHeaders(aNewsgroupID, aHeaderArray, aOrder);
}

bool TDownloadManager::NNTP_UpdateHeaders(int aNewsgroupID, int aOrder, TNNTPStoredHeaders& aHeaders) {
  auto Thread = NNTPDBThread();
  if (Thread) return Thread->UpdateHeaders(aNewsgroupID, aOrder, aHeaders);
  aHeaders = TNNTPStoredHeaders{};
  return false;
}

bool TDownloadManager::NNTP_GetHeader(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                      TNNTPHeaderInfo& aHeaderInfo) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetHeader(aHost, aNewsgroup, aMessageID, aHeaderInfo);
}

bool TDownloadManager::NNTP_StoreArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                         const TArticle& aArticle, int aFlags) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->StoreArticle(aHost, aNewsgroup, aMessageID, aArticle, aFlags);
}

bool TDownloadManager::NNTP_StoreArticle(int aNewsgroupID, const QString& aMessageID, const TArticle& aArticle,
                                         int aFlags) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->StoreArticle(aNewsgroupID, aMessageID, aArticle, aFlags);
}

bool TDownloadManager::NNTP_GetArticle(const QString& aHost, const QString& aNewsgroup, const QString& aMessageID,
                                       TArticle& aArticle) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetArticle(aHost, aNewsgroup, aMessageID, aArticle);
}

bool TDownloadManager::NNTP_GetArticle(int aNewsgroupID, const QString& aMessageID, TArticle& aArticle) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetArticle(aNewsgroupID, aMessageID, aArticle);
}

bool TDownloadManager::NNTP_SetArticleRead(const QString& aHost, const QString& aNewsgroup,
                                           const QString& aMessageID, bool aRead) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetArticleRead(aHost, aNewsgroup, aMessageID, aRead);
}

bool TDownloadManager::NNTP_SetArticleRead(int aNewsgroupID, const QString& aMessageID, bool aRead) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetArticleRead(aNewsgroupID, aMessageID, aRead);
}

bool TDownloadManager::NNTP_DeleteArticles(int aNewsgroupID, int aArtNumber) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->DeleteArticles(aNewsgroupID, aArtNumber);
}

bool TDownloadManager::NNTP_DeleteArticles(int aNewsgroupID) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->DeleteArticles(aNewsgroupID);
}

bool TDownloadManager::NNTP_DeleteArticlesByDate(int aNewsgroupID, TDateTime aDateTime) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->DeleteArticlesByDate(aNewsgroupID, aDateTime);
}

int TDownloadManager::NNTP_MaxArticleNumber(const QString& aHost, const QString& aNewsgroup) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->MaxArticleNumber(aHost, aNewsgroup) : 0;
}

int TDownloadManager::NNTP_MaxArticleNumber(int aNewsgroupID) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->MaxArticleNumber(aNewsgroupID) : 0;
}

void TDownloadManager::NNTP_DeleteUnsubsArticles(win::HWND aHandle) {
  PostReplyCommand(TManagedThread::NNTPDB, NNTPDB_DELETE_UNSUBSCRIBED_MSG, aHandle);
}

bool TDownloadManager::NNTP_ToggleMessageFlags(int aLabelIndex, TIntegerDynArray& aSelection, bool aIsLocalFolder) {
  const int Flag = LabelIndexToFlag(aLabelIndex);
  if (Flag == 0) return false;
  auto Thread = NNTPDBThread();
  return Thread && Thread->ToggleMessageFlags(Flag, aSelection, aIsLocalFolder);
}

bool TDownloadManager::NNTP_GetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetArtFlags(aItemArray);
}

bool TDownloadManager::NNTP_SetArtFlags(TArticlesFlagsCfgArray& aItemArray) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetArtFlags(aItemArray);
}

int TDownloadManager::NNTP_GetNewsgroupID(int aServerID, const QString& aNewsgroup) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->GetNewsgroupID(aServerID, aNewsgroup) : 0;
}

bool TDownloadManager::NNTP_GetNewsgroupSubscription(TNNTPSubscriptionInfoArray& aSubscriptionArray) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetNewsgroupSubscription(aSubscriptionArray);
}

bool TDownloadManager::NNTP_SetNewsgroupSubscribed(const QString& aNewsURI, bool aSubscribed) {
  auto Thread = NNTPDBThread();
  if (!Thread) return false;
  TURI URI;
  URI.SetURI(aNewsURI);
  return Thread->SetNewsgroupSubscribed(URI.Host(), URI.GetDecodedSegment(0), aSubscribed,
                                        NNTPConfig().DelUnsubsArts);
}

bool TDownloadManager::NNTP_SetNewsgroupSubscribed(int aNewsgroupID, bool aSubscribed) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetNewsgroupSubscribed(aNewsgroupID, aSubscribed, NNTPConfig().DelUnsubsArts);
}

TDateTime TDownloadManager::NNTP_GetNewsgroupDate(const QString& aHost, const QString& aNewsgroup) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->GetNewsgroupDate(aHost, aNewsgroup) : 0;
}

TDateTime TDownloadManager::NNTP_GetNewsgroupDate(int aNewsgroupID) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->GetNewsgroupDate(aNewsgroupID) : 0;
}

bool TDownloadManager::NNTP_SetNewsgroupDate(const QString& aHost, const QString& aNewsgroup, TDateTime aDate) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetNewsgroupDate(aHost, aNewsgroup, aDate);
}

bool TDownloadManager::NNTP_SetNewsgroupDate(int aNewsgroupID, TDateTime aDate) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetNewsgroupDate(aNewsgroupID, aDate);
}

bool TDownloadManager::NNTP_GetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID) {
  const win::DWORD ID = ThreadID(TManagedThread::NNTPDB);
  if (ID == 0) return false;
  {
    auto Thread = NNTPDBThread();
    if (!Thread) return false;
    Thread->SetWinControl(aControl);
  }
  return PostThreadMsg(ID, NNTPDB_GET_NEWSGROUP_MSG, 0, static_cast<win::LPARAM>(aNewsgroupID));
}

bool TDownloadManager::NNTP_SetNewsgroupInfo(IWinControlTarget* aControl, int aNewsgroupID, int aUpdate,
                                             TColor aColor, quint8 aType) {
  const win::DWORD ID = ThreadID(TManagedThread::NNTPDB);
  if (ID == 0) return false;
  {
    auto Thread = NNTPDBThread();
    if (!Thread) return false;
    Thread->SetWinControl(aControl);
  }
  return PostThreadMsg(ID, NNTPDB_SET_NEWSGROUP_MSG, NewsgroupSettingsWord(aColor, aUpdate, aType),
                       static_cast<win::LPARAM>(aNewsgroupID));
}

bool TDownloadManager::NNTP_GetNewsgroupInfo(int aID, QString& aHost, QString& aUsername, QString& aPassword,
                                             QString& aName, int& aPort, TColor& aColor, quint8& aType) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetNewsgroupInfo(aID, aHost, aUsername, aPassword, aName, aPort, aColor, aType);
}

bool TDownloadManager::NNTP_GetLocalFolders(TNNTPLocalFolderInfoArray& aLocalFoldersArray) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetLocalFolders(aLocalFoldersArray);
}

bool TDownloadManager::NNTP_AddLocalFolder(int aParentFolderID, const QString& aName) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->AddLocalFolder(aParentFolderID, aName);
}

bool TDownloadManager::NNTP_DeleteLocalFolder(int aFolderID) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->DeleteLocalFolder(aFolderID);
}

bool TDownloadManager::NNTP_TrashLocalFolder(int aFolderID) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->TrashLocalFolder(aFolderID);
}

bool TDownloadManager::NNTP_RenameFolder(int aFolderID, const QString& aName) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->RenameFolder(aFolderID, aName);
}

bool TDownloadManager::NNTP_MoveFolder(int aFolderID, int aDestFolderID) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->MoveFolder(aFolderID, aDestFolderID);
}

int TDownloadManager::NNTP_GetFolderID(int aFolderFlag) {
  auto Thread = NNTPDBThread();
  return Thread ? Thread->GetFolderID(aFolderFlag) : -1;
}

bool TDownloadManager::NNTP_FolderHasFlagParent(int aFolderID, int aParentFlag) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->FolderHasFlagParent(aFolderID, aParentFlag);
}

bool TDownloadManager::NNTP_MessageHasFlagParent(int aMessageID, int aParentFlag) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->MessageHasFlagParent(aMessageID, aParentFlag);
}

bool TDownloadManager::NNTP_GetLocalArtHeaders(int aFolderID, int aOrder, TNNTPHeaderInfoArray& aHeaderArray) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetLocalArtHeaders(aFolderID, aOrder, aHeaderArray);
}

bool TDownloadManager::NNTP_GetLocalArticle(int aID, TArticle& aArticle, int& aSignatureID, int& aFlags,
                                            QString& aURI) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->GetLocalArticle(aID, aArticle, aSignatureID, aFlags, aURI);
}

bool TDownloadManager::NNTP_InsertLocalArticle(const TArticle& aArticle, int aFolderID, int aSignatureID, int aFlags,
                                               const QString& aURI) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->InsertLocalArticle(aArticle, aFolderID, aSignatureID, aFlags, aURI);
}

bool TDownloadManager::NNTP_UpdateLocalArticle(const TArticle& aArticle, int aArticleID, int aFolderID,
                                               int aSignatureID, int aFlags, const QString& aURI) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->UpdateLocalArticle(aArticle, aArticleID, aFolderID, aSignatureID, aFlags, aURI);
}

bool TDownloadManager::NNTP_SetLocalArticleRead(int aArticleID, bool aRead) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->SetLocalArticleRead(aArticleID, aRead);
}

bool TDownloadManager::NNTP_DelLocalArticle(int aID, TIntegerDynArray& aSelection) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->DelLocalArticle(aID, aSelection);
}

bool TDownloadManager::NNTP_TrashLocalArticle(int aArticleID, TIntegerDynArray& aSelection) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->TrashLocalArticle(aArticleID, aSelection);
}

bool TDownloadManager::NNTP_MoveLocalArticle(int aArticleID, int aFolderID, TIntegerDynArray& aSelection) {
  auto Thread = NNTPDBThread();
  return Thread && Thread->MoveLocalArticle(aArticleID, aFolderID, aSelection);
}

bool TDownloadManager::NNTP_EmptyTrash() {
  auto Thread = NNTPDBThread();
  return Thread && Thread->EmptyTrash();
}
