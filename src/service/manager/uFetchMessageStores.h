#pragma once
// The news and mail databases as the fetch threads' news jobs and mail checks see
// them: the service object's database functions behind the resource layer's
// narrow interfaces. Article numbers the servers send beyond what the database
// keeps are held at its largest. Any thread.
//
// Header blocks are stored and committed on a thread of their own, in the order
// handed over, while the fetch thread asks for the next block.
#include "foundation/uSerialWork.h"
#include "resources/elements/uFetchMailStore.h"
#include "resources/elements/uFetchNewsStore.h"

class TDownloadManager;

class TFetchMessageStores final : public IFetchNewsStore, public IFetchMailStore {
 public:
  explicit TFetchMessageStores(TDownloadManager& aManager) : FManager(aManager) {}

  qint32 NNTP_StoreServer(const TURI& aURI) override;
  qint32 NNTP_GetNewsgroupID(qint32 aServerID, const QString& aNewsgroup) override;
  qint64 NNTP_MaxArticleNumber(qint32 aNewsgroupID) override;
  bool NNTP_DeleteArticles(qint32 aNewsgroupID, qint64 aArticleNumber) override;
  bool NNTP_DeleteArticles(qint32 aNewsgroupID) override;
  bool NNTP_DeleteArticlesByDate(qint32 aNewsgroupID, TDateTime aDate) override;
  bool NNTP_StoreHeaders(qint32 aNewsgroupID, TNNTPHeaderInfoArray& aHeaders, qint32 aMin, qint32 aMax,
                         qint64 aMaxArticle) override;
  bool NNTP_StoreHeaders(const QString& aServer, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaders,
                         qint32 aMin, qint32 aMax, qint64 aMaxArticle) override;
  std::future<bool> NNTP_StoreHeaderBlock(TNNTPHeaderBlock aBlock) override;
  bool NNTP_SetNewsgroupDate(qint32 aNewsgroupID, TDateTime aDate) override;
  bool NNTP_SetNewsgroupDate(const QString& aServer, const QString& aNewsgroup, TDateTime aDate) override;
  TNNTPConfig NNTPConfig() override;

  qint32 EMAIL_MessagesExists(qint32 aAccountID, const QString& aUID) override;
  qint32 EMAIL_GetFolderID(qint32 aAccountID, qint32 aFolderKind) override;
  // The message goes in through the registered message model; false without one.
  // A message the database finds equal counts as the same text only when one of
  // the folder's messages of its subject has, through the model, the very MIME
  // text this one has.
  bool EMAIL_InsertMessage(const TFetchedMessage& aMessage, qint32 aFolderID, qint32 aFlags, qint32 aSignatureID,
                           bool& aMsgExists, bool& aSameText) override;

 private:
  TDownloadManager& FManager;
  // Last: it runs what is still queued before the rest goes.
  TSerialWork FHeaderStores;
};
