#pragma once
// What the nntp path of a fetch child thread asks of the news database, through
// the central service object's database functions: the server and group rows,
// the highest stored article, the header rows it stores batch by batch, the
// clean-up of old articles and the date of the group's last header download, and
// the news reader's clean-up setting. The service object implements it; every
// call comes from a fetch child thread.
#include <QString>
#include <future>

#include "foundation/uConfigRecords.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uRecordTypes.h"

class TURI;

// One batch of headers to store: the entries that got their fields, by group row
// when NewsgroupID is at least 1, else by server and group name; only those
// numbered above MaxArticle are kept.
struct TNNTPHeaderBlock {
  qint32 NewsgroupID = 0;
  QString Server;
  QString Newsgroup;
  TNNTPHeaderInfoArray Headers;
  qint64 MaxArticle = 0;
};

class IFetchNewsStore {
 public:
  // The server row of the address's host (made when missing); 0 on failure.
  virtual qint32 NNTP_StoreServer(const TURI& aURI) = 0;
  // The group's row on that server; 0 when the database has none.
  virtual qint32 NNTP_GetNewsgroupID(qint32 aServerID, const QString& aNewsgroup) = 0;
  // The highest article number stored for the group; 0 without one.
  virtual qint64 NNTP_MaxArticleNumber(qint32 aNewsgroupID) = 0;
  // The group's articles numbered below aArticleNumber.
  virtual bool NNTP_DeleteArticles(qint32 aNewsgroupID, qint64 aArticleNumber) = 0;
  // Every article of the group.
  virtual bool NNTP_DeleteArticles(qint32 aNewsgroupID) = 0;
  // The group's articles dated before aDate (UTC).
  virtual bool NNTP_DeleteArticlesByDate(qint32 aNewsgroupID, TDateTime aDate) = 0;
  // Stores the entries aMin to aMax of the array that are marked Used and
  // numbered above aMaxArticle, by group row or by server and group name.
  virtual bool NNTP_StoreHeaders(qint32 aNewsgroupID, TNNTPHeaderInfoArray& aHeaders, qint32 aMin, qint32 aMax,
                                 qint64 aMaxArticle) = 0;
  virtual bool NNTP_StoreHeaders(const QString& aServer, const QString& aNewsgroup, TNNTPHeaderInfoArray& aHeaders,
                                 qint32 aMin, qint32 aMax, qint64 aMaxArticle) = 0;
  // Hands a block over to be stored as NNTP_StoreHeaders stores it. A store that
  // commits in the background answers before the block is committed and the
  // future tells, once it is, whether it was; this one stores it at once.
  virtual std::future<bool> NNTP_StoreHeaderBlock(TNNTPHeaderBlock aBlock) {
    std::promise<bool> Stored;
    Stored.set_value(StoreHeaderBlock(aBlock));
    return Stored.get_future();
  }
  // The moment (UTC) of the group's last complete header download.
  virtual bool NNTP_SetNewsgroupDate(qint32 aNewsgroupID, TDateTime aDate) = 0;
  virtual bool NNTP_SetNewsgroupDate(const QString& aServer, const QString& aNewsgroup, TDateTime aDate) = 0;
  // The news reader's clean-up setting.
  virtual TNNTPConfig NNTPConfig() = 0;

 protected:
  ~IFetchNewsStore() = default;
  // The block through NNTP_StoreHeaders, now.
  bool StoreHeaderBlock(TNNTPHeaderBlock& aBlock) {
    const auto Last = static_cast<qint32>(aBlock.Headers.size()) - 1;
    return aBlock.NewsgroupID >= 1
               ? NNTP_StoreHeaders(aBlock.NewsgroupID, aBlock.Headers, 0, Last, aBlock.MaxArticle)
               : NNTP_StoreHeaders(aBlock.Server, aBlock.Newsgroup, aBlock.Headers, 0, Last, aBlock.MaxArticle);
  }
};
